#pragma once
/// Particles and trails for one camera, built on the CPU into one vertex stream a frame: one
/// draw for all trails, one for soft particles, one for additive streaks.
#include <cstdint>
#include <vector>

#include "engine/render/RenderStats.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/SceneFrame.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/View.h"

class Camera;

class EffectsPass {
public:
    EffectsPass();
    ~EffectsPass();
    EffectsPass(const EffectsPass&) = delete;
    EffectsPass& operator=(const EffectsPass&) = delete;

    void Draw(const Camera& camera, const View& view, const SceneFrame& frame, RenderStats& stats);

    using Vertex = SceneVertex;

private:
    void Submit(const std::vector<Vertex>& vertices, int shape, bool additive);

    ShaderProgram shader_;
    GLuint vao_ = 0, vbo_ = 0;
};
