/*
 * Turns what happens to characters in the fight into effects, sounds and callbacks for the scene.
 * The handlers are attached when the leader, guards and enemies are set up, and the characters
 * then call them on a hit, a change of life or death. A death first takes the character out of the
 * shared lists, then shows and reports it, and destroys the object last, because the reports still
 * read from it. Effects are left out without a play stage, but the callbacks are raised all the
 * same.
 */
#include "app/SoundPlayer.h"
#include "rules/player/CharaStatus.h"
#include "stage/chara/CharaHealth.h"
#include "stage/chara/EnemyAction.h"
#include "stage/chara/GuardAction.h"
#include "stage/chara/PlayerAction.h"
#include "stage/driver/GameMaster.h"
#include "stage/scenery/PlayEffector.h"

namespace {

constexpr float DangerLife = 0.3f;
constexpr int StampedeCoinDivisor = 10;
constexpr int TowerCoinLevelDivisor = 10;

} // namespace

void GameMaster::OnHitDamage(CharaCore& chara, engine::Vec3 posHit, int damage, DamageState state,
                             bool isFirstHit) const {
    // Damage to the player side is passed as a negative number: a hit of 12 shows as -12 on a
    // guard and as 12 on an enemy.
    if (PlayEffector* effector = Effector())
        effector->ShowDamage(posHit, chara.IsPlayerSide() ? -damage : damage, state);
    if (const auto* enemy = dynamic_cast<EnemyAction*>(&chara))
        onHitEnemy(enemy->EnemyId(), posHit, isFirstHit);
    if (chara.IsLeader())
        onChangePlayerLife(*m_Player->playerStatus());
}

void GameMaster::OnChangeLife(CharaCore& chara, int value) const {
    if (chara.IsLeader()) {
        onChangePlayerLife(*m_Player->playerStatus());
    } else {
        onChangeCharaLife();
        // Checked on each change, so a cure also lifts the mark: a normalized life of 0.29 sets it
        // and 0.5 clears it.
        if (chara.charaHealth()->NormalizedLife() < DangerLife)
            chara.SetDangerLife();
        else
            chara.UnsetDangerLife();
    }
    if (PlayEffector* effector = Effector(); effector && value > 0)
        effector->ShowCure(chara.positionXY(), value);
}

void GameMaster::OnDyingPlayer() const {
    // The party may have won while the leader was falling, and a run has only one outcome.
    if (!m_IsFinished)
        onDyingPlayer();
}

void GameMaster::OnDyingGuard(CharaCore& chara) {
    auto* guard = dynamic_cast<GuardAction*>(&chara);
    if (!guard)
        return;

    const auto& status = guard->charaStatus();
    status->ResetSkill();
    // A member found among those walking off has already left the party, so it is only destroyed.
    // One still in the party moves to the waiting list, whose shared pointer keeps the status
    // after the character is gone and lets FullCureGuards bring the member back.
    if (std::erase(m_PartyLeaves, &chara) == 0) {
        std::erase(m_PlayerSides, &chara);
        m_Guards.erase(status->CharacterUId());
        status->ChangeState(DBTCharacter::LifeState::CureAwait);
        status->onCureLifeByTime = nullptr;
        m_GuardAwaits.push_back(status);
    }
    if (PlayEffector* effector = Effector())
        effector->ShowCharaDying(guard->positionXY());
    guard->GetObject().Destroy();
}

void GameMaster::OnDyingEnemy(CharaCore& chara) {
    const auto* enemy = dynamic_cast<EnemyAction*>(&chara);
    if (!enemy)
        return;

    std::erase(m_Enemies, &chara);
    if (PlayEffector* effector = Effector(); effector && !enemy->IsExcludeBattle()) {
        if (enemy->IsBoss() || enemy->IsGate()) {
            effector->ShowBossDying(enemy->positionHit());
            AppRes::Play(AppRes::Sound::Boss);
        } else {
            effector->ShowCharaDying(enemy->positionHit());
        }
    }
    // Raised also for enemies excluded from battle, which only go without the dying effect and
    // sound.
    onKillEnemy(enemy->EnemyId(), enemy->positionXY(), enemy->IsSpawnByStanpede());
    onGetCoin(CoinsOf(*enemy), enemy->positionXY());
    enemy->GetObject().Destroy();
}

int GameMaster::CoinsOf(const EnemyAction& enemy) const {
    // A stampede enemy drops a tenth, rounded down but at least one coin: 57 gives 5, and 7 gives
    // 1.
    if (enemy.IsSpawnByStanpede())
        return std::max(enemy.DropCoin() / StampedeCoinDivisor, 1);
    // In the tower the coins are worked out from a tenth of the level, at least 1: level 35 counts
    // as 3, and level 9 as 1.
    if (m_IsExploreInTower)
        return enemy.CalcDropCoin(std::max(enemy.EnemyLv() / TowerCoinLevelDivisor, 1));
    return enemy.DropCoin();
}

void GameMaster::OnDyingStanpedeEnemy(CharaCore& chara) {
    // Each kill of a released enemy takes 1 life from the living stampede gate, before the enemy's
    // own death is handled.
    if (EnemyAction* boss = LivingBoss(); boss && boss->IsStampedeGate())
        boss->HitDirectDamage(1);
    OnDyingEnemy(chara);
}
