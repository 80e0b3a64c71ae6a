/*
 * Generates the track's texture, materials and meshes in code, each on its first request. Every
 * getter keeps its result in a function-local static that Once fills, so later calls return the
 * same object and all pieces share it. Changing a returned object therefore changes it everywhere.
 * Materials build on each other: Surface asks for Grain, and TreeSurface starts as a copy of
 * Surface. Meshes are assembled from coloured primitives and triangles, which lets differently
 * coloured parts share one material.
 */
#include "content/track/TrackArt.h"

#include <array>
#include <functional>
#include <type_traits>

#include <glm/gtc/matrix_transform.hpp>

#include "content/track/MeshBuilder.h"
#include "content/tuning/TrackTuning.h"
#include "engine/render/Primitives.h"

namespace {
// The slot has to outlive the call, which is why callers pass a static. They also name T
// explicitly, since it cannot be deduced from a lambda.
template <class T>
std::shared_ptr<T> Once(std::shared_ptr<T>& slot, const std::function<T()>& make) {
    if (!slot) slot = std::make_shared<T>(make());
    return slot;
}

std::shared_ptr<Material> Coloured(std::shared_ptr<Material>& slot, Color color, Color emission,
                                   const char* name) {
    return Once<Material>(slot, [&] {
        Material m(color, name);
        m.emission = emission;
        return m;
    });
}

Matrix4x4 Place(const Vector3& at, const Vector3& euler = Vec3::zero, const Vector3& scale = Vec3::one) {
    // Read from right to left: scale, then turn, then move. The scale thus acts along the
    // primitive's own axes, so the rock is stretched before it is rotated.
    return glm::translate(Matrix4x4(1.0f), at) * glm::mat4_cast(Quat::Euler(euler)) *
           glm::scale(Matrix4x4(1.0f), scale);
}

const Color kWhite = Color::Hex(0xf2f2f2);
const Color kGold = Color::Hex(0xf5c542);
}  // namespace

namespace TrackArt {
std::shared_ptr<Texture2D> Grain() {
    static std::shared_ptr<Texture2D> t;
    return Once<Texture2D>(t, [] {
        // Two octaves of value noise and a sprinkle of specks, light grey around 0.9: it only
        // roughens the vertex colours (asphalt grain, turf, worn kerbs, rock faces).
        constexpr int kSize = 128;
        Texture2D grain(kSize, kSize);
        auto hash = [](int x, int y) {
            // Masking makes coordinates wrap at the texture size, so 128 hashes like 0. The
            // arithmetic is unsigned because its overflow is well defined. The low eight bits
            // become a value from 0 to 1.
            unsigned h = static_cast<unsigned>(x & (kSize - 1)) * 73856093u ^
                         static_cast<unsigned>(y & (kSize - 1)) * 19349663u;
            h = (h ^ (h >> 13)) * 1274126177u;
            return static_cast<float>((h ^ (h >> 16)) & 0xffu) / 255.0f;
        };
        // An octave's lattice, one value a cell corner and wrapping, hashed once instead of at
        // four corners for every pixel.
        auto octave = [&](auto cellSize) {
            // The cell size arrives as a type so that it can set the array's size at compile time:
            // cells of 16 give an 8 by 8 lattice, cells of 4 give 32 by 32.
            constexpr int kCell = decltype(cellSize)::value, kStep = kSize / kCell;
            std::array<float, kStep * kStep> corners{};
            for (int i = 0; i < kStep; ++i)
                for (int j = 0; j < kStep; ++j) corners[i * kStep + j] = hash(i * 31 + kCell, j * 17 + kCell);
            // The lattice is captured by copy, because the returned function outlives this local
            // array.
            return [corners](int x, int y) {
                const int x0 = x / kCell, y0 = y / kCell;
                const float fx = static_cast<float>(x % kCell) / static_cast<float>(kCell);
                const float fy = static_cast<float>(y % kCell) / static_cast<float>(kCell);
                // Wrapping the index lets the texture tile without a seam: at x = 127 with cells
                // of 16, the right-hand corner is number 8, which becomes 0.
                auto at = [&](int i, int j) { return corners[(i % kStep) * kStep + j % kStep]; };
                const float a = Mathf::Lerp(at(x0, y0), at(x0 + 1, y0), fx);
                const float b = Mathf::Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx);
                return Mathf::Lerp(a, b, fy);
            };
        };
        const auto coarse = octave(std::integral_constant<int, 16>{});
        const auto fine = octave(std::integral_constant<int, 4>{});
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Ranges from 0.8 to 0.98. A speck takes off 0.12, so the darkest possible pixel
                // is 0.68. The threshold passes 8 of the 256 hash values, about three pixels in a
                // hundred.
                float v = 0.8f + 0.11f * coarse(x, y) + 0.07f * fine(x, y);
                if (hash(x * 7 + 3, y * 5 + 1) > 0.97f) v -= 0.12f;
                grain.SetPixel(x, y, Color(v, v, v, 1.0f));
            }
        return grain;
    });
}

