/*
 * Builds a car's cosmetic meshes from boxes, cylinders and ribbons fitted to its body, and hangs
 * them under one holder child. Dress whitens the painted body panels, then creates part objects
 * grouped by family, and finally the two decals, which are traced over the whitened body. Find and
 * Part read the result back purely through object names, so they depend on the names Dress gave.
 * Meshes go through CarMeshCache, keyed by the tuning and a text that must tell apart whatever
 * changes the shape.
 */
#include "content/cars/CarParts.h"

#include <algorithm>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <string_view>

#include "content/Layers.h"
#include "content/cars/CarMeshCache.h"
#include "engine/core/Scene.h"
#include "engine/render/Primitives.h"
#include "engine/util/Format.h"

namespace {
using CustomizationTuning::Family;
constexpr const char* kHolder = "Customization Parts";
constexpr const char* kStripe = "Stripe";
constexpr const char* kRoof = "Roof Panel";
// Holds a ribbon just above the panel it copies, so the two surfaces do not flicker through each
// other.
constexpr float kDecalLift = 0.012f;

Matrix4x4 At(const Vector3& p) {
    return glm::translate(Matrix4x4(1.0f), p);
}

// One coloured box of a part, placed in the car's own axes: x to the right, z to the front.
struct Piece {
    Vector3 size;
    Vector3 at;
    Color color;
};

Mesh Pieces(const std::vector<Piece>& pieces) {
    std::vector<Mesh> meshes;
    for (const Piece& p : pieces) meshes.push_back(Primitives::Box(p.size, p.color));
    // Starts only once `meshes` is full: the entries point into that vector, and a later push_back
    // could move its elements.
    std::vector<CombineInstance> combine;
    for (size_t i = 0; i < pieces.size(); ++i) combine.push_back({&meshes[i], At(pieces[i].at)});
    return Mesh::Combine(combine);
}

// Looks at direct children only and returns the first match, so siblings that must be found need
// distinct names.
GameObject* ChildNamed(const GameObject& parent, std::string_view name) {
    for (int i = 0; i < parent.childCount(); ++i)
        if (GameObject* child = parent.GetChild(i); child->name == name) return child;
    return nullptr;
}

// The body's top surface along the line x = const: heights over z by a vertical ray down
// through the triangles that reach that x and z (the others cannot be hit, so a ribbon's dozens
// of rays leave them out once instead of each, and those beyond their z with a comparison).
class TopLine {
public:
    // Collects the candidate triangles once per line. The margin keeps those that touch the line
    // within rounding; the weights in At make the exact decision.
    TopLine(const Mesh& body, float x) : body_(body), x_(x) {
        constexpr float kMargin = 1e-3f;
        const auto& v = body.vertices;
        // Written as t + 2 < size so that an empty list or an incomplete last triple is skipped
        // without unsigned underflow.
        for (size_t t = 0; t + 2 < body.triangles.size(); t += 3) {
            const Vector3 &a = v[body.triangles[t]], &b = v[body.triangles[t + 1]],
                          &c = v[body.triangles[t + 2]];
            if (std::min({a.x, b.x, c.x}) - kMargin <= x && x <= std::max({a.x, b.x, c.x}) + kMargin)
                reach_.push_back(
                    {t, std::min({a.z, b.z, c.z}) - kMargin, std::max({a.z, b.z, c.z}) + kMargin});
        }
    }

