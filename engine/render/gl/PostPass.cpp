/*
 * Brings the scene texture to the window through full-screen shader draws. With bloom on, the
 * bright parts go into bloomA_ and are blurred to bloomB_ and back, so the result ends up in
 * bloomA_. The composite program then reads the scene from texture unit 0 and the bloom from unit
 * 1. Depth test, blending and culling are off on return, and only depth writes are switched on
 * again.
 */
#include "engine/render/gl/PostPass.h"

#include "engine/render/PostEffect.h"
#include "engine/render/gl/Gl.h"

namespace {
// Makes one triangle that covers the screen from the vertex number alone. Vertices 0, 1 and 2 give
// p = (0,0), (2,0), (0,2), hence corners (-1,-1), (3,-1), (-1,3); the visible part has vUv from 0
// to 1.
constexpr const char* kVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kBright = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform float uThreshold;
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 c = texture(uSource, vUv + uTexel * vec2(-1.0, -1.0)).rgb + texture(uSource, vUv + uTexel * vec2(1.0, -1.0)).rgb +
             texture(uSource, vUv + uTexel * vec2(-1.0, 1.0)).rgb + texture(uSource, vUv + uTexel * vec2(1.0, 1.0)).rgb;
    c *= 0.25;
    float peak = max(c.r, max(c.g, c.b));
    float keep = clamp((peak - uThreshold) / max(1.0 - uThreshold, 0.001), 0.0, 1.0);
    fragColor = vec4(c * keep, 1.0);
}
)";

// The weights add up to one (0.2270 + 2 * 0.3162 + 2 * 0.0703), so blurring does not change the
// overall brightness.
constexpr const char* kBlur = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 c = texture(uSource, vUv).rgb * 0.2270;
    c += (texture(uSource, vUv + uStep * 1.3846).rgb + texture(uSource, vUv - uStep * 1.3846).rgb) * 0.3162;
    c += (texture(uSource, vUv + uStep * 3.2308).rgb + texture(uSource, vUv - uStep * 3.2308).rgb) * 0.0703;
    fragColor = vec4(c, 1.0);
}
)";

// Bloom is added before grading, and the vignette darkens the graded colour. Contrast pivots on
// mid grey: at 1.2, a value of 0.75 becomes 0.25 * 1.2 + 0.5 = 0.8. The aspect factor keeps the
// vignette round in a wide window.
constexpr const char* kComposite = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform int uBloomOn;
uniform float uBloomIntensity;
uniform int uVignetteOn;
uniform float uVignette;
uniform int uGradeOn;
uniform float uBrightness;
uniform float uContrast;
uniform float uAspect;
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 c = texture(uScene, vUv).rgb;
    if (uBloomOn == 1) c += texture(uBloom, vUv).rgb * uBloomIntensity;
    if (uGradeOn == 1) c = (c - 0.5) * uContrast + 0.5 + uBrightness;
    if (uVignetteOn == 1) {
        vec2 d = (vUv - 0.5) * vec2(uAspect, 1.0);
        float edge = smoothstep(0.35, 1.05, length(d));
        c *= 1.0 - uVignette * edge;
    }
    fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";
}  // namespace

PostPass::PostPass()
    : bright_("bloom bright", kVertex, kBright),
      blur_("bloom blur", kVertex, kBlur),
      composite_("composite", kVertex, kComposite) {
    // Core profile GL refuses to draw without a bound vertex array, even when the shader reads no
    // attributes.
    glGenVertexArrays(1, &emptyVao_);
}

PostPass::~PostPass() {
    glDeleteVertexArrays(1, &emptyVao_);
}

// The caller must already have set the framebuffer, program, uniforms and textures.
void PostPass::FullScreen() {
    glBindVertexArray(emptyVao_);
    GlDraw::Arrays(GL_TRIANGLES, 0, 3);
}

void PostPass::Composite(const Framebuffer& scene, const PostEffect* effect, int width, int height) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // If either bloom program failed, bloom is skipped and the composite still runs. A null effect
    // leaves just the scaled scene.
    bool bloom = effect && effect->bloom && bright_.ok() && blur_.ok();
    if (bloom) {
        int w = std::max(scene.width() / 4, 1), h = std::max(scene.height() / 4, 1);
        bloomA_.Ensure(w, h);
        bloomB_.Ensure(w, h);
        bloomA_.Bind();
        bright_.Use();
        bright_.Set("uSource", 0);
        // This is the scene's texel size, not the target's, because the offsets are steps in the
        // source texture.
        bright_.Set("uTexel", Vector2(1.0f / static_cast<float>(scene.width()),
                                      1.0f / static_cast<float>(scene.height())));
        bright_.Set("uThreshold", effect->bloomThreshold);
        glBindTexture(GL_TEXTURE_2D, scene.texture());
        FullScreen();
        blur_.Use();
        blur_.Set("uSource", 0);
        // Each round blurs sideways from A to B and then upright from B to A, so no draw reads the
        // texture it writes. The second round takes steps twice as wide.
        for (int pass = 0; pass < 2; ++pass) {
            float spread = static_cast<float>(pass + 1);
            bloomB_.Bind();
            blur_.Set("uStep", Vector2(spread / static_cast<float>(w), 0.0f));
            glBindTexture(GL_TEXTURE_2D, bloomA_.texture());
            FullScreen();
            bloomA_.Bind();
            blur_.Set("uStep", Vector2(0.0f, spread / static_cast<float>(h)));
            glBindTexture(GL_TEXTURE_2D, bloomB_.texture());
            FullScreen();
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    if (composite_.Use()) {
        composite_.Set("uScene", 0);
        composite_.Set("uBloom", 1);
        composite_.Set("uBloomOn", bloom ? 1 : 0);
        composite_.Set("uVignetteOn", effect && effect->vignette ? 1 : 0);
        composite_.Set("uGradeOn", effect && effect->brightnessContrast ? 1 : 0);
        if (effect) {
            composite_.Set("uBloomIntensity", effect->bloomIntensity);
            composite_.Set("uVignette", effect->vignetteIntensity);
            composite_.Set("uBrightness", effect->brightness);
            composite_.Set("uContrast", effect->contrast);
        }
        composite_.Set("uAspect", static_cast<float>(width) / static_cast<float>(std::max(height, 1)));
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, bloom ? bloomA_.texture() : 0);
        // Unit 0 must be active again, since the bloom draws above bind their textures without
        // choosing a unit.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, scene.texture());
        FullScreen();
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}
