/*
 * Shows one present from a copy of its data, and passes that copy to the callback when the button
 * is tapped.
 */
#include "screens/present/PresentDetailPanel.h"

#include "app/AppDef.h"
#include "app/AppText.h"
#include "app/FormatText.h"
#include "app/TimeUtil.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(PresentDetailPanel);

void PresentDetailPanel::Bind(engine::Fields& fields) {
    UIAlphaPanel::Bind(fields);
    BIND(txtTitle, txtInfo, txtObtained, pnlReward, btnObtain);
}

void PresentDetailPanel::OnFirstActive() {
    // Registered once, yet right for every refill, because the members are read at the tap.
    btnObtain->onClick.Add(this, [this] { onClickObtain(m_PresentInfo); });
}

void PresentDetailPanel::SetPresentData(const PresentInfo& present, engine::Callback<const PresentInfo&> onObtain) {
    m_PresentInfo = present;
    onClickObtain = std::move(onObtain);
    txtTitle->SetText(AppText::GetStr(present.rec.name_key));
    txtInfo->SetText(AppText::GetStr(present.rec.info_key));
    // A present may have no details; calling front() on an empty vector is undefined, so a default
    // RewardInfo stands in.
    pnlReward->SetReward(present.details.empty() ? RewardInfo() : present.details.front().ToRewardInfo());

    btnObtain->SetIsVisible(present.CanObtain());
    txtObtained->GetObject().SetActive(!present.CanObtain());
    if (!present.CanObtain()) {
        txtObtained->SetText(FormatText("{0}\n{1}", AppRes::ToTextNoBreak(AppRes::Str::caption_present_obtained),
                                        TimeUtil::UtToDt(present.last_ut).ToString(AppDef::FormatYmd)));
    }
}
