// The track's shared art: the grain texture that roughens every surface is the committed one.
#include <gtest/gtest.h>

#include "content/track/TrackArt.h"
#include "engine/render/Texture.h"
#include "support/Golden.h"

namespace {
TEST(TrackArtTest, TheGrainIsTheCommittedPicture) {
    const std::shared_ptr<Texture2D> grain = TrackArt::Grain();
    ASSERT_EQ(grain->width, 128);
    ASSERT_EQ(grain->height, 128);
    ASSERT_EQ(grain->pixels.size(), 128u * 128u * 4u);
    EXPECT_GOLDEN("track-grain", Golden::Hash(grain->pixels.data(), grain->pixels.size()));
    EXPECT_EQ(TrackArt::Grain(), grain);
}
}  // namespace
