// Fontconfig, with the FreeType and the image and compression libraries under it, is opened when
// the UI first looks for its font instead of at program start: headless runs draw no text. These
// definitions stand in for the library's own and forward to it; without it FcInit fails and the
// packaged DejaVu file is used.
#include <fontconfig/fontconfig.h>

#include "engine/platform/LazyLibrary.h"

namespace {
LazyLibrary& Fontconfig() {
    static LazyLibrary library("libfontconfig.so.1");
    return library;
}
}  // namespace

SIDESLIP_FORWARD(Fontconfig(), FcBool, FcInit, (void), (), FcFalse)
SIDESLIP_FORWARD(Fontconfig(), FcPattern*, FcNameParse, (const FcChar8* name), (name), nullptr)
SIDESLIP_FORWARD(Fontconfig(), FcBool, FcConfigSubstitute,
                 (FcConfig * config, FcPattern* p, FcMatchKind kind), (config, p, kind), FcFalse)
SIDESLIP_FORWARD(Fontconfig(), void, FcDefaultSubstitute, (FcPattern * pattern), (pattern), void())
SIDESLIP_FORWARD(Fontconfig(), FcPattern*, FcFontMatch, (FcConfig * config, FcPattern* p, FcResult* result),
                 (config, p, result), nullptr)
SIDESLIP_FORWARD(Fontconfig(), FcResult, FcPatternGetString,
                 (const FcPattern* p, const char* object, int n, FcChar8** s), (p, object, n, s),
                 FcResultNoMatch)
SIDESLIP_FORWARD(Fontconfig(), void, FcPatternDestroy, (FcPattern * p), (p), void())
