#pragma once
/// The GL entry points (through libepoxy) and the draw calls, which all go through here so the
/// renderer can count them. Everything in this folder stays inside what OpenGL ES 3.0 offers
/// (no geometry shaders, quads, polygon modes or base instances), so it can run on phones.
#include <epoxy/gl.h>

namespace GlDraw {
void Arrays(GLenum mode, GLint first, GLsizei count);
void Elements(GLenum mode, GLsizei count, GLsizei instances = 1);
/// Draw calls since the last reset.
int count();
void ResetCount();
}  // namespace GlDraw
