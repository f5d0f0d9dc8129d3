#pragma once

#include "app/SingletonBase.h"
#include "data/TalentInfo.h"
#include "data/master/DBMCharacter.h"
#include "data/master/DBMMaterial.h"
#include "data/master/DBMSkill.h"
#include "data/player/DBTCharacter.h"
#include "data/player/DBTCharacterStorage.h"
#include "data/player/DBTParty.h"
#include "rules/player/CharaStatus.h"
#include "rules/player/CharaStorageInfo.h"
#include "rules/player/PartyInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

/// The player's guards: the roster, the four parties and the storage. From `Startup` on, the statuses are the working
/// copies of the character rows. Gold is the caller's to charge. Operations throw, before changing anything, for a
/// guard or a master that does not exist.
class CharacterModel : public SingletonBase<CharacterModel> {
public:
    static constexpr int RetireBaseGold = 500;

    /// Loads the roster and the parties; later calls do nothing. Rows without their masters stay unloaded.
    CharacterModel& Startup();

    std::optional<DBMCharacter> GetMasterCharacter(int characterId) const;
    std::optional<DBMSkill> GetMasterSkill(int skillId) const;
    int GetMaxLevel() const;
    /// The gold that lifts a guard from `lv` by one level, or from `nowLv` by several.
    int GetNextCost(int lv) const;
    int GetLevelUpCost(int nowLv, int upLevels) const;

    // Roster

    /// Null for a guard that is not loaded.
    CharaStatusPtr GetCharaStatus(int64_t cuid) const;
    /// By master, the rarest first.
    CharaStatusList GetCharaStatuses() const;
    /// Everyone, ordered so that guards who can merge stand together.
    CharaStatusList GetMergeableCharaStatuses() const;
    /// Whether any two neighbours in that order can merge.
    bool IsMergeable() const { return IsMergeable(GetMergeableCharaStatuses()); }
    bool IsMergeable(const CharaStatusList& sorted) const;
    int CountCharacters() const { return static_cast<int>(m_Characters.size()); }
    int CountMaxCharacter() const;
    int CountAvailableSpace() const { return CountMaxCharacter() - CountCharacters(); }
    bool IsValidJoin(int count) const { return CountAvailableSpace() >= count; }

    /// Rolls the skill and one talent for each rank of rarity. The roster's limit is the caller's to test.
    CharaStatusPtr JoinCharacter(int characterId, int rarity);
    /// False when it would pass the guard's maximum level.
    bool Enhance(int64_t cuid, int lvCount);
    /// The main guard rises a rank and learns one of the sub's talents; the sub leaves. True when the current party
    /// held either of them.
    bool Merge(int64_t mainCUId, int64_t subCUId);
    /// Dismisses a guard, whose equipment returns to the stock. True when the current party held the guard.
    bool Terminate(int64_t cuid);
    int GetRetireGold(int64_t cuid) const;
    /// Both give the material that was in the slot, or 0. Moving materials to and from the stock is the caller's work.
    int EquipMaterial(int64_t cuid, const std::optional<DBMMaterial>& mat, DBTCharacter::EquipSlot equipSlot);
    int UnequipMaterial(int64_t cuid, DBTCharacter::EquipSlot equipSlot);
    /// Writes a loaded guard's row to the table and the status.
    void UpsertCharacter(const DBTCharacter& character);
    /// Writes every status back to the table. It precedes every save.
    void UpsertCurrentCharacters();
    /// Rests everyone outside the current party.
    void CureLifeByTime(float deltaTime);

    /// Fills a status from a row. Without a skill, the status keeps its skill and gauge.
    void SetCharaStatusParams(CharaStatus& charaStatus, const DBTCharacter& t_character,
                              const std::optional<DBMSkill>& skill) const;
    std::vector<TalentInfo> GetTalents(const DBTCharacter& character) const;

    // Parties

    std::vector<PartyInfo> GetParties() const { return m_Parties; }
    std::optional<PartyInfo> GetParty(int partyNo) const;
    /// 0 until a party is applied.
    int CurrentPartyNo() const { return m_CurrentPartyNo; }
    std::optional<PartyInfo> GetCurrentParty() const { return GetParty(m_CurrentPartyNo); }
    /// None before `Startup`; throws for a number that names no party. The user record is the caller's to change.
    std::optional<PartyInfo> ApplyCurrentParty(int partyNo);
    /// False when the party is full or does not exist.
    bool SetPartyMember(int partyNo, int64_t characterUId);
    void UnsetPartyMember(int partyNo, int64_t characterUId);
    std::optional<DBTParty> GetPartyMember(int partyNo, int64_t characterUId) const;
    DBTParty GetPreparedPartyMember(int partyNo, int64_t characterUId) const;

    // Storage

    /// The rarest first.
    std::vector<CharaStorageInfo> GetStorageCharacters() const;
    void AddStorageCharacter(int characterId, int rarity);
    /// The roster's limit is the caller's to test.
    CharaStatusPtr TakeOutStorageCharacter(int characterId, int rarity);
    std::optional<DBTCharacterStorage> GetCharacterStorage(int characterId, int rarity) const;
    DBTCharacterStorage GetPreparedCharacterStorage(int characterId, int rarity) const;

private:
    CharaStatusPtr RequireStatus(int64_t cuid, const char* message = "character not found:") const;
    CharaStatusPtr AddStatus(const DBMCharacter& master, const DBTCharacter& row, const DBMSkill& skill);
    void Delete(const CharaStatusPtr& charaStatus);
    void LoadParties();
    void RefreshCurrentPartyMember();

    CharaStatusList m_Characters;
    /// Empty before `Startup`.
    std::vector<PartyInfo> m_Parties;
    int m_CurrentPartyNo = 0;
};
