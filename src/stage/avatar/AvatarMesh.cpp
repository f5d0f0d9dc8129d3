/*
 * Builds one mesh from the listed quads when the component is created, then hands the mesh and its
 * bones to the renderer. Each quad adds one bone, so bone numbers follow the order of the list.
 */
#include "stage/avatar/AvatarMesh.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"

using engine::Vec2;

REGISTER_COMPONENT(AvatarMesh);

void AvatarMesh::Quad::Bind(engine::Fields& fields) {
    BIND(vertex, part, cell, bone);
}
void AvatarMesh::Bind(engine::Fields& fields) {
    BIND(m_Area, m_Quads);
}

void AvatarMesh::OnCreated() {
    engine::Mesh mesh;
    std::vector<engine::Handle<engine::Object>> bones;
    for (const Quad& quad : m_Quads) {
        // The shader reads the layer from the whole part of u.
        const Vec2 origin = Vec2(2 * static_cast<int>(quad.part), 0) + Vec2(quad.cell % 2, quad.cell / 2) / 2.0f;
        std::array<engine::Vertex, 4> corners;
        for (int i = 0; i < 4; ++i) {
            const Vec2 corner(i % 2, i / 2);
            // Corners run upper left, upper right, lower left, lower right. The texture's v grows
            // downwards while y grows upwards, hence 1 - corner.y.
            corners[i] = {{m_Area.Min() + m_Area.Size() * Vec2(corner.x, 1 - corner.y), 0}, origin + corner / 2.0f};
        }
        // Pads the mesh so that the quad starts at its stated number: after a quad at 38 the mesh
        // has 42 vertices, and one at 102 first fills up to 102. AvatarMaterial finds the hair by
        // these numbers.
        mesh.vertices.resize(std::max<size_t>(quad.vertex, mesh.vertices.size()));
        mesh.AddQuad({}, corners);
        // Only new vertices get this quad's bone, at full weight; earlier ones keep theirs. The
        // bone is pushed afterwards, so the present count is its index.
        mesh.weights.resize(mesh.vertices.size(), {{static_cast<int>(bones.size())}, {1}});
        bones.push_back(quad.bone);
    }
    const engine::Handle<engine::MeshRenderer> renderer = Get<engine::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetBones(std::move(bones));
    renderer->BindBonesAtRest();
}
