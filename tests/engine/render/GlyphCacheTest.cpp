// Distance-field glyphs kept on disk: a later run reads back what an earlier one built, per font
// and bake settings; a damaged file is said and rebuilt; texts draw the same from the file.
#include "engine/render/gl/GlyphCache.h"

#include <cstring>
#include <span>

#include "RenderFixture.h"
#include "engine/core/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"

namespace {
const std::string kFont = "font file bytes";
const std::string kSettings = "em 42";

std::span<const unsigned char> Bytes(const std::string& s) {
    return {reinterpret_cast<const unsigned char*>(s.data()), s.size()};
}

GlyphBitmap Field(int width, int height, uint8_t fill) {
    GlyphBitmap g{width, height, -2, -30, {}};
    g.pixels.assign(static_cast<size_t>(width * height), fill);
    g.pixels.front() = 7;
    return g;
}

void ExpectSame(const GlyphBitmap* got, const GlyphBitmap& want) {
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->width, want.width);
    EXPECT_EQ(got->height, want.height);
    EXPECT_EQ(got->xoff, want.xoff);
    EXPECT_EQ(got->yoff, want.yoff);
    EXPECT_EQ(got->pixels, want.pixels);
}

// Points the cache at a fresh folder for one test and back at none afterwards.
class GlyphCacheTest : public ::testing::Test {
protected:
    GlyphCacheTest() { GlyphCache::directory = dir.path(); }
    ~GlyphCacheTest() override { GlyphCache::directory.clear(); }

    // Writes a cache of two glyphs for kFont and returns its file.
    std::filesystem::path WriteTwo() {
        GlyphCache cache(Bytes(kFont), kSettings);
        cache.Add('A', Field(20, 30, 128));
        cache.Add(0x20ac, Field(3, 5, 200));
        cache.Save();
        return cache.file();
    }

    TempDir dir;
};

TEST_F(GlyphCacheTest, AnotherRunReadsTheFieldsOfItsFontAndSettingsOnly) {
    LogCapture log;
    const std::filesystem::path file = WriteTwo();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "No glyph cache"));
    ASSERT_TRUE(std::filesystem::exists(file));

    log.Clear();
    GlyphCache again(Bytes(kFont), kSettings);
    ExpectSame(again.Find('A'), Field(20, 30, 128));
    ExpectSame(again.Find(0x20ac), Field(3, 5, 200));
    EXPECT_EQ(again.Find('B'), nullptr);
    EXPECT_TRUE(log.lines().empty());

    // Nothing new: the file is left as it is.
    const auto written = std::filesystem::last_write_time(file);
    again.Save();
    EXPECT_EQ(std::filesystem::last_write_time(file), written);

    for (GlyphCache other :
         {GlyphCache(Bytes("another font"), kSettings), GlyphCache(Bytes(kFont), "em 64")}) {
        EXPECT_NE(other.file(), file);
        EXPECT_EQ(other.Find('A'), nullptr);
    }
}

TEST_F(GlyphCacheTest, WithoutAFolderNothingIsWritten) {
    GlyphCache::directory.clear();
    GlyphCache cache(Bytes(kFont), kSettings);
    cache.Add('A', Field(2, 2, 1));
    cache.Save();
    EXPECT_TRUE(cache.file().empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// The file's last eight bytes are a checksum of the rest; forged files carry a correct one, so
// that what they hold is what gets checked.
void Reseal(std::string& bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (size_t i = 0; i + 8 < bytes.size(); ++i)
        hash = (hash ^ static_cast<uint8_t>(bytes[i])) * 1099511628211ull;
    std::memcpy(bytes.data() + bytes.size() - 8, &hash, 8);
}

TEST_F(GlyphCacheTest, DamagedFileIsSaidAndItsGlyphsBuiltAgain) {
    // Header: magic 8, key 8, count 4; a glyph: code point 4, four int16 fields, pixels.
    constexpr size_t kCount = 16, kFirstWidth = 24;
    struct Case {
        const char* name;
        void (*damage)(std::string&);
    };
    const Case cases[] = {
        {"empty", [](std::string& b) { b.clear(); }},
        {"cut short", [](std::string& b) { b.resize(b.size() - 40); }},
        {"a flipped byte", [](std::string& b) { b[300] = static_cast<char>(b[300] ^ 0x10); }},
        {"an older format", [](std::string& b) { b[7] = 0, Reseal(b); }},
        {"more glyphs than it holds",
         [](std::string& b) {
             b[kCount] = 3;
             Reseal(b);
         }},
        {"a glyph of no width",
         [](std::string& b) {
             b[kFirstWidth] = b[kFirstWidth + 1] = 0;
             Reseal(b);
         }},
        {"a glyph wider than its bytes",
         [](std::string& b) {
             b[kFirstWidth] = static_cast<char>(0xff), b[kFirstWidth + 1] = 1;
             Reseal(b);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = WriteTwo();
        std::string bytes = ReadFile(file);
        c.damage(bytes);
        WriteFile(file, bytes);

        LogCapture log;
        GlyphCache cache(Bytes(kFont), kSettings);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "is damaged"));
        EXPECT_EQ(cache.Find('A'), nullptr);
        EXPECT_EQ(cache.Find(0x20ac), nullptr);

        // Built again and written whole: the next run reads it.
        cache.Add('A', Field(20, 30, 128));
        cache.Save();
        ExpectSame(GlyphCache(Bytes(kFont), kSettings).Find('A'), Field(20, 30, 128));
        std::filesystem::remove(file);
    }
}

class GlyphCachePictureTest : public RenderFixture {
protected:
    ~GlyphCachePictureTest() override { GlyphCache::directory.clear(); }
    TempDir dir;
};

// A renderer of its own, over the fixture's world and context, with fresh fonts.
Picture DrawOnce(World& world, const std::shared_ptr<Window>& window) {
    RenderSystem renderer(world, window);
    renderer.Render();
    return renderer.ReadPixels();
}

TEST_F(GlyphCachePictureTest, TextsDrawTheSameFromTheFile) {
    Load([&](Scene& s) {
        GameObject& c = s.Create("Canvas");
        c.AddComponent<RectTransform>().Stretch();
        c.AddComponent<Canvas>();
        GameObject& g = s.Create("Label", &c.transform());
        g.AddComponent<RectTransform>().Set({0, 0}, {40, 200}, {1200, 400}, {0, 0});
        Text& t = g.AddComponent<Text>();
        t.text = "Sideslip 1,234 € — drift ×2";
        t.fontSize = 90;
        t.color = Color(1, 1, 1);
    });
    const Picture memoryOnly = Frame();

    GlyphCache::directory = dir.path();
    const Picture built = DrawOnce(world, window_);
    ASSERT_FALSE(std::filesystem::is_empty(dir.path()));
    LogCapture log;
    const Picture fromFile = DrawOnce(world, window_);
    // Only the bold face, which draws nothing here, has no file yet.
    EXPECT_EQ(log.Count("No glyph cache"), 1);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "glyph cache"));

    EXPECT_EQ(built.rgba, memoryOnly.rgba);
    EXPECT_EQ(fromFile.rgba, memoryOnly.rgba);
    int lit = 0;
    for (size_t i = 0; i < fromFile.rgba.size(); i += 4) lit += fromFile.rgba[i] > 200;
    EXPECT_GT(lit, 1000);
}
}  // namespace
