#pragma once

#include "stage/ai/AIAction.h"

/// Keeps a party member in a loose flock around the point that the leader looks at, and tight around the leader while
/// a boss telegraphs. Once the stage is won it cheers and holds the character.
class AIActionBoids : public AIAction {
public:
    static constexpr float NeighborRange = 0.5f;
    static constexpr float FarRange = 1.0f;
    static constexpr float IdleRange = 0.5f;
    static constexpr float RangeBase = 2.0f;
    static constexpr float RangeMin = 1.0f;

    void Bind(engine::Fields& fields) override;
    bool Action(GameMaster& gm, const CharaList& friends, const CharaList& enemies, float deltaTime) override;

private:
    /// The three urges, before they are weighted.
    struct Urges {
        engine::Vec3 cohesion{0}, separation{0}, alignment{0};
    };

    Urges FeelUrges(const CharaList& friends, const CharaCore* leader, bool isBossNotice) const;

    engine::ClipField m_FinishAction;
    bool IsFinishPose = false;
};
