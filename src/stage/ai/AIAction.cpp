/*
 * Supplies the parts that the concrete actions share: cool-down bookkeeping, searches for the
 * nearest character, facing, walking and motions. Init has to run first, because the helpers reach
 * the character through the pointer it stores.
 */
#include "stage/ai/AIAction.h"

#include "engine/scene/Fields.h"

void AIAction::Bind(engine::Fields& fields) {
    BIND(m_ActionType, m_PriorityOrder, m_CoolTime);
}

void AIAction::Init(CharaCore& chara) {
    m_Chara = &chara;
}

void AIAction::CoolDown(float deltaTime) {
    // The upper bound matters when SetCoolTime shortens the time during a wait: with 5 seconds
    // left and a new cool time of 2, the wait drops to 2 at once.
    if (IsCoolingDown())
        m_WaitCoolTime = std::max(std::min(m_WaitCoolTime - deltaTime, m_CoolTime), 0.0f);
}

CharaCore* AIAction::GetNearChara(const CharaList& charas, float radius) const {
    const CharaCore& self = character();
    const engine::Vec3 origin = self.positionXY();
    return FindNearest(charas, radius, [&](const CharaCore& other) -> std::optional<float> {
        // An empty result takes a character out of the search; without it the character would find
        // itself at distance 0.
        if (&other == &self)
            return std::nullopt;
        return glm::distance(origin, other.positionXY());
    });
}

CharaCore* AIAction::GetNearCharaInRange(const CharaList& charas, float radius) const {
    const CharaCore& self = character();
    const engine::Vec3 origin = self.positionXY();
    return FindNearest(charas, radius, [&](const CharaCore& other) -> std::optional<float> {
        if (&other == &self || other.FryHeight() > self.AttackRange())
            return std::nullopt;
        return glm::distance(origin, other.positionHit());
    });
}

void AIAction::FacingForTarget(const CharaCore* target) const {
    if (target)
        charaAnim().SetIsRight(target->positionXY().x >= character().positionXY().x);
}

void AIAction::Rest() {
    StartCoolDown();
    charaAnim().ToIdle();
}

void AIAction::Walk(const GameMaster& gm, engine::Vec3 direction, float distance) const {
    // Only the heading of the direction counts, since it is normalized before being scaled.
    character().Move(gm, engine::Normalized(direction) * distance, true);
    charaAnim().ToWalk();
}

void AIAction::PlayMotion(const engine::AnimationClip* clip, engine::AnimatorId trigger,
                          engine::Callback<> onComplete) const {
    if (clip)
        charaAnim().ToClip(clip, std::move(onComplete));
    else
        charaAnim().ChangeState(trigger, std::move(onComplete));
}
