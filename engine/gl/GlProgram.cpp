/*
 * Compiles a vertex and a fragment shader, links them and takes the result over only once linking
 * has succeeded, so a failed Build keeps whatever program was held before. Uniform locations
 * belong to one linked program, which is why the cache is emptied whenever the program changes.
 */
#include "engine/gl/GlProgram.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/Debug.h"

namespace engine {

namespace {

// The info log of a shader or program object.
template <class GetLength, class GetLog>
std::string InfoLog(GLuint object, GetLength getLength, GetLog getLog) {
    // At least one byte is allocated, so an empty log still gives a terminated, empty string.
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)), '\0');
    getLog(object, length, nullptr, log.data());
    return log.data();
}

GLuint Compile(std::string_view name, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        Debug::LogError("Shader program '" + std::string(name) + "': " +
                        (type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                        " shader does not compile: " +
                        InfoLog(shader, glGetShaderiv, glGetShaderInfoLog));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

void GlProgram::Release() {
    if (program_) glDeleteProgram(program_);
    program_ = 0;
    uniforms_.clear();
}

bool GlProgram::Build(std::string_view name, const char* vertexSource,
                      const char* fragmentSource) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages have been compiled by now, so errors in both are logged in one go.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL only flags an attached shader for deletion; it goes away together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Debug::LogError("Shader program '" + std::string(name) + "' does not link: " +
                        InfoLog(program, glGetProgramiv, glGetProgramInfoLog));
        glDeleteProgram(program);
        return false;
    }
    if (program_) glDeleteProgram(program_);
    program_ = program;
    uniforms_.clear();
    return true;
}

// A missing uniform is cached as -1 too, and the glUniform calls ignore that location.
GLint GlProgram::Uniform(const char* name) {
    if (auto it = uniforms_.find(std::string_view(name)); it != uniforms_.end()) return it->second;
    const GLint location = program_ ? glGetUniformLocation(program_, name) : -1;
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace engine
