#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Shows a mesh, bent by bones if it has weights. Under a camera that tests depth it is solid.
class MeshRenderer : public TintedDrawable {
public:
    void Bind(Fields& fields) override;
    void Draw(DrawList& list) override;
    bool IsSolid() const override { return true; }

    Mesh& GetMesh() { return m_Mesh; }
    const Mesh& GetMesh() const { return m_Mesh; }
    void SetMesh(Mesh mesh) { m_Mesh = std::move(mesh); }

    const std::vector<Handle<Object>>& Bones() const { return m_Bones; }
    /// In the order of the mesh's bind poses. Vertices of a bone that is gone stay at rest.
    void SetBones(std::vector<Handle<Object>> bones) { m_Bones = std::move(bones); }
    /// Sets the mesh's bind poses so that it is at rest with the bones as they stand now.
    void BindBonesAtRest();

    /// The mesh's vertices as they are now, in the world.
    std::vector<Vertex> PosedVertices() const;

private:
    Mesh m_Mesh;
    std::vector<Handle<Object>> m_Bones;
};

} // namespace engine
