#pragma once

#include "screens/party/PartySelectPopup.h"

class CountSelector;
class UIText;

/// The party choice before a climb of the tower, with a counter for the floor to start on.
class TowerLvSelectPopup : public PartySelectPopup {
public:
    void Bind(engine::Fields& fields) override;

    /// `onClose` receives the answer, and the deck and the floor that were on show.
    void ShowExploreTower(UIView* parent, int nowPartyNo, int towerLv, int towerMax, std::vector<PartyInfo> parties,
                          engine::Callback<DoneAction, int, int> onClose);

protected:
    void SetupEvent() override;

private:
    void ShowTowerLv();

    engine::Handle<CountSelector> floorSelector;
    engine::Handle<UIText> lblTowerLv;
};
