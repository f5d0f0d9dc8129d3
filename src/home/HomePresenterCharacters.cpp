/*
 * Carries out what the player does with characters: changing parties, enhancing, merging,
 * dismissing, equipping and setting out for the tower. The handlers change the models first and
 * then bring the home view, the stage and the open popups up to date from them.
 * RefreshPartyDisplay is the shared way to show the current party in the view and on the stage.
 * Where a handler needs a price or a lookup, it gets it before the change that could make it
 * unavailable or wrong.
 */
#include "data/DBModel.h"
#include "home/HomePresenter.h"
#include "rules/player/CharacterModel.h"
#include "rules/player/MaterialModel.h"
#include "rules/player/UserModel.h"
#include "rules/progress/QuestModel.h"
#include "screens/character/CharaDetailPopup.h"
#include "screens/character/CharaMergePopup.h"
#include "screens/equipment/EquipmentPopup.h"
#include "screens/party/PartyPopup.h"
#include "screens/tower/TowerLvSelectPopup.h"
#include "stage/driver/GameMaster.h"
#include "ui/base/PausedOpen.h"

// Without a current party the last display is left as it is. The stage may not exist yet, so it is
// updated just when gameMaster is set, while the home view is updated in both cases.
void HomePresenter::RefreshPartyDisplay() {
    const std::optional<PartyInfo> party = CharacterModel::Instance().GetCurrentParty();
    if (!party)
        return;
    homeView->SetParty(UserGold(), party->members());
    if (gameMaster)
        gameMaster->SetCharacters(UserModel::Instance().GetPlayerStatus(), party->members());
}

void HomePresenter::OnChangePartyMember(int partyNo) {
    const CharacterModel& characters = CharacterModel::Instance();
    // A party that isn't on duty can be edited too. With party 1 current, a change to party 2
    // redraws the editor's list below but leaves the home view and the stage alone.
    if (partyNo == characters.CurrentPartyNo())
        RefreshPartyDisplay();
    partyPopup->RefreshParty(characters.CurrentPartyNo(), characters.GetParties());
}

void HomePresenter::OnShowPartyCharaInExplorePrepare(PartySelectPopup& popup, int64_t characterUId) {
    // Keeps a reference to the popup beyond this call, so popup must outlive the details shown
    // over it. When something was modified, the gold, the party status and the choosing popup
    // beneath are refreshed.
    const auto onClose = [this, &popup](CharaDetailPopup::DoneAction answer) {
        if (answer != CharaDetailPopup::DoneAction::Modify)
            return;
        homeView->SetGold(UserGold());
        homeView->RefreshPartyStatus(UserGold());
        popup.RefreshStatus();
    };
    charaDetailPopup->ShowCharaDetail(&popup, UserGold(), CharacterModel::Instance().GetCharaStatus(characterUId),
                                      {this, onClose});
}

void HomePresenter::OnShowPartyInExplorePrepare(PartySelectPopup& popup, int partyNo) {
    const CharacterModel& characters = CharacterModel::Instance();
    const auto onClose = [this](bool isModified) {
        if (isModified)
            DBModel::Instance().Save();
        homeView->SetTutorialVisible();
    };
    // The choice's deck is only shown: the party on duty stays marked as such until the player makes another one.
    partyPopup->ShowParty(&popup, characters.CurrentPartyNo(), partyNo, characters.GetParties(),
                          characters.GetCharaStatuses(), characters.CountMaxCharacter(), {this, onClose});
}

void HomePresenter::OnShowExploreTower() {
    // A decision is dropped when the pass-day display is up at closing time, so no exploration
    // starts across the change of day. Otherwise the party is settled and saved before
    // OnExploreTower takes over.
    const auto onClose = [this](PartySelectPopup::DoneAction answer, int partyNo, int towerLv) {
        if (answer != PartySelectPopup::DoneAction::Decide || homeView->IsPopPassDay())
            return;
        // The editor may have made another party current since the popup opened.
        if (partyNo != CharacterModel::Instance().CurrentPartyNo())
            ApplyCurrentParty(partyNo);
        DBModel::Instance().Save();
        OnExploreTower(towerLv, partyNo);
    };
    const CharacterModel& characters = CharacterModel::Instance();
    const DBTUser user = UserModel::Instance().GetUser();
    towerLvSelectPopup->ShowExploreTower(homeView, characters.CurrentPartyNo(), user.dungeon_lv, user.dungeon_max,
                                         characters.GetParties(), PausedOpen(this, onClose));
}

// The current party is recorded in both the character model and the user model; changing one
// without the other would let them disagree.
void HomePresenter::ApplyCurrentParty(int partyNo) {
    CharacterModel::Instance().ApplyCurrentParty(partyNo);
    UserModel::Instance().SetCurrentParty(partyNo);
}

