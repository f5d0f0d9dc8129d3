/*
 * Keeps the live roster and its table rows in step. Startup builds a status for each usable row,
 * and later operations change row and status together. An edit copies the row out of the status,
 * alters the copy and hands it to UpsertCharacter; where talents or equipment change,
 * SetCharaStatusParams then rebuilds the status. Starting from the status's row instead of the
 * table's matters, because life changed during play stands only there until
 * UpsertCurrentCharacters writes it back.
 */
#include "rules/player/CharacterModel.h"

#include "app/Saturate.h"
#include "app/XORandom.h"
#include "data/DBModel.h"
#include "data/master/DBMCharacterLv.h"
#include "data/master/DBMTalent.h"
#include "rules/Lookup.h"
#include "rules/player/MaterialModel.h"
#include "rules/player/UserModel.h"
#include "rules/progress/QuestModel.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

namespace {

using EquipSlot = DBTCharacter::EquipSlot;

constexpr int RetireRefundPercent = 25;
/// One slot for each rank of rarity.
constexpr std::array TalentSlots = {&DBTCharacter::talent1_id, &DBTCharacter::talent2_id, &DBTCharacter::talent3_id,
                                    &DBTCharacter::talent4_id, &DBTCharacter::talent5_id};

DBTCharacterCache& Rows() {
    return DBModel::Instance().dbTCharacterCache();
}

// Keeps the rank within 1 to 5, so that rank minus one is a valid index into TalentSlots.
int ClampRarity(int rarity) {
    return std::clamp(rarity, 1, static_cast<int>(TalentSlots.size()));
}

// The list must not be empty, which the callers check first. The size is passed as the upper
// bound, so this relies on RandRange excluding it.
template <typename Item>
const Item& PickOne(const std::vector<Item>& items) {
    return items[XORandom::RandRange(0, static_cast<int>(items.size()))];
}

// A skill fixed by the master wins; otherwise one is drawn from the master's kind. Either way a
// missing skill throws, so the caller always gets a real one.
DBMSkill RollSkill(const DBMCharacter& master) {
    const DBMSkillCache& skills = DBModel::Instance().dbMSkillCache();
    if (master.skill_id > 0)
        return Require(skills.Find(master.skill_id), "dbm_skill not found - id:", master.skill_id);
    const auto pool = skills.FindByKind(static_cast<DBMSkill::SkillKind>(master.skill_kind));
    if (pool.empty()) {
        const std::string kind = master.skill_kind == 0 ? "None" : "Kind" + std::to_string(master.skill_kind);
        throw std::runtime_error("dbm_skill not found - kind:" + kind);
    }
    return PickOne(pool);
}

} // namespace

CharacterModel& CharacterModel::Startup() {
    // Loaded parties mark that startup is done. A repeated call must not rebuild the roster, since
    // others share its status pointers.
    if (!m_Parties.empty())
        return *this;
    m_Characters.clear();
    for (const DBTCharacter& row : Rows().Records()) {
        const auto master = GetMasterCharacter(row.character_id);
        const auto skill = GetMasterSkill(row.skill_id);
        // A row without a master or skill stays in the table but gets no status, so the roster
        // operations do not see it.
        if (master && skill)
            AddStatus(*master, row, *skill);
    }
    // Parties hold the same status pointers as the roster, so the roster has to be filled first.
    LoadParties();
    return *this;
}

std::optional<DBMCharacter> CharacterModel::GetMasterCharacter(int characterId) const {
    return DBModel::Instance().dbMCharacterCache().Find(characterId);
}

std::optional<DBMSkill> CharacterModel::GetMasterSkill(int skillId) const {
    return DBModel::Instance().dbMSkillCache().Find(skillId);
}

int CharacterModel::GetMaxLevel() const {
    // The row count stands for the highest level, which holds as long as the table has one row per
    // level.
    return std::min(DBModel::Instance().dbMCharacterLvCache().RecordCount(), DBMCharacter::MaxLevel);
}

