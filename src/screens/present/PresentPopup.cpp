/*
 * Reads the presents from the model on opening and gives each one a row. A tap only raises
 * `onObtainPresent`; the list stays as it is until someone calls `ResetPresentInfo` with new data.
 */
#include "screens/present/PresentPopup.h"

#include "engine/scene/Fields.h"
#include "rules/progress/PresentModel.h"

#include <algorithm>

REGISTER_COMPONENT(PresentPopup);

void PresentPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(btnClose, pnlPresentBase, btnBulkObtain, pnlEmpty);
}

void PresentPopup::OnFirstActive() {
    HideOnClick(btnClose);
    btnBulkObtain->onClick.Add(this, [this] { onObtainPresent(*this, PresentInfo::AllId); });
}

void PresentPopup::ShowPresent(UIView* parent, OnViewEvent onClose) {
    ResetPresentInfo(PresentModel::Instance().GetPresentInfos());
    ShowModal(parent, std::move(onClose));
}

void PresentPopup::ResetPresentInfo(const std::vector<PresentInfo>& presents) {
    const auto obtain = [this](const PresentInfo& present) { onObtainPresent(*this, present.rec.present_id); };
    RebuildRows(pnlPresentBase, m_listDetailPanels, presents, [&](PresentDetailPanel& row, const PresentInfo& present) {
        row.SetPresentData(present, {this, obtain});
    });
    pnlEmpty->SetActive(presents.empty());
    // One collectable present is enough. An empty list yields false, so the button is greyed
    // whenever the empty panel shows.
    btnBulkObtain->SetIsInteractable(std::ranges::any_of(presents, &PresentInfo::CanObtain));
}
