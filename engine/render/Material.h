#pragma once
/// How a surface looks: colour, optional texture, glow. Shared by renderers through
/// std::shared_ptr; renderers that share one material (and mesh) draw in one batch.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

class Material {
public:
    std::string name;
    /// Multiplies the vertex colours and the texture.
    Color color = Color::white;
    /// Added after lighting (not darkened by shadows); feeds the bloom.
    Color emission = Color::black;
    std::shared_ptr<Texture2D> mainTexture;
    /// Texture repeats per unit of the mesh's uv.
    Vector2 textureScale{1.0f, 1.0f};
    /// Blended with the colour's alpha, drawn after opaque surfaces, casts no shadow.
    bool transparent = false;
    /// Draws back faces too (thin sheets); otherwise only the clockwise front faces.
    bool twoSided = false;
    /// 0 for matte; up to 1 for a sharp sun highlight and a sky sheen at grazing angles (paint).
    float smoothness = 0.0f;
    /// Degrees the mesh leans back and forth about its origin, as wind moves a tree, each
    /// instance on its own phase from where it stands. Done in the vertex shader, so a forest of
    /// them costs nothing per object; 0 keeps the mesh still.
    float sway = 0.0f;
    /// Seconds per sway.
    float swayPeriod = 3.2f;

    Material() = default;
    explicit Material(const Color& c, std::string materialName = {})
        : name(std::move(materialName)), color(c) {}
};
