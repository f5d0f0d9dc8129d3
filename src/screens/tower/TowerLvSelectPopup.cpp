/*
 * Adds a floor selector to the party popup. ShowExploreTower sets the selector and its label, then
 * has the base show the parties; the base's answer goes to the caller with the chosen floor added.
 */
#include "screens/tower/TowerLvSelectPopup.h"

#include "app/AppDef.h"
#include "engine/scene/Fields.h"
#include "ui/base/CountSelector.h"
#include "ui/base/UIText.h"

REGISTER_COMPONENT(TowerLvSelectPopup);

void TowerLvSelectPopup::Bind(engine::Fields& fields) {
    PartySelectPopup::Bind(fields);
    BIND(floorSelector, lblTowerLv);
}

void TowerLvSelectPopup::SetupEvent() {
    PartySelectPopup::SetupEvent();
    floorSelector->onChange.Add(this, &TowerLvSelectPopup::ShowTowerLv);
}

void TowerLvSelectPopup::ShowExploreTower(UIView* parent, int nowPartyNo, int towerLv, int towerMax,
                                          std::vector<PartyInfo> parties,
                                          engine::Callback<DoneAction, int, int> onClose) {
    floorSelector->Reset(towerLv, towerMax);
    // Called directly, so the label is right from the start whether or not Reset raises onChange.
    ShowTowerLv();
    const auto report = [this, onClose](DoneAction answer, int partyNo) {
        // The count is read when the answer comes, not when the popup opens, so it is the player's
        // last choice.
        onClose(answer, partyNo, floorSelector->Count());
    };
    ShowExploreParty(parent, nowPartyNo, std::move(parties), {this, report});
}

void TowerLvSelectPopup::ShowTowerLv() {
    lblTowerLv->SetText(FormatText(AppDef::FormatValMax, floorSelector->Count(), floorSelector->MaxCount()));
}
