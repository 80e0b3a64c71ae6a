/*
 * Turns the scene's graphics, in draw order, into one array of vertices already placed in
 * framebuffer pixels, then draws it with one call per stretch of elements that share a sprite
 * texture. EmitImage and EmitText write the quads, and the box and fill values in each vertex tell
 * the single shader what to do with its pixels. All layout comes before the first draw call,
 * because laying out text can grow a font atlas and force the vertices to be built again.
 */
#include "engine/render/gl/UiPass.h"

#include <glm/gtc/matrix_transform.hpp>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/render/gl/FontLocator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOrder.h"

namespace {
// Positions arrive in pixels with the origin at the bottom left, so on an 800 pixel wide target x
// = 0 maps to -1 and x = 800 to 1.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aBox;
layout(location = 5) in vec4 aFill;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vBox;
out vec4 vFill;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vBox = aBox;
    vFill = aFill;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// For images, q measures the pixel against the rectangle shrunk by the corner radius, and d is the
// signed distance to the rounded edge, negative inside. With half size 50x20 and radius 5, local
// (49.75, 0) gives q = (4.75, -15), d = -0.25 and a coverage of 0.75. The fill then runs t from 0
// to 1 along its direction and discards what lies beyond the amount. For text, the glyph edge is
// where the field crosses 0.5, softened by how fast the field changes per pixel.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vBox;
in vec4 vFill;
uniform sampler2D uSprite;
uniform sampler2D uRegular;
uniform sampler2D uBold;
layout(location = 0) out vec4 fragColor;
// Most UI pixels are plain panels: an untextured image skips its sample, text samples only its
// own font, and pixels well inside a rect skip the rounded-edge maths. The kind is the same over
// a whole primitive, so each 2x2 pixel quad takes one branch and the derivatives stay defined.
void main() {
    int kind = int(vBox.w + 0.5);
    vec4 c = vColor;
    if (kind == 0) {
        if (vFill.w > 0.5) c *= texture(uSprite, vUv);
        vec2 hs = vBox.xy;
        float r = min(vBox.z, min(hs.x, hs.y));
        vec2 q = abs(vLocal) - (hs - vec2(r));
        // Further inside than this, the coverage below is exactly 1.
        if (max(q.x, q.y) > min(0.0, r - 0.5)) {
            float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
            c.a *= clamp(0.5 - d, 0.0, 1.0);
        }
        int method = int(vFill.x + 0.5);
        float t = 0.0;
        if (method == 1) t = (vLocal.x + hs.x) / max(2.0 * hs.x, 0.001);
        else if (method == 2) t = (vLocal.y + hs.y) / max(2.0 * hs.y, 0.001);
        else if (method == 3) {
            float a = atan(vLocal.x, vLocal.y);  // clockwise from the top
            t = (a < 0.0 ? a + 6.2831853 : a) / 6.2831853;
        }
        if (vFill.z > 0.5) t = 1.0 - t;
        if (method != 0 && t > vFill.y) discard;
    } else {
        float field = kind == 2 ? texture(uBold, vUv).r : texture(uRegular, vUv).r;
        float width = max(fwidth(field), 0.0001) * 0.75;
        c.a *= smoothstep(0.5 - width, 0.5 + width, field);
    }
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

// Rounds to nearest, so 0.5 becomes 128; the clamp keeps values outside 0 to 1 from wrapping.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f);
}

// Scale and turn of the element and its UI ancestors, each about its own pivot, in canvas units.
Matrix4x4 UiMatrix(const GameObject& object) {
    Matrix4x4 m(1.0f);
    // Goes from the element upwards and ends at the first object without a RectTransform, so
    // transforms above that point have no effect.
    for (const GameObject* g = &object; g; g = g->parentObject()) {
        auto* rt = g->GetComponent<RectTransform>();
        if (!rt) break;
        const Transform& t = g->transform();
        if (t.localScale() == Vec3::one && t.localRotation() == Quat::identity) continue;
        Rect r = rt->rect();
        Vector3 pivot{r.x + r.width * rt->pivot.x, r.y + r.height * rt->pivot.y, 0.0f};
        // Moves the pivot to the origin, scales, turns, and moves back: with the pivot at x = 100
        // and a scale of 2, a point at 110 lands on 120.
        Matrix4x4 local = glm::translate(Matrix4x4(1.0f), pivot) * glm::mat4_cast(t.localRotation()) *
                          glm::scale(Matrix4x4(1.0f), t.localScale()) *
                          glm::translate(Matrix4x4(1.0f), -pivot);
        // Multiplying on the left applies the element's own transform first and its ancestors'
        // after it.
        m = local * m;
    }
    return m;
}

// Appends to a vertex array that Draw owns; a new one is made per element, because toPixels holds
// that element's whole transform.
struct Emitter {
    std::vector<UiPass::Vertex>& out;
    Matrix4x4 toPixels;

