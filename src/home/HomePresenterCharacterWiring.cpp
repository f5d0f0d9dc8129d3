/*
 * Connects the character, party, equipment and storage popups to the presenter's handlers and to
 * the character model. SetupEventCharacters runs four groups of wiring, which assign callbacks to
 * popups that must already exist. An event then travels from a popup through its lambda to a model
 * change or a presenter method, and the view is refreshed from the model afterwards. Popups opened
 * over the home view wrap their close callback in PausedOpen; those opened over another popup pass
 * it plainly.
 */
#include "data/DBModel.h"
#include "engine/core/Errors.h"
#include "home/HomePresenter.h"
#include "rules/player/CharacterModel.h"
#include "screens/character/CharaDetailPopup.h"
#include "screens/character/CharaMergePopup.h"
#include "screens/character/CharaStoragePopup.h"
#include "screens/character/CharaStorageTakeoutPopup.h"
#include "screens/character/CharaTerminatePopup.h"
#include "screens/equipment/EquipmentPopup.h"
#include "screens/party/PartyPopup.h"
#include "screens/tower/TowerLvSelectPopup.h"
#include "ui/base/PausedOpen.h"

namespace {

CharacterModel& Characters() {
    return CharacterModel::Instance();
}

} // namespace

void HomePresenter::SetupEventCharacters() {
    SetupEventPartyPage();
    SetupEventPartyPopups();
    SetupEventCharaDetail();
    SetupEventStorage();
}

void HomePresenter::SetupEventPartyPage() {
    const auto showParty = [this] {
        // The member and party changes made in the editor aren't saved one by one; this save on
        // closing covers them, and is skipped when nothing was modified.
        const auto onClose = [this](bool isModified) {
            if (isModified)
                DBModel::Instance().Save();
            homeView->SetTutorialVisible();
        };
        // The same number goes in twice, as the party on duty and as the one to show first.
        // OnShowPartyInExplorePrepare passes two that can differ.
        const int partyNo = Characters().CurrentPartyNo();
        partyPopup->ShowParty(homeView, partyNo, partyNo, Characters().GetParties(), Characters().GetCharaStatuses(),
                              Characters().CountMaxCharacter(), PausedOpen(this, onClose));
    };
    const auto showMerge = [this] {
        charaMergePopup->ShowMerge(homeView, Characters().GetMergeableCharaStatuses(),
                                   PausedOpen(this, [this] { homeView->SetTutorialVisible(); }));
    };
    const auto showChara = [this](int64_t uid) {
        const auto onClose = [this](CharaDetailPopup::DoneAction answer) {
            if (answer == CharaDetailPopup::DoneAction::Modify)
                RefreshParty();
        };
        charaDetailPopup->ShowCharaDetail(homeView, UserGold(), Characters().GetCharaStatus(uid),
                                          PausedOpen(this, onClose));
    };
    // Enhancing straight from the home view: OnCharaEnhance reports the new gold through onGold
    // and returns false when nothing was changed, in which case the party status needs no refresh.
    const auto enhance = [this](int64_t uid, int levels, engine::Callback<int64_t> onGold) {
        if (OnCharaEnhance(uid, levels, std::move(onGold)))
            homeView->RefreshPartyStatus(UserGold());
    };
    homeView->onShowParty = {this, showParty};
    homeView->onShowMerge = {this, showMerge};
    homeView->onShowChara = {this, showChara};
    homeView->onCharaEnhance = {this, enhance};
    homeView->onShowDungeon = {this, &HomePresenter::OnShowExploreTower};
    charaMergePopup->onMerge = {this, &HomePresenter::OnCharaMerge};
}

void HomePresenter::SetupEventPartyPopups() {
    // The details lie over the party popup here, so a modification has to reach two displays: the
    // home view beneath and the party popup itself. The tutorial step is asked for on each close,
    // modified or not.
    const auto showChara = [this](int64_t uid) {
        const auto onClose = [this](CharaDetailPopup::DoneAction answer) {
            if (answer == CharaDetailPopup::DoneAction::Modify) {
                homeView->RefreshPartyStatus(UserGold());
                partyPopup->RefreshStatus();
            }
            partyPopup->ShowTutorial_ShowParty();
        };
        charaDetailPopup->ShowCharaDetail(partyPopup, UserGold(), Characters().GetCharaStatus(uid), {this, onClose});
    };
    // The order matters: OnChangePartyMember compares partyNo with the current party, so the new
    // choice must be applied first for the home view and the stage to show it.
    const auto changeParty = [this](int partyNo) {
        ApplyCurrentParty(partyNo);
        OnChangePartyMember(partyNo);
    };
    const auto addMember = [this](int partyNo, int64_t uid) {
        Characters().SetPartyMember(partyNo, uid);
        OnChangePartyMember(partyNo);
    };
    const auto removeMember = [this](int partyNo, int64_t uid) {
        Characters().UnsetPartyMember(partyNo, uid);
        OnChangePartyMember(partyNo);
    };
    partyPopup->onShowChara = {this, showChara};
    partyPopup->onChangeParty = {this, changeParty};
    partyPopup->onAddMember = {this, addMember};
    partyPopup->onDelMember = {this, removeMember};

    // Both popups are handled through their common base and get the same two callbacks. The
    // pointer is captured by value because the loop variable is gone by the time a callback runs;
    // each callback then passes on the popup it was made for.
    for (PartySelectPopup* choice : std::initializer_list<PartySelectPopup*>{partySelectPopup, towerLvSelectPopup}) {
        choice->onShowChara = {this, [this, choice](int64_t uid) { OnShowPartyCharaInExplorePrepare(*choice, uid); }};
        choice->onShowParty = {this, [this, choice](int partyNo) { OnShowPartyInExplorePrepare(*choice, partyNo); }};
    }
}

