/*
 * Rebuilds the rows from the given records at each showing, scrolls to the top and opens the
 * popup. A click on a row's info button leaves as onShowInfo with that row's record.
 */
#include "screens/world/WorldRecordPopup.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(WorldRecordPopup);

void WorldRecordPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(btnClose, scrWorldRecord, pnlWorldRecordBase);
}

void WorldRecordPopup::OnFirstActive() {
    HideOnClick(btnClose);
}

void WorldRecordPopup::OnChangeLanguage(AppRes::Language language) {
    for (WorldRecordPanel* row : m_WorldRecordPanels)
        row->OnChangeLanguage(language);
}

void WorldRecordPopup::ShowWorldRecord(UIView* parent, const std::vector<WorldRecordInfo>& records,
                                       OnViewEvent onClose) {
    RebuildRows(pnlWorldRecordBase, m_WorldRecordPanels, records,
                [this](WorldRecordPanel& row, const WorldRecordInfo& record) {
                    // The record is captured by copy, because the click may come after the
                    // caller's vector has gone.
                    row.SetWorldRecordInfo(record, {this, [this, record] { onShowInfo(record); }});
                });
    scrWorldRecord->ToScrollTop();
    ShowModal(parent, std::move(onClose));
}
