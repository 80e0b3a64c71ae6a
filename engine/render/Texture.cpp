/*
 * Writes colours into RGBA8 pixel arrays and keeps named textures in one map for the whole
 * program. Each pixel written raises the version, by which a user of the texture can tell that its
 * copy is out of date.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <map>

#include "engine/math/Math.h"

namespace {
std::map<std::string, std::shared_ptr<Texture2D>>& Registry() {
    static std::map<std::string, std::shared_ptr<Texture2D>> textures;
    return textures;
}

uint8_t ToByte(float v) {
    // Adding 0.5 before the cast rounds to nearest: 0.5 gives 128, and 1.0 gives 255.5, cut to
    // 255.
    return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f);
}
}  // namespace

Texture2D::Texture2D(int w, int h, const Color& fill) : width(w), height(h) {
    const size_t count = w > 0 && h > 0 ? static_cast<size_t>(w) * static_cast<size_t>(h) : 0;
    const uint8_t rgba[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    pixels.resize(count * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) std::copy(rgba, rgba + 4, pixels.begin() + static_cast<long>(i));
    // As many changes as SetPixel for each pixel would have counted.
    version_ += count;
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
    ++version_;
}

void Texture2D::Register(const std::string& name, std::shared_ptr<Texture2D> texture) {
    // An existing name is replaced; holders of the former texture keep it alive through their own
    // pointers.
    Registry()[name] = std::move(texture);
}

std::shared_ptr<Texture2D> Texture2D::Find(const std::string& name) {
    // find, unlike operator[], adds no empty entry for an unknown name.
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}
