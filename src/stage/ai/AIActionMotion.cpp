/*
 * Plays one motion whenever the cool-down allows, and returns true until it finishes.
 */
#include "stage/ai/AIActionMotion.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(AIActionMotion);

void AIActionMotion::Bind(engine::Fields& fields) {
    AIAction::Bind(fields);
    BIND(m_Clip);
}

void AIActionMotion::Init(CharaCore& chara) {
    AIAction::Init(chara);
    SetCoolTime(chara.ActionCoolTime());
}

bool AIActionMotion::Action(GameMaster&, const CharaList&, const CharaList&, float) {
    if (IsPlayNow)
        return true;
    if (IsCoolingDown())
        return false;

    // Set before PlayMotion, so that a finish that came at once would not be overwritten and leave
    // the action busy for good.
    IsPlayNow = true;
    const auto finish = [this] {
        Rest();
        IsPlayNow = false;
    };
    PlayMotion(m_Clip, CharaAnimation::TriggerExtra, {this, finish});
    return true;
}
