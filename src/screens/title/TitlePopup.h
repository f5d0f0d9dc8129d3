#pragma once

#include "rules/progress/TitleInfo.h"
#include "ui/base/LockableControls.h"
#include "ui/base/Rows.h"
#include "ui/base/UIBasePopup.h"
#include "ui/base/UISoundButton.h"
#include "ui/panels/MessageHintPanel.h"

/// Lists the titles that the player has earned.
class TitlePopup : public UIBasePopup {
public:
    void Bind(engine::Fields& fields) override;
    void ShowTitle(UIView* parent, const std::vector<TitleInfo>& titles, OnViewEvent onClose);

    /// The text of a title's enchant, and the world position of its hint button.
    engine::Callback<const std::string&, engine::Vec3> onShowHint;

protected:
    void OnFirstActive() override;

private:
    void SetTitle(MessageHintPanel& row, const TitleInfo& title);

    engine::Handle<UISoundButton> btnClose;
    engine::Handle<UIScrollRect> scrTitle;
    engine::Handle<MessageHintPanel> pnlTitleBase;
    engine::Handle<engine::Object> pnlEmpty;

    RowList<MessageHintPanel> m_TitlePanelList;
};
