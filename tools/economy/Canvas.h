#pragma once
// A small RGB picture to draw a chart on: filled boxes, smooth lines and DejaVu text, written
// as PNG through the engine's writer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gl/RenderSystem.h"

class Canvas {
public:
    enum class Align { Left, Centre, Right };

    Canvas(int width, int height, uint32_t background);
    ~Canvas();

    int width() const { return picture_.width; }
    int height() const { return picture_.height; }

    void Box(float x0, float y0, float x1, float y1, uint32_t rgb);
    /// A line `thickness` pixels wide; `dash` > 0 draws dashes and gaps of that length.
    void Line(float x0, float y0, float x1, float y1, uint32_t rgb, float thickness, float dash = 0.0f);
    void Dot(float x, float y, float radius, uint32_t rgb);
    /// Text whose baseline starts, centres or ends at (x, y); false when the font is missing.
    bool Text(float x, float y, const std::string& text, float pixels, uint32_t rgb,
              Align align = Align::Left);
    bool Save(const std::string& path) const;

private:
    void Blend(int x, int y, uint32_t rgb, float alpha);
    void Segment(float x0, float y0, float x1, float y1, uint32_t rgb, float thickness);
    /// Pen advance after character `i`, with its kerning against the next.
    float Advance(const std::string& text, size_t i, float scale) const;
    float TextWidth(const std::string& text, float scale) const;

    Picture picture_;
    std::vector<unsigned char> fontData_;
    struct Face;
    std::unique_ptr<Face> face_;
};
