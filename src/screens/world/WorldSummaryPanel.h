#pragma once

#include "rules/world/WorldRecordInfo.h"
#include "screens/world/WorldThumbnailPanel.h"
#include "ui/base/ILocale.h"
#include "ui/base/UISoundButton.h"
#include "ui/base/UIText.h"
#include "ui/panels/MessageIconPanel.h"

/// What a slot row and a record row both tell of a world that has been played.
class WorldSummaryPanel : public WorldThumbnailPanel, public ILocale {
public:
    static constexpr int LimitPassDay = 9999;

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

protected:
    void ShowSummary(const WorldRecordInfo& info, engine::Callback<> onShowInfo);
    /// Leaves only the slot number.
    void ShowVacancy(int slotNo);

private:
    void ShowSlotNo(int slotNo);
    void ShowPassDay();

    engine::Handle<UIText> lblSlotNo;
    engine::Handle<UIText> lblName;
    /// Holds the picture, the figures and whatever else an empty slot does without.
    engine::Handle<engine::Object> pnlDetails;
    engine::Handle<UIText> lblPassDay;
    engine::Handle<UIText> lblLastTime;
    engine::Handle<MessageIconPanel> pnlPeople;
    engine::Handle<UISoundButton> btnInfo;
    std::optional<WorldRecordInfo> m_WorldRecordInfo;
};
