#pragma once
/// The wind sway of `Material::sway`, shared by the passes that draw meshes so a leaning tree
/// and its shadow move together.
#include "engine/render/Material.h"
#include "engine/render/gl/Shader.h"

/// GLSL declaring `vec3 Swayed(vec3 position, mat4 model)`: the model-space position leant by
/// the material's sway at this instance's phase. Goes in front of a vertex shader's own source.
extern const char* const kSwayGlsl;

/// Sets the sway uniforms of `program` for meshes of `material` at the game clock's time.
void SetSway(ShaderProgram& program, const Material& material);
