#pragma once
/// Draws the UI over the finished picture in `UiDrawOrder`: images as (rounded, partly filled)
/// rectangles, texts as distance-field glyphs, all in one vertex stream; a draw call is spent
/// only where the sprite texture changes. Buttons tint their target graphic.
#include <cstdint>
#include <set>
#include <string>

#include "engine/render/RenderStats.h"
#include "engine/render/gl/Font.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/TextureCache.h"

class Scene;

class UiPass {
public:
    UiPass();
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    /// Draws into the bound framebuffer of `width` x `height` pixels.
    void Draw(Scene& scene, int width, int height, TextureCache& textures, RenderStats& stats);

    struct Vertex {
        float position[2];
        float uv[2];
        uint8_t color[4];
        /// Offset from the rectangle's centre, in pixels.
        float local[2];
        /// Half width, half height and corner radius in pixels; kind (0 image, 1 text, 2 bold text).
        float box[4];
        /// Fill method, amount, reversed.
        float fill[4];
    };

private:
    ShaderProgram shader_;
    GLuint vao_ = 0, vbo_ = 0;
    Font regular_, bold_;
    std::set<std::string> missingSprites_;
};
