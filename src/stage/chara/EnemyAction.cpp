/*
 * Turns an enemy record into stats and life, and takes hits in two ways. An attacker's hit goes
 * through the rolls and brings sound, blink and perhaps knock-back; skill and direct damage skip
 * evasion and those reactions, but still go through `TakeHit`.
 */
#include "stage/chara/EnemyAction.h"

#include "app/SoundPlayer.h"
#include "engine/scene/Fields.h"
#include "stage/chara/CharaHealth.h"
#include "stage/chara/HitAttacker.h"

REGISTER_COMPONENT(EnemyAction);

void EnemyAction::Bind(engine::Fields& fields) {
    CharaCore::Bind(fields);
    BIND(m_IsStampedeGate);
}

void EnemyAction::SetEnemy(const DBMEnemy& enemy, int lv, engine::Vec3 pos) {
    GetObject().SetPosition(pos);
    m_Level = lv;
    m_DBMEnemy = enemy;
    // The base getters read these, so the level counts only at this call.
    m_Stats.attack = enemy.GetAttack(lv);
    m_Stats.defense = enemy.GetDefense(lv);
    m_Stats.agility = enemy.GetAgility(lv);
    m_Stats.move = static_cast<float>(enemy.GetMove(lv));
    // An enemy without life could never die, and its stage never end.
    const int life = std::max(enemy.GetLife(lv), 1);
    charaHealth()->SetLife(life, life);
}

void EnemyAction::OnHitDamage(HitAttacker& hitAttack, engine::Vec3 posHit, DamageState state) {
    // Runs only if life was taken, so a miss or an ignored hit gives the attacker no `HitAction`.
    TakeHit(RollHit(hitAttack, posHit, state), [&](int dealt) {
        AppRes::Play(AppRes::Sound::Hit);
        hitAttack.HitAction(dealt, *this);
        BlinkEnemyHit();
        if (UseKnockBack())
            KnockBack(hitAttack.GetObject().Position());
    });
}

void EnemyAction::HitSkillDamage(int attackPow) {
    HitDirectDamage(CalcDamage(attackPow, DefenseVal(), false));
}

void EnemyAction::HitDirectDamage(int damage) {
    // There is no point of impact, so the hit is reported at the feet.
    TakeHit({positionXY(), damage, DamageState::None});
}
