#pragma once
/// The distance-field glyphs of one font, kept on disk between runs so that a start draws its
/// texts without computing them again. The file is keyed by the font file's table directory and
/// the bake settings, so another font or other settings use a file of their own. A missing file starts
/// empty; a damaged one is logged and its glyphs built again. Main thread only.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

struct GlyphBitmap {
    /// Size of the field and its offset from the pen, in pixels, y down as the font's bitmaps.
    int width = 0, height = 0, xoff = 0, yoff = 0;
    std::vector<uint8_t> pixels;
};

class GlyphCache {
public:
    /// Where the cache files go; empty keeps glyphs in memory only (the default, and the tests').
    static std::filesystem::path directory;
    /// $XDG_CACHE_HOME/sideslip, or ~/.cache/sideslip.
    static std::filesystem::path DefaultDirectory();

    /// Reads the file for this font and these settings, if there is one. `font` is bytes that tell
    /// the font file from any other (its table directory, with the tables' checksums).
    GlyphCache(std::span<const unsigned char> font, std::string_view settings);

    /// The bitmap of `codepoint`, or null if it was never built. The pointer stays valid.
    const GlyphBitmap* Find(uint32_t codepoint) const;
    /// Keeps a freshly built bitmap; returns where it is kept.
    const GlyphBitmap& Add(uint32_t codepoint, GlyphBitmap bitmap);
    /// Writes the file when glyphs were added since it was read.
    void Save();
    /// The cache file, or empty when there is no directory.
    const std::filesystem::path& file() const { return file_; }

private:
    bool Read();
    std::vector<uint8_t> Encode() const;

    uint64_t key_ = 0;
    std::filesystem::path file_;
    std::unordered_map<uint32_t, GlyphBitmap> glyphs_;
    std::vector<uint32_t> order_;  // first built first, so a read file places glyphs as today
    bool changed_ = false;
};
