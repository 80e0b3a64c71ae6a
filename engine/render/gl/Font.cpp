/*
 * Maps a font file, bakes its glyphs into distance fields on demand, packs them into an atlas and
 * lays out text as quads. Layout and Extent share the same steps: BreakLines, PlaceBlock, then
 * LineX for each line. Whatever measures or places text goes through Get, which may add glyphs and
 * so grow the atlas. The layout side only records where glyphs go; texture() sends them to GL
 * later, so it is called after the layout whose quads are to be drawn.
 */
#include "engine/render/gl/Font.h"

#include <stb_truetype.h>

#include "engine/core/Debug.h"

namespace {
// Both the fixed width and the greatest height. Doubling from 256 gives 512 and then exactly 1024,
// which Place's equality test for a full atlas depends on.
constexpr int kAtlasSize = 1024;
// About the glyphs the game's texts use, in one face.
constexpr int kFirstAtlasHeight = 256;
// Glyphs are baked at this em size with this much distance field around them.
constexpr float kBakeEm = 42.0f;
constexpr int kPadding = 6;
// kBakeSettings repeats these numbers as text, so change them together.
constexpr unsigned char kEdge = 128;
// Each baked pixel away from the outline changes the field by 128/6, about 21.3, so it falls from
// 128 on the edge to 0 at 6 pixels out, just where the padding ends.
constexpr float kDistanceScale = 128.0f / kPadding;
// What the cached fields depend on besides the font file.
constexpr std::string_view kBakeSettings = "sdf em 42 padding 6 edge 128 scale 128/6";

// The font's table directory: every table's offset, length and checksum, so it tells one font
// file from another without reading the whole file.
std::span<const unsigned char> TableDirectory(std::span<const unsigned char> file, int offset) {
    const auto start = static_cast<size_t>(offset);
    // The table count is a big-endian 16-bit number at byte 4. A 12-byte header and 16 bytes per
    // table follow from the format, so 18 tables span 300 bytes, cut short at the file's end.
    const size_t tables = static_cast<size_t>(file[start + 4]) << 8 | file[start + 5];
    return file.subspan(start, std::min(file.size() - start, 12 + 16 * tables));
}
}  // namespace

// Defined here so that the header needs no stb_truetype; the destructor must stay in this file
// too, where the type is complete.
struct Font::Info {
    stbtt_fontinfo font;
};

std::vector<uint32_t> DecodeUtf8(std::string_view text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many bytes follow; a stray continuation byte gives
        // -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xe ? 2 : (b >> 3) == 0x1e ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: for C3 A9, C3 & 1F is 3, and 3 << 6 | 29 gives
        // E9 (all hex).
        uint32_t cp = extra == 0 ? b : (b & (0x3f >> extra));
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((c & 0xc0) != 0x80) valid = false;
            cp = (cp << 6) | (c & 0x3f);
        }
        out.push_back(valid ? cp : 0xfffd);
        // A broken sequence skips one byte only, so a good character right after the bad lead is
        // still read.
        i += valid ? static_cast<size_t>(extra) + 1 : 1;
    }
    return out;
}

Font::Font(const std::string& path) : info_(std::make_unique<Info>()), atlasHeight_(kFirstAtlasHeight) {
    // Mapped rather than read: with the fields cached, only the metrics tables are ever touched.
    file_ = std::make_unique<MappedFile>(path);
    // stb_truetype keeps a pointer to these bytes, so file_ must stay mapped for as long as info_
    // is used.
    const std::span<const unsigned char> bytes = file_->bytes();
    const int offset = bytes.size() >= 12 ? stbtt_GetFontOffsetForIndex(bytes.data(), 0) : -1;
    ok_ = offset >= 0 && stbtt_InitFont(&info_->font, bytes.data(), offset);
    if (!ok_) {
        Debug::LogError("Cannot load the font " + path + "; texts will not show");
        // cache_ stays null here, which is why the layout calls test ok_ before they reach Get.
        return;
    }
    scale_ = stbtt_ScaleForMappingEmToPixels(&info_->font, kBakeEm);
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * scale_;
    // Negative for a font that reaches below the baseline, hence the subtraction in PlaceBlock.
    descent_ = static_cast<float>(descent) * scale_;
    lineGap_ = static_cast<float>(gap) * scale_;
    cache_ = std::make_unique<GlyphCache>(TableDirectory(bytes, offset), kBakeSettings);
}

Font::~Font() {
    if (cache_) cache_->Save();
    // Deleting the texture needs the GL context to be current.
    if (texture_) glDeleteTextures(1, &texture_);
}

