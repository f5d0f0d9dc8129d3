#pragma once

#include "app/AppDef.h"
#include "rules/player/CharaStatus.h"
#include "ui/base/ILocale.h"
#include "ui/base/UISoundButton.h"

class IconPanel;

/// One owned character in a list. It keeps its status alive, so it stays safe after a merge or a dismissal.
class CharacterButton : public UISoundButton, public ILocale {
public:
    static constexpr engine::Color ColorNormal = AppDef::UIColorNormal;
    static constexpr engine::Color ColorLocked = AppDef::UIColorLocked;

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    const CharaStatusPtr& charaStatus() const { return m_CharaStatus; }
    void SetCharacterStatus(CharaStatusPtr status);
    void RefreshStatus();

    bool IsBadgeVisible() const;
    void SetIsBadgeVisible(bool visible);
    /// A select-locked button shows a padlock and is not interactable.
    bool IsSelectLock() const;
    void SetIsSelectLock(bool locked);

protected:
    void ChangeEnable(bool enable) override;

private:
    engine::Handle<IconPanel> pnlIcon;
    engine::Handle<engine::Image> badge;
    engine::Handle<engine::Image> imgLock;
    engine::Handle<engine::Image> imgKindIcon;
    // Only a button as wide as a row has room for these.
    std::vector<engine::Handle<engine::Object>> m_Stars;
    engine::Handle<engine::Image> imgLife;
    engine::Handle<engine::Text> lblLife;

    CharaStatusPtr m_CharaStatus;
};
