#pragma once

#include "rules/player/IndustryInfo.h"
#include "ui/base/UIBasePopup.h"

namespace engine {
class Image;
class Text;
} // namespace engine

/// A popup about one industry, headed by its name, icon and description.
class IndustryPopup : public UIBasePopup {
public:
    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

protected:
    void SetHeading(const IndustryInfo& info);
    /// Writes the texts that come from `m_IndustryInfo`, which is present.
    virtual void RefreshTexts();

    std::optional<IndustryInfo> m_IndustryInfo;

private:
    engine::Handle<engine::Text> lblName;
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Text> lblInfo;
};
