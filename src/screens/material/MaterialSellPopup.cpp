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
    HideOnClick(pnlPopupArea, doneAction, DoneAction::None);
    HideOnClick(btnDecide, doneAction, DoneAction::Decide);
    countSelector->onChange.Add(this, &MaterialSellPopup::ShowCount);
}

void MaterialSellPopup::ShowSellCount(UIView* parent, engine::Vec3 posWorldUI, const MaterialInfo& info,
                                      engine::Callback<int> onClose) {
    LayoutFukidasi(GetUIPos(posWorldUI));
    doneAction = DoneAction::None;
    SellCoin = info.m_material.sell_coin;
    SellGuildPoint = info.m_material.sell_gp;
    countSelector->Reset(CountSelector::MinCount, info.HaveCount());
    ShowCount(countSelector->Count());
    lblName->SetText(AppText::GetStr(info.m_material.name_key));
    ShowModal(parent,
              {this, [this, onClose] { onClose(doneAction == DoneAction::Decide ? countSelector->Count() : 0); }});
}

void MaterialSellPopup::ShowCount(int count) {
    const int64_t pieces = count;
    lblSell->SetText(FormatText(AppDef::FormatCount, pieces));
    lblGold->SetText(FormatText(AppDef::FormatNumber, pieces * SellCoin));
    lblGp->SetText(FormatText(AppDef::FormatNumber, pieces * SellGuildPoint));
}
