/*
 * Moves the character away from an enemy within EscapeRange, then holds it idle. Action picks
 * targetEnemy on one call and hands later calls to Escape, which steps away until a limit is met
 * and then sets m_WaitIdleTime. Action counts that pause down before it starts the cool-down.
 */
#include "stage/ai/AIActionEscape.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(AIActionEscape);

void AIActionEscape::Bind(engine::Fields& fields) {
    AIAction::Bind(fields);
    BIND(m_IdleTime);
}

bool AIActionEscape::Action(GameMaster& gm, const CharaList& friends, const CharaList& enemies, float deltaTime) {
    if (enemies.empty() || IsCoolingDown())
        return false;

    // The cool-down starts only here, so m_IdleTime must be above zero. The pause does not run
    // down while there are no enemies.
    if (m_WaitIdleTime > 0) {
        m_WaitIdleTime = std::max(m_WaitIdleTime - deltaTime, 0.0f);
        if (m_WaitIdleTime > 0)
            return true;
        StartCoolDown();
        return false;
    }

    if (Contains(enemies, targetEnemy)) {
        Escape(gm, friends.size() > 1, deltaTime);
        return true;
    }

    targetEnemy = GetNearChara(enemies, EscapeRange);
    if (!targetEnemy)
        return false;
    // Only a new target clears the distance; the time is also cleared at each pause.
    distEscapeMove = 0;
    m_MoveTime = 0;
    return true;
}

void AIActionEscape::Escape(const GameMaster& gm, bool hasCompany, float deltaTime) {
    CharaCore& self = character();
    const engine::Vec3 away = self.positionXY() - targetEnemy->positionXY();
    // At 0.5 units per second the time limit ends the run after about 1 unit.
    const bool canRun = distEscapeMove < EscapeDistLimit && m_MoveTime < MoveLimitTime;
    if (!hasCompany || !canRun || glm::length(away) >= EscapeRange) {
        charaAnim().ToIdle();
        m_WaitIdleTime = m_IdleTime;
        m_MoveTime = 0;
        return;
    }

    const engine::Vec3 step = engine::Normalized(away) * self.DistancePerSecond() * deltaTime;
    distEscapeMove += glm::length(step);
    m_MoveTime += deltaTime;
    self.Move(gm, step, false);
    if (away.x > 0)
        charaAnim().ToWalk();
    else
        charaAnim().ToBackWalk();
}
