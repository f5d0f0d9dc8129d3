#pragma once

#include "stage/ai/AIAction.h"

/// Plays a clip, or the extra state, once after every cool-down.
class AIActionMotion : public AIAction {
public:
    void Bind(engine::Fields& fields) override;
    void Init(CharaCore& chara) override;
    bool Action(GameMaster& gm, const CharaList& friends, const CharaList& enemies, float deltaTime) override;

private:
    bool IsPlayNow = false;
    engine::ClipField m_Clip;
};
