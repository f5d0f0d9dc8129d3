/*
 * Declares a popup that shows one character and calls back on closing, with the record kept for
 * later changes of language.
 */
#pragma once

#include "data/master/DBMCharacter.h"
#include "ui/base/UIBasePopup.h"
#include "ui/base/UISoundButton.h"

class IconPanel;

/// Announces that a character has joined.
class CharaJoinPopup : public UIBasePopup {
public:
    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;
    void ShowJoinChara(UIView* parent, const DBMCharacter& master, DBMCharacter::Rarity rarity,
                       engine::Callback<> onClose);

protected:
    void OnFirstActive() override { HideOnClick(btnClose); }

private:
    void ShowMessage();

    engine::Handle<engine::Text> lblMessage;
    engine::Handle<UISoundButton> btnClose;
    engine::Handle<IconPanel> pnlChara;
    // A copy, so it does not depend on how long the caller's record lives. It stays set after
    // closing, until the next showing replaces it.
    std::optional<DBMCharacter> m_Character;
};
