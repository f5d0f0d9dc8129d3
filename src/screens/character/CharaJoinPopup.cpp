/*
 * Shows the message and portrait of a character who joins. It keeps a copy of the master record so
 * that a change of language can build the message again.
 */
#include "screens/character/CharaJoinPopup.h"

#include "app/AppText.h"
#include "engine/scene/Fields.h"
#include "screens/character/CharaDisplay.h"
#include "ui/panels/IconPanel.h"

REGISTER_COMPONENT(CharaJoinPopup);

void CharaJoinPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(lblMessage, btnClose, pnlChara);
}

void CharaJoinPopup::OnChangeLanguage(AppRes::Language) {
    // Empty until the first `ShowJoinChara`, and `ShowMessage` dereferences it without a check of
    // its own.
    if (m_Character)
        ShowMessage();
}

void CharaJoinPopup::ShowJoinChara(UIView* parent, const DBMCharacter& master, DBMCharacter::Rarity rarity,
                                   engine::Callback<> onClose) {
    // Has to come before `ShowMessage`, which reads the member and not the parameter.
    m_Character = master;
    ShowMessage();
    CharaDisplay::ShowIcon(*pnlChara, master, int(rarity));
    ShowModal(parent, {this, [onClose] { onClose(); }});
}

void CharaJoinPopup::ShowMessage() {
    lblMessage->SetText(AppRes::ToFormat(AppRes::Str::msg_join_chara, AppText::GetStr(m_Character->name_key)));
}
