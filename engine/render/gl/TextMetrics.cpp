#include "engine/render/gl/TextMetrics.h"

#include "engine/render/gl/Font.h"
#include "engine/render/gl/FontLocator.h"
#include "engine/ui/Text.h"

Rect TextExtent(const Text& text, const Rect& rect) {
    // Layout alone never touches the atlas's texture, so these need no context.
    static Font regular(UiFontFile(false)), bold(UiFontFile(true));
    return (text.bold ? bold : regular).Extent(text.text, text.fontSize, rect, text.alignment);
}
