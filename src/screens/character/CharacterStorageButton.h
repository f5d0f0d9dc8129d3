#pragma once

#include "rules/player/CharaStorageInfo.h"
#include "ui/base/ILocale.h"
#include "ui/base/IconPanelButton.h"

/// The stored characters of one master and rarity. Its portrait keeps its colours while it is disabled.
class CharacterStorageButton : public IconPanelButton, public ILocale {
public:
    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;
    void SetCharacterStorageInfo(const CharaStorageInfo& info);

protected:
    void ChangeEnable(bool enable) override;

private:
    engine::Handle<engine::Image> imgKindIcon;
    std::optional<CharaStorageInfo> m_CharaStorageInfo;
};
