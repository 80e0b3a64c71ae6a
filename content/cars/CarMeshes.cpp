/*
 * Generates a car's body, lights and wheel as vertex-coloured meshes. ShapeOf turns the tuning
 * into two side outlines and roof measurements, Prism widens an outline into a solid through
 * AddFace, and Body collects these solids with plain boxes and merges the lot with Mesh::Combine.
 * The functions share no state and depend on their arguments alone, which is what lets
 * CarMeshCache reuse a result for an equal tuning.
 */
#include "content/cars/CarMeshes.h"

#include <algorithm>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/render/Primitives.h"

namespace {
using Profile = std::vector<Vector2>;  // side view: (z, y), convex, in order around

void AddFace(Mesh& m, std::vector<Vector3> p, const Vector3& outward, const Color& color) {
    const Vector3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
    // The winding has to agree with `outward`, or back-face culling could hide the face from
    // outside. Keeping the first corner and reversing the rest flips it. The first three corners
    // must not lie on one line, since `n` would then be zero and decide nothing.
    if (glm::dot(n, outward) < 0.0f) std::reverse(p.begin() + 1, p.end());
    const int base = static_cast<int>(m.vertices.size());
    for (const Vector3& v : p) {
        m.vertices.push_back(v);
        m.normals.push_back(Vec3::Normalized(outward));
        m.colors.push_back(color);
    }
    // A fan from the first corner, which is why the polygon has to be convex: a quad gives (0, 1,
    // 2) and (0, 2, 3), and n corners give n - 2 triangles.
    for (int i = 1; i + 1 < static_cast<int>(p.size()); ++i)
        m.triangles.insert(m.triangles.end(), {base, base + i, base + i + 1});
}

// A side profile pushed out across the car to `halfWidth` either side.
Mesh Prism(const Profile& profile, float halfWidth, const Color& color) {
    Mesh m;
    Vector2 centre{0.0f};
    for (const Vector2& p : profile) centre += p / static_cast<float>(profile.size());
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Vector3> face;
        for (const Vector2& p : profile) face.push_back({side * halfWidth, p.y, p.x});
        AddFace(m, face, {side, 0.0f, 0.0f}, color);
    }
    for (size_t i = 0; i < profile.size(); ++i) {
        const Vector2 a = profile[i], b = profile[(i + 1) % profile.size()];
        // The edge turned by 90 degrees in the (z, y) plane; which way it points depends on the
        // profile's order. In a convex outline the edge's midpoint lies outward from the centre,
        // so a negative dot means `out` points inwards and has to be flipped.
        Vector2 out{b.y - a.y, a.x - b.x};
        if (glm::dot(out, (a + b) * 0.5f - centre) < 0.0f) out = -out;
        AddFace(
            m, {{-halfWidth, a.y, a.x}, {halfWidth, a.y, a.x}, {halfWidth, b.y, b.x}, {-halfWidth, b.y, b.x}},
            Vec3::Normalized({0.0f, out.y, out.x}), color);
    }
    return m;
}

Matrix4x4 At(const Vector3& p) {
    return glm::translate(Matrix4x4(1.0f), p);
}

Matrix4x4 At(const Vector3& p, float degreesAboutX) {
    return glm::rotate(At(p), glm::radians(degreesAboutX), Vector3(1, 0, 0));
}

// Flared arches over the wheels: a top plate and two slanted cheeks standing out of each side.
void AddArches(const CarTuning& car, const Color& paint,
               const std::function<void(Mesh, const Matrix4x4&)>& add) {
    constexpr float kRadius = 0.36f, kThick = 0.07f;
    // Over the tyre's outer face, or the body side where the body is wider.
    const float hubY = CarMeshes::kWheelDrop;
    // For a car 1.7 wide with a track of 1.5 and wheels 0.2 wide, the body gives 0.85 and the tyre
    // 0.82, so the arches are centred at 0.86.
    const float x = std::max(car.width * 0.5f, (car.track + car.wheelWidth) * 0.5f - 0.03f) + 0.01f;
    for (float side : {-1.0f, 1.0f})
        for (float z : {car.wheelBase * 0.5f, -car.wheelBase * 0.5f}) {
            const Vector3 top{side * x, hubY + kRadius, z};
            add(Primitives::Box({kThick, 0.06f, kRadius * 1.1f}, paint), At(top));
            for (float end : {-1.0f, 1.0f})
                add(Primitives::Box({kThick, 0.06f, kRadius * 0.75f}, paint),
                    At(top + Vector3(0.0f, -kRadius * 0.3f, end * kRadius * 0.78f), end * 45.0f));
        }
}

struct Shape {
    Profile chassis;
    Profile cabin;
    float cabinInset;
    float roofZ, roofLength, roofY;
};

