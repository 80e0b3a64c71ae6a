#pragma once
/// Draws one camera's meshes: the sky, then opaque batches, then blended surfaces far to near.
/// Flat shading comes from screen-space derivatives, so any mesh looks faceted.
#include "engine/render/RenderStats.h"
#include "engine/render/gl/MeshBatches.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/ShadowPass.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/render/gl/View.h"

class Camera;

class ScenePass {
public:
    ScenePass();
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    /// The gradient sky behind everything, for cameras that clear to it.
    void DrawSky(const View& view, const SceneFrame& frame);
    void DrawMeshes(const Camera& camera, const View& view, const SceneFrame& frame, const ShadowInfo& shadow,
                    MeshCache& meshes, TextureCache& textures, InstanceBuffer& instances, RenderStats& stats);

private:
    void SetFrameUniforms(const View& view, const SceneFrame& frame, const ShadowInfo& shadow);

    ShaderProgram lit_;
    ShaderProgram sky_;
    GLuint emptyVao_ = 0;
};
