/*
 * Assembles a car's customization catalogue: tuning entries become items with prices, and the
 * items get the car's objects, meshes and materials. PartItems handles the families of parts and
 * PaintItems the colours; both keep the tuning's order, so an index into a list here matches the
 * tuning entry. AddCarLook looks the parts up on the car, so CarParts::Dress has to have run on it
 * first. The scene owns the object that is created, and the caller gets a reference.
 */
#include "content/cars/CarLook.h"

#include "content/cars/CarParts.h"
#include "content/tuning/CustomizationTuning.h"
#include "engine/core/Scene.h"
#include "game/garage/customization/CustomizationSystem.h"

namespace {
using CustomizationTuning::Family;

// Sets the two prices that the item types share and leaves the name and object to `fill`, since
// those fields are named differently in each type. `fill` runs before this returns, so the
// callers' lambdas may capture locals by reference.
template <class Item, class Fill>
std::vector<Item> PartItems(Family family, Fill fill) {
    std::vector<Item> items;
    for (const auto& entry : CustomizationTuning::Parts(family)) {
        Item item;
        item.cost = entry.cost;
        item.diamonCost = entry.diamonds;
        fill(item, entry);
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<Paints> PaintItems(const std::vector<CustomizationTuning::PaintItem>& entries, bool clearFirst) {
    std::vector<Paints> items;
    for (const auto& entry : entries) {
        Paints item;
        item.colorName = entry.name;
        item.cost = entry.cost;
        item.diamonCost = entry.diamonds;
        item.material = std::make_shared<Material>(Color::Hex(entry.color), entry.name);
        // `items` is empty just for the first entry, so with `clearFirst` that entry becomes an
        // invisible paint, whatever its tuned colour: choosing it shows no stripe. Its name and
        // prices stay as tuned.
        if (clearFirst && items.empty()) {
            item.material->color = Color::clear;
            item.material->transparent = true;
        }
        item.material->twoSided = clearFirst;
        items.push_back(std::move(item));
    }
    return items;
}
}  // namespace

CustomizationSystem& AddCarLook(Scene& scene, GameObject& car, const CarTuning& t) {
    CustomizationSystem& look = scene.Create(t.name + " Look").AddComponent<CustomizationSystem>();
    look.carNo = CustomizationTuning::CarNo(t);
    const CarParts::PartSet parts = CarParts::Find(car);

    look.CarPaint.car_c_mesh = parts.body;
    look.CarPaint.Paints = PaintItems(CustomizationTuning::BodyPaints(t), false);
    look.CarSide.Sides = PartItems<Side>(Family::Side, [&](Side& item, const auto& entry) {
        item.sideName = entry.name;
        item.sideObject = CarParts::Part(car, Family::Side, entry.name);
    });
    look.FCarBumper.Bumpers = PartItems<Bumper>(Family::FrontBumper, [&](Bumper& item, const auto& entry) {
        item.bumperName = entry.name;
        item.bumperObject = CarParts::Part(car, Family::FrontBumper, entry.name);
    });
    look.RCarBumper.Bumpers = PartItems<Bumper>(Family::RearBumper, [&](Bumper& item, const auto& entry) {
        item.bumperName = entry.name;
        item.bumperObject = CarParts::Part(car, Family::RearBumper, entry.name);
    });
    look.CarSpoiler.Spoilers = PartItems<Spoiler>(Family::Spoiler, [&](Spoiler& item, const auto& entry) {
        item.spoilerName = entry.name;
        item.spoilerObject = CarParts::Part(car, Family::Spoiler, entry.name);
    });
    look.CarLicence.LicencePlates =
        PartItems<LicencePlate>(Family::Plate, [&](LicencePlate& item, const auto& entry) {
            item.licenceName = entry.name;
            item.licenceObject = CarParts::Part(car, Family::Plate, entry.name);
        });

    look.CarWheels.RWheels = parts.rightWheels;
    look.CarWheels.LWheels = parts.leftWheels;
    look.CarWheels.Wheels = PartItems<_Wheel>(Family::Wheels, [&](_Wheel& item, const auto& entry) {
        item.wheelName = entry.name;
        // Variant 0 puts the car's existing wheel mesh on both sides. Another variant, say 2, gets
        // one mesh for the right (true) and one for the left (false).
        const bool stock = entry.variant == 0;
        item.rwheelMesh =
            stock ? parts.stockWheel : CarParts::WheelMesh(t, parts.wheelRadius, entry.variant, true);
        item.lwheelMesh =
            stock ? parts.stockWheel : CarParts::WheelMesh(t, parts.wheelRadius, entry.variant, false);
    });

    // A car without a stripe mesh still gets the paint list, but with the stripe section switched
    // off.
    look.StripPaint.enabled = static_cast<bool>(parts.stripe);
    look.StripPaint.roofTop = CustomizationTuning::RoofTop(t);
    look.StripPaint.car_strip_mesh = parts.stripe;
    look.StripPaint.Rooftops = {parts.roof};
    look.StripPaint.Paints = PaintItems(CustomizationTuning::StripPaints(), true);
    return look;
}
