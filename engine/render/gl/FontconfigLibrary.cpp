// Fontconfig, with the FreeType and the image and compression libraries under it, is opened when
// the UI first looks for its font instead of at program start: headless runs draw no text. These
// definitions stand in for the library's own and forward to it; without it FcInit fails and the
// packaged DejaVu file is used.
#include "engine/render/gl/FontconfigLibrary.h"

#include <fontconfig/fontconfig.h>

#include "engine/platform/LazyLibrary.h"

LazyLibrary& FontconfigLibrary() {
    static LazyLibrary library("libfontconfig.so.1");
    return library;
}

SIDESLIP_FORWARD(FontconfigLibrary(), FcBool, FcInit, (void), (), FcFalse)
SIDESLIP_FORWARD(FontconfigLibrary(), FcPattern*, FcNameParse, (const FcChar8* name), (name), nullptr)
SIDESLIP_FORWARD(FontconfigLibrary(), FcBool, FcConfigSubstitute,
                 (FcConfig * config, FcPattern* p, FcMatchKind kind), (config, p, kind), FcFalse)
SIDESLIP_FORWARD(FontconfigLibrary(), void, FcDefaultSubstitute, (FcPattern * pattern), (pattern), void())
SIDESLIP_FORWARD(FontconfigLibrary(), FcPattern*, FcFontMatch,
                 (FcConfig * config, FcPattern* p, FcResult* result), (config, p, result), nullptr)
SIDESLIP_FORWARD(FontconfigLibrary(), FcResult, FcPatternGetString,
                 (const FcPattern* p, const char* object, int n, FcChar8** s), (p, object, n, s),
                 FcResultNoMatch)
SIDESLIP_FORWARD(FontconfigLibrary(), void, FcPatternDestroy, (FcPattern * p), (p), void())
