/*
 * Takes finished records and only displays them; what a click on one leads to is up to whoever
 * sets onShowInfo.
 */
#pragma once

#include "screens/world/WorldRecordPanel.h"
#include "ui/base/LockableControls.h"
#include "ui/base/UIBasePopup.h"

/// Lists the worlds that the player has played.
class WorldRecordPopup : public UIBasePopup {
public:
    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    void ShowWorldRecord(UIView* parent, const std::vector<WorldRecordInfo>& records, OnViewEvent onClose);

    // Refers to the copy held by the clicked row's handler; a listener that needs it after the
    // rows are rebuilt has to copy it.
    engine::Callback<const WorldRecordInfo&> onShowInfo;

protected:
    void OnFirstActive() override;

private:
    engine::Handle<UISoundButton> btnClose;
    engine::Handle<UIScrollRect> scrWorldRecord;
    engine::Handle<WorldRecordPanel> pnlWorldRecordBase;
    RowList<WorldRecordPanel> m_WorldRecordPanels;
};
