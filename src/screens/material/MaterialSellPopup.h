#pragma once

#include "rules/player/MaterialInfo.h"
#include "screens/hint/HintPopup.h"
#include "ui/base/Decision.h"

class CountSelector;
class UISoundButton;

/// The balloon in which the player chooses how many of a material to sell.
class MaterialSellPopup : public HintPopup {
public:
    void Bind(engine::Fields& fields) override;
    /// Points at a world position. `onSell` is given the count at the click of decide, and is not raised otherwise.
    void ShowSellCount(UIView* parent, engine::Vec3 posWorldUI, const MaterialInfo& info, engine::Callback<int> onSell);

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
    Decision<int> decision;
    /// For each piece.
    int SellCoin = 0;
    int SellGuildPoint = 0;
};
