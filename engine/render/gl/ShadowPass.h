#pragma once
/// The sun's shadow map: a depth picture of the casters seen from the light, fitted around the
/// part of the camera's view within the shadow distance. Follows QualitySettings each frame.
#include "engine/render/RenderStats.h"
#include "engine/render/gl/MeshBatches.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/View.h"

class Camera;
class Light;

struct ShadowInfo {
    /// 0 none, 1 hard (one filtered tap), 2 soft (filtered 3x3 taps).
    int mode = 0;
    GLuint texture = 0;
    Matrix4x4 lightViewProjection{1.0f};
    float distance = 0.0f;
    float strength = 0.0f;
    float texel = 0.0f;
};

class ShadowPass {
public:
    ShadowPass();
    ~ShadowPass();
    ShadowPass(const ShadowPass&) = delete;
    ShadowPass& operator=(const ShadowPass&) = delete;

    /// Draws the casters for `camera`'s view; mode 0 when shadows are off or nothing casts.
    ShadowInfo Render(const SceneFrame& frame, const Camera& camera, float aspect, MeshCache& meshes,
                      InstanceBuffer& instances, RenderStats& stats);

private:
    void EnsureSize(int size);

    ShaderProgram depth_;
    GLuint fbo_ = 0, texture_ = 0;
    int size_ = 0;
};
