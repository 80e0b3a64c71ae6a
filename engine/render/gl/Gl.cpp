/*
 * Passes draws on to GL and adds one to a shared counter for each, until ResetCount sets it back
 * to zero.
 */
#include "engine/render/gl/Gl.h"

namespace {
int drawCalls = 0;
}

namespace GlDraw {
void Arrays(GLenum mode, GLint first, GLsizei count) {
    glDrawArrays(mode, first, count);
    ++drawCalls;
}

void Elements(GLenum mode, GLsizei count, GLsizei instances) {
    if (instances == 1)
        glDrawElements(mode, count, GL_UNSIGNED_INT, nullptr);
    else
        glDrawElementsInstanced(mode, count, GL_UNSIGNED_INT, nullptr, instances);
    // An instanced draw counts once, however many instances it has.
    ++drawCalls;
}

int count() {
    return drawCalls;
}
void ResetCount() {
    drawCalls = 0;
}
}  // namespace GlDraw
