#pragma once
/// A linked GL program from vertex and fragment source written in the common subset of GLSL
/// 3.30 core and GLSL ES 3.00; the right version line is put in front. Uniform locations are
/// looked up once. A program that fails to build logs its errors and draws nothing.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/gl/Gl.h"

class ShaderProgram {
public:
    ShaderProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool ok() const { return program_ != 0; }
    /// Makes it current; false when it failed to build.
    bool Use() const;

    void Set(const char* uniform, int v);
    void Set(const char* uniform, float v);
    void Set(const char* uniform, const Vector2& v);
    void Set(const char* uniform, const Vector3& v);
    void Set(const char* uniform, const Vector4& v);
    void Set(const char* uniform, const Color& c);
    void Set(const char* uniform, const Matrix4x4& m);

private:
    GLint Location(const char* uniform);

    std::string name_;
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};
