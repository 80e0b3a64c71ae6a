/*
 * Turns the trails and particles that one camera renders into world-space triangles and blends
 * them over what is already drawn. Draw walks the frame's effects: trail ribbons go straight into
 * a vertex list, while particles first become sprites, so that the soft ones can be sorted by
 * distance before Quad expands them. Submit then refills the one vertex buffer for each batch that
 * has vertices, and relies on the program, vertex array and blending that Draw has set up before
 * it.
 */
#include "engine/render/gl/EffectsPass.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gl/MeshCache.h"

namespace {
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec4 vColor;
out vec2 vUv;
void main() {
    vWorld = aPosition;
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Shapes: 0 a flat ribbon, 1 a soft round puff, 2 a streak bright in the middle.
constexpr const char* kFragment = R"(
in vec3 vWorld;
in vec4 vColor;
in vec2 vUv;
uniform int uShape;
uniform int uAdditive;
uniform vec3 uCameraPosition;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
layout(location = 0) out vec4 fragColor;
void main() {
    vec2 q = vUv * 2.0 - 1.0;
    float a = 1.0;
    if (uShape == 1) {
        a = clamp(1.0 - dot(q, q), 0.0, 1.0);
        a *= a;
    } else if (uShape == 2) {
        a = clamp(1.0 - abs(q.y), 0.0, 1.0) * clamp(1.0 - q.x * q.x, 0.0, 1.0);
    }
    vec4 c = vec4(vColor.rgb, vColor.a * a);
    if (uFog == 1) {
        float f = clamp((length(uCameraPosition - vWorld) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
        if (uAdditive == 1) c.a *= 1.0 - f; else c.rgb = mix(c.rgb, uFogColor, f);
    }
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

// Adding a half before truncating rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128. The clamp
// keeps colours above 1 from wrapping round.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f);
}

// Two triangles over four corners, each corner in its own colour.
void Quad(std::vector<EffectsPass::Vertex>& out, const Vector3 corners[4], const Color colors[4]) {
    // Corners go round the outline, 0 and 1 at u = 0, 2 and 3 at u = 1. The triangles share the
    // diagonal from 0 to 2, so corners passed in another order would fold the quad.
    static const float uvs[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) {
        const Color& c = colors[i];
        out.push_back({{corners[i].x, corners[i].y, corners[i].z},
                       {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)},
                       {uvs[i][0], uvs[i][1]}});
    }
}

struct Sprite {
    Vector3 corners[4];
    Color color;
    float depth;
};

void AddParticles(const ParticleSystem& ps, const View& view, const Vector3& camRight, const Vector3& camUp,
                  std::vector<Sprite>& out) {
    Matrix4x4 toWorld =
        ps.simulationSpace == SimulationSpace::Local ? ps.transform().localToWorldMatrix() : Matrix4x4(1.0f);
    bool hasSizeCurve = !ps.sizeOverLifetime.keys.empty();
    for (const Particle& p : ps.particles()) {
        float t = p.age / p.lifetime;
        float size = p.size * (hasSizeCurve ? ps.sizeOverLifetime.Evaluate(t) : 1.0f);
        Color color = p.color * ps.colorOverLifetime.Evaluate(t);
        Vector3 at = Vector3(toWorld * Vector4(p.position, 1.0f));
        Sprite s{{}, color, glm::distance(at, view.position)};
        if (ps.renderMode == ParticleRenderMode::Stretched) {
            // With w = 0 the matrix's translation drops out, so it does not leak into the
            // velocity.
            Vector3 vel = Vector3(toWorld * Vector4(p.velocity, 0.0f));
            // Length grows with speed, plus one size: speed 10, lengthScale 0.1 and size 0.2 give
            // 1.2, so the quad reaches 1.2 behind the particle and 0.24 ahead. A nearly still
            // particle has no direction to normalize, so it lies along the camera's right.
            Vector3 along = glm::length(vel) > 1e-4f ? vel * ps.lengthScale + glm::normalize(vel) * size
                                                     : camRight * size;
            // Perpendicular to both the streak and the line of sight, which turns the flat quad
            // towards the camera.
            Vector3 side = Vec3::Normalized(glm::cross(along, view.position - at)) * size * 0.5f;
            s.corners[0] = at - along - side;
            s.corners[1] = at - along + side;
            s.corners[2] = at + along * 0.2f + side;
            s.corners[3] = at + along * 0.2f - side;
        } else {
            Vector3 r = camRight * (size * 0.5f), u = camUp * (size * 0.5f);
            s.corners[0] = at - r - u;
            s.corners[1] = at - r + u;
            s.corners[2] = at + r + u;
            s.corners[3] = at + r - u;
        }
        out.push_back(s);
    }
}

void AddTrail(const TrailRenderer& trail, const View& view, std::vector<EffectsPass::Vertex>& out,
              int& segments) {
    const auto& pts = trail.points();
    double now = Time::time;
    auto style = [&](const TrailPoint& p, float& width) {
        // Age runs from 0 at a fresh point to 1 at trail.time; a time of zero or less counts as
        // fresh and avoids the division.
        float age = trail.time > 0.0f ? Mathf::Clamp01(static_cast<float>(now - p.time) / trail.time) : 0.0f;
        width = Mathf::LerpUnclamped(trail.startWidth, trail.endWidth, age);
        return trail.colorGradient.Evaluate(age);
    };
    // Direction across the ribbon at a point, from the neighbours on both sides: point 5 inside a
    // piece uses 6 minus 4. At a piece's ends the point itself replaces the missing neighbour.
    // Both segments that meet at a point get the same side, so the ribbon stays closed at its
    // joints.
    auto side = [&](size_t i) {
        const TrailPoint& p = pts[i];
        size_t a = (i > 0 && !p.startsPiece) ? i - 1 : i;
        size_t b = (i + 1 < pts.size() && !pts[i + 1].startsPiece) ? i + 1 : i;
        Vector3 tangent = pts[b].position - pts[a].position;
        Vector3 normal = trail.alignment == TrailAlignment::Ground ? p.up : view.position - p.position;
        return Vec3::Normalized(glm::cross(normal, tangent));
    };
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        // The next point begins a new piece, so no quad bridges the gap.
        if (pts[i + 1].startsPiece) continue;
        float w0, w1;
        Color c0 = style(pts[i], w0), c1 = style(pts[i + 1], w1);
        Vector3 s0 = side(i) * (w0 * 0.5f), s1 = side(i + 1) * (w1 * 0.5f);
        Vector3 p0 = pts[i].position, p1 = pts[i + 1].position;
        Vector3 quad[4] = {p0 - s0, p1 - s1, p1 + s1, p0 + s0};
        // Colour runs along the ribbon: each end takes its own point's colour.
        const Color colors[4] = {c0, c1, c1, c0};
        Quad(out, quad, colors);
        ++segments;
    }
}
}  // namespace

EffectsPass::EffectsPass() : shader_("effects", kVertex, kFragment) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // Attribute pointers take the buffer bound when they are set, so the vertex buffer is bound
    // before the layout.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    BindSceneVertexLayout();
    glBindVertexArray(0);
}

