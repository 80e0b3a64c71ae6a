/*
 * Ties each layer constant to its name through LayerMask, one call per layer.
 */
#include "content/Layers.h"

#include "engine/physics/LayerMask.h"

void RegisterLayers() {
    LayerMask::SetLayerName(kGroundLayer, "Ground");
    LayerMask::SetLayerName(kCarLayer, "Car");
    LayerMask::SetLayerName(kTopLayer, "Top");
    LayerMask::SetLayerName(kTrackLayer, "Track");
}
