#pragma once
// One linked GLSL 3.30 program with its uniform locations looked up by name
// (cached). Compile and link errors are logged with the program's name and
// leave it invalid; drawing with an invalid program draws nothing.

#include <epoxy/gl.h>

#include <map>
#include <string>
#include <string_view>

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    /// Leaves the GL object alone: call Release while the context lives.
    ~GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource);
    bool valid() const { return program_ != 0; }
    /// Deletes the program; needs the context that made it to be current.
    void Release();
    void Use() const { glUseProgram(program_); }
    /// -1 when the program has no such uniform.
    GLint Uniform(const char* name);

private:
    GLuint program_ = 0;
    std::map<std::string, GLint, std::less<>> uniforms_;
};

}  // namespace engine
