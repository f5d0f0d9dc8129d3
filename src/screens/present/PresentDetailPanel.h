#pragma once

#include "rules/progress/PresentInfo.h"
#include "ui/base/UISoundButton.h"
#include "ui/panels/RewardPanel.h"

/// One present with its first reward, and either the button that collects it or the day on which that was done.
class PresentDetailPanel : public UIAlphaPanel {
public:
    void Bind(engine::Fields& fields) override;
    void SetPresentData(const PresentInfo& present, engine::Callback<const PresentInfo&> onObtain);

protected:
    void OnFirstActive() override;

private:
    engine::Handle<engine::Text> txtTitle;
    engine::Handle<engine::Text> txtInfo;
    engine::Handle<engine::Text> txtObtained;
    engine::Handle<RewardPanel> pnlReward;
    engine::Handle<UISoundButton> btnObtain;

    PresentInfo m_PresentInfo;
    engine::Callback<const PresentInfo&> onClickObtain;
};
