/*
 * Holds the cosmetic catalogue and the small lookups around it. Lists that are the same for both
 * cars are static and returned by reference, while body paints are built per car because their
 * first entry depends on it. Plate items and PlateColors are linked by the variant number alone.
 */
#include "content/tuning/CustomizationTuning.h"

#include <map>

namespace CustomizationTuning {
const char* Title(Family family) {
    switch (family) {
        case Family::Paint:
            return "PAINT";
        case Family::Side:
            return "SIDES";
        case Family::FrontBumper:
            return "FRONT";
        case Family::RearBumper:
            return "REAR";
        case Family::Spoiler:
            return "SPOILER";
        case Family::Wheels:
            return "WHEELS";
        case Family::Plate:
            return "PLATE";
        case Family::Strip:
            return "STRIPE";
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn when a
    // new family lacks a label.
    return "";
}

// Returned by value, so a caller must keep the list itself while using references to its items.
std::vector<PaintItem> BodyPaints(const CarTuning& car) {
    return {
        {"Factory", car.paint, 0, 0},  {"Arctic", 0xe8ecef, 600, 0},    {"Graphite", 0x3b4048, 900, 0},
        {"Lime", 0x8fd14f, 1200, 0},   {"Sunset", 0xf28b30, 1500, 0},   {"Ocean", 0x1f9bb8, 2000, 0},
        {"Violet", 0x7a4fd1, 3000, 0}, {"Midnight", 0x141821, 5000, 0}, {"Gold Rush", 0xd8a935, 12000, 25},
    };
}

const std::vector<PaintItem>& StripPaints() {
    static const std::vector<PaintItem> paints{
        {"None", 0x000000, 0, 0},          {"White", 0xf4f4f4, 800, 0},     {"Black", 0x16171a, 800, 0},
        {"Racing Red", 0xd7261e, 1500, 0}, {"Electric", 0x2a7fff, 1500, 0}, {"Gold", 0xe0b040, 6000, 10},
    };
    return paints;
}

// Paint and Strip have no entry here and give an empty list, since their items come from the paint
// functions.
const std::vector<PartItem>& Parts(Family family) {
    static const std::map<Family, std::vector<PartItem>> parts{
        {Family::Side,
         {{"Stock", 0, 0, 0},
          {"Street Skirt", 1, 2500, 0},
          {"Race Skirt", 2, 9000, 0},
          {"Carbon Skirt", 3, 20000, 30}}},
        {Family::FrontBumper,
         {{"Stock", 0, 0, 0}, {"Sport", 1, 3000, 0}, {"Splitter", 2, 10000, 0}, {"Carbon", 3, 24000, 40}}},
        {Family::Spoiler,
         {{"None", 0, 0, 0}, {"Lip", 1, 2000, 0}, {"Wing", 2, 8000, 0}, {"GT Wing", 3, 30000, 60}}},
        {Family::Wheels,
         {{"Stock", 0, 0, 0},
          {"Five Spoke", 1, 3500, 0},
          {"Turbine", 2, 12000, 0},
          {"Deep Dish", 3, 35000, 80}}},
        {Family::Plate,
         {{"Standard", 0, 0, 0}, {"Yellow", 1, 1000, 0}, {"Black", 2, 2500, 0}, {"Gold", 3, 15000, 20}}},
    };
    // Both bumpers share one list, so a price change here applies to front and rear.
    const Family key = family == Family::RearBumper ? Family::FrontBumper : family;
    static const std::vector<PartItem> none;
    const auto found = parts.find(key);
    return found == parts.end() ? none : found->second;
}

// Variants follow the Plate list in Parts: 1 yellow, 2 black, 3 gold. Zero and unknown numbers get
// the standard plate.
std::pair<uint32_t, uint32_t> PlateColors(int variant) {
    switch (variant) {
        case 1:
            return {0xf2c94c, 0x1a1a1a};
        case 2:
            return {0x15161a, 0xe8e8e8};
        case 3:
            return {0xd4af37, 0x3a2a05};
        default:
            return {0xf5f5f5, 0x1e3a8a};
    }
}

// Matches by name and counts from one: "Car 2" gives "car #2". A name not in the list is used as
// it is, so it still gets a key of its own. Reordering Cars() would change the keys.
std::string CarNo(const CarTuning& car) {
    const auto& cars = CarsTuning::Cars();
    for (size_t i = 0; i < cars.size(); ++i)
        if (cars[i].name == car.name) return "car #" + std::to_string(i + 1);
    return "car #" + car.name;
}

bool RoofTop(const CarTuning& car) {
    return car.style == CarBodyStyle::Coupe;
}
}  // namespace CustomizationTuning
