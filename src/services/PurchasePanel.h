#pragma once

#include "services/ProductItemInfo.h"
#include "ui/base/ILocale.h"
#include "ui/base/UIPanel.h"
#include "ui/base/UISubCaptionButton.h"

/// The shop's offer to remove the adverts.
class PurchasePanel : public UIAlphaPanel, public ILocale {
public:
    void Bind(engine::Fields& fields) override;

    /// `onPurchase` gets the product's key.
    void SetPurchaseItem(const ProductItemInfo& item, bool isReady, engine::Callback<std::string> onPurchase,
                         engine::Callback<> onRestore);
    /// Takes the catalogue's texts anew as well, since the store may have told them again in the new language.
    void OnChangeLanguage(AppRes::Language) override;

    engine::Callback<std::string> onClickPurchase;
    engine::Callback<> onClickRestore;

protected:
    void OnFirstActive() override;

private:
    void ShowTexts();

    engine::Handle<engine::Text> lblTitle;
    engine::Handle<engine::Text> lblDescription;
    engine::Handle<engine::Text> lblSystemMessage;
    engine::Handle<UISubCaptionButton> btnBuyRemoveAd;
    engine::Handle<UISoundButton> btnRestore;
    std::optional<ProductItemInfo> m_ProductItemInfo;
};