std::shared_ptr<Material> Surface() {
    static std::shared_ptr<Material> m;
    return Once<Material>(m, [] {
        Material surface(Color::white, "Track Surface");
        surface.mainTexture = Grain();
        // One repeat every four metres.
        surface.textureScale = {0.25f, 0.25f};
        return surface;
    });
}
std::shared_ptr<Material> TreeSurface() {
    static std::shared_ptr<Material> m;
    return Once<Material>(m, [] {
        // Copied by value, so the sway set below stays off the shared road surface, while the
        // grain texture is still the same one.
        Material tree = *Surface();
        tree.name = "Tree Surface";
        tree.sway = 2.5f;
        return tree;
    });
}
std::shared_ptr<Material> GateDefault() {
    static std::shared_ptr<Material> m;
    return Coloured(m, Color::Hex(0x6fb7ff), Color::Hex(0x0d2440), "Gate Default");
}
std::shared_ptr<Material> GateFailed() {
    static std::shared_ptr<Material> m;
    return Coloured(m, Color::Hex(0xff4a3d), Color::Hex(0x401010), "Gate Failed");
}
std::shared_ptr<Material> GateCorrect() {
    static std::shared_ptr<Material> m;
    return Coloured(m, Color::Hex(0x4dff7a), Color::Hex(0x0f4020), "Gate Correct");
}
std::shared_ptr<Material> Pickup() {
    static std::shared_ptr<Material> m;
    return Coloured(m, Color::white, Color::Hex(0x302410), "Pickup");
}

std::shared_ptr<Mesh> GateArch() {
    static std::shared_ptr<Mesh> m;
    return Once<Mesh>(m, [] {
        // The same pillar offset and thickness as the solid posts in AddGates. The crossbar's
        // extra 0.4 brings its ends flush with the pillars' outer faces, and its lower edge hangs
        // 0.4 below h.
        const float w = TrackTuning::kRoadHalfWidth - 0.4f;
        const float h = TrackTuning::kGateHeight;
        MeshBuilder b;
        b.Add(Primitives::Box({0.4f, h, 0.4f}, kWhite), Place({-w, h / 2, 0}));
        b.Add(Primitives::Box({0.4f, h, 0.4f}, kWhite), Place({w, h / 2, 0}));
        b.Add(Primitives::Box({2 * w + 0.4f, 0.8f, 0.3f}, kWhite), Place({0, h, 0}));
        return b.Build("Gate Arch");
    });
}

std::shared_ptr<Mesh> Coin() {
    static std::shared_ptr<Mesh> m;
    return Once<Mesh>(m, [] {
        MeshBuilder b;
        // Cylinders stand along y, so the quarter turn about x sets the coin on edge with its flat
        // faces along the line of travel.
        b.Add(Primitives::Cylinder(0.5f, 0.12f, 10, kGold), Place(Vec3::zero, {90, 0, 0}));
        return b.Build("Coin");
    });
}

std::shared_ptr<Mesh> Gem() {
    static std::shared_ptr<Mesh> m;
    return Once<Mesh>(m, [] {
        const Color c = Color::Hex(0x5fe3ff);
        const Vector3 top{0, 0.6f, 0}, bottom{0, -0.6f, 0};
        const Vector3 ring[4] = {{0.45f, 0, 0}, {0, 0, -0.45f}, {-0.45f, 0, 0}, {0, 0, 0.45f}};
        MeshBuilder b;
        for (int i = 0; i < 4; ++i) {
            const Vector3& p = ring[i];
            const Vector3& q = ring[(i + 1) % 4];
            // Four upper and four lower faces. The lower ones take the ring points in reverse,
            // because seen from below the same order would wind the opposite way.
            b.Triangle(top, p, q, c);
            b.Triangle(bottom, q, p, c * 0.8f);
        }
        return b.Build("Gem");
    });
}

std::shared_ptr<Mesh> BoostPad() {
    static std::shared_ptr<Mesh> m;
    return Once<Mesh>(m, [] {
        MeshBuilder b;
        b.Add(Primitives::Box({3.0f, 0.06f, 3.2f}, Color::Hex(0x1e2a38)));
        for (int i = 0; i < 2; ++i) {
            // Two chevrons pointing along +z, with tips at 0 and 1.3. They lie at 0.05, two
            // centimetres above the plate's top at 0.03, so the surfaces do not coincide.
            const float z = -0.9f + 1.3f * static_cast<float>(i);
            const Color c = Color::Hex(0xff9d1c);
            b.Quad({-1.2f, 0.05f, z}, {0, 0.05f, z + 0.9f}, {0, 0.05f, z + 0.4f}, {-1.2f, 0.05f, z - 0.5f},
                   c);
            b.Quad({0, 0.05f, z + 0.4f}, {0, 0.05f, z + 0.9f}, {1.2f, 0.05f, z}, {1.2f, 0.05f, z - 0.5f}, c);
        }
        return b.Build("Boost Pad");
    });
}

