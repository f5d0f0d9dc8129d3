/*
 * Shows one product with its price and state, and passes clicks on to callbacks given by the
 * owner. `SetPurchaseItem` keeps a copy of the entry and sets what is visible; `ShowTexts` writes
 * the texts from that copy, then and after each change of language.
 */
#include "services/PurchasePanel.h"

#include "engine/scene/Fields.h"
#include "services/PurchaseModel.h"

using AppRes::Str;

REGISTER_COMPONENT(PurchasePanel);

void PurchasePanel::Bind(engine::Fields& fields) {
    UIAlphaPanel::Bind(fields);
    BIND(lblTitle, lblDescription, lblSystemMessage, btnBuyRemoveAd, btnRestore);
}

void PurchasePanel::OnFirstActive() {
    // The listeners are added once and look up item and callback at the click, so
    // `SetPurchaseItem` may be called repeatedly without stacking them.
    btnBuyRemoveAd->onClick.Add(this, [this] {
        if (m_ProductItemInfo)
            onClickPurchase(m_ProductItemInfo->purchseItem.product_key);
    });
    btnRestore->onClick.Add(this, [this] { onClickRestore(); });
}

void PurchasePanel::SetPurchaseItem(const ProductItemInfo& item, bool isReady, engine::Callback<std::string> onPurchase,
                                    engine::Callback<> onRestore) {
    m_ProductItemInfo = item;
    onClickPurchase = std::move(onPurchase);
    onClickRestore = std::move(onRestore);

    lblSystemMessage->GetObject().SetActive(!isReady);
    btnBuyRemoveAd->SetIsVisible(isReady);
    // A bought product keeps its button, but with the icon shown and clicks disabled.
    btnBuyRemoveAd->SetIsInteractable(!item.isPurchesed);
    btnBuyRemoveAd->icon()->GetObject().SetActive(item.isPurchesed);
    btnRestore->SetIsVisible(false);
    ShowTexts();
}

// The kept entry is a copy taken when the shop was filled; the store's answer in the new language reaches only the
// catalogue.
void PurchasePanel::OnChangeLanguage(AppRes::Language) {
    if (m_ProductItemInfo) {
        if (const auto latest = PurchaseModel::Instance().GetProductItem(m_ProductItemInfo->purchseItem.product_key)) {
            // Only the texts are refreshed; whether the product is bought stays as
            // `SetPurchaseItem` was told.
            m_ProductItemInfo->title = latest->title;
            m_ProductItemInfo->description = latest->description;
            m_ProductItemInfo->price_str = latest->price_str;
        }
    }
    ShowTexts();
}

void PurchasePanel::ShowTexts() {
    const bool isBought = m_ProductItemInfo && m_ProductItemInfo->isPurchesed;
    btnBuyRemoveAd->caption()->SetText(AppRes::ToText(isBought ? Str::purchased : Str::buy));
    btnRestore->caption()->SetText(AppRes::ToText(Str::restore));
    lblSystemMessage->SetText(AppRes::ToText(Str::msg_not_available));
    // A language change may come before any product is set; the fixed captions are then all there
    // is to write.
    if (!m_ProductItemInfo)
        return;
    btnBuyRemoveAd->subCaption()->SetText(isBought ? "" : m_ProductItemInfo->price_str);
    lblTitle->SetText(m_ProductItemInfo->Title());
    lblDescription->SetText(m_ProductItemInfo->Description());
}
