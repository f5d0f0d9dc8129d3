#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

/// One node of a plant: the far end of a segment, a tip or a leaf. Its object is a bone of the plant's mesh.
class PlantNode {
public:
    enum class NodeType { Node, Origin, Terminal, Leaf };

    /// Joins the parent, if any.
    PlantNode(engine::Object& transform, int index, float thickness, NodeType type, PlantNode* parent);

    NodeType type() const { return m_Type; }
    int Index() const { return m_Index; }
    int Depth() const { return m_Depth; }
    const std::vector<PlantNode*>& children() const { return m_Children; }
    engine::Object& transform() const { return *m_Transform; }

    void SetGrowLength(float length);
    /// Works out the stem's cross-section here, and the elbows of the children.
    void SetNodeJointPoints(engine::Vec3 root, float scale);

    /// Of a `Node`: the elbow at its parent's end and its parent's segment. Of a `Terminal`: the last segment.
    void AddStem(engine::Mesh& mesh, const engine::Sprite& sprite) const;
    void AddLeaf(engine::Mesh& mesh, const engine::Sprite& sprite, float scale, float zOffset) const;

private:
    /// The two edges of a stem.
    struct JointPoints {
        engine::Vec3 right{0}, left{0};
    };

    void SetChildJointPoints(const JointPoints& atParent, engine::Vec3 root, float scale);
    /// The bone of that many levels up; a tip too near the origin gets the origin's.
    int Ancestor(int levels) const { return levels > 0 && m_Parent ? m_Parent->Ancestor(levels - 1) : m_Index; }

    NodeType m_Type;
    int m_Index;
    int m_Depth;
    PlantNode* m_Parent;
    std::vector<PlantNode*> m_Children;
    float m_GrowLength = 0;
    float m_Thickness;
    engine::Handle<engine::Object> m_Transform;
    engine::Vec3 m_PosCurrent{0};
    JointPoints jointP, jointPUp, jointPBase, jointPDown;
};