std::shared_ptr<Mesh> MoneyBag() {
    static std::shared_ptr<Mesh> m;
    return Once<Mesh>(m, [] {
        const Color sack = Color::Hex(0x9c7a3c);
        MeshBuilder b;
        // The flattened sphere is 0.63 high either side of 0.6, so its bottom dips 0.03 below the
        // origin and the bag does not seem to float.
        b.Add(Primitives::Sphere(0.7f, 8, 6, sack), Place({0, 0.6f, 0}, Vec3::zero, {1, 0.9f, 1}));
        b.Add(Primitives::Cylinder(0.25f, 0.35f, 8, sack), Place({0, 1.3f, 0}));
        b.Add(Primitives::Cylinder(0.32f, 0.1f, 8, kGold), Place({0, 1.2f, 0}));
        // On the -z side, which faces a car coming along the line.
        b.Add(Primitives::Box({0.5f, 0.6f, 0.05f}, kGold), Place({0, 0.6f, -0.68f}));
        return b.Build("Money Bag");
    });
}

std::shared_ptr<Mesh> Barrier() {
    static std::shared_ptr<Mesh> m;
    return Once<Mesh>(m, [] {
        MeshBuilder b;
        // Four discs of 0.3 stacked from the ground to 1.2, alternating from red at the bottom.
        for (int i = 0; i < 4; ++i)
            b.Add(Primitives::Cylinder(0.5f, 0.3f, 10, i % 2 ? kWhite : Color::Hex(0xe8412c)),
                  Place({0, 0.15f + 0.3f * static_cast<float>(i), 0}));
        return b.Build("Barrier");
    });
}

std::shared_ptr<Mesh> SpikeStrip() {
    static std::shared_ptr<Mesh> m;
    return Once<Mesh>(m, [] {
        // One metre square of four by four steel pyramids on a dark plate.
        const Color steel = Color::Hex(0xb8c0c8);
        MeshBuilder b;
        b.Add(Primitives::Box({1.0f, 0.08f, 1.0f}, Color::Hex(0x30343a)), Place({0, 0.04f, 0}));
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                // Centres lie 0.25 apart, from -0.375 to 0.375. A half-base of 0.11 leaves 0.03
                // between neighbours and keeps the outer edge at 0.485, inside the plate. Strips
                // laid side by side at one metre keep the same spacing.
                const float x = -0.375f + 0.25f * static_cast<float>(i);
                const float z = -0.375f + 0.25f * static_cast<float>(j);
                const float r = 0.11f;
                const Vector3 tip{x, 0.55f, z};
                const Vector3 c[4] = {{x - r, 0.08f, z - r},
                                      {x - r, 0.08f, z + r},
                                      {x + r, 0.08f, z + r},
                                      {x + r, 0.08f, z - r}};
                // Each side gets its own shade, from 0.8 to 0.95 of the steel colour, to set the
                // faces apart. The base is left open, as it rests on the plate.
                for (int k = 0; k < 4; ++k) b.Triangle(c[k], c[(k + 1) % 4], tip, steel * (0.8f + 0.05f * k));
            }
        return b.Build("Spike Strip");
    });
}

std::shared_ptr<Mesh> Tree() {
    static std::shared_ptr<Mesh> m;
    return Once<Mesh>(m, [] {
        MeshBuilder b;
        // The trunk starts at y = 0, so placing the tree at ground height stands it on the ground.
        // The crown reaches down to 0.96 and hides the trunk's top at 2.
        b.Add(Primitives::Cylinder(0.3f, 2.0f, 6, Color::Hex(0x6b4a2b)), Place({0, 1.0f, 0}));
        b.Add(Primitives::Sphere(1.8f, 7, 4, Color::Hex(0x3f8f3a)),
              Place({0, 3.3f, 0}, Vec3::zero, {1, 1.3f, 1}));
        return b.Build("Tree");
    });
}

std::shared_ptr<Mesh> Rock() {
    static std::shared_ptr<Mesh> m;
    return Once<Mesh>(m, [] {
        MeshBuilder b;
        // Half the scaled height is 0.96 around a centre at 0.5, so the rock is sunk 0.46 into the
        // ground.
        b.Add(Primitives::Sphere(1.2f, 5, 3, Color::Hex(0x8a8680)),
              Place({0, 0.5f, 0}, {0, 20, 0}, {1.3f, 0.8f, 1}));
        return b.Build("Rock");
    });
}
}  // namespace TrackArt