    Vector2 Map(Vector2 p) const { return Vector2(toPixels * Vector4(p, 0.0f, 1.0f)); }

    // Four corners (bottom left first, clockwise) with their uv and local offsets.
    void Quad(const Vector2 corners[4], const Vector2 uvs[4], const Vector2 locals[4], const Color& c,
              const Vector4& box, const Vector4& fill) {
        // Two triangles sharing the diagonal from corner 0 to corner 2, so each quad takes six
        // vertices.
        static const int order[6] = {0, 1, 2, 0, 2, 3};
        for (int i : order) {
            Vector2 p = Map(corners[i]);
            out.push_back({{p.x, p.y},
                           {uvs[i].x, uvs[i].y},
                           {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)},
                           {locals[i].x, locals[i].y},
                           {box.x, box.y, box.z, box.w},
                           {fill.x, fill.y, fill.z, fill.w}});
        }
    }
};

void EmitImage(Emitter& e, const Image& image, const Rect& r, const Color& color) {
    // Pixel size of one canvas unit along the element's own axes, for crisp rounded edges.
    float kx = glm::length(Vector2(e.toPixels[0])), ky = glm::length(Vector2(e.toPixels[1]));
    // Local offsets and half sizes are in pixels before any turning, so the shader's edge stays
    // about one pixel wide at any window size. At 1.5 pixels per unit, a 200 unit wide image gets
    // hx = 150.
    float hx = r.width * 0.5f * kx, hy = r.height * 0.5f * ky;
    const Vector2 corners[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const Vector2 locals[4] = {{-hx, -hy}, {-hx, hy}, {hx, hy}, {hx, -hy}};
    float method = image.fillMethod == FillMethod::None         ? 0.0f
                   : image.fillMethod == FillMethod::Horizontal ? 1.0f
                   : image.fillMethod == FillMethod::Vertical   ? 2.0f
                                                                : 3.0f;
    // The last box value, 0, selects the shader's image branch. Under uneven scaling the radius
    // follows the smaller scale.
    e.Quad(corners, uvs, locals, color, {hx, hy, image.cornerRadius * std::min(kx, ky), 0.0f},
           {method, Mathf::Clamp01(image.fillAmount), image.fillReversed ? 1.0f : 0.0f,
            image.sprite.empty() ? 0.0f : 1.0f});
}

// Lays the text out with the font and returns the number of quads added. Local offsets and fill
// stay zero because the shader's text branch reads neither.
int EmitText(Emitter& e, Font& font, const Text& text, const Rect& r, const Color& color) {
    std::vector<TextQuad> quads = font.Layout(text.text, text.fontSize, r, text.alignment);
    for (const TextQuad& q : quads) {
        const Vector2 corners[4] = {q.min, {q.min.x, q.max.y}, q.max, {q.max.x, q.min.y}};
        const Vector2 uvs[4] = {q.uvMin, {q.uvMin.x, q.uvMax.y}, q.uvMax, {q.uvMax.x, q.uvMin.y}};
        const Vector2 locals[4] = {};
        e.Quad(corners, uvs, locals, color, {0.0f, 0.0f, 0.0f, text.bold ? 2.0f : 1.0f}, {});
    }
    return static_cast<int>(quads.size());
}

// Maps graphics to the tint of the button that targets them. Inactive objects and disabled buttons
// add nothing, and if several buttons share a target, the last one visited wins. The keys are raw
// pointers, so the map must not outlive the Draw call that built it.
std::unordered_map<const Graphic*, Color> ButtonTints(Scene& scene) {
    std::unordered_map<const Graphic*, Color> tints;
    for (GameObject* g : scene.AllObjects()) {
        if (!g->activeInHierarchy()) continue;
        for (Button* b : g->GetComponents<Button>()) {
            if (!b->enabled()) continue;
            const Graphic* target = b->targetGraphic.get();
            if (!target) target = g->GetComponent<Graphic>();
            if (target) tints[target] = b->tint();
        }
    }
    return tints;
}
}  // namespace

