#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string_view>
#include <utility>

// Owners of OpenGL objects, for the engine's .cpp files. Each needs the context to be current for all its life.
namespace ossmark::gl {

template <void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { generate(1, &id); }
    Object(Object&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }
    ~Object() { release(1, &id); }

    [[nodiscard]] GLuint Id() const { return id; }

private:
    GLuint id = 0;
};

using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

class Buffer : public Object<glGenBuffers, glDeleteBuffers> {
public:
    /// Binds the buffer to `target` and replaces its contents.
    template <class Items>
    void Upload(GLenum target, const Items& items, GLenum usage = GL_STREAM_DRAW) {
        const auto bytes = std::as_bytes(std::span(items));
        glBindBuffer(target, Id());
        glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
    }
};

/// Two-dimensional, filtered linearly and clamped at its edges. It is bound once made.
class Texture : public Object<glGenTextures, glDeleteTextures> {
public:
    /// `format` is a sized one, such as GL_RGBA8 or GL_R8.
    Texture(int width, int height, GLenum format, int levels = 1);

    void Bind(int unit = 0) const;

    /// Tightly packed bytes; `layout` is GL_RGBA, GL_RED and so on.
    void Write(int x, int y, int width, int height, GLenum layout, const void* pixels);
};

class Program {
public:
    /// The sources come without their version and precision lines. Throws with the compiler's log.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id); }

    void Use() const { glUseProgram(id); }
    [[nodiscard]] GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }
    [[nodiscard]] GLuint Id() const { return id; }

private:
    GLuint id;
};

/// Feeds an attribute from the bound array buffer. Integer types arrive scaled to 0..1, or -1..1 when signed.
void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset, GLuint divisor = 0);

/// Whether the processor does the drawing.
bool IsSoftware();

}  // namespace ossmark::gl