int CharacterModel::GetNextCost(int lv) const {
    const auto row = DBModel::Instance().dbMCharacterLvCache().Find(lv);
    return row ? row->cost : 0;
}

int CharacterModel::GetLevelUpCost(int nowLv, int upLevels) const {
    int cost = 0;
    // Each row holds the price of leaving its level: going up 2 from level 3 adds the rows of 3
    // and 4. No row past the maximum level is read.
    for (int lv = nowLv; lv < SaturateAdd(nowLv, upLevels) && lv <= GetMaxLevel(); ++lv)
        cost = SaturateAdd(cost, GetNextCost(lv));
    return cost;
}

CharaStatusPtr CharacterModel::GetCharaStatus(int64_t cuid) const {
    const auto status = std::ranges::find(m_Characters, cuid, &CharaStatus::CharacterUId);
    return status != m_Characters.end() ? *status : nullptr;
}

CharaStatusPtr CharacterModel::RequireStatus(int64_t cuid, const char* message) const {
    if (auto status = GetCharaStatus(cuid))
        return status;
    throw std::runtime_error(message + std::to_string(cuid));
}

CharaStatusList CharacterModel::GetCharaStatuses() const {
    return OrderBy(m_Characters, [](const CharaStatusPtr& status) {
        // The negated rarity puts the higher ranks first within one character.
        return std::tuple(status->tCharacter().character_id, -status->tCharacter().rarity);
    });
}

CharaStatusList CharacterModel::GetMergeableCharaStatuses() const {
    return OrderBy(m_Characters, [](const CharaStatusPtr& status) {
        const DBMCharacter& master = status->mCharacter();
        // Rarity and kind lead the key so that guards who can merge stand next to each other, as
        // IsMergeable needs.
        return std::tuple(-status->tCharacter().rarity, master.character_kind, master.character_id);
    });
}

// Comparing neighbours is enough only for a list in the order of GetMergeableCharaStatuses. There,
// guards of equal rarity and kind form one block, so if a pair exists at all, an adjacent one does
// too.
bool CharacterModel::IsMergeable(const CharaStatusList& sorted) const {
    const auto canPair = [](const CharaStatusPtr& a, const CharaStatusPtr& b) { return a->IsMergeable(*b); };
    return std::ranges::adjacent_find(sorted, canPair) != sorted.end();
}

int CharacterModel::CountMaxCharacter() const {
    return UserModel::Instance().GetUser().character_max;
}

CharaStatusPtr CharacterModel::JoinCharacter(int characterId, int rarity) {
    // Both lookups throw on failure and come before the first write, so a failed join leaves no
    // row behind.
    const DBMCharacter master = Require(GetMasterCharacter(characterId), "dbm_chara not found:", characterId);
    const DBMSkill skill = RollSkill(master);
    DBTCharacter row{.character_uid = Rows().NextKey(),
                     .character_id = characterId,
                     .rarity = ClampRarity(rarity),
                     .skill_id = skill.skill_id,
                     .lv = DBMCharacter::MinLevel,
                     .life_now = DBTCharacter::LifeMaxPercentValue};
    const std::vector<DBMTalent> pool = DBModel::Instance().dbMTalentCache().FindByKind(master.talent_kind);
    // One talent is drawn for each rank, so rank 3 fills the first three slots. The draws are
    // independent and may repeat a talent. With an empty pool the slots keep their default.
    for (int slot = 0; slot < row.rarity && !pool.empty(); ++slot)
        row.*TalentSlots[slot] = PickOne(pool).talent_id;

    Rows().Upsert(row);
    QuestModel::Instance().OnJoinCharacter(rarity);
    return AddStatus(master, row, skill);
}

CharaStatusPtr CharacterModel::AddStatus(const DBMCharacter& master, const DBTCharacter& row, const DBMSkill& skill) {
    auto status = std::make_shared<CharaStatus>(master);
    SetCharaStatusParams(*status, row, skill);
    m_Characters.push_back(status);
    return status;
}

