/*
 * Keeps the party on the stage in step with the list of statuses it is given. A member is in one
 * of three places: on the player side with an entry in the uid map, among those walking off, or,
 * as a status without a character, waiting for a cure. SetCharacters sorts members into these,
 * SendOff and AddGuard move them out and in, and FullCureGuards empties the waiting list. The
 * leader is hooked up once and stays first on the player side.
 */
#include "engine/scene/Scenes.h"
#include "rules/player/CharaStatus.h"
#include "stage/chara/CharaAnimation.h"
#include "stage/chara/CharaHealth.h"
#include "stage/chara/GuardAction.h"
#include "stage/chara/PlayerAction.h"
#include "stage/driver/GameMaster.h"
#include "stage/scenery/PlayEffector.h"

using engine::Vec3;

namespace {

constexpr Vec3 GuardSpawnOffset{-GameMaster::GuardSpawnDist, 0, 0};

bool IsFitToFight(const CharaStatus& status) {
    return status.LifeNow() > 0 && status.IsActiveState();
}

} // namespace

void GameMaster::SetCharacters(std::shared_ptr<PlayerStatus> playerStatus, const StatusList& guards) {
    // The old list is set aside because the new one is built while the old is walked. It starts
    // with the leader, who has to come first.
    const CharaList before = std::exchange(m_PlayerSides, {m_Player});
    m_Guards.clear();
    m_GuardAwaits.clear();
    // Only the first call gives the leader a status and callbacks; later calls leave both as they
    // are.
    if (!m_Player->playerStatus())
        HookLeader(std::move(playerStatus));
    m_Player->charaAnim()->SetIsRight(true);

    for (CharaCore* chara : before) {
        auto* member = dynamic_cast<GuardAction*>(chara);
        if (!member)
            continue;
        const auto& status = member->charaStatus();
        // Compares the shared pointers, not the uids. A member whose uid comes with a new status
        // object is sent off, and a fresh character is placed for it below.
        if (std::ranges::count(guards, status) > 0 && IsFitToFight(*status)) {
            m_PlayerSides.emplace_back(member);
            m_Guards[status->CharacterUId()] = member;
        } else {
            SendOff(*member);
        }
    }

    for (const auto& status : guards) {
        if (!IsFitToFight(*status))
            m_GuardAwaits.push_back(status);
        else if (!m_Guards.contains(status->CharacterUId()))
            AddGuard(status);
    }
}

void GameMaster::HookLeader(std::shared_ptr<PlayerStatus> playerStatus) {
    m_Player->SetCharaStatus(std::move(playerStatus));
    m_Player->onChangeLife = {this, &GameMaster::OnChangeLife};
    m_Player->onHitDamage = {this, &GameMaster::OnHitDamage};
    m_Player->onDying = {this, &GameMaster::OnDyingPlayer};
    if (PlayEffector* effector = Effector())
        m_Player->onShotMiss = {effector, [effector](Vec3 pos) { effector->ShowDamage(pos, 0, DamageState::Miss); }};
}

void GameMaster::SendOff(CharaCore& member) {
    m_PartyLeaves.emplace_back(&member);
    const auto remove = [this](CharaCore& gone) {
        // A member killed on its way out has already been taken off this list and destroyed by
        // OnDyingGuard, so it must not be destroyed again here.
        if (std::erase(m_PartyLeaves, &gone) > 0)
            gone.GetObject().Destroy();
    };
    // The goal is fixed when the member sets off: with the leader at x = 10 it walks to 6.5, even
    // if the leader moves on.
    member.DoAILeaveAction(*this, m_Player->positionXY() + GuardSpawnOffset, {this, remove});
}

GuardAction* GameMaster::LoadGuardPrefab(const std::string& assetName) const {
    const engine::Object* prefab = engine::templates::Find(std::string(GuardPrefabPath) + assetName);
    const GuardAction* guard = prefab ? prefab->Get<GuardAction>() : nullptr;
    // The clone goes under the leader's parent, so the local position that AddGuard takes from the
    // leader means the same place for both.
    return guard ? &engine::Clone(*guard, m_Player->GetObject().Parent()) : nullptr;
}

void GameMaster::AddGuard(const std::shared_ptr<CharaStatus>& status) {
    GuardAction* guard = LoadGuardPrefab(status->mCharacter().asset_name);
    if (!guard)
        return;

    guard->onChangeLife = {this, &GameMaster::OnChangeLife};
    guard->onHitDamage = {this, &GameMaster::OnHitDamage};
    guard->onDying = {this, &GameMaster::OnDyingGuard};
    if (PlayEffector* effector = Effector())
        guard->onShowSkillRange = {effector, &PlayEffector::ShowRange};
    guard->SetCharaStatus(status);
    if (CharaHealth* health = guard->charaHealth().Get(); health && m_IsPlayerSideSpared)
        health->Spare();
    status->onDoneSkill = {this, &GameMaster::OnDoneGuardSkill};

    guard->GetObject().SetLocalScale(Vec3(1));
    guard->GetObject().SetLocalPosition(m_Player->GetObject().LocalPosition() + GuardSpawnOffset);
    m_Guards[status->CharacterUId()] = guard;
    m_PlayerSides.emplace_back(guard);
}

void GameMaster::OnDoneGuardSkill(int64_t cuid) const {
    // Looked up by uid because the member may have died or left since its skill was started; then
    // nothing happens.
    if (const auto found = m_Guards.find(cuid); found != m_Guards.end())
        found->second->DoAISkillAction();
}

void GameMaster::FullCureGuards() {
    for (CharaCore* chara : m_PlayerSides) {
        if (auto* guard = dynamic_cast<GuardAction*>(chara))
            guard->SkillCure(100);
    }
    // Kept apart from the loop above, since AddGuard appends to the player side and would upset a
    // walk over it. Each status is taken off the list before its member is placed, the last to
    // fall first.
    while (!m_GuardAwaits.empty()) {
        const auto status = std::move(m_GuardAwaits.back());
        m_GuardAwaits.pop_back();
        status->FullCureLife();
        AddGuard(status);
    }
}

void GameMaster::SparePlayerSide() {
    // The flag covers members placed later through AddGuard, the loop those already here.
    m_IsPlayerSideSpared = true;
    for (CharaCore* chara : m_PlayerSides) {
        if (CharaHealth* health = chara ? chara->charaHealth().Get() : nullptr)
            health->Spare();
    }
}

void GameMaster::ReviveLife() {
    CharaHealth* health = m_Player->charaHealth();
    // The leader's life is filled by the callback handed to the recovery animation, while the
    // guards are cured right away.
    m_Player->charaAnim()->ToRecover({health, [health] { health->ReviveLife(health->LifeMax(), NoDamageTime); }});
    FullCureGuards();
}
