/*
 * Draws the opaque casters into a depth texture as the sun sees them and returns what the lit
 * shader needs to read it. Render checks whether shadows apply, fits a sphere to the camera's
 * view, snaps it to the texel grid, places the light's view around it, then culls and draws the
 * casters in batches. EnsureSize makes the texture and framebuffer on first use, and they are kept
 * between calls. After drawing, Render leaves the shadow framebuffer and viewport set, so the
 * caller has to set its own target before drawing the scene.
 */
#include "engine/render/gl/ShadowPass.h"

#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/gl/SwayShader.h"

namespace {
const std::string kVertex = std::string(kSwayGlsl) + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * aModel * vec4(Swayed(aPosition, aModel), 1.0); }
)";
constexpr const char* kFragment = R"(
void main() {}
)";

// Casters behind the fitted sphere (towards the light) still throw shadows into it.
constexpr float kCasterReach = 120.0f;

// The weaker of the quality setting and the light's own wins: a soft light under HardOnly gives 1,
// and 2 needs both to allow soft shadows.
int ModeFor(const Light& light) {
    if (QualitySettings::shadows == ShadowQuality::Disable || light.shadows == LightShadows::None) return 0;
    if (QualitySettings::shadows == ShadowQuality::HardOnly || light.shadows == LightShadows::Hard) return 1;
    return 2;
}
}  // namespace

ShadowPass::ShadowPass() : depth_("shadow depth", kVertex, kFragment) {}

ShadowPass::~ShadowPass() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (texture_) glDeleteTextures(1, &texture_);
}

void ShadowPass::EnsureSize(int size) {
    if (size == size_) return;
    if (!texture_) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A sampler2DShadow needs compare mode. With linear filtering a lookup can then blend the
    // results of neighbouring comparisons instead of the depths themselves.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    if (!fbo_) glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    GLenum none = GL_NONE;
    // There is no colour attachment, and desktop GL can call the framebuffer incomplete unless it
    // draws to and reads from none. The framebuffer keeps this state, so once is enough.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    size_ = size;
}

ShadowInfo ShadowPass::Render(const SceneFrame& frame, const Camera& camera, float aspect, MeshCache& meshes,
                              InstanceBuffer& instances, RenderStats& stats) {
    ShadowInfo info;
    // A default ShadowInfo has mode 0, which makes the lit shader skip the map.
    if (!frame.sun || !depth_.ok()) return info;
    int mode = ModeFor(*frame.sun);
    float distance = std::min(QualitySettings::shadowDistance, camera.farClipPlane);
    if (mode == 0 || distance <= camera.nearClipPlane) return info;

    // A sphere around the slice of the view from the near plane to the shadow distance: its
    // size does not change as the camera turns, so the map does not swim. Its centre sits on
    // the view axis where near and far corners are equally far, or at the far plane.
    float tanY = std::tan(glm::radians(camera.fieldOfView) * 0.5f), tanX = tanY * aspect;
    float spread = tanX * tanX + tanY * tanY;  // squared corner distance from the axis per unit depth
    float n = camera.nearClipPlane, f = distance;
    // With spread 0.5, n 2 and f 10 the centre is at depth 9, and near and far corners are both
    // about 7.14 away. With spread 2 the formula gives 18, which is held to 10, and the radius
    // becomes about 14.1.
    float centreDepth = std::min(0.5f * (f + n) * (1.0f + spread), f);
    float radius = std::sqrt((f - centreDepth) * (f - centreDepth) + f * f * spread);
    Vector3 centre = camera.transform().position() + camera.transform().forward() * centreDepth;

    // Snap the centre to whole texels of the map, seen from the light.
    int size = QualitySettings::ShadowMapSize(QualitySettings::shadowResolution);
    Quaternion lightRotation = frame.sun->transform().rotation();
    // The size of one texel in world units. Moving the map by whole texels keeps shadow edges from
    // crawling as the camera moves: at 0.1 per texel, 3.27 becomes 3.2.
    float texel = 2.0f * radius / static_cast<float>(size);
    Vector3 local = glm::inverse(lightRotation) * centre;
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    centre = lightRotation * local;

    Vector3 forward = lightRotation * Vec3::forward;
    Matrix4x4 ortho = glm::ortho(-radius, radius, -radius, radius, 0.0f, kCasterReach + 2.0f * radius);
    // The eye sits back far enough to take in the casters' reach: with radius 50 it is 170 from
    // the centre, so the sphere spans depths 120 to 220, and 220 is the far plane.
    View light = View::FromPose(centre - forward * (kCasterReach + radius), lightRotation, ortho);

    std::vector<const MeshItem*> casters;
    for (const MeshItem& m : frame.meshes) {
        if (!m.renderer->castShadows || m.material->transparent || !camera.Renders(m.layer)) continue;
        // Tested against the light's view, not the camera's, since a caster outside the picture
        // can still throw a shadow into it.
        if (light.SphereVisible(m.center, m.radius)) casters.push_back(&m);
    }
    std::vector<Matrix4x4> matrices;
    std::vector<MeshBatch> batches;
    AppendBatches(casters, true, meshes, matrices, batches);

    EnsureSize(size);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size, size);
    // glClear obeys the depth mask, so it has to be on before the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, so that lit surfaces do not shadow themselves.
    glPolygonOffset(2.0f, 4.0f);
    depth_.Use();
    depth_.Set("uViewProjection", light.viewProjection);
    instances.Upload(matrices);
    for (const MeshBatch& b : batches) {
        SetSway(depth_, *b.material);
        MeshCache::BindInstances(*b.gpu, instances.id(), b.offset);
        GlDraw::Elements(GL_TRIANGLES, b.gpu->indexCount, b.count);
        stats.shadowCasters += b.count;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);

    info.mode = mode;
    info.texture = texture_;
    info.lightViewProjection = light.viewProjection;
    info.distance = distance;
    info.strength = frame.sun->shadowStrength;
    // Unlike the local texel, this is in texture coordinates, as the shader's tap offsets need.
    info.texel = 1.0f / static_cast<float>(size);
    return info;
}
