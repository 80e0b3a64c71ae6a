// A level built while the garage stands draws the garage's car meshes (body, decals, wheel items)
// instead of making its own; the two cars keep their own.
#include <gtest/gtest.h>

#include <algorithm>

#include "LookFixture.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/garage/customization/CustomizationSystem.h"

namespace {
// The helpers copy each shared_ptr, so the garage's meshes stay alive for the whole test and an
// equal pointer means the same mesh, not a new one at a reused address.
class CarMeshSharingTest : public LookFixture {
protected:
    // The meshes under the car but its wheels'.
    static std::vector<std::shared_ptr<Mesh>> Meshes(const GameObject& car) {
        std::vector<std::shared_ptr<Mesh>> meshes;
        // Drops every object whose name contains "Wheel" anywhere, matching case; the wheels are
        // compared by their item instead.
        for (MeshFilter* filter : car.GetComponentsInChildren<MeshFilter>(true))
            if (filter->gameObject().name.find("Wheel") == std::string::npos) meshes.push_back(filter->mesh);
        return meshes;
    }
    // Returns the mesh of the first object with exactly this name, or nullptr if none has it.
    static std::shared_ptr<Mesh> Named(const GameObject& car, const std::string& name) {
        for (MeshFilter* filter : car.GetComponentsInChildren<MeshFilter>(true))
            if (filter->gameObject().name == name) return filter->mesh;
        return nullptr;
    }
};

TEST_F(CarMeshSharingTest, TheLevelsCarsDrawTheGaragesMeshes) {
    LoadGarage();
    std::vector<std::vector<std::shared_ptr<Mesh>>> garage;
    // Starts at the parent of the painted mesh's object, so the meshes beside the body are
    // collected too.
    for (int car = 0; car < 2; ++car)
        garage.push_back(Meshes(*look(car).CarPaint.car_c_mesh->gameObject().parentObject()));
    std::vector<std::shared_ptr<Mesh>> garageWheels;
    for (int car = 0; car < 2; ++car) garageWheels.push_back(look(car).CarWheels.Wheels.at(1).rwheelMesh);

    // The garage handles must be taken before this call, because it replaces the looks that look()
    // returns.
    LoadLevel();
    for (int car = 0; car < 2; ++car) {
        const std::shared_ptr<Mesh> body = Named(levelCar(car), "Body");
        ASSERT_NE(body, nullptr);
        EXPECT_NE(std::find(garage[car].begin(), garage[car].end(), body), garage[car].end())
            << "car " << car << " made its own body";
        for (const char* part : {"Stripe", "Roof Panel"}) {
            const std::shared_ptr<Mesh> mesh = Named(levelCar(car), part);
            EXPECT_NE(std::find(garage[car].begin(), garage[car].end(), mesh), garage[car].end())
                << "car " << car << " made its own " << part;
        }
        // look() now gives the level's car, so this compares wheel item 1 across the two scenes.
        EXPECT_EQ(look(car).CarWheels.Wheels.at(1).rwheelMesh, garageWheels[car]);
    }
    // Sharing is per car: a match between the two cars would mean one had taken the other's body.
    EXPECT_NE(Named(levelCar(0), "Body"), Named(levelCar(1), "Body"));
}
}  // namespace
