/*
 * Builds shader programs and keeps GPU copies of meshes and textures, uploading one when it is
 * first used or its revision has changed. Draw also picks a level of detail from the tolerance and
 * creates that level's index buffer on first need. The caches do not keep their meshes or textures
 * alive; Release frees the GL objects of those that have expired, or all of them. Everything here
 * needs a current GL context.
 */
#include "engine/gl/GlDevice.h"

#include <epoxy/gl.h>

#include <stdexcept>
#include <utility>

#include "engine/render/Simplify.h"

namespace eng {
namespace {

// Of the first simplified level; each further one allows this many times as much.
constexpr float kFinestTolerance = 0.0005f;
constexpr float kToleranceStep = 1.6f;

void Attach(GLuint program, GLenum stage, const std::string& defines, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // GLSL wants the version line ahead of all other code, so the defines go between it and the
    // source.
    const char* parts[] = {"#version 330 core\n", defines.c_str(), source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char log[1024] = {};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // An attached shader is only flagged by this; GL frees it once the program lets go of it.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + log);
}

void Attribute(GLuint index, GLint floats, size_t offset) {
    // The pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so the vertex
    // buffer must be bound first. The offset counts bytes within a Vertex.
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
    // The Set methods write to the program in use, so Use has to come before them.
    glUseProgram(id_);
    return *this;
}

int GlProgram::Location(const char* name) {
    // Each name is looked up once. A uniform the program lacks is stored as -1, which the
    // glUniform calls silently ignore.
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
    // No transposing: glm stores matrices by column, as GL expects.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
    return *this;
}

void GlDevice::Draw(const MeshPtr& mesh, float tolerance) {
    const auto [entry, isNew] = meshes_.try_emplace(mesh);
    Buffers& buffers = entry->second;
    if (isNew) {
        glGenVertexArrays(1, &buffers.vertexArray);
        glGenBuffers(1, &buffers.vertices);
    }
    // The vertex array remembers the attribute layout and the index buffer binding, so it must be
    // bound before either is set.
    glBindVertexArray(buffers.vertexArray);
    // The exchange stores the new revision and returns the old one. A new entry counts as changed
    // even if its initial revision happens to match.
    const bool changed = std::exchange(buffers.revision, mesh->revision) != mesh->revision || isNew;
    // Revision 0 is treated as a mesh that stays as it is; any other is expected to be uploaded
    // again.
    const GLenum usage = mesh->revision == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    if (changed) {
        glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
        glBufferData(GL_ARRAY_BUFFER, std::ssize(mesh->vertices) * sizeof(Vertex), mesh->vertices.data(), usage);
        Attribute(0, 3, offsetof(Vertex, position));
        Attribute(1, 3, offsetof(Vertex, normal));
        Attribute(2, 2, offsetof(Vertex, uv));
        Attribute(3, 4, offsetof(Vertex, color));
    }

    size_t level = 0;
    // Starts one step below the finest tolerance, so the first step lands on it. For a tolerance
    // of 0.001 the loop accepts 0.0005 and 0.0008 but not 0.00128, and stops at level 2 if there
    // are that many. Below 0.0005 it stays at level 0, the full index list.
    float allowed = kFinestTolerance / kToleranceStep;
    if (mesh->revision == 0 && !mesh->sheets.empty())
        for (; level + 1 < buffers.levels.size() && allowed * kToleranceStep <= tolerance; ++level)
            allowed *= kToleranceStep;
    Indices& indices = buffers.levels[level];
    const bool missing = indices.buffer == 0;
    if (missing) glGenBuffers(1, &indices.buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.buffer);
    // A level is simplified on the first draw that needs it and then reused. A mesh past revision
    // 0 stays at level 0, so a change costs an upload but no simplifying.
    if (missing || changed) {
        const std::vector<uint32_t> list = level == 0 ? mesh->indices : Simplify(*mesh, allowed);
        indices.count = static_cast<int>(list.size());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(list) * sizeof(uint32_t), list.data(), usage);
    }
    glDrawElements(GL_TRIANGLES, indices.count, GL_UNSIGNED_INT, nullptr);
}

void GlDevice::Bind(const TexturePtr& texture, Sampling sampling) {
    const auto [entry, isNew] = textures_.try_emplace(texture);
    Picture& picture = entry->second;
    if (isNew) glGenTextures(1, &picture.id);
    glBindTexture(GL_TEXTURE_2D, picture.id);
    // The texture is bound by now, which the caller needs even without an upload. The sampling
    // argument takes effect only when the pixels are uploaded.
    if (!isNew && picture.revision == texture->revision) return;

    picture.revision = texture->revision;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->size.x, texture->size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->pixels.data());
    // GL's default filter expects mipmaps, and without them the texture would be incomplete, so
    // the plain case must ask for GL_LINEAR.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    sampling == Sampling::Tiled ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // Mipmaps are derived from the pixels just uploaded, so each upload has to make them again.
    if (sampling == Sampling::Tiled) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlDevice::Release(bool everything) {
    std::erase_if(meshes_, [everything](const auto& entry) {
        if (!everything && !entry.first.expired()) return false;
        glDeleteVertexArrays(1, &entry.second.vertexArray);
        glDeleteBuffers(1, &entry.second.vertices);
        // Levels that were never drawn have buffer 0, which glDeleteBuffers ignores.
        for (const Indices& level : entry.second.levels) glDeleteBuffers(1, &level.buffer);
        return true;
    });
    std::erase_if(textures_, [everything](const auto& entry) {
        if (!everything && !entry.first.expired()) return false;
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
}

}  // namespace eng
