#pragma once

#include "rules/player/IndustryInfo.h"
#include "ui/base/ILocale.h"
#include "ui/base/UISoundButton.h"

/// One industry of the guild's tree: locked, open to a contract, or contracted.
class IndustryNodeButton : public UISoundButton, public ILocale {
public:
    void Bind(engine::Fields& fields) override;

    int IndustryId() const { return m_IndustryId; }
    void SetIndustryInfo(const IndustryInfo& info);
    /// Only a contracted crafting industry has a level to show.
    void SetLevelCaption(const IndustryInfo& info);
    void OnChangeLanguage(AppRes::Language language) override;

private:
    int m_IndustryId = 0;
    engine::Handle<engine::Object> imgLevel;
    engine::Handle<engine::Text> lblLevel;
    engine::Handle<engine::Object> imgLock;
    engine::Handle<engine::Object> imgFrame;
    engine::Handle<engine::Object> imgCheck;
    std::optional<IndustryInfo> m_IndustryInfo;
};
