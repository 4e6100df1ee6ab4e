#pragma once

#include "engine/render/backend/lighting.h"

namespace thistlecap {

/// Draws models: all that share a mesh in one instanced call.
class ModelBatch {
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
        gl::Region area; ///< No pixel outside is touched.
        Instance instance;
    };

public:
    /// The models that one camera sees, and their light.
    struct Selection {
        bool empty() const { return opaque.empty() && translucent.empty(); }
        /// Tells of all that decides how they look within the camera's region.
        void survey(gl::Region region, Damage& damage) const;

        Lighting lighting;
        Mat4 toClip;
        gl::Size screen;
        std::vector<Item> opaque;
        std::vector<Item> translucent; ///< From far to near.
    };

    ModelBatch(ArtCache& art, Renderer::Stats& stats) : art_(art), stats_(stats) {}

    /// Frees the buffers of meshes that were not selected for a while.
    void beginFrame();
    Selection select(const DrawList& list, const Camera& camera, const View& view);
    /// These two draw only within `area`.
    void drawOpaque(const Selection& selection, gl::Region area);
    void drawTranslucent(const Selection& selection, gl::Region area);

private:
    struct Buffers {
        gl::VertexArray vertexArray;
        gl::Buffer vertices;
        gl::Buffer indices;
        long lastUsed = 0;
    };

    Item itemFor(const DrawList::Solid& solid, const View& view);
    void draw(const std::vector<Item>& items, const Selection& selection, gl::Region area);
    void drawPieces(const Item& item, const Selection& selection, gl::Region area);
    void useProgram(bool textured, const Selection& selection);
    void bindMesh(const SharedMesh& mesh, std::size_t firstInstance);

    ArtCache& art_;
    Renderer::Stats& stats_;
    std::array<std::optional<gl::Program>, 4> programs_; // Built on first use.
    std::unordered_map<std::uint64_t, Buffers> meshes_;
    gl::Buffer instanceBuffer_;
    std::vector<const Item*> shown_;
    std::vector<Instance> instances_;
    long frame_ = 0;
};

} // namespace thistlecap