EffectsPass::~EffectsPass() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void EffectsPass::Submit(const std::vector<Vertex>& vertices, int shape, bool additive) {
    if (vertices.empty()) return;
    shader_.Set("uShape", shape);
    shader_.Set("uAdditive", additive ? 1 : 0);
    // The target's alpha is kept and only colour is blended; additive batches add light without
    // dimming what lies behind.
    glBlendFuncSeparate(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    GlDraw::Arrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

void EffectsPass::Draw(const Camera& camera, const View& view, const SceneFrame& frame, RenderStats& stats) {
    std::vector<Vertex> trails;
    std::vector<Sprite> soft, bright;
    Vector3 camRight = camera.transform().right(), camUp = camera.transform().up();
    for (const EffectItem& e : frame.effects) {
        if (!camera.Renders(e.layer)) continue;
        if (e.trail) AddTrail(*e.trail, view, trails, stats.trailSegments);
        if (e.particles) {
            AddParticles(*e.particles, view, camRight, camUp, e.particles->additive ? bright : soft);
            stats.particles += e.particles->particleCount();
        }
    }
    if (trails.empty() && soft.empty() && bright.empty()) return;
    // Blended puffs far to near; additive streaks need no order.
    std::stable_sort(soft.begin(), soft.end(),
                     [](const Sprite& a, const Sprite& b) { return a.depth > b.depth; });
    auto build = [](const std::vector<Sprite>& sprites) {
        std::vector<Vertex> v;
        v.reserve(sprites.size() * 6);
        for (const Sprite& s : sprites) {
            const Color colors[4] = {s.color, s.color, s.color, s.color};
            Quad(v, s.corners, colors);
        }
        return v;
    };

    if (!shader_.Use()) return;
    const RenderSettings& rs = RenderSettings::current();
    shader_.Set("uViewProjection", view.viewProjection);
    shader_.Set("uCameraPosition", view.position);
    shader_.Set("uFog", rs.fog ? 1 : 0);
    shader_.Set("uFogColor", Vector3(rs.fogColor.r, rs.fogColor.g, rs.fogColor.b));
    // With start 50 and end 150, a fragment 100 away gets a fog factor of 0.5: blended effects go
    // halfway to the fog colour, while additive ones lose half their alpha, since adding the fog
    // colour would brighten the picture.
    shader_.Set("uFogRange", Vector2(rs.fogStartDistance, rs.fogEndDistance));
    glBindVertexArray(vao_);
    glEnable(GL_DEPTH_TEST);
    // Nearer geometry still hides effects through the depth test, but they write no depth, or
    // overlapping translucent quads would cut each other out.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Marks on the ground are pulled towards the camera so they win against the road.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    Submit(trails, 0, false);
    glDisable(GL_POLYGON_OFFSET_FILL);
    Submit(build(soft), 1, false);
    Submit(build(bright), 2, true);
    glDisable(GL_BLEND);
    // Depth writes go back on because a later depth clear obeys this mask too.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}
