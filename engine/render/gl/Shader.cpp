/*
 * Builds a GL program from two source strings and sets its uniforms by name. The constructor
 * compiles both stages through Compile, which puts Prelude's version line in front, then links
 * them; a failure at either step is logged and leaves program_ at 0, and Use then returns false.
 * The Set overloads write to whichever program is current, so Use has to come first, and they take
 * their locations from a cache.
 */
#include "engine/render/gl/Shader.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Debug.h"

namespace {
// GLSL ES gives fragment shaders no default precision for floats or shadow samplers, so it is
// declared here. The version line must come before any other code, so shader bodies carry none of
// their own.
std::string Prelude() {
    if (epoxy_is_desktop_gl()) return "#version 330 core\n";
    return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp "
           "sampler2DShadow;\n";
}

GLuint Compile(const std::string& name, GLenum stage, std::string_view body) {
    std::string source = Prelude();
    source += body;
    const char* text = source.c_str();
    GLuint s = glCreateShader(stage);
    // With no length array GL reads up to a terminating zero. A string_view need not have one,
    // hence the copy into a string.
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Debug::LogError("Shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                        " does not compile: " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

ShaderProgram::ShaderProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource)
    : name_(std::move(name)) {
    GLuint vs = Compile(name_, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(name_, GL_FRAGMENT_SHADER, fragmentSource);
    if (vs && fs) {
        program_ = glCreateProgram();
        glAttachShader(program_, vs);
        glAttachShader(program_, fs);
        glLinkProgram(program_);
        GLint ok = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            glGetProgramInfoLog(program_, sizeof log, nullptr, log);
            Debug::LogError("Shader " + name_ + " does not link: " + log);
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    // Detached, the stages' own compiled code can be freed: the program keeps what it linked.
    for (GLuint stage : {vs, fs}) {
        if (!stage) continue;
        // After a failed link the program is already deleted and there is nothing to detach from.
        if (program_) glDetachShader(program_, stage);
        glDeleteShader(stage);
    }
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Use() const {
    if (!program_) return false;
    glUseProgram(program_);
    return true;
}

GLint ShaderProgram::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    GLint loc = program_ ? glGetUniformLocation(program_, uniform) : -1;
    // A missing uniform is cached as -1 too. The glUniform calls ignore that location, so setting
    // a uniform the linker dropped does nothing.
    locations_.emplace(uniform, loc);
    return loc;
}

void ShaderProgram::Set(const char* uniform, int v) {
    glUniform1i(Location(uniform), v);
}
void ShaderProgram::Set(const char* uniform, float v) {
    glUniform1f(Location(uniform), v);
}
void ShaderProgram::Set(const char* uniform, const Vector2& v) {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* uniform, const Vector3& v) {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* uniform, const Vector4& v) {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* uniform, const Color& c) {
    glUniform4f(Location(uniform), c.r, c.g, c.b, c.a);
}
void ShaderProgram::Set(const char* uniform, const Matrix4x4& m) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}
