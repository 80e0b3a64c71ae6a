// The car mesh cache: one mesh per car, key and source while something holds it, made again once
// nothing does or when what it was made from changed.
#include <gtest/gtest.h>

#include "content/cars/CarMeshCache.h"
#include "engine/render/Primitives.h"

namespace {
// Asks the cache for meshes with a maker that counts its calls, so `made` tells a reused mesh from
// a new one. The tests hold on to the returned pointers or drop them on purpose, because a mesh is
// reused only while something holds it.
class CarMeshCacheTest : public ::testing::Test {
protected:
    CarTuning car = CarsTuning::Cars()[0];
    int made = 0;

    std::shared_ptr<Mesh> Get(const CarTuning& c, const std::string& key,
                              const std::shared_ptr<Mesh>& source = nullptr) {
        return CarMeshCache::Get(c, key, source, [this] {
            ++made;
            return Primitives::Box({1.0f, 1.0f, 1.0f}, Color::white);
        });
    }
};

TEST_F(CarMeshCacheTest, OneMeshWhileItIsHeldAndANewOneOnceItIsNot) {
    std::shared_ptr<Mesh> first = Get(car, "Test Body");
    EXPECT_EQ(Get(car, "Test Body"), first);
    EXPECT_EQ(made, 1);
    // This was the last holder. The count is checked next rather than the address, since a new
    // mesh may land where the old one was.
    first.reset();
    std::shared_ptr<Mesh> again = Get(car, "Test Body");
    EXPECT_EQ(made, 2);
    // A box has six faces with four vertices each, 24 in all.
    EXPECT_EQ(again->vertices.size(), 24u);
}

TEST_F(CarMeshCacheTest, AnotherCarOrKeyHasItsOwnMesh) {
    std::shared_ptr<Mesh> mesh = Get(car, "Test Body");
    CarTuning wider = car;
    // The car is told apart by its tuning values: the same car made 0.1 wider needs its own mesh.
    wider.width += 0.1f;
    std::shared_ptr<Mesh> others[] = {Get(wider, "Test Body"), Get(car, "Test Lights"),
                                      Get(CarsTuning::Cars()[1], "Test Body")};
    for (const auto& other : others) EXPECT_NE(other, mesh);
    // The first mesh and the three others, all still held.
    EXPECT_EQ(made, 4);
}

TEST_F(CarMeshCacheTest, AMeshMadeFromAnotherFollowsThatVeryMeshUnchanged) {
    auto source = std::make_shared<Mesh>(Primitives::Box({2.0f, 1.0f, 1.0f}, Color::white));
    std::shared_ptr<Mesh> derived = Get(car, "Test Decal", source);
    EXPECT_EQ(Get(car, "Test Decal", source), derived);
    // Equal contents are not enough: the copy is another object, so it gets its own derived mesh.
    auto copy = std::make_shared<Mesh>(*source);
    EXPECT_NE(Get(car, "Test Decal", copy), derived);
    // The source is the same object as before, but marking it modified makes the mesh derived from
    // it out of date, though `derived` is still held.
    source->MarkModified();
    EXPECT_NE(Get(car, "Test Decal", source), derived);
    EXPECT_EQ(made, 3);
}
}  // namespace
