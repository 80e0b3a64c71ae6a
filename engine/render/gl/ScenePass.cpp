/*
 * Turns a gathered frame into GL draws for one camera, with one program for the sky and one for
 * lit meshes. DrawSky ignores depth, so it has to run before DrawMeshes or it would paint over the
 * meshes. DrawMeshes culls, sorts and batches the items, uploads their instance matrices together,
 * sets the per-frame uniforms and then draws each batch with its material's own values. The
 * ShadowInfo it takes comes from ShadowPass and tells the lit shader whether and how to read the
 * shadow map.
 */
#include "engine/render/gl/ScenePass.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/SwayShader.h"

namespace {
// The sway is applied before the model matrix, and vShadow is taken from the swayed position, just
// as ShadowPass draws it, so a leaning mesh and its shadow agree. aModel is a matrix attribute and
// fills locations 3 to 6.
const std::string kLitVertex = std::string(kSwayGlsl) + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec2 uTextureScale;
out vec3 vWorld;
out vec4 vColor;
out vec2 vUv;
out vec4 vShadow;
void main() {
    vec4 world = aModel * vec4(Swayed(aPosition, aModel), 1.0);
    vWorld = world.xyz;
    vColor = aColor;
    vUv = aUv * uTextureScale;
    vShadow = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* kLitFragment = R"(
in vec3 vWorld;
in vec4 vColor;
in vec2 vUv;
in vec4 vShadow;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uSmoothness;
uniform sampler2D uTexture;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uShadowMode;
uniform int uReceiveShadows;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform float uShadowStrength;
uniform float uShadowDistance;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
layout(location = 0) out vec4 fragColor;

float Sunlit(float distance) {
    if (uShadowMode == 0 || uReceiveShadows == 0) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    p.z -= 0.0008;
    float lit = 0.0;
    if (uShadowMode == 1) {
        lit = texture(uShadowMap, p);
    } else {
        // Four filtered taps, each already a 2x2 comparison: a soft 3x3 texel edge.
        for (int i = 0; i < 4; ++i) {
            vec2 offset = vec2(i & 1, i >> 1) * 2.0 - 1.0;
            lit += texture(uShadowMap, p + vec3(offset * uShadowTexel * 0.75, 0.0));
        }
        lit *= 0.25;
    }
    float fade = clamp((uShadowDistance - distance) / (0.15 * uShadowDistance), 0.0, 1.0);
    return mix(1.0, lit, fade);
}

void main() {
    vec3 toCamera = uCameraPosition - vWorld;
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (dot(n, toCamera) < 0.0) n = -n;
    vec4 base = vColor * uColor * texture(uTexture, vUv);
    float distance = length(toCamera);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    float sunlit = mix(1.0 - uShadowStrength, 1.0, Sunlit(distance));
    float shade = diffuse * sunlit;
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 color = base.rgb * (ambient + uLightColor * shade) + uEmission;
    if (uSmoothness > 0.0) {
        // Smooth surfaces (paint, glass) catch the sun as a highlight and the sky at grazing angles.
        vec3 v = toCamera / max(distance, 0.0001);
        float highlight = pow(max(dot(n, normalize(v - uLightDirection)), 0.0), mix(12.0, 90.0, uSmoothness));
        float rim = pow(1.0 - max(dot(n, v), 0.0), 4.0);
        color += uLightColor * (highlight * uSmoothness * sunlit * step(0.0, diffuse));
        color = mix(color, uAmbientSky * 1.8, rim * uSmoothness * 0.45);
    }
    if (uFog == 1) {
        float f = clamp((distance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
        color = mix(color, uFogColor, f);
    }
    fragColor = vec4(color, base.a);
}
)";

// One triangle covers the screen without a vertex buffer: ids 0, 1 and 2 give (-1, -1), (3, -1)
// and (-1, 3), and what lies outside the view is clipped. With z equal to w the depth lands on the
// far plane.
constexpr const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojects the pixel on the far plane to get its view direction, then blends by the direction's
// height: the horizon colour at 0, the top colour at 1, the ground colour from -0.6 down. The two
// powers of the sun term make a tight disc and a wide, faint glow.
constexpr const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
    vec3 color = dir.y >= 0.0 ? mix(uHorizon, uTop, pow(dir.y, 0.55)) : mix(uHorizon, uGround, smoothstep(0.0, 0.6, -dir.y));
    float sun = max(dot(dir, uSunDirection), 0.0);
    color += uSunColor * (pow(sun, 600.0) * 1.5 + pow(sun, 12.0) * 0.12);
    fragColor = vec4(color, 1.0);
}
)";

Vector3 Rgb(const Color& c, float k = 1.0f) {
    return Vector3(c.r, c.g, c.b) * k;
}
}  // namespace

// Needs a current GL context. The core profile does not draw without a bound vertex array, even
// when the shader reads no attributes, so DrawSky binds this empty one.
ScenePass::ScenePass() : lit_("lit", kLitVertex, kLitFragment), sky_("sky", kSkyVertex, kSkyFragment) {
    glGenVertexArrays(1, &emptyVao_);
}

ScenePass::~ScenePass() {
    glDeleteVertexArrays(1, &emptyVao_);
}

