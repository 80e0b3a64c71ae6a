#pragma once
/// An offscreen colour target (RGBA8 texture) with an optional depth buffer, resized on demand.
#include "engine/render/gl/Gl.h"

class Framebuffer {
public:
    explicit Framebuffer(bool withDepth) : withDepth_(withDepth) {}
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    /// Makes sure it has this size (contents are lost on a change).
    void Ensure(int width, int height);
    /// Binds it for drawing and sets the viewport to its size.
    void Bind() const;
    GLuint texture() const { return color_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Free();

    bool withDepth_;
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};
