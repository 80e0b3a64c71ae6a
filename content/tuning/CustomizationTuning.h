#pragma once
// The cosmetic items of both cars: names, prices and paint colours. A plain paint costs about a
// run's earnings; the best parts take days of play and a diamond price on top. Item 0 of every
// list is the car as it leaves the factory and is free.
#include <cstdint>
#include <string>
#include <vector>

#include "content/tuning/CarsTuning.h"

namespace CustomizationTuning {
struct PaintItem {
    std::string name;
    uint32_t color;
    int cost;
    int diamonds;
};

/// A part item; `variant` 0 shows no part (the stock look), higher ones grow bolder.
struct PartItem {
    std::string name;
    int variant;
    int cost;
    int diamonds;
};

enum class Family { Paint, Side, FrontBumper, RearBumper, Spoiler, Wheels, Plate, Strip };
inline constexpr Family kFamilies[] = {Family::Paint,      Family::Side,    Family::FrontBumper,
                                       Family::RearBumper, Family::Spoiler, Family::Wheels,
                                       Family::Plate,      Family::Strip};
/// The tab label of a family in the garage.
const char* Title(Family family);

/// Body paints; item 0 is the car's factory colour.
std::vector<PaintItem> BodyPaints(const CarTuning& car);
/// Strip paints; item 0 is no stripe at all (alpha 0).
const std::vector<PaintItem>& StripPaints();
/// The parts of a part family (the bumper list serves the front and the rear alike).
const std::vector<PartItem>& Parts(Family family);
/// Plate colours by variant: background, then lettering band.
std::pair<uint32_t, uint32_t> PlateColors(int variant);

/// The customization car key of a car: "car #1" for the first.
std::string CarNo(const CarTuning& car);
/// Whether the car's strip paint colours its roof panel instead of the stripes.
bool RoofTop(const CarTuning& car);
}  // namespace CustomizationTuning
