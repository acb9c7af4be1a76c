#include "engine/gl/GlDevice.h"

#include <epoxy/gl.h>

#include <stdexcept>

namespace eng {
namespace {

void Attach(GLuint program, GLenum stage, const std::string& defines, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const char* parts[] = {"#version 330 core\n", defines.c_str(), source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char log[1024] = {};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + log);
}

void Attribute(GLuint index, GLint floats, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

GlProgram::GlProgram(const char* vertex, const char* fragment, const std::string& defines) : id_(glCreateProgram()) {
    Attach(id_, GL_VERTEX_SHADER, defines, vertex);
    Attach(id_, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(id_);
    GLint linked = 0;
    char log[1024] = {};
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    if (!linked) throw std::runtime_error(std::string("a shader does not link: ") + log);
}

GlProgram::~GlProgram() {
    glDeleteProgram(id_);
}

GlProgram& GlProgram::Use() {
    glUseProgram(id_);
    return *this;
}

int GlProgram::Location(const char* name) {
    const auto [entry, isNew] = locations_.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(id_, name);
    return entry->second;
}

GlProgram& GlProgram::Set(const char* name, int value) {
    glUniform1i(Location(name), value);
    return *this;
}

GlProgram& GlProgram::Set(const char* name, float value) {
    glUniform1f(Location(name), value);
    return *this;
}

GlProgram& GlProgram::Set(const char* name, Vec2 value) {
    glUniform2fv(Location(name), 1, &value.x);
    return *this;
}

GlProgram& GlProgram::Set(const char* name, Vec3 value) {
    glUniform3fv(Location(name), 1, &value.x);
    return *this;
}

GlProgram& GlProgram::Set(const char* name, Vec4 value) {
    glUniform4fv(Location(name), 1, &value.x);
    return *this;
}

GlProgram& GlProgram::Set(const char* name, const Mat4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
    return *this;
}

void GlDevice::Draw(const MeshPtr& mesh) {
    const auto [entry, isNew] = meshes_.try_emplace(mesh);
    Buffers& buffers = entry->second;
    if (isNew) {
        glGenVertexArrays(1, &buffers.vertexArray);
        glGenBuffers(2, buffers.data);
    }
    glBindVertexArray(buffers.vertexArray);
    if (isNew || buffers.revision != mesh->revision) {
        buffers.revision = mesh->revision;
        const GLenum usage = isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW;
        glBindBuffer(GL_ARRAY_BUFFER, buffers.data[0]);
        glBufferData(GL_ARRAY_BUFFER, std::ssize(mesh->vertices) * sizeof(Vertex), mesh->vertices.data(), usage);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.data[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(mesh->indices) * sizeof(uint32_t), mesh->indices.data(),
                     usage);
        Attribute(0, 3, offsetof(Vertex, position));
        Attribute(1, 3, offsetof(Vertex, normal));
        Attribute(2, 2, offsetof(Vertex, uv));
        Attribute(3, 4, offsetof(Vertex, color));
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh->indices.size()), GL_UNSIGNED_INT, nullptr);
}

void GlDevice::Bind(const TexturePtr& texture, Sampling sampling) {
    const auto [entry, isNew] = textures_.try_emplace(texture);
    Picture& picture = entry->second;
    if (isNew) glGenTextures(1, &picture.id);
    glBindTexture(GL_TEXTURE_2D, picture.id);
    if (!isNew && picture.revision == texture->revision) return;

    picture.revision = texture->revision;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->size.x, texture->size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    sampling == Sampling::Tiled ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (sampling == Sampling::Tiled) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlDevice::Release(bool everything) {
    std::erase_if(meshes_, [everything](const auto& entry) {
        if (!everything && !entry.first.expired()) return false;
        glDeleteVertexArrays(1, &entry.second.vertexArray);
        glDeleteBuffers(2, entry.second.data);
        return true;
    });
    std::erase_if(textures_, [everything](const auto& entry) {
        if (!everything && !entry.first.expired()) return false;
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
}

}  // namespace eng
