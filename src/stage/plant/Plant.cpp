/*
 * Grows the plant in three stages: the configuration's rules rewrite a string, the string is
 * decoded into a tree of bone objects with a PlantNode for each, and the nodes then add their
 * stems and leaves to one mesh. All random choices come from the one generator, in a fixed order,
 * so an added or moved draw changes the plant that a seed gives.
 */
#include "stage/plant/Plant.h"

#include "app/MathUtil.h"
#include "engine/scene/Fields.h"

#include <fmt/format.h>

using engine::Vec3;
using NodeType = PlantNode::NodeType;

REGISTER_COMPONENT(Plant);

void Plant::Bind(engine::Fields& fields) {
    BIND(randomSeed);
    BIND_OPTIONAL(refConfig, refMeshRenderer);
}

void Plant::GeneratePlant() {
    // CreateMesh picks from both image lists and needs them filled. Returning here, or for want of
    // a string below, leaves an earlier plant standing.
    if (!refConfig || refConfig->imgNodes.empty() || refConfig->imgLeaves.empty())
        return;
    random = XORandom(randomSeed != 0 ? randomSeed : XORandom::RandRange(0, std::numeric_limits<int>::max()));
    const auto dna = GenerateDNA();
    if (!dna)
        return;
    CreateNodes(*dna);
    if (!refMeshRenderer)
        return;
    // The list follows the order of m_Nodes, so a node's index is also its bone number in the mesh
    // weights.
    std::vector<engine::Handle<engine::Object>> bones;
    for (const PlantNode& node : m_Nodes)
        bones.emplace_back(&node.transform());
    refMeshRenderer->SetMesh(CreateMesh());
    refMeshRenderer->SetBones(std::move(bones));
    refMeshRenderer->BindBonesAtRest();
}

// Each generation replaces every F and G and copies other symbols. From F, the rule F to F[+F]F
// gives F[+F]F, then F[+F]F[+F[+F]F]F[+F]F. A segment symbol without rules yields no string at
// all.
std::optional<std::string> Plant::GenerateDNA() {
    refConfig->Normalize();
    if (refConfig->generations <= 0)
        return std::nullopt;
    std::string dna = refConfig->initiator;
    for (int generation = 0; generation < refConfig->generations; ++generation) {
        for (const char symbol : std::exchange(dna, {})) {
            const auto& rules = symbol == 'F' ? refConfig->ruleFs : refConfig->ruleGs;
            if (symbol != 'F' && symbol != 'G')
                dna += symbol;
            else if (rules.empty())
                return std::nullopt;
            else
                dna += PlantConfig::GetRule(rules, Draw());
        }
    }
    return dna;
}

void Plant::ReleaseBones() {
    for (engine::Object* bone : refBoneOrigin->Children())
        bone->Destroy();
    m_Nodes.clear();
    // DecodeNodes only ever raises this, so a deeper plant grown before would spoil the taper of
    // the next.
    maxDepth = 0;
}

void Plant::CreateNodes(const std::string& dna) {
    if (!refBoneOrigin)
        refBoneOrigin = &engine::Object::Create("origin", &GetObject());
    ReleaseBones();
    DecodeNodes(&m_Nodes.emplace_back(*refBoneOrigin, 0, refConfig->thickness, NodeType::Origin, nullptr), dna, 0,
                Vec3(0));

    // The taper needs the deepest tip, hence a second pass. With a tip scale of 0.5 and a depth of
    // 5 each level loses 0.1, so depth 3 keeps 0.7 and the tip 0.5.
    const float depthScale = maxDepth > 0 ? (1 - refConfig->tipScale) / static_cast<float>(maxDepth) : 0;
    for (PlantNode& node : m_Nodes)
        node.SetNodeJointPoints(refBoneOrigin->Position(), 1 - depthScale * static_cast<float>(node.Depth()));
}

// Reads up to the closing bracket of its branch, or the end, and returns the position after it.
// Turns add up until the next segment or branch uses them.
size_t Plant::DecodeNodes(PlantNode* parent, const std::string& dna, size_t position, Vec3 angle) {
    const PlantConfig& config = *refConfig;
    while (position < dna.size()) {
        const char symbol = dna[position++];
        if (symbol == ']')
            break;
        if (symbol == '+' || symbol == '-') {
            const Vec3 turn = engine::Lerp(config.angleMin, config.angleMax, Draw());
            angle = MathUtil::AngleRange360(symbol == '+' ? angle + turn : angle - turn);
        } else if (symbol == 'F' || symbol == 'G') {
            // AddNode sets the rotation that SetGrowLength reads, so the length must come second.
            parent = &AddNode(*parent, std::exchange(angle, Vec3(0)), NodeType::Node);
            parent->SetGrowLength(engine::Lerp(config.distMin, config.distMax, Draw()));
        } else if (symbol == '[') {
            // The branch takes the pending turn with it; what follows the bracket goes on from the
            // same node without it.
            position = DecodeNodes(parent, dna, position, std::exchange(angle, Vec3(0)));
        }
    }
    // A node that already bears a branch gets no tip: in F[+F] only the inner segment ends in one.
    if (parent->children().empty()) {
        PlantNode& tip = AddNode(*parent, Vec3(0), NodeType::Terminal);
        maxDepth = std::max(maxDepth, tip.Depth());
        AddNode(tip, Vec3(0), NodeType::Leaf);
    }
    return position;
}

PlantNode& Plant::AddNode(PlantNode& parent, Vec3 angle, NodeType type) {
    const int index = static_cast<int>(m_Nodes.size());
    engine::Object& bone =
        engine::Object::Create(fmt::format("{}_{}", engine::EnumName(type), index), &parent.transform());
    bone.SetLocalEuler(angle);
    // Nodes point to one another. Appending to a deque leaves its elements in place, which a
    // vector would not.
    return m_Nodes.emplace_back(bone, index, refConfig->thickness, type, &parent);
}

engine::Mesh Plant::CreateMesh() {
    const auto pick = [this](const std::vector<engine::Sprite>& sprites) {
        return sprites[random.Range(0, static_cast<int>(sprites.size()))];
    };
    engine::Mesh mesh;
    for (const PlantNode& node : m_Nodes) {
        if (node.type() == NodeType::Leaf)
            node.AddLeaf(mesh, pick(refConfig->imgLeaves), refConfig->leafScale, refConfig->leafZOffset);
        else if (node.type() != NodeType::Origin)
            node.AddStem(mesh, pick(refConfig->imgNodes));
    }
    return mesh;
}