// Packs glyphs left to right on shelves, one pixel apart. At shelfX_ 1000 a glyph 30 wide would
// need 1031 columns, so it opens a new shelf below the tallest glyph of the current one. Growing
// adds rows underneath, so glyphs already placed keep their pixel positions.
bool Font::Place(int w, int h, int& x, int& y) {
    if (shelfX_ + w + 1 > kAtlasSize) {
        shelfX_ = 1;
        shelfY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    while (shelfY_ + h + 1 > atlasHeight_) {
        if (atlasHeight_ == kAtlasSize) return false;
        atlasHeight_ *= 2;
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

const Font::Glyph& Font::Get(uint32_t codepoint) {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    int cp = static_cast<int>(codepoint);
    // A character the font lacks borrows the glyph of U+FFFD, but is remembered under its own code
    // point.
    if (!stbtt_FindGlyphIndex(&info_->font, cp)) cp = 0xfffd;
    int advance, bearing;
    stbtt_GetCodepointHMetrics(&info_->font, cp, &advance, &bearing);
    g.advance = static_cast<float>(advance) * scale_;
    const GlyphBitmap* field = Field(cp);
    int ax = 0, ay = 0;
    if (field && Place(field->width, field->height, ax, ay)) {
        const int w = field->width, h = field->height;
        // The bitmap runs top-down from the pen offset; quads are y up.
        g.x0 = static_cast<float>(field->xoff);
        g.x1 = static_cast<float>(field->xoff + w);
        // With yoff -30 and height 40, the quad runs from y0 = -10 to y1 = 30 around the baseline.
        g.y1 = static_cast<float>(-field->yoff);
        g.y0 = static_cast<float>(-(field->yoff + h));
        g.u0 = static_cast<float>(ax) / kAtlasSize;
        g.u1 = static_cast<float>(ax + w) / kAtlasSize;
        // Rows stay in pixels because the height may still double; u can be final since the width
        // is fixed.
        g.top = ay;
        g.bottom = ay + h;
        g.visible = true;
        // The field pointer is used at upload and again after each growth, so the cache's entries
        // must not move.
        placed_.push_back({ax, ay, field});
    } else if (field && !fullWarned_) {
        Debug::LogWarning("The glyph atlas is full; some characters will not show");
        fullWarned_ = true;
    }
    // Blanks and glyphs that found no room are stored too, keeping their advance. References into
    // the map survive later insertions.
    return glyphs_.emplace(codepoint, g).first->second;
}

const GlyphBitmap* Font::Field(int codepoint) {
    const auto key = static_cast<uint32_t>(codepoint);
    if (const GlyphBitmap* cached = cache_->Find(key)) return cached;
    GlyphBitmap field;
    unsigned char* sdf =
        stbtt_GetCodepointSDF(&info_->font, scale_, codepoint, kPadding, kEdge, kDistanceScale, &field.width,
                              &field.height, &field.xoff, &field.yoff);
    if (!sdf) return nullptr;  // a blank: nothing to draw
    field.pixels.assign(sdf, sdf + static_cast<size_t>(field.width) * static_cast<size_t>(field.height));
    stbtt_FreeSDF(sdf, nullptr);
    return &cache_->Add(key, std::move(field));
}

float Font::Kern(uint32_t a, uint32_t b) const {
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(&info_->font, static_cast<int>(a), static_cast<int>(b))) *
           scale_;
}

// Sums in baked pixels and scales at the end: 84 baked pixels at size 21 measure 42 units. May add
// glyphs to the atlas.
float Font::Measure(std::string_view line, float size) {
    if (!ok_) return 0.0f;
    std::vector<uint32_t> cps = DecodeUtf8(line);
    float pen = 0.0f;
    for (size_t i = 0; i < cps.size(); ++i) {
        pen += Get(cps[i]).advance;
        if (i + 1 < cps.size()) pen += Kern(cps[i], cps[i + 1]);
    }
    return pen * size / kBakeEm;
}

// The returned views point into text, which must outlive them. A single word wider than the width
// is left whole.
std::vector<std::string_view> Font::BreakLines(std::string_view text, float size, float width) {
    // Explicit breaks, then greedy wrapping at spaces.
    std::vector<std::string_view> lines;
    size_t start = 0;
    // The <= lets a trailing newline yield a last empty line: "a\n" gives "a" and "".
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view para =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        size_t lineStart = 0, lastSpace = std::string_view::npos;
        for (size_t i = 0; i <= para.size(); ++i) {
            if (i < para.size() && para[i] != ' ') continue;
            // Tested at each space and at the end. If "aa bb cc" is too wide but "aa bb" fits, the
            // line ends at the space before "cc".
            if (lastSpace != std::string_view::npos &&
                Measure(para.substr(lineStart, i - lineStart), size) > width) {
                lines.push_back(para.substr(lineStart, lastSpace - lineStart));
                lineStart = lastSpace + 1;
            }
            lastSpace = i;
        }
        lines.push_back(para.substr(lineStart));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

Font::Block Font::PlaceBlock(const std::vector<std::string_view>& lines, float size, const Rect& rect,
                             TextAnchor anchor) const {
    const float k = size / kBakeEm;
    Block b;
    b.lineHeight = (ascent_ - descent_ + lineGap_) * k;
    // The last line has no gap below it.
    b.height = b.lineHeight * static_cast<float>(lines.size()) - lineGap_ * k;
    const int row = static_cast<int>(anchor) / 3;  // TextAnchor runs upper-left to lower-right
    // For a rect from 0 to 100 and a block 40 high, top is 100, 70 or 40.
    b.top = row == 0   ? rect.y + rect.height
            : row == 1 ? rect.y + (rect.height + b.height) * 0.5f
                       : rect.y + b.height;
    b.baseline = b.top - ascent_ * k;
    return b;
}

float Font::LineX(float width, const Rect& rect, TextAnchor anchor) {
    const int column = static_cast<int>(anchor) % 3;
    return column == 0   ? rect.x
           : column == 1 ? rect.x + (rect.width - width) * 0.5f
                         : rect.x + rect.width - width;
}

Rect Font::Extent(std::string_view text, float size, const Rect& rect, TextAnchor anchor) {
    if (!ok_ || text.empty() || size <= 0.0f) return {rect.center().x, rect.center().y, 0.0f, 0.0f};
    const std::vector<std::string_view> lines = BreakLines(text, size, rect.width);
    const Block block = PlaceBlock(lines, size, rect, anchor);
    float minX = rect.x + rect.width, maxX = rect.x;
    for (std::string_view line : lines) {
        const float width = Measure(line, size);
        const float x = LineX(width, rect, anchor);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x + width);
    }
    if (maxX < minX) minX = maxX = rect.center().x;
    return {minX, block.top - block.height, maxX - minX, block.height};
}

std::vector<TextQuad> Font::Layout(std::string_view text, float size, const Rect& rect, TextAnchor anchor) {
    std::vector<TextQuad> quads;
    if (!ok_ || text.empty() || size <= 0.0f) return quads;
    const float k = size / kBakeEm;
    const std::vector<std::string_view> lines = BreakLines(text, size, rect.width);
    const Block block = PlaceBlock(lines, size, rect, anchor);
    float baseline = block.baseline;
    // Taken before the loop, which can still add glyphs. If one grows the atlas, these quads carry
    // v for the old height, and generation() shows it.
    const auto rows = static_cast<float>(atlasHeight_);
    for (std::string_view line : lines) {
        float pen = LineX(Measure(line, size), rect, anchor);
        std::vector<uint32_t> cps = DecodeUtf8(line);
        for (size_t i = 0; i < cps.size(); ++i) {
            const Glyph& g = Get(cps[i]);
            if (g.visible)
                quads.push_back({{pen + g.x0 * k, baseline + g.y0 * k},
                                 {pen + g.x1 * k, baseline + g.y1 * k},
                                 {g.u0, static_cast<float>(g.bottom) / rows},
                                 {g.u1, static_cast<float>(g.top) / rows}});
            pen += g.advance * k;
            if (i + 1 < cps.size()) pen += Kern(cps[i], cps[i + 1]) * k;
        }
        baseline -= block.lineHeight;
    }
    return quads;
}

GLuint Font::texture() {
    const bool grown = textureHeight_ != atlasHeight_;
    if (!grown && uploaded_ == placed_.size()) return texture_;
    // Rows are single bytes of any width, so GL's default alignment of 4 would misread them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!texture_) {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (grown) {
        // Cleared at each size, since the gaps between glyphs must read as far outside every
        // edge; every glyph goes in again.
        const std::vector<uint8_t> clear(static_cast<size_t>(kAtlasSize) * static_cast<size_t>(atlasHeight_),
                                         0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, atlasHeight_, 0, GL_RED, GL_UNSIGNED_BYTE,
                     clear.data());
        textureHeight_ = atlasHeight_;
        // New storage is empty of glyphs, so the loop below starts over; otherwise it sends just
        // those placed since the last call.
        uploaded_ = 0;
    }
    for (; uploaded_ < placed_.size(); ++uploaded_) {
        const Placed& p = placed_[uploaded_];
        glTexSubImage2D(GL_TEXTURE_2D, 0, p.x, p.y, p.field->width, p.field->height, GL_RED, GL_UNSIGNED_BYTE,
                        p.field->pixels.data());
    }
    return texture_;
}
