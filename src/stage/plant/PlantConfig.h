#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

/// The rules by which a kind of plant grows, held by a template that all its plants share. F and G are segments,
/// + and - turns, and brackets enclose a branch.
class PlantConfig : public engine::Component {
public:
    struct Rule {
        float rate = 1;
        std::string rule;

        void Bind(engine::Fields& fields);
    };

    /// Makes the rates sum to 1.
    static void NormalizeRule(std::vector<Rule>& rules);
    /// The replacement, in capitals, that a number from 0 to 1 picks. `rules` must not be empty.
    static std::string GetRule(const std::vector<Rule>& rules, float number);

    void Bind(engine::Fields& fields) override;
    void Normalize();
    std::string GetRuleF(float number) const { return GetRule(ruleFs, number); }
    std::string GetRuleG(float number) const { return GetRule(ruleGs, number); }

    std::vector<engine::Sprite> imgNodes;
    std::vector<engine::Sprite> imgLeaves;
    std::string initiator;
    std::vector<Rule> ruleFs;
    std::vector<Rule> ruleGs;
    engine::Vec3 angleMin{0, 0, 20};
    engine::Vec3 angleMax{0, 0, 20};
    float distMin = 0.5f;
    float distMax = 0.5f;
    int generations = 1;
    /// Half the width of a stem, and the share of it that is left at the deepest tip.
    float thickness = 0.05f;
    float tipScale = 0.5f;
    float leafScale = 5;
    float leafZOffset = 0;
};
