/*
 * Poses a mesh on the CPU and hands it to the draw list in world space. `BindBonesAtRest` records
 * how the bones stand, and `PosedVertices` combines that with how they stand now. `Draw` sends the
 * result once for each texture.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Bind(Fields& fields) {
    TintedDrawable::Bind(fields);
    fields.Bind("mesh", m_Mesh);
    fields.BindOptional("bones", m_Bones);
}

void MeshRenderer::BindBonesAtRest() {
    m_Mesh.bindPoses.clear();
    // A missing bone still gets an entry, because bones and bind poses are matched by index. Right
    // after binding, a bone's matrix times its bind pose gives the object's own matrix, so nothing
    // moves.
    for (const Handle<Object>& bone : m_Bones)
        m_Mesh.bindPoses.push_back(bone ? glm::inverse(bone->WorldMatrix()) * GetObject().WorldMatrix() : Mat4(1));
}

std::vector<Vertex> MeshRenderer::PosedVertices() const {
    const Mat4& atRest = GetObject().WorldMatrix();
    std::vector<Mat4> poses;
    for (std::size_t i = 0; i < std::min(m_Bones.size(), m_Mesh.bindPoses.size()); ++i)
        poses.push_back(m_Bones[i] ? m_Bones[i]->WorldMatrix() * m_Mesh.bindPoses[i] : atRest);

    std::vector<Vertex> vertices = m_Mesh.vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec4 point(vertices[i].position, 1);
        vertices[i].color = vertices[i].color * GetColor();
        if (i >= m_Mesh.weights.size()) {
            vertices[i].position = atRest * point;
            continue;
        }
        const auto& [bones, weights] = m_Mesh.weights[i];
        // Nothing normalises the weights, so they must add up to 1: a sum of 0.5 would pull the
        // vertex halfway to the world's origin. A bone index out of range, even a negative one,
        // follows the object.
        vertices[i].position = Vec3(0);
        for (std::size_t k = 0; k < bones.size(); ++k)
            if (weights[k] != 0)
                vertices[i].position +=
                    Vec3((std::size_t(bones[k]) < poses.size() ? poses[bones[k]] : atRest) * point) * weights[k];
    }
    return vertices;
}

void MeshRenderer::Draw(DrawList& list) {
    // The vertices are already in the world, so the list gets the identity.
    list.Begin(Mat4(1), GetMaterial(), true);
    const std::vector<Vertex> vertices = PosedVertices();
    for (const Mesh::Surface& surface : m_Mesh.surfaces)
        list.AddTriangles(surface.texture, vertices, surface.indices);
}

} // namespace engine
