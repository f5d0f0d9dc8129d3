/*
 * Lets a count be picked and shows what that many pieces bring in. ShowSellCount stores the
 * callback and the prices for one piece, the selector's changes redraw the totals through
 * ShowCount, and the decide button raises the callback with the count.
 */
#include "screens/material/MaterialSellPopup.h"

#include "app/AppDef.h"
#include "app/AppText.h"
#include "engine/scene/Fields.h"
#include "ui/base/CountSelector.h"
#include "ui/base/UIClickablePanel.h"
#include "ui/base/UISoundButton.h"

REGISTER_COMPONENT(MaterialSellPopup);

void MaterialSellPopup::Bind(engine::Fields& fields) {
    HintPopup::Bind(fields);
    BIND(btnDecide, countSelector, lblSell, lblGold, lblGp, lblName);
}

void MaterialSellPopup::SetupEvent() {
    HideOnClick(pnlPopupArea);
    btnDecide->onClick.Add(this, [this] { decision.Raise(countSelector->Count()); });
    HideOnClick(btnDecide);
    countSelector->onChange.Add(this, &MaterialSellPopup::ShowCount);
}

void MaterialSellPopup::ShowSellCount(UIView* parent, engine::Vec3 posWorldUI, const MaterialInfo& info,
                                      engine::Callback<int> onSell) {
    LayoutFukidasi(GetUIPos(posWorldUI));
    decision.Hold(std::move(onSell));
    SellCoin = info.m_material.sell_coin;
    SellGuildPoint = info.m_material.sell_gp;
    // The prices are stored before this, since a change of the count leads to ShowCount, which
    // multiplies by them.
    countSelector->Reset(CountSelector::MinCount, info.HaveCount());
    ShowCount(countSelector->Count());
    lblName->SetText(AppText::GetStr(info.m_material.name_key));
    ShowModal(parent);
}

void MaterialSellPopup::ShowCount(int count) {
    // Widened so that the products are 64-bit: 50,000 pieces at 50,000 each make 2,500,000,000,
    // too much for a 32-bit int.
    const int64_t pieces = count;
    lblSell->SetText(FormatText(AppDef::FormatCount, pieces));
    lblGold->SetText(FormatText(AppDef::FormatNumber, pieces * SellCoin));
    lblGp->SetText(FormatText(AppDef::FormatNumber, pieces * SellGuildPoint));
}
