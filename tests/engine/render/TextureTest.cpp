// Texture2D: a new picture is its fill colour in bytes, rounded, and counts a change per pixel as
// if each had been set; SetPixel writes inside the picture only.
#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace {
TEST(TextureTest, ANewPictureIsItsFillAndSetPixelStaysInside) {
    Texture2D t(3, 2, Color(1.0f, 0.5f, 0.0f, 0.25f));
    ASSERT_EQ(t.pixels.size(), 24u);
    for (size_t i = 0; i < t.pixels.size(); i += 4) {
        EXPECT_EQ(t.pixels[i], 255);
        EXPECT_EQ(t.pixels[i + 1], 128);
        EXPECT_EQ(t.pixels[i + 2], 0);
        EXPECT_EQ(t.pixels[i + 3], 64);
    }
    EXPECT_EQ(t.version(), 7u);
    t.SetPixel(2, 1, Color::white);
    t.SetPixel(3, 0, Color::white);
    EXPECT_EQ(t.pixels[20], 255);
    EXPECT_EQ(t.pixels[21], 255);
    EXPECT_EQ(t.version(), 8u);
    EXPECT_TRUE(Texture2D(0, 5).pixels.empty());
}
}  // namespace
