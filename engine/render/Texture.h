#pragma once
/// An RGBA8 picture as plain data, and the registry of named textures that UI images refer to.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

class Texture2D {
public:
    int width = 0;
    int height = 0;
    /// Rows from the bottom up, four bytes a pixel.
    std::vector<uint8_t> pixels;
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Repeat;

    Texture2D() = default;
    Texture2D(int w, int h, const Color& fill = Color::white);

    void SetPixel(int x, int y, const Color& c);

    /// Like Mesh: grows at every change through SetPixel; call MarkModified after direct edits.
    unsigned long long version() const { return version_; }
    void MarkModified() { ++version_; }

    /// Names used by `Image::sprite`.
    static void Register(const std::string& name, std::shared_ptr<Texture2D> texture);
    static std::shared_ptr<Texture2D> Find(const std::string& name);

private:
    unsigned long long version_ = 1;
};