    // Gives the greatest height over all triangles hit at z, or nothing where the body has no
    // surface there.
    std::optional<float> At(float z) const {
        std::optional<float> top;
        const auto& v = body_.vertices;
        const float x = x_;
        for (const Reach& r : reach_) {
            if (z < r.nearZ || z > r.farZ) continue;
            const size_t t = r.triangle;
            const Vector3 &a = v[body_.triangles[t]], &b = v[body_.triangles[t + 1]],
                          &c = v[body_.triangles[t + 2]];
            // Twice the signed area of the triangle seen from above. Near zero it stands upright,
            // and the divisions below would blow up.
            const float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
            if (std::abs(d) < 1e-6f) continue;
            // u, w and 1 - u - w are the weights of a, b and c. With (x, z) corners a (0,0), b
            // (1,0), c (0,1) and the point (0.25, 0.25), d is 1, u 0.5 and w 0.25; heights 1, 2, 2
            // then give 1.5.
            const float u = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / d;
            const float w = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / d;
            // A negative weight or a sum over one means the point lies outside. Dividing by the
            // signed d makes this work for either winding.
            if (u < 0.0f || w < 0.0f || u + w > 1.0f) continue;
            const float y = u * a.y + w * b.y + (1.0f - u - w) * c.y;
            // A vertical line can cross several surfaces, such as floor and roof; the highest one
            // wins.
            if (!top || y > *top) top = y;
        }
        return top;
    }

private:
    // A triangle that reaches the line, as the index of its first corner in the triangle list,
    // with its z range widened by the margin.
    struct Reach {
        size_t triangle;
        float nearZ, farZ;
    };
    // Held by reference, so the mesh must outlive this object and stay unchanged while it is in
    // use.
    const Mesh& body_;
    float x_;
    std::vector<Reach> reach_;
};

// A thin ribbon laid on the body's top along z, between `x0` and `x1`, where `keep` accepts the
// surface height.
template <class Keep>
Mesh Ribbon(const Mesh& body, float halfLength, float x0, float x1, Keep keep) {
    Mesh m;
    constexpr int kSteps = 48;
    const TopLine left(body, x0), right(body, x1);
    std::optional<float> last;
    // Takes 49 samples, both ends included; a half length of 2.4 gives a row every 0.1.
    for (int i = 0; i <= kSteps; ++i) {
        const float z = -halfLength + 2.0f * halfLength * static_cast<float>(i) / kSteps;
        const std::optional<float> a = left.At(z), b = right.At(z);
        // Both edges need surface below them, so the ribbon never hangs over the side of the body.
        const bool on = a && b && keep(std::max(*a, *b));
        if (!on) {
            // Forgetting the previous row leaves a real gap: the next accepted row starts a new
            // strip instead of bridging the hole.
            last.reset();
            continue;
        }
        // Both edges take the higher of the two heights, which keeps the row level and its edges
        // out of the body.
        const float y = std::max(*a, *b) + kDecalLift;
        m.vertices.push_back({x0, y, z});
        m.vertices.push_back({x1, y, z});
        for (int k = 0; k < 2; ++k) {
            m.normals.push_back(Vec3::up);
            m.colors.push_back(Color::white);
        }
        if (last) {
            // Counted after this row was added: n - 4 and n - 3 are the previous left and right
            // vertices, n - 2 and n - 1 the current ones. Both triangles wind the same way,
            // matching the upward normals as long as x0 is less than x1.
            const int n = static_cast<int>(m.vertices.size());
            m.triangles.insert(m.triangles.end(), {n - 4, n - 2, n - 3, n - 3, n - 2, n - 1});
        }
        last = y;
    }
    return m;
}

// Two bands 0.14 wide with 0.22 between them. Accepting any height lets them run over the whole
// length wherever there is body below.
Mesh Stripes(const Mesh& body, const CarTuning& t) {
    Mesh left = Ribbon(body, t.length * 0.5f, -0.25f, -0.11f, [](float) { return true; });
    Mesh right = Ribbon(body, t.length * 0.5f, 0.11f, 0.25f, [](float) { return true; });
    return Mesh::Combine({{&left, Matrix4x4(1.0f)}, {&right, Matrix4x4(1.0f)}});
}

// Keeps just the rows within 0.03 of the body's highest vertex, so the panel ends where the roof
// starts to slope down. It covers the middle 60 percent of the width.
Mesh RoofPanel(const Mesh& body, const CarTuning& t) {
    float highest = -1e9f;
    for (const Vector3& p : body.vertices) highest = std::max(highest, p.y);
    return Ribbon(body, t.length * 0.5f, -t.width * 0.3f, t.width * 0.3f,
                  [highest](float y) { return y > highest - 0.03f; });
}

// The board grows with the variant, 0.13, 0.16 and 0.19 high for 1 to 3. Its length is the
// wheelbase less 0.75, to leave room for the wheels.
Mesh SideSkirt(const CarTuning& t, int variant) {
    const Color trim = Color::Hex(t.trim), accent = Color::Hex(variant == 3 ? 0x2b2d31 : 0xd0d3d8);
    const float x = t.width * 0.5f + 0.03f, len = t.wheelBase - 0.75f;
    std::vector<Piece> p;
    for (float s : {-1.0f, 1.0f}) {
        p.push_back(
            {{0.07f, 0.1f + 0.03f * variant, len}, {s * x, -0.22f, 0.0f}, variant == 3 ? accent : trim});
        if (variant >= 2) p.push_back({{0.09f, 0.025f, len + 0.1f}, {s * (x + 0.01f), -0.29f, 0.0f}, accent});
        if (variant == 3)
            p.push_back({{0.02f, 0.03f, len * 0.8f}, {s * (x + 0.04f), -0.19f, 0.0f}, Color::Hex(0xd7261e)});
    }
    return Pieces(p);
}

// `end` is 1 for the front and -1 for the rear. It multiplies z alone, so one layout serves both
// ends; higher variants add pieces to it.
Mesh Bumper(const CarTuning& t, int variant, float end) {
    const float l = t.length * 0.5f, w = t.width;
    const Color trim = Color::Hex(t.trim), carbon = Color::Hex(0x2b2d31), silver = Color::Hex(0xb8bcc4);
    std::vector<Piece> p;
    p.push_back({{w * 0.92f, 0.06f, 0.22f}, {0.0f, -0.27f, end * (l + 0.02f)}, variant == 3 ? carbon : trim});
    if (variant >= 2) p.push_back({{w + 0.1f, 0.025f, 0.34f}, {0.0f, -0.31f, end * (l + 0.06f)}, silver});
    for (float s : {-1.0f, 1.0f}) {
        p.push_back({{0.22f, 0.14f, 0.05f}, {s * (w * 0.5f - 0.16f), -0.17f, end * (l + 0.09f)}, carbon});
        if (variant == 3)
            p.push_back({{0.04f, 0.12f, 0.32f}, {s * (w * 0.5f - 0.02f), -0.2f, end * (l + 0.02f)}, carbon});
    }
    return Pieces(p);
}

Mesh Spoiler(const CarTuning& t, int variant) {
    const float l = t.length * 0.5f, w = t.width;
    const Color trim = Color::Hex(t.trim), carbon = Color::Hex(0x2b2d31);
    // The height the spoiler stands on: the low tail of a coupe, or a much higher edge for the
    // other styles. Heights below are measured from it.
    const float deck = t.style == CarBodyStyle::Coupe ? 0.24f : 0.72f;
    const float z = t.style == CarBodyStyle::Coupe ? -l + 0.18f : -l + 0.2f;
    if (variant == 1) return Pieces({{{w - 0.2f, 0.05f, 0.16f}, {0.0f, deck + 0.04f, z}, trim}});
    const float height = variant == 2 ? 0.22f : 0.36f, span = variant == 2 ? w - 0.1f : w + 0.1f;
    std::vector<Piece> p{
        {{span, 0.04f, 0.34f}, {0.0f, deck + height, z - 0.05f}, variant == 3 ? carbon : trim}};
    for (float s : {-1.0f, 1.0f}) {
        p.push_back({{0.05f, height, 0.1f}, {s * (w * 0.3f), deck + height * 0.5f, z}, carbon});
        if (variant == 3)
            p.push_back({{0.03f, 0.18f, 0.42f}, {s * span * 0.5f, deck + height, z - 0.05f}, carbon});
    }
    return Pieces(p);
}

// One mesh carries both the front and rear plates. The band is 0.004 deeper than the ground, so
// their faces do not coincide.
Mesh Plate(const CarTuning& t, int variant) {
    const auto [ground, band] = CustomizationTuning::PlateColors(variant);
    const float l = t.length * 0.5f + 0.075f;
    std::vector<Piece> p;
    for (float end : {-1.0f, 1.0f}) {
        p.push_back({{0.52f, 0.12f, 0.02f}, {0.0f, -0.02f, end * l}, Color::Hex(ground)});
        p.push_back({{0.4f, 0.04f, 0.024f}, {0.0f, -0.02f, end * l}, Color::Hex(band)});
    }
    return Pieces(p);
}

GameObject& Drawn(Scene& scene, std::string name, Transform& parent, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> material) {
    GameObject& g = scene.Create(std::move(name), &parent);
    g.layer = kCarLayer;
    g.AddComponent<MeshFilter>().mesh = std::move(mesh);
    g.AddComponent<MeshRenderer>().material = std::move(material);
    return g;
}

// How a family's item is made; empty for the items that show no part.
std::function<Mesh()> PartMaker(const CarTuning& t, Family family, int variant) {
    // Tested before variant 0 is turned away, because a plate of variant 0 is still a visible
    // plate. The makers hold `t` by reference and must not outlive it.
    if (family == Family::Plate) return [&t, variant] { return Plate(t, variant); };
    if (variant == 0) return nullptr;
    switch (family) {
        case Family::Side:
            return [&t, variant] { return SideSkirt(t, variant); };
        case Family::FrontBumper:
            return [&t, variant] { return Bumper(t, variant, 1.0f); };
        case Family::RearBumper:
            return [&t, variant] { return Bumper(t, variant, -1.0f); };
        case Family::Spoiler:
            return [&t, variant] { return Spoiler(t, variant); };
        // Families without a part object end here, and Dress skips the empty function.
        default:
            return nullptr;
    }
}

void CollectWheels(GameObject& g, const Transform& car, CarParts::PartSet& set) {
    // The holder's subtree contains cosmetic parts, which must not be taken for wheels whatever
    // their items are called.
    if (g.name == kHolder) return;
    const std::string_view name = g.name;
    if (auto* filter = g.GetComponent<MeshFilter>(); filter && name.ends_with("Wheel")) {
        // Judged in the car's own axes, so its heading in the world does not matter. A wheel at
        // exactly x = 0 counts as left.
        const bool right = car.InverseTransformPoint(g.transform().position()).x > 0.0f;
        (right ? set.rightWheels : set.leftWheels).emplace_back(filter);
        // The first wheel met supplies the stock mesh, so this has to run before any wheel mesh is
        // swapped.
        if (!set.stockWheel) set.stockWheel = filter->mesh;
    }
    for (int i = 0; i < g.childCount(); ++i) CollectWheels(*g.GetChild(i), car, set);
}

Mesh MakeWheel(const CarTuning& t, float radius, int variant, bool right) {
    const float s = right ? 1.0f : -1.0f, width = t.wheelWidth;
    // A quarter turn about z lays the y axis along x, the direction of the axle.
    const Matrix4x4 axle = glm::rotate(Matrix4x4(1.0f), glm::radians(90.0f), Vector3(0, 0, 1));
    const uint32_t rimColors[] = {t.rim, 0xc9ccd1, 0xf2f2f2, 0xe6e8ec};
    // Clamped to stay inside the table; variant 0 keeps the car's own rim colour.
    const Color rimColor = Color::Hex(rimColors[std::clamp(variant, 0, 3)]);
    Mesh tyre = Primitives::Cylinder(radius, width, 14, Color::Hex(0x1e1f22));
    const float rimRadius = variant == 3 ? radius * 0.78f : radius * 0.64f;
    // Rim and hub are each wider than the tyre, so they show beyond its flat sides.
    Mesh rim = Primitives::Cylinder(rimRadius, width + 0.02f, 12, rimColor);
    Mesh hub = Primitives::Cylinder(radius * 0.16f, width + 0.06f, 8, Color::Hex(0x2a2c30));
    const int spokes = variant == 1 ? 5 : variant == 2 ? 9 : variant == 3 ? 6 : 2;
    const float spokeWidth = variant == 2 ? 0.03f : 0.07f;
    Mesh spoke = Primitives::Box({0.03f, rimRadius * 0.95f, spokeWidth},
                                 Color(rimColor.r * 0.8f, rimColor.g * 0.8f, rimColor.b * 0.8f));
    std::vector<CombineInstance> parts{{&tyre, axle}, {&rim, axle}, {&hub, axle}};
    // The spokes go on the outer side only, which is why left and right wheels need separate
    // meshes.
    const float face = s * (width * 0.5f + 0.02f);
    // Reading the product from the right, a spoke is moved out from the centre, turned about the
    // axle, then pushed to the face. Five spokes stand 72 degrees apart; the stock two form one
    // bar across.
    for (int i = 0; i < spokes; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(spokes);
        parts.push_back(
            {&spoke, At({face, 0, 0}) * glm::rotate(Matrix4x4(1.0f), glm::radians(angle), Vector3(1, 0, 0)) *
                         At({0, rimRadius * 0.45f, 0})});
    }
    return Mesh::Combine(parts);
}
}  // namespace