Shape ShapeOf(const CarTuning& car) {
    const float l = car.length * 0.5f;
    // Outlines start at the lower rear and run over the top to the nose; Prism closes them. The
    // offsets from the ends are fixed, so a longer car gets longer flat parts, not a stretched
    // nose. This windscreen slopes back while l - 1.1 is above 0.35, so for half lengths over
    // 1.45.
    if (car.style == CarBodyStyle::Hatchback)
        return {{{-l + 0.1f, -0.22f},
                 {-l, -0.12f},
                 {-l, 0.2f},
                 {-l + 0.15f, 0.28f},
                 {l - 0.6f, 0.26f},
                 {l - 0.12f, 0.16f},
                 {l, 0.04f},
                 {l, -0.12f},
                 {l - 0.1f, -0.22f}},
                {{-l + 0.15f, 0.26f}, {-l + 0.3f, 0.72f}, {0.35f, 0.74f}, {l - 1.1f, 0.26f}},
                0.1f,
                -0.4f,
                1.7f,
                0.75f};
    return {{{-l + 0.1f, -0.2f},
             {-l, -0.1f},
             {-l, 0.16f},
             {-l + 0.35f, 0.24f},
             {l - 1.4f, 0.22f},
             {l - 0.3f, 0.12f},
             {l, 0.0f},
             {l, -0.1f},
             {l - 0.1f, -0.2f}},
            {{-l + 0.55f, 0.22f}, {-l + 1.0f, 0.6f}, {0.05f, 0.62f}, {l - 1.55f, 0.22f}},
            0.14f,
            -0.75f,
            1.3f,
            0.63f};
}
}  // namespace

namespace CarMeshes {
Mesh Body(const CarTuning& car) {
    const Shape s = ShapeOf(car);
    const float w = car.width * 0.5f;
    const Color paint = Color::Hex(car.paint), trim = Color::Hex(car.trim), glass = Color::Hex(car.glass);
    const float l = car.length * 0.5f;
    std::vector<Mesh> parts;
    std::vector<Matrix4x4> where;
    auto add = [&](Mesh m, const Matrix4x4& at) {
        parts.push_back(std::move(m));
        where.push_back(at);
    };
    add(Prism(s.chassis, w, paint), Matrix4x4(1.0f));
    add(Prism(s.cabin, w - s.cabinInset, glass), Matrix4x4(1.0f));
    add(Primitives::Box({2.0f * (w - s.cabinInset) - 0.04f, 0.05f, s.roofLength}, paint),
        At({0, s.roofY, s.roofZ}));
    for (float z : {l, -l}) add(Primitives::Box({car.width + 0.04f, 0.16f, 0.14f}, trim), At({0, -0.16f, z}));
    add(Primitives::Box({car.width - 0.1f, 0.06f, car.length - 0.3f}, trim), At({0, -0.24f, 0}));
    AddArches(car, paint, add);
    if (car.style == CarBodyStyle::Coupe) {
        add(Primitives::Box({car.width - 0.1f, 0.05f, 0.32f}, trim), At({0, 0.44f, -l + 0.2f}));
        for (float x : {-w + 0.2f, w - 0.2f})
            add(Primitives::Box({0.06f, 0.2f, 0.1f}, trim), At({x, 0.32f, -l + 0.2f}));
    }
    // Combine gets pointers into `parts`, so they are taken once the vector has stopped growing;
    // an address taken earlier could dangle.
    std::vector<CombineInstance> combine;
    for (size_t i = 0; i < parts.size(); ++i) combine.push_back({&parts[i], where[i]});
    Mesh body = Mesh::Combine(combine);
    body.name = car.name + " Body";
    return body;
}

Mesh Lights(const CarTuning& car) {
    const float w = car.width * 0.5f, l = car.length * 0.5f;
    Mesh head = Primitives::Box({0.34f, 0.1f, 0.04f}, Color::Hex(0xfff4c2));
    Mesh tail = Primitives::Box({0.34f, 0.09f, 0.04f}, Color::Hex(0xff3326));
    // Matches the top of the nose's upright edge in ShapeOf, (l, 0.04) or (l, 0), so the two have
    // to change together.
    const float headY = car.style == CarBodyStyle::Hatchback ? 0.04f : 0.0f;
    std::vector<CombineInstance> parts;
    for (float x : {-w + 0.3f, w - 0.3f}) {
        parts.push_back({&head, At({x, headY, l + 0.01f})});
        parts.push_back({&tail, At({x, 0.1f, -l - 0.01f})});
    }
    Mesh lights = Mesh::Combine(parts);
    lights.name = car.name + " Lights";
    return lights;
}

Mesh Wheel(const CarTuning& car, float radius) {
    const float width = car.wheelWidth;
    Mesh tyre = Primitives::Cylinder(radius, width, 12, Color::Hex(0x1e1f22));
    Mesh rim = Primitives::Cylinder(radius * 0.62f, width + 0.02f, 8, Color::Hex(car.rim));
    // Rim and spoke are each 0.02 wider than the layer before, so they stand 0.01 proud on both
    // faces instead of sharing a plane with it. At 1.2 radii the spoke stays inside the rim's
    // diameter of 1.24.
    Mesh spoke = Primitives::Box({radius * 1.2f, width + 0.04f, 0.09f}, Color::Hex(car.trim));
    const Matrix4x4 axleAlongX = glm::rotate(Matrix4x4(1.0f), glm::radians(90.0f), Vector3(0, 0, 1));
    Mesh wheel = Mesh::Combine({{&tyre, axleAlongX}, {&rim, axleAlongX}, {&spoke, axleAlongX}});
    wheel.name = car.name + " Wheel";
    return wheel;
}
}  // namespace CarMeshes
