#pragma once
/// From the scene target to the window: bloom (bright parts blurred at a quarter size and
/// added back), vignette and brightness-contrast, each switchable, in one final pass that also
/// scales the scene up from the render scale to the window.
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Shader.h"

class PostEffect;

class PostPass {
public:
    PostPass();
    ~PostPass();
    PostPass(const PostPass&) = delete;
    PostPass& operator=(const PostPass&) = delete;

    /// Draws `scene` into the default framebuffer of `width` x `height` pixels.
    void Composite(const Framebuffer& scene, const PostEffect* effect, int width, int height);

private:
    void FullScreen();

    ShaderProgram bright_, blur_, composite_;
    Framebuffer bloomA_{false}, bloomB_{false};
    GLuint emptyVao_ = 0;
};
