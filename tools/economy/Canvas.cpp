/*
 * Draws in software into an RGBA buffer that Save hands to the PNG writer. Boxes, lines, dots and
 * glyphs all end in Blend, which clips to the picture and mixes one pixel, so callers may draw
 * past the edges. Lines and dots share Segment, which gets smooth edges from the distance to the
 * line. The constructor paints the background and loads the font; without a usable font the shapes
 * still work and only Text refuses.
 */
#include "Canvas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/render/gl/FontLocator.h"

// Defined here so that the header needs no stb_truetype. The info keeps pointing into fontData_,
// which must therefore stay unchanged for as long as the face is used.
struct Canvas::Face {
    stbtt_fontinfo info;
};

Canvas::Canvas(int width, int height, uint32_t background) {
    picture_.width = width;
    picture_.height = height;
    picture_.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // Going through Blend also sets each pixel's alpha byte to 255; after the resize they are all
    // zero.
    Box(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height), background);
    std::ifstream file(UiFontFile(false), std::ios::binary);
    fontData_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (!fontData_.empty()) {
        face_ = std::make_unique<Face>();
        // A font that does not parse drops the face, so Text needs just the one null check.
        if (!stbtt_InitFont(&face_->info, fontData_.data(), 0)) face_.reset();
    }
}

// Must stand after Face is complete, because the unique_ptr deletes it here.
Canvas::~Canvas() = default;

// Moves each channel towards `rgb` by `alpha`: black at 0.25 over white gives 255 - 63.75, stored
// as 191. Coverage above 1 is capped, and zero or less leaves the pixel alone.
void Canvas::Blend(int x, int y, uint32_t rgb, float alpha) {
    if (x < 0 || y < 0 || x >= width() || y >= height() || alpha <= 0.0f) return;
    alpha = std::min(alpha, 1.0f);
    uint8_t* p =
        &picture_.rgba[(static_cast<size_t>(y) * static_cast<size_t>(width()) + static_cast<size_t>(x)) * 4];
    const float channel[3] = {static_cast<float>((rgb >> 16) & 0xff), static_cast<float>((rgb >> 8) & 0xff),
                              static_cast<float>(rgb & 0xff)};
    for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(std::lround(p[i] + (channel[i] - p[i]) * alpha));
    p[3] = 255;
}

// Coordinates are cut to whole pixels and the right and bottom edges are left out: x from 2.7 to
// 5.2 fills columns 2, 3 and 4.
void Canvas::Box(float x0, float y0, float x1, float y1, uint32_t rgb) {
    for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
        for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) Blend(x, y, rgb, 1.0f);
}

void Canvas::Segment(float x0, float y0, float x1, float y1, uint32_t rgb, float thickness) {
    const float half = thickness / 2.0f;
    const float dx = x1 - x0, dy = y1 - y0;
    // Keeps the division below defined when both ends coincide, which is how Dot gets a round
    // disc.
    const float length2 = std::max(dx * dx + dy * dy, 1e-6f);
    const int left = static_cast<int>(std::floor(std::min(x0, x1) - half - 1.0f));
    const int right = static_cast<int>(std::ceil(std::max(x0, x1) + half + 1.0f));
    const int top = static_cast<int>(std::floor(std::min(y0, y1) - half - 1.0f));
    const int bottom = static_cast<int>(std::ceil(std::max(y0, y1) + half + 1.0f));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // The nearest point of the segment, as a fraction of its length; the clamp to the ends
            // makes them round.
            const float t = std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0f, 1.0f);
            const float d = std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
            // Coverage falls from 1 to 0 across one pixel around the edge. With thickness 2, a
            // pixel centre 0.5 away is full, 1 away is half and 1.5 away is untouched.
            Blend(x, y, rgb, half + 0.5f - d);
        }
}

void Canvas::Line(float x0, float y0, float x1, float y1, uint32_t rgb, float thickness, float dash) {
    if (dash <= 0.0f) return Segment(x0, y0, x1, y1, rgb, thickness);
    const float length = std::hypot(x1 - x0, y1 - y0);
    // One dash and one gap per step, the last dash cut at the end: length 15 with dash 6 draws 0
    // to 6 and 12 to 15.
    for (float s = 0.0f; s < length; s += 2.0f * dash) {
        const float a = s / length, b = std::min(s + dash, length) / length;
        Segment(x0 + (x1 - x0) * a, y0 + (y1 - y0) * a, x0 + (x1 - x0) * b, y0 + (y1 - y0) * b, rgb,
                thickness);
    }
}

void Canvas::Dot(float x, float y, float radius, uint32_t rgb) {
    Segment(x, y, x, y, rgb, 2.0f * radius);
}

// Needs a loaded face. Advance and kerning come in font units, so `scale` turns their sum into
// pixels.
float Canvas::Advance(const std::string& text, size_t i, float scale) const {
    const int c = static_cast<unsigned char>(text[i]);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face_->info, c, &advance, &bearing);
    const int kern = i + 1 < text.size() ? stbtt_GetCodepointKernAdvance(
                                               &face_->info, c, static_cast<unsigned char>(text[i + 1]))
                                         : 0;
    return static_cast<float>(advance + kern) * scale;
}

float Canvas::TextWidth(const std::string& text, float scale) const {
    float width = 0.0f;
    for (size_t i = 0; i < text.size(); ++i) width += Advance(text, i, scale);
    return width;
}

bool Canvas::Text(float x, float y, const std::string& text, float pixels, uint32_t rgb, Align align) {
    if (!face_) return false;
    const float scale = stbtt_ScaleForPixelHeight(&face_->info, pixels);
    if (align != Align::Left) x -= TextWidth(text, scale) * (align == Align::Centre ? 0.5f : 1.0f);
    for (size_t i = 0; i < text.size(); ++i) {
        const int c = static_cast<unsigned char>(text[i]);
        int w = 0, h = 0, ox = 0, oy = 0;
        // ox and oy lead from the pen on the baseline to the bitmap's top left corner. A blank
        // such as a space has no pixels, so the loops do nothing and only the pen moves.
        unsigned char* glyph = stbtt_GetCodepointBitmap(&face_->info, scale, scale, c, &w, &h, &ox, &oy);
        for (int gy = 0; gy < h; ++gy)
            for (int gx = 0; gx < w; ++gx)
                Blend(static_cast<int>(std::lround(x)) + ox + gx, static_cast<int>(std::lround(y)) + oy + gy,
                      rgb, glyph[gy * w + gx] / 255.0f);
        stbtt_FreeBitmap(glyph, nullptr);
        // The pen keeps its fraction and is rounded only for placing a glyph, so rounding errors
        // do not add up along the text.
        x += Advance(text, i, scale);
    }
    return true;
}

bool Canvas::Save(const std::string& path) const {
    return WritePng(path, picture_);
}