// Returns true just when the levels were bought, which tells the callers to refresh. An unknown
// character, too little gold or a refusal by the model returns false without charging and without
// calling onGold.
bool HomePresenter::OnCharaEnhance(int64_t characterUId, int lvCount, engine::Callback<int64_t> onGold) {
    CharacterModel& characters = CharacterModel::Instance();
    const CharaStatusPtr status = characters.GetCharaStatus(characterUId);
    if (!status)
        return false;
    const int cost = characters.GetLevelUpCost(status->Level(), lvCount);
    // The gold is compared first because Enhance is already the change: with 500 gold and a cost
    // of 800, the short circuit keeps it from being called.
    if (UserGold() < cost || !characters.Enhance(characterUId, lvCount))
        return false;

    UserModel::Instance().ConsumeGold(cost);
    QuestModel::Instance().OnCharaEnhance();
    DBModel::Instance().Save();
    // Reports the balance left after the charge, so the popup can show it without asking the
    // model.
    onGold(UserGold());
    return true;
}

void HomePresenter::OnCharaMerge(int64_t mainUId, int64_t subUId) {
    CharacterModel& characters = CharacterModel::Instance();
    const bool touchesParty = characters.Merge(mainUId, subUId);
    DBModel::Instance().Save();

    // The merge is already saved; the home view and the inventory wait for this callback from the
    // merge popup. Merge's answer is kept because it tells whether the party has to be redrawn.
    const auto onShown = [this, touchesParty] {
        if (touchesParty)
            RefreshPartyDisplay();
        RefreshInventory(true);
        homeView->SetMergeable(CharacterModel::Instance().IsMergeable());
    };
    charaMergePopup->SetMergedCharacters(*characters.GetCharaStatus(mainUId), characters.GetMergeableCharaStatuses(),
                                         {this, onShown});
}

void HomePresenter::OnCharaTerminate(int64_t characterUId) {
    CharacterModel& characters = CharacterModel::Instance();
    // Asked before Terminate, since the amount is looked up by a character that no longer exists
    // afterwards.
    const int gold = characters.GetRetireGold(characterUId);
    const bool wasInParty = characters.Terminate(characterUId);
    UserModel::Instance().AddGold(gold);
    QuestModel::Instance().OnCharaTerminate();
    DBModel::Instance().Save();

    if (wasInParty)
        RefreshPartyDisplay();
    homeView->SetGold(UserGold());
    RefreshInventory(true);
    // The dismissal may have been started from details lying over the party popup. Its decks and
    // its character list would both still show the dismissed one, so both are refreshed.
    if (partyPopup->IsVisible()) {
        partyPopup->RefreshParty(characters.CurrentPartyNo(), characters.GetParties());
        partyPopup->RefreshCharacters(characters.GetCharaStatuses(), characters.CountMaxCharacter());
    }
}

void HomePresenter::OnShowEquipments(UIView* parent, const CharaStatusPtr& status, DBTCharacter::EquipSlot slot,
                                     engine::Callback<bool, int64_t> onClose) {
    std::vector<MaterialInfo> held =
        MaterialModel::Instance().GetMaterialInfoByKind(DBMMaterial::MaterialKind::Equipment);
    // Entries with a count of zero are dropped, so the popup offers just equipment the player has
    // in stock. The piece now worn is passed separately.
    std::erase_if(held, [](const MaterialInfo& info) { return info.HaveCount() <= 0; });
    // Turns the popup's answer into the plain flag the opener expects and adds the gold as it
    // stands at closing time.
    const auto report = [onClose](EquipmentPopup::DoneAction answer) {
        onClose(answer == EquipmentPopup::DoneAction::Modify, UserGold());
    };
    const auto& equipped = slot == DBTCharacter::EquipSlot::EquipMain ? status->EquipMain() : status->EquipSub();
    equipmentPopup->ShowEquipmentMaterial(parent, status->CharacterUId(), status->mCharacter().characterKind(), slot,
                                          equipped, held, {this, report});
}

void HomePresenter::ShowConfirmEquip(UIView* parent, const MaterialInfo& material, engine::Callback<> onOk,
                                     engine::Callback<EquipmentConfirmPopup::DoneAction> onClose) {
    // Looked up before the popup opens, because the confirmation shows the talent; equipment
    // without one ends here with an error and neither callback is used.
    const std::optional<TalentInfo> talent = material.m_material.ToTalentInfo();
    if (!talent)
        throw std::runtime_error("talent not found");
    equipmentConfirmPopup->ShowConfirm(parent, material.m_material, *talent, std::move(onOk), std::move(onClose));
}

// An id of zero or less means taking the piece off. Both branches yield the id of the piece that
// left the slot, or nothing above zero if it was empty. Putting 30 where 12 was takes one 30 from
// stock and returns one 12.
void HomePresenter::OnEquipMaterial(int64_t characterUId, int materialId, DBTCharacter::EquipSlot slot) {
    CharacterModel& characters = CharacterModel::Instance();
    MaterialModel& materials = MaterialModel::Instance();
    int removedId = 0;
    if (materialId <= 0) {
        removedId = characters.UnequipMaterial(characterUId, slot);
    } else {
        // Checked before the slot is touched, so an unknown id throws with the equipment and the
        // stock unchanged.
        const std::optional<DBMMaterial> material = materials.GetMasterMaterial(materialId);
        if (!material)
            throw std::runtime_error("material not found");
        removedId = characters.EquipMaterial(characterUId, material, slot);
        materials.ConsumeMaterial(materialId, 1);
    }
    if (removedId > 0)
        materials.AddMaterial(removedId, 1);
    QuestModel::Instance().OnEquipMaterial();
    RefreshInventory(true);
}
