#pragma once

#include "engine/render/backend/lighting.h"

namespace thistlecap {

/// Draws models: all that share a mesh in one instanced call.
class ModelBatch {
public:
    ModelBatch(ArtCache& art, Renderer::Stats& stats) : art_(art), stats_(stats) {}

    /// Frees the buffers of meshes that were not drawn for a while.
    void beginFrame();
    /// Picks the models that a camera sees, and tells whether there are any.
    bool select(const DrawList& list, const Camera& camera, const View& view);
    void drawOpaque(const Lighting& lighting);
    /// From far to near.
    void drawTranslucent(const Lighting& lighting);

private:
    struct Instance {
        Mat4 toWorld;
        Color color;
        Vec3 glossGlowLayer;
        Vec4 pictureArea;
    };
    struct Item {
        bool joins(const Item& other) const;

        const SharedMesh* mesh;
        GLuint texture;
        bool mirrored;
        float distance;
        Instance instance;
    };
    struct Buffers {
        gl::VertexArray vertexArray;
        gl::Buffer vertices;
        gl::Buffer indices;
        long lastUsed = 0;
    };

    Item itemFor(const DrawList::Solid& solid, const View& view);
    void draw(const std::vector<Item>& items, const Lighting& lighting);
    void useProgram(bool textured, const Lighting& lighting);
    void bindMesh(const SharedMesh& mesh, std::size_t firstInstance);

    ArtCache& art_;
    Renderer::Stats& stats_;
    std::array<std::optional<gl::Program>, 4> programs_; // Built on first use.
    std::unordered_map<std::uint64_t, Buffers> meshes_;
    gl::Buffer instanceBuffer_;
    std::vector<Item> opaque_;
    std::vector<Item> translucent_;
    std::vector<Instance> instances_;
    Mat4 toClip_{1};
    long frame_ = 0;
};

} // namespace thistlecap
