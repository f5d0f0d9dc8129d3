#pragma once

#include "ui/base/LockableControls.h"
#include "ui/base/Rows.h"
#include "ui/base/UIBasePopup.h"
#include "ui/base/UISoundButton.h"
#include "ui/panels/RewardPanel.h"

/// Base of the popups that show rewards just received. It grows with their number, and scrolls when they are many.
class RewardListPopup : public UIBasePopup {
public:
    void Bind(engine::Fields& fields) override;

protected:
    void OnFirstActive() override;

    /// One icon for each record that has a `ToRewardInfo`.
    template <class Records>
    void SetRewards(const Records& records) {
        RebuildRows(pnlRewardBase, m_ListRewardPanels, records,
                    [](RewardPanel& panel, const auto& record) { panel.SetReward(record.ToRewardInfo()); });
        FitList();
    }

    RowList<RewardPanel> m_ListRewardPanels;

private:
    void FitList();

    engine::Handle<UISoundButton> btnClose;
    engine::Handle<UIScrollRect> scrReward;
    engine::Handle<RewardPanel> pnlRewardBase;
};
