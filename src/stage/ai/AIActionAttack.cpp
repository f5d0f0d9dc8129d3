/*
 * Runs the attack cycle: wait out the cool-down, pick a target, pursue it, then hand over to
 * OnAttack. A subclass starts its motion through PlayAttack, whose flag holds the character until
 * the motion completes and the cool-down begins.
 */
#include "stage/ai/AIActionAttack.h"

#include "engine/scene/Fields.h"
#include "stage/driver/GameMaster.h"

using engine::Vec3;

void AIActionAttack::Bind(engine::Fields& fields) {
    AIAction::Bind(fields);
    BIND(m_IsNeedEnemy, m_Clip);
}

void AIActionAttack::Init(CharaCore& chara) {
    AIAction::Init(chara);
    // The character's own cool time replaces the one bound from the fields.
    SetCoolTime(chara.ActionCoolTime());
}

bool AIActionAttack::Action(GameMaster& gm, const CharaList&, const CharaList& enemies, float deltaTime) {
    if (m_IsAttackNow)
        return true;
    if (IsCoolingDown())
        return false;
    if (!m_IsNeedEnemy) {
        targetEnemy = nullptr;
        return OnAttack(gm, character().Forward());
    }
    if (enemies.empty())
        return false;

    // After more than a second of pursuit this test fails, and the search below picks the nearest
    // enemy afresh and restarts the clock.
    if (targetEnemy && IsValidTargetTime()) {
        m_NowTargetTime += deltaTime;
        return Contains(enemies, targetEnemy) ? Pursue(gm, deltaTime) : GiveUp();
    }
    targetEnemy = GetNearCharaInRange(enemies, character().SearchRange());
    m_NowTargetTime = 0;
    return targetEnemy;
}

bool AIActionAttack::Pursue(GameMaster& gm, float deltaTime) {
    CharaCore& self = character();
    Vec3 way = targetEnemy->positionHit() - self.positionXY();
    const float distance = glm::length(way);
    const bool isInRange = distance <= self.AttackRange();
    const bool isLinedUp = !self.IsCloseCombatRange() || std::abs(way.y) <= self.AirAttackRange();

    if (isInRange && isLinedUp) {
        // With a range of 4, a target at 2 or nearer is too close. A character that cannot move
        // attacks anyway.
        const bool isTooClose = self.DistancePerSecond() > 0 && distance <= self.AttackRange() * 0.5f;
        if (!isTooClose) {
            self.FlipForward(way.x >= 0, true);
            return OnAttack(gm, way);
        }
        // Backs away, mostly sideways: a way of (1, 0.5) becomes (-2, -0.5). Walk normalizes it,
        // so doubling bends the heading without adding speed.
        way = -Vec3(2 * way.x, way.y, way.z);
    } else if (self.AttackRange() < targetEnemy->FryHeight()) {
        self.FlipForward(way.x >= 0, false);
        return GiveUp();
    } else if (isInRange) {
        // Near enough but not level: doubling y steepens the approach, so (1, 1) becomes (1, 2).
        way.y *= 2;
    }

    if (self.IsPlayerSide() && gm.IsBossNotice()) {
        StartCoolDown();
        return false;
    }
    Walk(gm, way, self.DistancePerSecond() * deltaTime);
    return true;
}

bool AIActionAttack::GiveUp() {
    targetEnemy = nullptr;
    Rest();
    return false;
}

bool AIActionAttack::OnAttack(GameMaster&, Vec3) {
    return targetEnemy;
}

void AIActionAttack::PlayAttack(const engine::AnimationClip* clip, engine::Callback<> onEnd) {
    m_IsAttackNow = true;
    const auto finish = [this, onEnd] {
        Rest();
        m_IsAttackNow = false;
        onEnd();
    };
    PlayMotion(clip, CharaAnimation::TriggerAttack, {this, finish});
}
