#pragma once

#include <array>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace eng {

/// A linked pair of shaders.
class GlProgram {
public:
    /// `defines` is put ahead of both sources. Throws with the compiler's message.
    GlProgram(const char* vertex, const char* fragment, const std::string& defines = {});
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GlProgram& Use();
    /// Uniforms of the program in use; `name` must be a literal.
    GlProgram& Set(const char* name, int value);
    GlProgram& Set(const char* name, float value);
    GlProgram& Set(const char* name, Vec2 value);
    GlProgram& Set(const char* name, Vec3 value);
    GlProgram& Set(const char* name, Vec4 value);
    GlProgram& Set(const char* name, const Mat4& value);

private:
    int Location(const char* name);

    unsigned id_;
    std::unordered_map<const char*, int> locations_;
};

/// Keeps OpenGL copies of meshes and textures for as long as the originals live.
class GlDevice {
public:
    enum class Sampling { Tiled, Exact };

    GlDevice() = default;
    ~GlDevice() { Release(true); }
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    /// A mesh that never changes is drawn without the details that are smaller than `tolerance`, in its own units.
    void Draw(const MeshPtr& mesh, float tolerance = 0);
    /// Binds to the active unit; Tiled repeats and has mipmaps.
    void Bind(const TexturePtr& texture, Sampling sampling = Sampling::Tiled);
    /// Frees the copies whose originals are gone, or all of them.
    void Release(bool everything = false);

private:
    struct Indices {
        unsigned buffer = 0;
        int count = 0;
    };
    struct Buffers {
        unsigned vertexArray = 0;
        unsigned vertices = 0;
        /// The whole mesh, then ever coarser ones, each made when it is first wanted.
        std::array<Indices, 12> levels{};
        uint32_t revision = 0;
    };
    struct Picture {
        unsigned id = 0;
        uint32_t revision = 0;
    };

    std::map<std::weak_ptr<const Mesh>, Buffers, std::owner_less<>> meshes_;
    std::map<std::weak_ptr<const Texture>, Picture, std::owner_less<>> textures_;
};

}  // namespace eng
