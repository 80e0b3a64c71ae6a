/*
 * Finds the regular and bold font files by asking fontconfig first and falling back to fixed
 * paths. Locate accepts a result only if it is a regular file, and UiFontFile keeps both answers
 * for the life of the process.
 */
#include "engine/render/gl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <string_view>

namespace {
constexpr const char* kPackagedRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kPackagedBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Only outline formats that stb_truetype reads; a bitmap face would draw nothing.
bool Readable(FcPattern* match) {
    FcChar8* format = nullptr;
    if (FcPatternGetString(match, FC_FONTFORMAT, 0, &format) != FcResultMatch) return false;
    std::string_view f(reinterpret_cast<const char*>(format));
    return f == "TrueType" || f == "CFF";
}

std::string AskFontconfig(bool bold) {
    if (!FcInit()) return "";
    FcPattern* pattern =
        FcNameParse(reinterpret_cast<const FcChar8*>(bold ? "DejaVu Sans:bold" : "DejaVu Sans"));
    if (!pattern) return "";
    // Substitution and defaults must be applied to the pattern before matching, as FcFontMatch
    // expects.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    // The path belongs to the match, so it is copied into the string before the pattern is
    // destroyed.
    if (match && Readable(match) && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

std::string Locate(bool bold) {
    std::error_code ec;
    std::string found = AskFontconfig(bold);
    if (!found.empty() && std::filesystem::is_regular_file(found, ec)) return found;
    const char* packaged = bold ? kPackagedBold : kPackagedRegular;
    return std::filesystem::is_regular_file(packaged, ec) ? packaged : "";
}
}  // namespace

const std::string& UiFontFile(bool bold) {
    // Both weights are looked up on the first call, whichever was asked for; static initialization
    // runs once even with several threads.
    static const std::string regular = Locate(false), boldFile = Locate(true);
    return bold ? boldFile : regular;
}
