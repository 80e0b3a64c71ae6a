// libstb is opened when the UI first loads its font or a picture is written instead of at program
// start: headless runs without a screenshot do neither.
#include "engine/render/gl/StbLibrary.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_truetype.h>

#include "engine/platform/LazyLibrary.h"

// The static is built on the first call and shared by every later one, so all the forwards below
// go through one library object. C++ guarantees that it is built once even if two threads make the
// first call together.
LazyLibrary& StbLibrary() {
    static LazyLibrary library("libstb.so.0");
    return library;
}

// Each entry gives the return type, name, parameters, the same arguments in the same order, and a
// last value that fits the function's own way of reporting failure: -1 for a font offset that is
// not found, 0 for a font that does not initialise or a picture that is not written, null for
// pixels that do not load. Void functions pass void(), an expression of type void. The parentheses
// around both lists keep their commas from splitting them into separate macro arguments.
// Signatures have to match the declarations in the stb headers included above.
SIDESLIP_FORWARD(StbLibrary(), int, stbtt_GetFontOffsetForIndex, (const unsigned char* data, int index),
                 (data, index), -1)
SIDESLIP_FORWARD(StbLibrary(), int, stbtt_InitFont,
                 (stbtt_fontinfo * info, const unsigned char* data, int offset), (info, data, offset), 0)
SIDESLIP_FORWARD(StbLibrary(), int, stbtt_FindGlyphIndex, (const stbtt_fontinfo* info, int codepoint),
                 (info, codepoint), 0)
SIDESLIP_FORWARD(StbLibrary(), float, stbtt_ScaleForMappingEmToPixels,
                 (const stbtt_fontinfo* info, float pixels), (info, pixels), 0.0f)
SIDESLIP_FORWARD(StbLibrary(), void, stbtt_GetFontVMetrics,
                 (const stbtt_fontinfo* info, int* ascent, int* descent, int* lineGap),
                 (info, ascent, descent, lineGap), void())
SIDESLIP_FORWARD(StbLibrary(), void, stbtt_GetCodepointHMetrics,
                 (const stbtt_fontinfo* info, int codepoint, int* advanceWidth, int* leftSideBearing),
                 (info, codepoint, advanceWidth, leftSideBearing), void())
SIDESLIP_FORWARD(StbLibrary(), int, stbtt_GetCodepointKernAdvance,
                 (const stbtt_fontinfo* info, int ch1, int ch2), (info, ch1, ch2), 0)
SIDESLIP_FORWARD(StbLibrary(), unsigned char*, stbtt_GetCodepointSDF,
                 (const stbtt_fontinfo* info, float scale, int codepoint, int padding, unsigned char onedge,
                  float distScale, int* width, int* height, int* xoff, int* yoff),
                 (info, scale, codepoint, padding, onedge, distScale, width, height, xoff, yoff), nullptr)
SIDESLIP_FORWARD(StbLibrary(), void, stbtt_FreeSDF, (unsigned char* bitmap, void* userdata),
                 (bitmap, userdata), void())

SIDESLIP_FORWARD(StbLibrary(), int, stbi_write_png,
                 (char const* filename, int w, int h, int comp, const void* data, int stride),
                 (filename, w, h, comp, data, stride), 0)

// The tests read the pictures back.
SIDESLIP_FORWARD(StbLibrary(), stbi_uc*, stbi_load,
                 (char const* filename, int* x, int* y, int* comp, int req), (filename, x, y, comp, req),
                 nullptr)
SIDESLIP_FORWARD(StbLibrary(), int, stbi_info, (char const* filename, int* x, int* y, int* comp),
                 (filename, x, y, comp), 0)
SIDESLIP_FORWARD(StbLibrary(), void, stbi_image_free, (void* image), (image), void())
