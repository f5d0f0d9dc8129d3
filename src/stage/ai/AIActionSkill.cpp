/*
 * Carries out a skill from the first delay to the end of its motion. Action sets IsPlayNow and
 * schedules ActionSkill, which applies a buff or cure at once or starts a routine that may walk
 * closer before attacking. The attack picks its targets once and passes them to OnAttack, whose
 * strikes run later through StartCombo. PlaySkillClip ends the action by clearing IsPlayNow; until
 * then Action returns true and starts nothing new.
 */
#include "stage/ai/AIActionSkill.h"

#include "app/MathUtil.h"
#include "app/SoundPlayer.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "rules/player/CharaStatus.h"
#include "rules/player/PlayerStatus.h"
#include "stage/chara/EnemyAction.h"
#include "stage/chara/GuardAction.h"
#include "stage/chara/PlayerAction.h"
#include "stage/driver/GameMaster.h"

using engine::Vec2;
using engine::Vec3;
using SkillType = DBMSkill::SkillType;
using TargetType = DBMSkill::TargetType;

namespace {

constexpr float StartDelay = 0.1f;
// Seconds an approach may last before the attack goes ahead from wherever the character stands.
constexpr float ApproachTimeLimit = 1.0f;

// Returns handles, not plain pointers, because the strikes land later and an enemy may be gone by
// then.
std::vector<engine::Handle<EnemyAction>> EnemiesInOval(const CharaList& enemies, Vec3 center, Vec2 oval) {
    std::vector<engine::Handle<EnemyAction>> inside;
    for (CharaCore* chara : enemies) {
        auto* enemy = dynamic_cast<EnemyAction*>(chara);
        if (enemy && MathUtil::IsInsideOval(oval, enemy->positionXY() - center))
            inside.emplace_back(enemy);
    }
    return inside;
}

void AddBuff(CharaStatus& status, const DBMSkill& skill) {
    switch (skill.buffType()) {
    case DBMSkill::BuffType::Attack: status.AddAttackBuff(skill.effect_rate, skill.time); break;
    case DBMSkill::BuffType::Evation: status.AddEvationBuff(skill.effect_rate, skill.time); break;
    case DBMSkill::BuffType::Defence: status.AddDefenseBuff(skill.effect_rate, skill.time); break;
    case DBMSkill::BuffType::Agility: status.AddAgilityBuff(skill.effect_rate, skill.time); break;
    case DBMSkill::BuffType::Critical: status.AddCriticalBuff(skill.effect_rate, skill.time); break;
    case DBMSkill::BuffType::Cure: status.AddCureBuff(skill.effect_rate, skill.time); break;
    // A Drop buff does not come this way: ActionSkillBuff gives it to the player's status instead.
    default: break;
    }
}

} // namespace

REGISTER_COMPONENT(AIActionSkill);

void AIActionSkill::Bind(engine::Fields& fields) {
    AIAction::Bind(fields);
    BIND(m_RangeOffsetX, m_Clip, m_AttackDelayTime);
    BIND_OPTIONAL(m_Effect);
}

void AIActionSkill::OnFirstActive() {
    if (m_Effect) {
        m_Effect->Stop();
        // Keeps the effect hidden until PlaySkillEffect turns it on.
        m_Effect->GetObject().SetActive(false);
    }
}

void AIActionSkill::Init(CharaCore& chara) {
    AIAction::Init(chara);
    SetCoolTime(chara.ActionCoolTime());
}

GuardAction& AIActionSkill::Guard() const {
    // The cast is unchecked, so call this only on paths where Skill() has found a real skill, as
    // ActionSkill's cases do.
    return static_cast<GuardAction&>(character());
}

DBMSkill AIActionSkill::Skill() const {
    const auto* guard = dynamic_cast<GuardAction*>(&character());
    // Any other character, or a guard without a status, gets a default record, which ActionSkill
    // ends at once.
    return guard && guard->charaStatus() ? guard->charaStatus()->Skill() : DBMSkill();
}

