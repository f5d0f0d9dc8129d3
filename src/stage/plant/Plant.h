#pragma once

#include "app/XORandom.h"
#include "engine/render/MeshRenderer.h"
#include "stage/plant/PlantConfig.h"
#include "stage/plant/PlantNode.h"

#include <deque>

/// Grows a plant from its configuration's rules when first active, as one skinned mesh whose bones are its nodes. One
/// seed always gives the same plant; an incomplete configuration gives none.
class Plant : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;

    PlantConfig* config() const { return refConfig; }
    engine::Object* boneOrigin() const { return refBoneOrigin; }
    engine::MeshRenderer* meshRenderer() const { return refMeshRenderer; }

    /// Replaces the plant grown before.
    void GeneratePlant();

protected:
    void OnFirstActive() override { GeneratePlant(); }

private:
    std::optional<std::string> GenerateDNA();
    void CreateNodes(const std::string& dna);
    size_t DecodeNodes(PlantNode* parent, const std::string& dna, size_t position, engine::Vec3 angle);
    PlantNode& AddNode(PlantNode& parent, engine::Vec3 angle, PlantNode::NodeType type);
    engine::Mesh CreateMesh();
    void ReleaseBones();
    float Draw() { return random.Range(0.0f, 1.0f); }

    engine::Handle<PlantConfig> refConfig;
    /// 0 for a new one each time.
    int randomSeed = 0;
    XORandom random{0};
    engine::Handle<engine::Object> refBoneOrigin;
    /// By bone number; parents come first.
    std::deque<PlantNode> m_Nodes;
    int maxDepth = 0;
    engine::Handle<engine::MeshRenderer> refMeshRenderer;
};
