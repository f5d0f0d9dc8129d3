/*
 * Chooses the one AI action that drives the character each frame. `InitAI` sorts the deck by
 * priority. `DoAIAction` then lets a running action go on until it declines, and only after that
 * tries a reserved skill or the normal actions. A skill or leave request takes effect at the next
 * such call.
 */
#include "stage/ai/AIActionBasic.h"
#include "stage/chara/CharaCore.h"

void CharaCore::InitAI() {
    m_LastAIAction = m_DoneSkillAction = m_DoneBasicAction = nullptr;
    if (!m_AIDeck)
        return;

    m_AIActions = m_AIDeck->GetAllInChildren<AIAction>();
    // Highest first; equal priorities keep their order in the deck.
    std::ranges::stable_sort(m_AIActions, std::greater(), &AIAction::PriorityOrder);
    for (AIAction* action : m_AIActions) {
        action->Init(*this);
        if (action->IsSkillAction())
            m_SkillAction = action;
        else if (action->actionType() == AIAction::ActionType::Basic)
            m_BasicAction = action;
    }
}

void CharaCore::DoAIAction(GameMaster& gm, const CharaList& friends, const CharaList& enemies, float deltaTime) {
    if (!IsAlive())
        return;
    // Cooldowns run on through a knock-back, although no action does.
    for (AIAction* action : m_AIActions)
        action->CoolDown(deltaTime);
    if (IsKnockBackNow())
        return;

    const auto holds = [&](AIAction* action) { return action && action->Action(gm, friends, enemies, deltaTime); };
    // A leave outranks a skill, and a skill a normal action. One that declines is forgotten, and
    // the next is tried in the same frame.
    for (AIAction** running : {&m_DoneBasicAction, &m_DoneSkillAction, &m_LastAIAction}) {
        if (holds(*running))
            return;
        *running = nullptr;
    }

    if (std::exchange(m_IsSkillActionReserve, false)) {
        if (holds(m_SkillAction))
            m_DoneSkillAction = m_SkillAction;
        // Returns even if the skill declined, so normal actions wait for the next frame.
        return;
    }
    for (AIAction* action : m_AIActions) {
        if (action->IsNormalAction() && holds(action)) {
            m_LastAIAction = action;
            return;
        }
    }
}

void CharaCore::DoAISkillAction() {
    if (m_SkillAction)
        m_IsSkillActionReserve = true;
}

void CharaCore::DoAILeaveAction(GameMaster& gm, engine::Vec3 posLeave, engine::Callback<CharaCore&> onComplete) {
    if (auto* basic = dynamic_cast<IAIActionBasic*>(m_BasicAction))
        basic->SetLeaveAction(gm, posLeave, std::move(onComplete));
    m_DoneBasicAction = m_BasicAction;
}
