/*
 * Wraps the OpenGL calls for textures, shader programs and vertex attributes. A Program compiles
 * both stages through Attach and then links, and throws with the driver's log if either step
 * fails, so a constructed one is ready to use. The functions change the context's bindings and do
 * not restore them, so callers bind what they need afterwards.
 */
#include "engine/render/Gl.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <string>

namespace ossmark::gl {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // The version line must come first in GLSL ES, so the defines can only follow it.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and goes away with its program. The log has
    // to be read before this.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
}

}  // namespace

Texture::Texture(int width, int height, GLenum format, int levels) {
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    // A mipmap filter on a texture with a single level would gain nothing, and a plain one would
    // ignore further levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

void Texture::Write(int x, int y, int width, int height, GLenum layout, const void* pixels) {
    Bind();
    // Rows are taken to start at multiples of 4 bytes by default, so a 3 pixel wide GL_RED image
    // would be read askew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout, GL_UNSIGNED_BYTE, pixels);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : id(glCreateProgram()) {
    Attach(id, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(id, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 2048> log{};
    glGetProgramInfoLog(id, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("A shader program does not link: {}", log.data()));
}

void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(location);
    // Anything but floats is normalised, so an unsigned byte of 255 reaches the shader as 1. The
    // offset counts bytes into the bound buffer, although the call takes it as a pointer.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    // With 0 the attribute advances for each vertex, with 1 for each instance.
    glVertexAttribDivisor(location, divisor);
}

bool IsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // These are the names of Mesa's software rasterisers.
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace ossmark::gl