// The vertex array object remembers the layout and the buffer it reads from, so Draw only has to
// refill that buffer. The slots, sizes and offsets must match both Vertex and the inputs of
// kVertex.
UiPass::UiPass() : shader_("ui", kVertex, kFragment), regular_(UiFontFile(false)), bold_(UiFontFile(true)) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    auto attrib = [](GLuint slot, GLint n, GLenum type, size_t offset) {
        // Byte colours are normalised, so 255 reaches the shader as 1.0; floats pass unchanged.
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, n, type, type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    attrib(0, 2, GL_FLOAT, offsetof(Vertex, position));
    attrib(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    attrib(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    attrib(3, 2, GL_FLOAT, offsetof(Vertex, local));
    attrib(4, 4, GL_FLOAT, offsetof(Vertex, box));
    attrib(5, 4, GL_FLOAT, offsetof(Vertex, fill));
    glBindVertexArray(0);
}

UiPass::~UiPass() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void UiPass::Draw(Scene& scene, int width, int height, TextureCache& textures, RenderStats& stats) {
    std::vector<Graphic*> order = UiDrawOrder(scene);
    if (order.empty() || !shader_.ok()) return;
    auto tints = ButtonTints(scene);
    // Pixels per canvas unit: a 1920x1080 target with a 1280x720 canvas gives 1.5 on both axes.
    Vector2 toPixels{static_cast<float>(width) / Canvas::screenSize.x,
                     static_cast<float>(height) / Canvas::screenSize.y};
    Matrix4x4 screen = glm::scale(Matrix4x4(1.0f), Vector3(toPixels, 1.0f));

    // A range of consecutive vertices drawn with the same sprite texture.
    struct Run {
        GLuint sprite;
        size_t first, count;
    };
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
    // May run twice, so it starts by clearing what an earlier run left and returns its quad count
    // instead of adding to the stats.
    auto emit = [&] {
        vertices.clear();
        runs.clear();
        int quads = 0;
        for (Graphic* g : order) {
            auto* rt = g->GetComponent<RectTransform>();
            if (!rt) continue;
            Color color = g->color;
            if (auto it = tints.find(g); it != tints.end()) color = color * it->second;
            if (color.a <= 0.0f) continue;
            Emitter e{vertices, screen * UiMatrix(g->gameObject())};
            Rect r = rt->rect();
            // Texts and plain images all carry the white texture, so they can share a run: panel,
            // label, icon, label makes three runs, split only around the icon.
            GLuint sprite = textures.white();
            size_t before = vertices.size();
            if (auto* image = dynamic_cast<Image*>(g)) {
                if (!image->sprite.empty()) {
                    auto texture = Texture2D::Find(image->sprite);
                    // The insert succeeds only the first time a name is missing, which limits the
                    // warning to one per name rather than one per frame.
                    if (!texture && missingSprites_.insert(image->sprite).second)
                        Debug::LogWarning("No texture named \"" + image->sprite +
                                          "\"; the image shows its colour only");
                    sprite = textures.Get(texture);
                }
                EmitImage(e, *image, r, color);
                quads += 1;
            } else if (auto* text = dynamic_cast<Text*>(g)) {
                quads += EmitText(e, text->bold ? bold_ : regular_, *text, r, color);
            }
            size_t added = vertices.size() - before;
            if (added == 0) continue;
            // Skipped elements add no vertices, so a matching run always ends exactly where this
            // element begins and can simply be lengthened.
            if (!runs.empty() && runs.back().sprite == sprite)
                runs.back().count += added;
            else
                runs.push_back({sprite, before, added});
        }
        return quads;
    };
    const int generations = regular_.generation() + bold_.generation();
    int quads = emit();
    // A font's atlas that grew meanwhile moved the v's of the texts laid out before: once more.
    if (regular_.generation() + bold_.generation() != generations) quads = emit();
    stats.uiQuads += quads;
    if (vertices.empty()) return;

    shader_.Use();
    shader_.Set("uScreen", Vector2(static_cast<float>(width), static_cast<float>(height)));
    shader_.Set("uSprite", 0);
    shader_.Set("uRegular", 1);
    shader_.Set("uBold", 2);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, regular_.texture());
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, bold_.texture());
    // Unit 0 must be the active one from here on, since the loop below binds each run's sprite
    // without choosing a unit.
    glActiveTexture(GL_TEXTURE0);
    // Overlap is settled by draw order alone. Culling is off because the quads wind clockwise,
    // which GL by default takes as facing away.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so an opaque target stays opaque: 0.5 drawn over 1 gives 0.5 + 1 x
    // 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    for (const Run& run : runs) {
        glBindTexture(GL_TEXTURE_2D, run.sprite);
        GlDraw::Arrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}