// Without a skill the status keeps its present one and its gauge goes on undisturbed, which suits
// a merge or a change of equipment.
void CharacterModel::SetCharaStatusParams(CharaStatus& charaStatus, const DBTCharacter& t_character,
                                          const std::optional<DBMSkill>& skill) const {
    // The row goes in first, because SetSkill takes the cool time from the level it holds.
    charaStatus.SetCharacter(t_character);
    std::vector<TalentInfo> talents = GetTalents(t_character);
    if (skill)
        charaStatus.SetSkill(*skill);

    const auto equip = [&](int materialId, EquipSlot slot, bool isShown) {
        const auto material = MaterialModel::Instance().GetMasterMaterial(materialId);
        // A material counts only if its id is positive, its master exists and it yields a talent.
        // Otherwise the slot is emptied, but only if it was filled, which spares listeners a
        // needless refresh.
        if (const auto talent = materialId > 0 && material ? material->ToTalentInfo() : std::nullopt) {
            charaStatus.SetEquipMaterial(*material, slot);
            talents.push_back(*talent);
        } else if (isShown) {
            charaStatus.UnsetEquipMaterial(slot);
        }
    };
    equip(t_character.material_id1, EquipSlot::EquipMain, charaStatus.EquipMain().has_value());
    equip(t_character.material_id2, EquipSlot::EquipSub, charaStatus.EquipSub().has_value());
    // Set last, once equip has appended the equipment's talents to the guard's own.
    charaStatus.SetTalent(std::move(talents));
}

std::vector<TalentInfo> CharacterModel::GetTalents(const DBTCharacter& character) const {
    std::vector<TalentInfo> talents;
    for (const int talentId : character.GetTalentIds()) {
        if (const auto talent = DBModel::Instance().dbMTalentCache().Find(talentId))
            talents.push_back(talent->ToTalentInfo());
    }
    return talents;
}

bool CharacterModel::Enhance(int64_t cuid, int lvCount) {
    const CharaStatusPtr status = RequireStatus(cuid);
    // The request is refused whole, not cut down: a guard at level 28 of 30 can rise by 2 but not
    // by 5. No cost is charged here.
    if (lvCount > status->MaxLevel() - status->Level())
        return false;
    DBTCharacter row = status->tCharacter();
    row.lv = SaturateAdd(row.lv, lvCount);
    UpsertCharacter(row);
    status->SetSkill(status->Skill()); // The cool time follows the level.
    status->OnLevelUp();
    return true;
}

bool CharacterModel::Merge(int64_t mainCUId, int64_t subCUId) {
    const CharaStatusPtr main = RequireStatus(mainCUId, "main chara not found:");
    const CharaStatusPtr sub = RequireStatus(subCUId, "sub chara not found:");
    const std::vector<int> subTalents = sub->tCharacter().GetTalentIds();
    // All checks come before the first write, so a throw leaves both guards as they were.
    if (!main->CanMerge())
        throw std::runtime_error("chara rarity is max:" + std::to_string(mainCUId));
    if (main == sub)
        throw std::runtime_error("chara cannot merge with itself:" + std::to_string(mainCUId));
    if (subTalents.empty())
        throw std::runtime_error("sub chara has no talent:" + std::to_string(subCUId));

    DBTCharacter row = main->tCharacter();
    row.rarity = ClampRarity(row.rarity + 1);
    // The talent goes into the slot that the new rank opens: rising from 2 to 3 fills index 2,
    // talent3_id. The earlier talents stay.
    row.*TalentSlots[row.rarity - 1] = PickOne(subTalents);
    UpsertCharacter(row);
    SetCharaStatusParams(*main, row, std::nullopt);

    // Must be read before Delete, which clears the flag of the sub guard.
    const bool touchesParty = main->IsPartyMember() || sub->IsPartyMember();
    Delete(sub);
    QuestModel::Instance().OnCharaMerge(row.rarity);
    return touchesParty;
}