bool AIActionSkill::Action(GameMaster& gm, const CharaList&, const CharaList&, float) {
    if (IsPlayNow)
        return true;
    if (IsCoolingDown())
        return false;

    IsPlayNow = true;
    charaAnim().ToIdle();
    // The callback holds gm by plain reference, so the delay is bound to it.
    engine::tween::Delay(this, StartDelay, [this, &gm] { ActionSkill(gm); }).BindTo(&gm);
    return true;
}

void AIActionSkill::ActionSkill(GameMaster& gm) {
    switch (Skill().skillType()) {
    case SkillType::Buff:
        ActionSkillBuff(gm);
        PlaySkillClip();
        break;
    case SkillType::Cure:
        ActionSkillCure(gm);
        PlaySkillClip();
        break;
    case SkillType::Attack:
        m_Approach.Stop();
        m_Approach = StartRoutine(AttackRoutine(&gm));
        break;
    // No motion plays here, so its finish callback cannot clear IsPlayNow and it must be done by
    // hand.
    default: StartCoolDown(); IsPlayNow = false;
    }
}

engine::Routine AIActionSkill::AttackRoutine(engine::Handle<GameMaster> gm) {
    co_await WaitForSkillAttackable(gm);
    co_await engine::NextFrame();
    ActionSkillAttack(*gm);
    PlaySkillClip();
}

engine::Routine AIActionSkill::WaitForSkillAttackable(engine::Handle<GameMaster> gm) {
    CharaCore& self = character();
    const auto targetType = Skill().targetType();
    const bool needsReach = targetType == TargetType::One || targetType == TargetType::Range;
    // Only a close-combat character whose skill aims at one enemy or an area, with nobody in reach
    // yet, needs to walk.
    if (!self.IsCloseCombatRange() || !needsReach || GetNearCharaInRange(gm->Enemies(), self.AttackRange()))
        co_return;

    // Looks twice as far as the attack reaches: with a range of 1.5, enemies up to 3 away are
    // worth approaching.
    const engine::Handle<CharaCore> target = GetNearCharaInRange(gm->Enemies(), self.AttackRange() * 2);
    // The handle is tested again on every pass, since the enemy may vanish while the routine waits
    // for the next frame.
    for (float budget = ApproachTimeLimit; target && budget > 0;) {
        budget -= engine::DeltaTime();
        const Vec3 way = target->positionHit() - self.positionXY();
        if (glm::length(way) <= self.AttackRange())
            break;
        Walk(*gm, way, self.DistancePerSecond() * engine::DeltaTime());
        co_await engine::NextFrame();
    }
    charaAnim().ToIdle();
}

void AIActionSkill::ActionSkillAttack(const GameMaster& gm) {
    GuardAction& guard = Guard();
    const DBMSkill skill = Skill();
    CharaCore* nearest = GetNearChara(gm.Enemies(), guard.AttackRange());
    // The approach ends when an enemy's body is in reach, and its feet may then still be just too far.
    if (!nearest)
        nearest = GetNearCharaInRange(gm.Enemies(), guard.AttackRange());

    Targets targets;
    switch (skill.targetType()) {
    case TargetType::All:
        // Centred on the player, not on the caster, with half-axes of 2.5 by 1.25.
        targets = EnemiesInOval(gm.Enemies(), gm.player().positionXY(), SkillRangeOval * AllRangeScale);
        PlaySkillEffect(guard.positionXY());
        break;
    case TargetType::Range: {
        // With no enemy near, the area falls on the caster itself. A target_range of 3 gives
        // half-axes of 1.5 by 0.25.
        const Vec3 center = nearest ? nearest->positionXY() : guard.positionXY();
        const auto range = static_cast<float>(skill.target_range);
        targets = EnemiesInOval(gm.Enemies(), center, GetSkillRangeOval(range));
        guard.ShowSkillAttackRange(center, range);
        PlaySkillEffect(center);
        break;
    }
    case TargetType::One:
        if (auto* enemy = dynamic_cast<EnemyAction*>(nearest)) {
            targets.emplace_back(enemy);
            FacingForTarget(enemy);
        }
        PlaySkillEffect(guard.positionXY());
        break;
    default: break;
    }
    // The list may be empty; the combo still runs, but strikes nobody.
    OnAttack(guard, skill, std::move(targets));
}

