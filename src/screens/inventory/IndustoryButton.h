#pragma once

#include "rules/player/IndustryInfo.h"
#include "ui/base/IconPanelButton.h"

/// An industry's icon with its level; a silhouette until it is contracted.
class IndustoryButton : public IconPanelButton {
public:
    const std::optional<IndustryInfo>& industoryInfo() const { return m_IndustoryInfo; }
    void SetIndustoryInfo(const IndustryInfo& info);

private:
    std::optional<IndustryInfo> m_IndustoryInfo;
};