bool CharacterModel::Terminate(int64_t cuid) {
    const CharaStatusPtr status = RequireStatus(cuid);
    const bool wasInParty = status->IsPartyMember();
    Delete(status);
    return wasInParty;
}

// The pointer must not refer to an element of m_Characters or of a party's list, because
// std::erase shifts those while the argument is still in use. Merge and Terminate pass a local
// copy, which also keeps the status alive to the end.
void CharacterModel::Delete(const CharaStatusPtr& charaStatus) {
    charaStatus->SetIsPartyMember(false);
    for (const PartyInfo& party : m_Parties) {
        // The party row is deleted only where the guard really was a member.
        if (std::erase(*party.m_Members, charaStatus) > 0)
            DBModel::Instance().dbTPartyCache().Delete({party.PartyNo(), charaStatus->CharacterUId()});
    }
    // Fitted equipment goes back to the stock, one piece per filled slot, so it is not lost with
    // the guard.
    for (const auto& material : {charaStatus->EquipMain(), charaStatus->EquipSub()}) {
        if (material)
            MaterialModel::Instance().AddMaterial(material->material_id, 1);
    }
    Rows().Delete(charaStatus->tCharacter());
    std::erase(m_Characters, charaStatus);
}

int CharacterModel::GetRetireGold(int64_t cuid) const {
    const DBTCharacter row = RequireStatus(cuid)->tCharacter();
    const int64_t spent = GetLevelUpCost(DBMCharacter::MinLevel, row.lv - 1);
    // A quarter of the level cost comes back, plus a base that doubles with each rank. At rank 3,
    // 1000 gold spent gives 250 plus 8 times RetireBaseGold. The sum is saturated to fit the int.
    return Saturate(spent * RetireRefundPercent / 100 + (RetireBaseGold << ClampRarity(row.rarity)));
}

// Returns the id of the material that was replaced, or 0 for an empty slot. The stock is not
// touched here, so the caller has to settle both pieces. A slot other than the two named ones
// changes no material and returns 0.
int CharacterModel::EquipMaterial(int64_t cuid, const std::optional<DBMMaterial>& mat, EquipSlot equipSlot) {
    const CharaStatusPtr status = RequireStatus(cuid);
    DBTCharacter row = status->tCharacter();
    const int materialId = mat ? mat->material_id : 0;
    int previous = 0;
    if (equipSlot == EquipSlot::EquipMain)
        previous = std::exchange(row.material_id1, materialId);
    else if (equipSlot == EquipSlot::EquipSub)
        previous = std::exchange(row.material_id2, materialId);
    UpsertCharacter(row);
    // Rebuilds the talent list as well, since the old equipment's talents must leave it and the
    // new ones join.
    SetCharaStatusParams(*status, row, std::nullopt);
    return previous;
}

int CharacterModel::UnequipMaterial(int64_t cuid, EquipSlot equipSlot) {
    return EquipMaterial(cuid, std::nullopt, equipSlot);
}

void CharacterModel::UpsertCharacter(const DBTCharacter& character) {
    // An unknown uid is ignored, so a leftover copy of a deleted guard's row cannot bring it back
    // into the table.
    if (const CharaStatusPtr status = GetCharaStatus(character.character_uid)) {
        Rows().Upsert(character);
        status->SetCharacter(character);
    }
}

void CharacterModel::UpsertCurrentCharacters() {
    for (const CharaStatusPtr& status : m_Characters)
        Rows().Upsert(status->tCharacter());
}

void CharacterModel::CureLifeByTime(float deltaTime) {
    // Party members are skipped; this cure is for the guards at rest.
    for (const CharaStatusPtr& status : Where(m_Characters, std::not_fn(&CharaStatus::IsPartyMember)))
        status->CureLifeByTime(deltaTime);
}