void AIActionSkill::OnAttack(GuardAction&, const DBMSkill& skill, Targets targets) {
    StartCombo(skill, TimeAttackComboInterval, [targets = std::move(targets)](int attack) {
        bool hasHit = false;
        for (EnemyAction* target : targets) {
            if (!target)
                continue;
            target->HitSkillDamage(attack);
            target->BlinkEnemyHit();
            hasHit = true;
        }
        // One sound per strike, however many enemies it hits.
        if (hasHit)
            AppRes::Play(AppRes::Sound::Hit);
    });
}

void AIActionSkill::StartCombo(const DBMSkill& skill, float interval, std::function<void(int)> strike) {
    engine::tween::Delay(this, m_AttackDelayTime, [this, skill, interval, strike = std::move(strike)] {
        // Read after the delay, so a change of attack value in the meantime counts, and then fixed
        // for all hits. An attack of 45 at a rate of 150 gives 67, the fraction being dropped.
        const int attack = character().AttackVal() * skill.effect_rate / 100;
        engine::tween::Sequence(this)
            .AppendCallback([strike, attack] { strike(attack); })
            .AppendInterval(interval)
            .SetLoops(std::max(1, skill.hit_count));
    });
}

std::vector<GuardAction*> AIActionSkill::FindSupported(const CharaList& friends) const {
    GuardAction& self = Guard();
    const DBMSkill skill = Skill();
    const auto targetType = skill.targetType();
    // For a cure or buff, One means the caster, so the friends list is not consulted.
    if (targetType == TargetType::One)
        return {&self};

    const Vec2 oval = GetSkillRangeOval(static_cast<float>(skill.target_range));
    std::vector<GuardAction*> supported;
    for (CharaCore* chara : friends) {
        auto* member = dynamic_cast<GuardAction*>(chara);
        if (!member)
            continue;
        const bool isInOval = MathUtil::IsInsideOval(oval, member->positionXY() - self.positionXY());
        // An unlisted target type matches neither test and supports nobody.
        if (targetType == TargetType::All || (targetType == TargetType::Range && isInOval))
            supported.push_back(member);
    }
    return supported;
}

void AIActionSkill::ActionSkillCure(const GameMaster& gm) {
    GuardAction& guard = Guard();
    const DBMSkill skill = Skill();
    PlaySkillEffect(guard.positionXY());
    if (skill.targetType() == TargetType::Range)
        guard.ShowSkillCureRange(guard.positionXY(), static_cast<float>(skill.target_range));
    for (GuardAction* member : FindSupported(gm.PlayerSides()))
        member->SkillCure(skill.effect_rate);
}

void AIActionSkill::ActionSkillBuff(const GameMaster& gm) {
    GuardAction& guard = Guard();
    const DBMSkill skill = Skill();
    PlaySkillEffect(guard.positionXY());
    if (skill.targetType() == TargetType::Range)
        guard.ShowSkillBuffRange(guard.positionXY(), static_cast<float>(skill.target_range));

    // Handled apart from the member loop and returned early, so it is added once and not once per
    // member.
    if (skill.buffType() == DBMSkill::BuffType::Drop) {
        if (PlayerStatus* leader = gm.player().playerStatus())
            leader->AddDropBuff(skill.effect_rate, skill.time);
        return;
    }
    for (GuardAction* member : FindSupported(gm.PlayerSides())) {
        if (member->charaStatus())
            AddBuff(*member->charaStatus(), skill);
    }
}

void AIActionSkill::PlaySkillEffect(Vec2 position) const {
    if (!m_Effect)
        return;
    m_Effect->GetObject().SetPosition({position, 0});
    // OnFirstActive left the object inactive, so it is switched on before it plays.
    m_Effect->GetObject().SetActive(true);
    m_Effect->Play();
}

void AIActionSkill::PlaySkillClip() {
    // Runs at the end of the motion. It stops the effect but does not cancel strikes still due
    // from StartCombo.
    const auto finish = [this] {
        Rest();
        character().OnSkillMotionEnd();
        IsPlayNow = false;
        if (m_Effect)
            m_Effect->Stop();
    };
    PlayMotion(m_Clip, CharaAnimation::TriggerExtra, {this, finish});
}