namespace CarParts {
void Dress(Scene& scene, GameObject& car, const CarTuning& t) {
    GameObject* bodyObject = ChildNamed(car, "Body");
    MeshFilter* bodyFilter = bodyObject ? bodyObject->GetComponent<MeshFilter>() : nullptr;
    MeshRenderer* bodyRenderer = bodyObject ? bodyObject->GetComponent<MeshRenderer>() : nullptr;
    // Without a drawable body nothing is added, so later Find leaves stripe and roof unset and
    // Part returns null.
    if (!bodyFilter || !bodyFilter->mesh || !bodyRenderer) return;

    // The painted panels turn white so the body material's colour becomes the paint.
    std::shared_ptr<Mesh> paintable = CarMeshCache::Get(t, "Paintable Body", bodyFilter->mesh, [&] {
        // Works on a copy, since other cars may use the original mesh. Only exact matches of the
        // paint colour turn white; glass, trim and the like keep theirs.
        Mesh m = *bodyFilter->mesh;
        for (Color& c : m.colors)
            if (c == Color::Hex(t.paint)) c = Color::white;
        return m;
    });
    bodyFilter->mesh = paintable;
    // A new material for each car, so repainting one does not repaint another that uses the same
    // cached mesh.
    bodyRenderer->material = std::make_shared<Material>(Color::Hex(t.paint), t.name + " Paint");

    GameObject& holder = scene.Create(kHolder, &car.transform());
    holder.layer = kCarLayer;
    auto parts = std::make_shared<Material>(Color::white, t.name + " Parts");
    for (Family family : CustomizationTuning::kFamilies) {
        GameObject& group = scene.Create(CustomizationTuning::Title(family), &holder.transform());
        group.layer = kCarLayer;
        // `item` has to stay a reference: its address is compared with the list's front below, to
        // leave just the first plate active. A copy would never match.
        for (const auto& item : CustomizationTuning::Parts(family)) {
            std::function<Mesh()> make = PartMaker(t, family, item.variant);
            if (!make) continue;
            const std::string key = std::string("Part ") + CustomizationTuning::Title(family) + " " +
                                    std::to_string(item.variant);
            GameObject& part =
                Drawn(scene, item.name, group.transform(), CarMeshCache::Get(t, key, make), parts);
            part.SetActive(&item == &CustomizationTuning::Parts(family).front() && family == Family::Plate);
        }
    }
    // Fully clear, so both decals exist but stay invisible. They share this one material: changing
    // it in place would colour stripe and roof together.
    auto none = std::make_shared<Material>(Color::clear, "No Stripe");
    none->transparent = true;
    Drawn(scene, kStripe, holder.transform(),
          CarMeshCache::Get(t, kStripe, paintable, [&] { return Stripes(*paintable, t); }), none)
        .GetComponent<MeshRenderer>()
        ->castShadows = false;
    Drawn(scene, kRoof, holder.transform(),
          CarMeshCache::Get(t, kRoof, paintable, [&] { return RoofPanel(*paintable, t); }), none)
        .GetComponent<MeshRenderer>()
        ->castShadows = false;
}

// Call it while the stock wheels are still mounted. On a car that was never dressed it still fills
// in the body and wheels.
PartSet Find(GameObject& car) {
    PartSet set;
    if (GameObject* body = ChildNamed(car, "Body")) set.body = body->GetComponent<MeshRenderer>();
    if (GameObject* holder = ChildNamed(car, kHolder)) {
        if (GameObject* stripe = ChildNamed(*holder, kStripe))
            set.stripe = stripe->GetComponent<MeshRenderer>();
        if (GameObject* roof = ChildNamed(*holder, kRoof)) set.roof = roof->GetComponent<MeshRenderer>();
    }
    CollectWheels(car, car.transform(), set);
    // The radius is the greatest distance of a vertex from the x axis, the axle: y 0.3 and z 0.4
    // give 0.5. It stays 0 if no wheel mesh was found.
    if (set.stockWheel)
        for (const Vector3& v : set.stockWheel->vertices)
            set.wheelRadius = std::max(set.wheelRadius, std::sqrt(v.y * v.y + v.z * v.z));
    return set;
}

GameObject* Part(GameObject& car, Family family, const std::string& item) {
    GameObject* holder = ChildNamed(car, kHolder);
    GameObject* group = holder ? ChildNamed(*holder, CustomizationTuning::Title(family)) : nullptr;
    return group ? ChildNamed(*group, item) : nullptr;
}

// Side and radius belong in the key because both change the geometry. Treat the result as shared
// and do not edit it in place.
std::shared_ptr<Mesh> WheelMesh(const CarTuning& t, float radius, int variant, bool right) {
    const std::string name = t.name + " Wheel " + std::to_string(variant) + (right ? " R" : " L");
    return CarMeshCache::Get(t, name + " " + Format::General(radius), [&] {
        Mesh wheel = MakeWheel(t, radius, variant, right);
        wheel.name = name;
        return wheel;
    });
}
}  // namespace CarParts
