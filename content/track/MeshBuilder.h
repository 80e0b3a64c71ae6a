#pragma once
// Gathers flat-shaded faces with vertex colours into a Mesh. Faces wind clockwise seen from the
// front, as the renderer expects.
#include <string>
#include <vector>

#include "content/track/PiecePath.h"
#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

/// A point of a cross-section: `lateral` to the right of the centre line, `height` above it
/// (or above the piece's base level, for parts that stand on the ground).
struct Profile {
    float lateral = 0.0f;
    float height = 0.0f;
    bool fromGround = false;
};

class MeshBuilder {
public:
    void Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color);
    /// a, b, c, d in clockwise order seen from the front.
    void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& color);
    void Add(const Mesh& mesh, const Matrix4x4& transform = Matrix4x4(1.0f));
    /// Sweeps a cross-section along the samples [first, last] of a path. Each stretch of the
    /// section faces the left of its direction in the (lateral, height) plane, so (-w,0) -> (w,0)
    /// faces up. `colorOf` gives the colour of stretch i of the path.
    template <class ColorOf>
    void Sweep(const std::vector<PathSample>& path, size_t first, size_t last,
               const std::vector<Profile>& section, ColorOf colorOf) {
        for (size_t i = first + 1; i <= last; ++i)
            for (size_t k = 1; k < section.size(); ++k)
                Quad(At(path[i - 1], section[k - 1]), At(path[i], section[k - 1]), At(path[i], section[k]),
                     At(path[i - 1], section[k]), colorOf(i));
    }
    bool empty() const { return mesh_.vertices.empty(); }
    Mesh Build(std::string name);

private:
    static Vector3 At(const PathSample& s, const Profile& p) {
        const Vector3 base = p.fromGround ? Vector3(s.position.x, s.ground, s.position.z) : s.position;
        return base + PiecePath::Right(s.heading) * p.lateral + Vec3::up * p.height;
    }
    Mesh mesh_;
};
