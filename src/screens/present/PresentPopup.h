#pragma once

#include "screens/present/PresentDetailPanel.h"
#include "ui/base/Rows.h"
#include "ui/base/UIBasePopup.h"

/// Lists the player's presents, which it reads for itself when it opens.
class PresentPopup : public UIBasePopup {
public:
    void Bind(engine::Fields& fields) override;
    void ShowPresent(UIView* parent, OnViewEvent onClose);
    void ResetPresentInfo(const std::vector<PresentInfo>& presents);

    /// Receives a present's id, or `PresentInfo::AllId`.
    engine::Callback<UIView&, int> onObtainPresent;

protected:
    void OnFirstActive() override;

private:
    engine::Handle<UISoundButton> btnClose;
    engine::Handle<PresentDetailPanel> pnlPresentBase;
    engine::Handle<UISoundButton> btnBulkObtain;
    engine::Handle<engine::Object> pnlEmpty;

    RowList<PresentDetailPanel> m_listDetailPanels;
};
