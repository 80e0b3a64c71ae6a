#include "engine/render/gl/SwayShader.h"

#include "engine/core/Time.h"

// Lean = Rx * Rz (Euler angles go z, then x); the phase comes from where the instance stands.
const char* const kSwayGlsl = R"(
uniform vec2 uSway;
uniform float uSwayTime;
vec3 Swayed(vec3 position, mat4 model) {
    if (uSway.x == 0.0) return position;
    float t = uSwayTime * uSway.y + mod(abs(model[3].x * 0.37 + model[3].z * 0.21), 6.2831853);
    float x = sin(t) * uSway.x, z = sin(t * 0.7 + 1.0) * uSway.x * 0.6;
    mat3 rx = mat3(1.0, 0.0, 0.0, 0.0, cos(x), sin(x), 0.0, -sin(x), cos(x));
    mat3 rz = mat3(cos(z), sin(z), 0.0, -sin(z), cos(z), 0.0, 0.0, 0.0, 1.0);
    return rx * (rz * position);
}
)";

void SetSway(ShaderProgram& program, const Material& material) {
    program.Set("uSway", Vector2(material.sway * Mathf::Deg2Rad, 2.0f * Mathf::PI / material.swayPeriod));
    program.Set("uSwayTime", static_cast<float>(Time::time));
}
