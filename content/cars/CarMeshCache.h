#pragma once
// Car meshes made once and shared for as long as a scene draws them: the garage and the level
// after it build the same two cars mesh for mesh, and a level is built while the garage still
// stands (and the garage again while the level does). A car's meshes are never edited once made
// (its look swaps whole meshes), so sharing them changes nothing that is drawn or measured.
#include <functional>
#include <memory>
#include <string>

#include "content/tuning/CarsTuning.h"
#include "engine/render/Mesh.h"

namespace CarMeshCache {
/// The mesh that `make` gives for `car` under `key`, which names the mesh and every setting
/// beyond the car's tuning that it is made from; made again once no scene holds it.
std::shared_ptr<Mesh> Get(const CarTuning& car, const std::string& key, const std::function<Mesh()>& make);
/// The same for a mesh made from `source` as well (the body's paintable copy, decals laid on it):
/// shared while made from that very mesh unchanged, which it keeps alive meanwhile.
std::shared_ptr<Mesh> Get(const CarTuning& car, const std::string& key, const std::shared_ptr<Mesh>& source,
                          const std::function<Mesh()>& make);

/// CarMeshes' body, lights and plain wheel, shared.
std::shared_ptr<Mesh> Body(const CarTuning& car);
std::shared_ptr<Mesh> Lights(const CarTuning& car);
std::shared_ptr<Mesh> Wheel(const CarTuning& car, float radius);
}  // namespace CarMeshCache
