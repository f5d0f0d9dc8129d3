/*
 * Places the nodes of a plant and builds their part of its mesh. SetGrowLength positions the bones
 * first; SetNodeJointPoints then has to run on all nodes before AddStem or AddLeaf, because a stem
 * also uses points of its parent. Points are relative to the origin bone.
 */
#include "stage/plant/PlantNode.h"

#include "engine/render/Sprite.h"

using engine::Vec3;
using Weights = engine::Mesh::BoneWeights;

namespace {

// These serve twice: as the turn of an elbow's cuts towards the parent, and as the bones' shares
// in the weights.
constexpr float RateUp = 0.25f, RateDown = 0.75f;
constexpr float UVTop = 0.1f, UVBottom = 0.9f;

Weights Blend(int bone, int other, float share) {
    return {{bone, other}, {share, 1 - share}};
}
Weights Only(int bone) {
    return {{bone}, {1}};
}

} // namespace

PlantNode::PlantNode(engine::Object& transform, int index, float thickness, NodeType type, PlantNode* parent)
    : m_Type(type),
      m_Index(index),
      m_Depth(parent ? parent->m_Depth + 1 : 0),
      m_Parent(parent),
      m_Thickness(thickness),
      m_Transform(&transform) {
    // The parent keeps this address, so a node must not be moved or copied once built.
    if (parent)
        parent->m_Children.push_back(this);
}

void PlantNode::SetGrowLength(float length) {
    m_GrowLength += length;
    // The offset is turned by the node's own rotation, so that rotation bends the segment leading
    // to the node as well as what grows from it.
    m_Transform->SetLocalPosition(m_Transform->LocalRotation() * Vec3(0, m_GrowLength, 0));
}

void PlantNode::SetNodeJointPoints(Vec3 root, float scale) {
    m_PosCurrent = m_Transform->Position() - root;
    const Vec3 across = m_Transform->Rotation() * Vec3(m_Thickness * scale, 0, 0);
    jointP = {m_PosCurrent + across, m_PosCurrent - across};
    for (PlantNode* child : m_Children)
        child->SetChildJointPoints(jointP, root, scale);
}

void PlantNode::SetChildJointPoints(const JointPoints& atParent, Vec3 root, float scale) {
    jointPUp = jointPBase = jointPDown = atParent;
    // A node directly on the origin has no segment below it to bend from, so its three cuts
    // coincide.
    if (m_Depth < 2)
        return;
    const engine::Object& parent = m_Parent->transform();
    const auto point = [&](float x, float y, float towardsParent) {
        const Vec3 offset = Vec3(x, y, 0) * m_Thickness * scale;
        return parent.Position() - root +
               engine::Lerp(m_Transform->Rotation() * offset, parent.Rotation() * offset, towardsParent);
    };
    // The elbow's cuts lie half a thickness above and below the joint. The upper one keeps three
    // quarters of the child's direction, the lower one a quarter, which spreads the bend. The
    // scale is the parent's, to match the width at the joint.
    jointPUp = {point(1, 0.5f, RateUp), point(-1, 0.5f, RateUp)};
    jointPDown = {point(1, -0.5f, RateDown), point(-1, -0.5f, RateDown)};
}

void PlantNode::AddStem(engine::Mesh& mesh, const engine::Sprite& sprite) const {
    // A cut across the stem, `down` from the sprite's top edge; `joined` to the cut before it by a quad.
    const auto addCut = [&](const JointPoints& points, float down, const Weights& weights, bool joined) {
        // The first vertex of the cut before. It is meaningful only for a joined cut, so the cuts
        // of one stem must follow each other directly.
        const int k = static_cast<int>(mesh.vertices.size()) - 2;
        mesh.vertices.push_back({points.left, sprite.Uv({0, 1 - down})});
        mesh.vertices.push_back({points.right, sprite.Uv({1, 1 - down})});
        // Fills only the two new entries, provided that weights and vertices were equally long
        // before.
        mesh.weights.resize(mesh.vertices.size(), weights);
        std::vector<int>& indices = mesh.SurfaceFor(sprite.GetTexture()).indices;
        if (joined)
            indices.insert(indices.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
    };
    // A tip has no length of its own and draws the segment that ends at its parent. That segment
    // swings with the bone at its lower end, two levels up.
    if (m_Type == NodeType::Terminal) {
        addCut(jointP, 0, Only(Ancestor(2)), false);
        addCut(m_Parent->jointPUp, UVBottom, Blend(Ancestor(2), Ancestor(3), RateDown), true);
        return;
    }
    // Not for the origin itself, which has no parent. On a node directly above it all cuts meet in
    // the origin's joint, so the quads have no area.
    const bool onOrigin = m_Parent->m_Type == NodeType::Origin;
    addCut(jointPUp, UVBottom, Only(Ancestor(1)), false);
    addCut(jointPBase, 1, Only(Ancestor(1)), true);
    // The sprite starts again at the joint: the same two points are added once with its bottom
    // edge and once with its top edge, and no quad joins them.
    addCut(jointPBase, 0, Only(Ancestor(1)), false);
    addCut(jointPDown, UVTop, Blend(Ancestor(1), Ancestor(2), RateUp), true);
    addCut(onOrigin ? m_Parent->jointP : m_Parent->jointPUp, onOrigin ? 1 : UVBottom, Only(Ancestor(2)), true);
}

void PlantNode::AddLeaf(engine::Mesh& mesh, const engine::Sprite& sprite, float scale, float zOffset) const {
    std::array<engine::Vertex, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = {m_PosCurrent + Vec3(sprite.Corners()[i] * scale, zOffset), sprite.CornerUvs()[i]};
    mesh.AddQuad(sprite.GetTexture(), corners);
    // A leaf hangs wholly on its own bone; its corners are not turned by the node's rotation.
    mesh.weights.resize(mesh.vertices.size(), Only(m_Index));
}