void ScenePass::DrawSky(const View& view, const SceneFrame& frame) {
    if (!sky_.Use()) return;
    const RenderSettings& rs = RenderSettings::current();
    sky_.Set("uInverseViewProjection", glm::inverse(view.viewProjection));
    sky_.Set("uCameraPosition", view.position);
    sky_.Set("uTop", Rgb(rs.skyTopColor));
    sky_.Set("uHorizon", Rgb(rs.skyHorizonColor));
    sky_.Set("uGround", Rgb(rs.groundColor));
    // forward() is the way the light travels, so the direction to the sun is its opposite. Without
    // a sun the colour is black and the up vector only keeps the uniform at unit length.
    Vector3 sunDir = frame.sun ? -(frame.sun->transform().forward()) : Vec3::up;
    sky_.Set("uSunDirection", sunDir);
    sky_.Set("uSunColor", frame.sun ? Rgb(frame.sun->color, frame.sun->intensity) : Vector3(0.0f));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyVao_);
    GlDraw::Arrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

// Expects lit_ to be the current program, since the glUniform calls write to that one.
void ScenePass::SetFrameUniforms(const View& view, const SceneFrame& frame, const ShadowInfo& shadow) {
    const RenderSettings& rs = RenderSettings::current();
    lit_.Set("uViewProjection", view.viewProjection);
    lit_.Set("uCameraPosition", view.position);
    if (frame.sun) {
        lit_.Set("uLightDirection", frame.sun->transform().forward());
        lit_.Set("uLightColor", Rgb(frame.sun->color, frame.sun->intensity));
    } else {
        lit_.Set("uLightDirection", Vec3::down);
        lit_.Set("uLightColor", Vector3(0.0f));
    }
    lit_.Set("uAmbientSky", Rgb(rs.ambientSkyColor, rs.ambientIntensity));
    lit_.Set("uAmbientGround", Rgb(rs.ambientGroundColor, rs.ambientIntensity));
    lit_.Set("uFog", rs.fog ? 1 : 0);
    lit_.Set("uFogColor", Rgb(rs.fogColor));
    lit_.Set("uFogRange", Vector2(rs.fogStartDistance, rs.fogEndDistance));
    lit_.Set("uShadowMode", shadow.mode);
    lit_.Set("uLightViewProjection", shadow.lightViewProjection);
    lit_.Set("uShadowTexel", shadow.texel);
    lit_.Set("uShadowStrength", shadow.strength);
    lit_.Set("uShadowDistance", shadow.distance);
    lit_.Set("uTexture", 0);
    // The two samplers differ in type, and GL rejects a draw when such samplers share a unit, so
    // each gets its own even when there is no shadow map.
    lit_.Set("uShadowMap", 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow.texture);
    // Back to unit 0, where DrawMeshes binds each batch's texture.
    glActiveTexture(GL_TEXTURE0);
}

void ScenePass::DrawMeshes(const Camera& camera, const View& view, const SceneFrame& frame,
                           const ShadowInfo& shadow, MeshCache& meshes, TextureCache& textures,
                           InstanceBuffer& instances, RenderStats& stats) {
    std::vector<const MeshItem*> opaque, blended;
    for (const MeshItem& m : frame.meshes) {
        if (!camera.Renders(m.layer) || !view.SphereVisible(m.center, m.radius)) continue;
        (m.material->transparent ? blended : opaque).push_back(&m);
    }
    // Blended surfaces do not write depth, so this order is what makes nearer ones mix over
    // farther ones. Distances are to the sphere centres.
    std::stable_sort(blended.begin(), blended.end(), [&](const MeshItem* a, const MeshItem* b) {
        return glm::distance(a->center, view.position) > glm::distance(b->center, view.position);
    });
    // Opaque batches go near to far by their nearest member, so the depth test spares most of
    // the far land and road hidden behind what is drawn first.
    std::stable_sort(opaque.begin(), opaque.end(), [&](const MeshItem* a, const MeshItem* b) {
        return glm::distance(a->center, view.position) < glm::distance(b->center, view.position);
    });
    std::vector<Matrix4x4> matrices;
    std::vector<MeshBatch> batches;
    AppendBatches(opaque, true, meshes, matrices, batches);
    // Both lists append to the same arrays, so one upload serves them and this index splits them:
    // with 5 opaque batches, 0 to 4 are opaque and the rest blend.
    size_t firstBlended = batches.size();
    AppendBatches(blended, false, meshes, matrices, batches);
    if (batches.empty() || !lit_.Use()) return;

    SetFrameUniforms(view, frame, shadow);
    instances.Upload(matrices);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    for (size_t i = 0; i < batches.size(); ++i) {
        const MeshBatch& b = batches[i];
        bool blend = i >= firstBlended;
        if (blend) {
            glEnable(GL_BLEND);
            // Alpha gets its own factors so that coverage adds up: 0.5 over 0.5 gives 0.75, where
            // the colour factors would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
        glDepthMask(blend ? GL_FALSE : GL_TRUE);
        if (b.material->twoSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        lit_.Set("uColor", b.material->color);
        lit_.Set("uEmission", Rgb(b.material->emission));
        lit_.Set("uSmoothness", b.material->smoothness);
        lit_.Set("uTextureScale", b.material->textureScale);
        lit_.Set("uReceiveShadows", b.receiveShadows ? 1 : 0);
        SetSway(lit_, *b.material);
        glBindTexture(GL_TEXTURE_2D, textures.Get(b.material->mainTexture));
        MeshCache::BindInstances(*b.gpu, instances.id(), b.offset);
        GlDraw::Elements(GL_TRIANGLES, b.gpu->indexCount, b.count);
        stats.meshBatches += 1;
        stats.meshesDrawn += b.count;
        // With 36 indices and 10 instances this adds 12 * 10 = 120 triangles.
        stats.triangles += b.gpu->indexCount / 3 * b.count;
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // The depth mask also governs glClear, so leaving it off after a blended batch would stop a
    // later depth clear from working.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}
