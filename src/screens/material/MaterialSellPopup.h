#pragma once

#include "rules/player/MaterialInfo.h"
#include "screens/hint/HintPopup.h"

class CountSelector;
class UISoundButton;

/// The balloon in which the player chooses how many of a material to sell. Reports once, after it has closed.
class MaterialSellPopup : public HintPopup {
public:
    enum class DoneAction { None, Decide };

    void Bind(engine::Fields& fields) override;
    /// Points at a world position. `onClose` is given the count, which is 0 unless the player has decided.
    void ShowSellCount(UIView* parent, engine::Vec3 posWorldUI, const MaterialInfo& info,
                       engine::Callback<int> onClose);

protected:
    void SetupEvent() override;

private:
    void ShowCount(int count);

    engine::Handle<UISoundButton> btnDecide;
    engine::Handle<CountSelector> countSelector;
    engine::Handle<engine::Text> lblSell;
    engine::Handle<engine::Text> lblGold;
    engine::Handle<engine::Text> lblGp;
    engine::Handle<engine::Text> lblName;
    DoneAction doneAction = DoneAction::None;
    /// For each piece.
    int SellCoin = 0;
    int SellGuildPoint = 0;
};
