/*
 * Rebuilds one row for each title, shows pnlEmpty when there are none, and then opens. SetTitle
 * fills a row and lets its hint button send the enchant's text to onShowHint.
 */
#include "screens/title/TitlePopup.h"

#include "app/AppText.h"
#include "app/FormatText.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(TitlePopup);

void TitlePopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(btnClose, scrTitle, pnlTitleBase, pnlEmpty);
}

void TitlePopup::OnFirstActive() {
    HideOnClick(btnClose);
}

void TitlePopup::ShowTitle(UIView* parent, const std::vector<TitleInfo>& titles, OnViewEvent onClose) {
    RebuildRows(pnlTitleBase, m_TitlePanelList, titles, std::bind_front(&TitlePopup::SetTitle, this));
    pnlEmpty->SetActive(titles.empty());
    scrTitle->ToScrollTop();
    ShowModal(parent, std::move(onClose));
}

void TitlePopup::SetTitle(MessageHintPanel& row, const TitleInfo& title) {
    row.label()->SetText(AppText::GetStr(title.m_title.name_key));
    row.SetHintButtonVisible(title.m_enchant.has_value());
    if (!title.m_enchant)
        return;
    // The enchant is copied into the callback, as the list of titles belongs to the caller and may
    // be gone when the button is pressed. The text is looked up and formatted only at that press.
    row.onClickHint = {this, [this, enchant = *title.m_enchant](engine::Vec3 pos) {
                           onShowHint(FormatText(AppText::GetStr(enchant.info_key), enchant.value), pos);
                       }};
}
