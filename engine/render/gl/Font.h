#pragma once
/// A TrueType font as signed-distance glyphs in one GL atlas, added as text first needs them,
/// so one atlas serves every size crisply. The fields come from the disk cache when an earlier
/// run built them (GlyphCache). Layout works in canvas units, y up; it needs no GL context.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/platform/MappedFile.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GlyphCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

struct TextQuad {
    /// Corners in canvas units and their atlas coordinates.
    Vector2 min, max;
    Vector2 uvMin, uvMax;
};

class Font {
public:
    /// Loads the file; a font that fails to load logs once and lays out nothing.
    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool ok() const { return ok_; }
    /// Glyph quads for `text` of em size `size` placed in `rect` by `anchor`, wrapping at spaces
    /// when a line would be wider than the rect; '\n' breaks lines.
    std::vector<TextQuad> Layout(std::string_view text, float size, const Rect& rect, TextAnchor anchor);
    /// The box that `Layout` fills with lines (pen advance wide, ascent to descent high).
    Rect Extent(std::string_view text, float size, const Rect& rect, TextAnchor anchor);
    /// Width of one line of text at `size`.
    float Measure(std::string_view line, float size);
    /// The atlas, with every glyph added so far uploaded. Needs the GL context.
    GLuint texture();
    /// Changes when the atlas grows, which moves every glyph's v coordinates: quads laid out
    /// before a change are to be laid out again.
    int generation() const { return atlasHeight_; }

private:
    struct Glyph {
        float advance = 0.0f;
        /// Quad relative to the pen at the baked size, y up; empty for blanks.
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float u0 = 0, u1 = 0;
        int top = 0, bottom = 0;  // atlas rows; v follows the atlas's height
        bool visible = false;
    };
    struct Block {
        float lineHeight = 0.0f, height = 0.0f, top = 0.0f, baseline = 0.0f;
    };
    std::vector<std::string_view> BreakLines(std::string_view text, float size, float width);
    Block PlaceBlock(const std::vector<std::string_view>& lines, float size, const Rect& rect,
                     TextAnchor anchor) const;
    static float LineX(float width, const Rect& rect, TextAnchor anchor);
    const Glyph& Get(uint32_t codepoint);
    const GlyphBitmap* Field(int codepoint);
    float Kern(uint32_t a, uint32_t b) const;
    bool Place(int w, int h, int& x, int& y);

    struct Info;
    std::unique_ptr<Info> info_;
    std::unique_ptr<MappedFile> file_;
    bool ok_ = false;
    float scale_ = 1.0f;
    float ascent_ = 0.0f, descent_ = 0.0f, lineGap_ = 0.0f;
    std::unordered_map<uint32_t, Glyph> glyphs_;
    std::unique_ptr<GlyphCache> cache_;
    // Every placed glyph, and how many of them the texture holds; the atlas has no copy in memory.
    // The atlas starts low and doubles its height when full, up to square.
    struct Placed {
        int x, y;
        const GlyphBitmap* field;
    };
    std::vector<Placed> placed_;
    size_t uploaded_ = 0;
    int atlasHeight_;
    int textureHeight_ = 0;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    bool fullWarned_ = false;
    GLuint texture_ = 0;
};

/// Code points of UTF-8 text; invalid bytes read as U+FFFD.
std::vector<uint32_t> DecodeUtf8(std::string_view text);
