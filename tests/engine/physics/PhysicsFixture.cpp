/*
 * Builds the meshes, boxes and bodies that the physics tests place in their scenes, and records
 * the contact calls their objects receive.
 */
#include "PhysicsFixture.h"

std::shared_ptr<Mesh> FloorMesh(float half, int cells, float height) {
    auto mesh = std::make_shared<Mesh>();
    const float step = 2.0f * half / static_cast<float>(cells);
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            mesh->vertices.push_back({-half + x * step, height, -half + z * step});
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // Corners are numbered row by row, with cells + 1 in a row. For cells = 2 the first
            // quad has a = 0, b = 1, c = 3, d = 4 and gives triangles 0,3,1 and 1,3,4. This order
            // makes the right-hand normal point up.
            int a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
            mesh->triangles.insert(mesh->triangles.end(), {a, c, b, b, c, d});
        }
    return mesh;
}

int ContactRecorder::Count(bool trigger) const {
    int n = 0;
    for (const Entry& e : entries) n += e.trigger == trigger;
    return n;
}

void ContactRecorder::OnCollisionEnter(const Collision& c) {
    // Name and tag are copied as strings, so an entry stays readable after the other object is
    // gone.
    entries.push_back({false, c.gameObject().name, c.gameObject().tag, c.relativeVelocity, c.GetContact(0)});
}

void ContactRecorder::OnTriggerEnter(Collider& other) {
    entries.push_back({true, other.gameObject().name, other.gameObject().tag, {}, {}});
}

GameObject& PhysicsFixture::Box(Scene& s, const std::string& name, const Vector3& position,
                                const Vector3& size) {
    GameObject& g = s.Create(name);
    g.transform().SetPosition(position);
    g.AddComponent<BoxCollider>().size = size;
    return g;
}

Rigidbody& PhysicsFixture::Body(GameObject& g, float mass) {
    Rigidbody& rb = g.AddComponent<Rigidbody>();
    rb.mass = mass;
    // Without angular drag a spin keeps its rate, so tests can compute exact angles.
    rb.angularDrag = 0.0f;
    return rb;
}

GameObject& PhysicsFixture::Floor(Scene& s, float half, int cells) {
    GameObject& g = s.Create("Floor");
    g.AddComponent<MeshCollider>().sharedMesh = FloorMesh(half, cells);
    return g;
}
