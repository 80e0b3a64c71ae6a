/*
 * Looks up a shared mesh by key, car tuning and source mesh, and makes one when none is alive. The
 * table holds weak pointers to the results, so a mesh dies with its last outside user, and the
 * next Get for that key drops the dead entry along with the source it kept. Body, Lights and Wheel
 * go through the same Get.
 */
#include "content/cars/CarMeshCache.h"

#include <algorithm>
#include <map>
#include <vector>

#include "content/cars/CarMeshes.h"
#include "engine/util/Format.h"

namespace {
struct Entry {
    CarTuning car;
    // Kept while the mesh made from it lives: the car's next build then finds the same source
    // (the body, which its paintable copy replaces on the car) and so the same copy.
    std::shared_ptr<Mesh> source;
    unsigned long long sourceVersion = 0;
    std::weak_ptr<Mesh> mesh;
};

std::map<std::string, std::vector<Entry>, std::less<>>& Entries() {
    static std::map<std::string, std::vector<Entry>, std::less<>> entries;
    return entries;
}

// Comparing pointers isn't enough, because a mesh can change in place: a new version makes the
// entry miss.
bool SameSource(const Entry& e, const std::shared_ptr<Mesh>& source) {
    return e.source == source && (!source || e.sourceVersion == source->version());
}
}  // namespace

namespace CarMeshCache {
std::shared_ptr<Mesh> Get(const CarTuning& car, const std::string& key, const std::function<Mesh()>& make) {
    return Get(car, key, nullptr, make);
}

std::shared_ptr<Mesh> Get(const CarTuning& car, const std::string& key, const std::shared_ptr<Mesh>& source,
                          const std::function<Mesh()>& make) {
    // References into a map stay valid when keys are added, so `entries` holds even if `make`
    // calls Get for another key.
    std::vector<Entry>& entries = Entries()[key];
    std::erase_if(entries, [](const Entry& e) { return e.mesh.expired(); });
    for (const Entry& e : entries)
        if (SameSource(e, source) && e.car == car)
            if (std::shared_ptr<Mesh> mesh = e.mesh.lock()) return mesh;
    auto mesh = std::make_shared<Mesh>(make());
    entries.push_back({car, source, source ? source->version() : 0, mesh});
    return mesh;
}

std::shared_ptr<Mesh> Body(const CarTuning& car) {
    return Get(car, "Body", [&car] { return CarMeshes::Body(car); });
}

std::shared_ptr<Mesh> Lights(const CarTuning& car) {
    return Get(car, "Lights", [&car] { return CarMeshes::Lights(car); });
}

std::shared_ptr<Mesh> Wheel(const CarTuning& car, float radius) {
    // Comparing the tunings doesn't cover the radius argument, so it goes into the key; otherwise
    // two radii would share one mesh.
    return Get(car, "Wheel " + Format::General(radius),
               [&car, radius] { return CarMeshes::Wheel(car, radius); });
}
}  // namespace CarMeshCache
