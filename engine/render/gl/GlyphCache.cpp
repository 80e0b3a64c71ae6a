/*
 * Keeps glyph bitmaps in a map and mirrors them in one binary file, named after a hash of the font
 * bytes and settings. The constructor fills the map through Read, Find and Add serve and extend
 * it, and Save writes it back whole through Encode if something changed. Encode and Read have to
 * agree field by field: magic, key, count, then for each glyph its codepoint, four 16-bit numbers
 * and pixels, and last a checksum of everything before it.
 */
#include "engine/render/gl/GlyphCache.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Debug.h"
#include "engine/platform/FileBytes.h"

namespace {
// "SSGLYPH" and the format's version.
constexpr char kMagic[8] = {'S', 'S', 'G', 'L', 'Y', 'P', 'H', 1};
// One glyph wider or taller than this makes Read refuse the whole file, so bitmaps given to Add
// have to stay within it.
constexpr int kLargestSide = 512;
constexpr uint32_t kLastCodepoint = 0x10ffff;

// 64-bit FNV-1a. Passing an earlier result as `hash` carries on from it, which is how one key
// covers the font bytes and then the settings.
uint64_t Fnv(std::span<const uint8_t> bytes, uint64_t hash = 14695981039346656037ull) {
    for (uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
    return hash;
}

std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Appends the bytes in the machine's own order; Reader::Get has to use the same type to read them
// back.
template <class T>
void Put(std::vector<uint8_t>& out, T value) {
    const auto* p = reinterpret_cast<const uint8_t*>(&value);
    out.insert(out.end(), p, p + sizeof value);
}

// Reads fixed-size fields from the file's bytes; any read past the end fails the whole file.
struct Reader {
    std::span<const uint8_t> bytes;
    size_t at = 0;
    bool ok = true;

    template <class T>
    T Get() {
        T value{};
        if (!Has(sizeof value)) return value;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        at += sizeof value;
        return value;
    }
    bool Has(size_t n) {
        // The subtraction cannot wrap, because `at` only moves over bytes that were checked first.
        // Once `ok` is false it stays false.
        ok = ok && bytes.size() - at >= n;
        return ok;
    }
};
}  // namespace

std::filesystem::path GlyphCache::directory;

std::filesystem::path GlyphCache::DefaultDirectory() {
    // Relative values are to be ignored, as the XDG base directory rules say.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "sideslip";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "sideslip";
    return {};
}

GlyphCache::GlyphCache(std::span<const unsigned char> font, std::string_view settings)
    : key_(Fnv(Bytes(settings), Fnv(font))) {
    // `file_` stays empty here, which later turns Save into a no-op.
    if (directory.empty()) return;
    char name[40];
    std::snprintf(name, sizeof name, "glyphs-%016llx.bin", static_cast<unsigned long long>(key_));
    file_ = directory / name;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) {
        Debug::Log("No glyph cache " + file_.string() + " yet; glyphs are built as texts need them");
        return;
    }
    if (!Read()) {
        // Read may have stored some glyphs before it met the bad one.
        glyphs_.clear();
        order_.clear();
        changed_ = true;  // written again whole at the end
        Debug::LogWarning("The glyph cache " + file_.string() + " is damaged; its glyphs are built again");
    }
}

bool GlyphCache::Read() {
    const std::vector<uint8_t> bytes = ReadFileBytes(file_);
    // The shortest valid file has no glyphs: 8 + 2 * 8 + 4 = 28 bytes. The test also keeps the
    // subtraction below from wrapping.
    if (bytes.size() < sizeof kMagic + 2 * sizeof(uint64_t) + sizeof(uint32_t)) return false;
    const size_t body = bytes.size() - sizeof(uint64_t);
    uint64_t checksum = 0;
    std::memcpy(&checksum, bytes.data() + body, sizeof checksum);
    if (checksum != Fnv({bytes.data(), body})) return false;

    // The reader sees only the body, so no glyph can run into the checksum.
    Reader r{{bytes.data(), body}};
    if (!r.Has(sizeof kMagic) || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return false;
    r.at += sizeof kMagic;
    if (r.Get<uint64_t>() != key_) return false;
    const auto count = r.Get<uint32_t>();
    for (uint32_t i = 0; r.ok && i < count; ++i) {
        const auto codepoint = r.Get<uint32_t>();
        GlyphBitmap g;
        g.width = r.Get<int16_t>();
        g.height = r.Get<int16_t>();
        g.xoff = r.Get<int16_t>();
        g.yoff = r.Get<int16_t>();
        // Sizes must be positive before they are cast to size_t, where a negative one would turn
        // huge. A repeated codepoint is refused, as it would stand twice in `order_`.
        if (!r.ok || codepoint > kLastCodepoint || g.width <= 0 || g.height <= 0 || g.width > kLargestSide ||
            g.height > kLargestSide || glyphs_.count(codepoint))
            return false;
        const size_t size = static_cast<size_t>(g.width) * static_cast<size_t>(g.height);
        if (!r.Has(size)) return false;
        g.pixels.assign(bytes.begin() + static_cast<long>(r.at),
                        bytes.begin() + static_cast<long>(r.at + size));
        r.at += size;
        glyphs_.emplace(codepoint, std::move(g));
        order_.push_back(codepoint);
    }
    // Bytes left over after the last glyph also fail the file.
    return r.ok && r.at == body;
}

const GlyphBitmap* GlyphCache::Find(uint32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    return it == glyphs_.end() ? nullptr : &it->second;
}

const GlyphBitmap& GlyphCache::Add(uint32_t codepoint, GlyphBitmap bitmap) {
    auto [it, added] = glyphs_.insert_or_assign(codepoint, std::move(bitmap));
    // A replaced glyph keeps its old place, so `order_` names each codepoint once.
    if (added) order_.push_back(codepoint);
    changed_ = true;
    return it->second;
}

std::vector<uint8_t> GlyphCache::Encode() const {
    std::vector<uint8_t> out(std::begin(kMagic), std::end(kMagic));
    Put(out, key_);
    Put(out, static_cast<uint32_t>(order_.size()));
    for (uint32_t codepoint : order_) {
        const GlyphBitmap& g = glyphs_.at(codepoint);
        Put(out, codepoint);
        for (int v : {g.width, g.height, g.xoff, g.yoff}) Put(out, static_cast<int16_t>(v));
        out.insert(out.end(), g.pixels.begin(), g.pixels.end());
    }
    // The hash is computed before Put appends it, so it covers exactly the bytes before it.
    Put(out, Fnv(out));
    return out;
}

void GlyphCache::Save() {
    if (file_.empty() || !changed_) return;
    // Cleared before writing, so a failed write is not tried again until another glyph is added.
    changed_ = false;
    const std::vector<uint8_t> bytes = Encode();
    // Written beside and renamed over, so a reader never sees half a file.
    std::filesystem::path partial = file_;
    // The process id keeps two running copies from writing the same partial file.
    partial += ".part" + std::to_string(getpid());
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) ec = std::make_error_code(std::errc::io_error);
    }
    if (!ec) std::filesystem::rename(partial, file_, ec);
    if (ec) {
        std::filesystem::remove(partial, ec);
        Debug::LogWarning("Cannot write the glyph cache " + file_.string() +
                          "; the next start builds its glyphs again");
    }
}