void HomePresenter::SetupEventCharaDetail() {
    // Just the gold is updated while the details are open. The party status follows when they
    // close with Modify, in the close callback of whichever opener showed them.
    const auto enhance = [this](int64_t uid, int levels, engine::Callback<int64_t> onGold) {
        if (OnCharaEnhance(uid, levels, std::move(onGold)))
            homeView->SetGold(UserGold());
    };
    const auto showHint = [this](const std::string& text, engine::Vec3 position) {
        ShowHint(charaDetailPopup, position, text);
    };
    const auto confirmTerminate = [this](int64_t uid) {
        // This amount is for the question's text. OnCharaTerminate asks for the gold again when it
        // pays out, so nothing has to be carried over from here.
        const int gold = Characters().GetRetireGold(uid);
        // Dismissed at the yes, so that a game ended while the question closes keeps it; the details close after it.
        const auto onDecide = [this, uid] { engine::Guarded([&] { OnCharaTerminate(uid); }); };
        // Runs after onDecide. The character is gone by then, so the details that still show it
        // are hidden; with another answer they stay open.
        const auto onClose = [this](CharaTerminatePopup::DoneAction answer) {
            if (answer == CharaTerminatePopup::DoneAction::Decide)
                charaDetailPopup->Hide();
        };
        charaTerminatePopup->ShowTerminate(charaDetailPopup, *Characters().GetCharaStatus(uid), gold, {this, onDecide},
                                           {this, onClose});
    };
    charaDetailPopup->onCharaEnhance = {this, enhance};
    charaDetailPopup->onShowHint = {this, showHint};
    charaDetailPopup->onCharaTerminate = {this, confirmTerminate};
    // bind_front stores a copy of the popup pointer at wiring time and hands it over as the
    // parent, so the equipment popup opens above the details. The lambdas above read the member
    // when they are called instead.
    charaDetailPopup->onShowEquipments = {this,
                                          std::bind_front(&HomePresenter::OnShowEquipments, this, charaDetailPopup)};
    equipmentPopup->onConfirmEquip = {this, std::bind_front(&HomePresenter::ShowConfirmEquip, this, equipmentPopup)};
    equipmentPopup->onEquipMaterial = {this, &HomePresenter::OnEquipMaterial};
}

void HomePresenter::SetupEventStorage() {
    const auto showStorage = [this] {
        // Characters taken out of storage reach the home view here, when the storage popup closes
        // with Joined; until then just the storage list is refreshed.
        const auto onClose = [this](CharaStoragePopup::DoneAction answer) {
            if (answer == CharaStoragePopup::DoneAction::Joined)
                RefreshHomeDatas();
        };
        charaStoragePopup->ShowCharaStorage(homeView, Characters().GetStorageCharacters(),
                                            Characters().CountCharacters(), Characters().CountMaxCharacter(),
                                            PausedOpen(this, onClose));
    };
    const auto confirmTakeOut = [this](const CharaStorageInfo& info) {
        // Taken out at the yes, so that a game ended while the question closes keeps it; the list follows after it.
        const auto onTakeOut = [stored = info.t_character_storage] {
            Characters().TakeOutStorageCharacter(stored.character_id, stored.rarity);
            DBModel::Instance().Save();
        };
        const auto onClose = [this](CharaStorageTakeoutPopup::DoneAction answer) {
            if (answer == CharaStorageTakeoutPopup::DoneAction::TakeOut)
                charaStoragePopup->RefreshCharaStorage(Characters().GetStorageCharacters(),
                                                       Characters().CountCharacters(),
                                                       Characters().CountMaxCharacter());
        };
        charaStorageTakeoutPopup->ShowTakeout(charaStoragePopup, info, {this, onTakeOut}, {this, onClose});
    };
    homeView->onShowCharaStorage = {this, showStorage};
    charaStoragePopup->onConfirmTakeOut = {this, confirmTakeOut};
}
