#pragma once
// The look of the track: shared materials (so pieces draw in few batches) and the low-poly
// meshes of the props, each made once on first use.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace TrackArt {
/// Vertex-coloured surfaces: road, kerbs, walls, shoulders, scenery, land and props, roughened
/// by the grain texture.
std::shared_ptr<Material> Surface();
/// The surface of trees: the same look, swaying a few degrees in the wind.
std::shared_ptr<Material> TreeSurface();
/// A light grey noise that tiles; multiplies surface colours.
std::shared_ptr<Texture2D> Grain();
/// The checkpoint gate's three looks.
std::shared_ptr<Material> GateDefault();
std::shared_ptr<Material> GateFailed();
std::shared_ptr<Material> GateCorrect();
/// Pickups glow a little.
std::shared_ptr<Material> Pickup();

std::shared_ptr<Mesh> GateArch();
std::shared_ptr<Mesh> Coin();
std::shared_ptr<Mesh> Gem();
std::shared_ptr<Mesh> BoostPad();
std::shared_ptr<Mesh> MoneyBag();
std::shared_ptr<Mesh> Barrier();
std::shared_ptr<Mesh> SpikeStrip();
std::shared_ptr<Mesh> Tree();
std::shared_ptr<Mesh> Rock();
}  // namespace TrackArt
