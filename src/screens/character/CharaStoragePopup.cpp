/*
 * Lists the stored characters beside the roster count and passes a tap on one to
 * `onConfirmTakeOut`. The popup takes nobody out itself: after a take-out its owner calls
 * `RefreshCharaStorage` with the new lists and counts. That call also marks the showing as
 * `Joined`, which `onClose` reports at the end.
 */
#include "screens/character/CharaStoragePopup.h"

#include "engine/scene/Fields.h"
#include "screens/character/CharaDisplay.h"
#include "ui/base/LockableControls.h"

REGISTER_COMPONENT(CharaStoragePopup);

void CharaStoragePopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(lblCharaSpace, btnCharaStorageBase, scrStorage, btnClose);
}

void CharaStoragePopup::OnChangeLanguage(AppRes::Language language) {
    // The rows write their own names, so the change is handed on to each of them.
    for (CharacterStorageButton* button : m_CharaStorageButtonList)
        button->OnChangeLanguage(language);
}

void CharaStoragePopup::ShowCharaStorage(UIView* parent, const std::vector<CharaStorageInfo>& storageInfos,
                                         int nowChara, int maxChara, engine::Callback<DoneAction> onClose) {
    doneAction = DoneAction::None;
    SetStorageCharacters(storageInfos, nowChara, maxChara);
    scrStorage->ToScrollTop();
    ShowModal(parent, {this, [this, onClose] { onClose(doneAction); }});
}

void CharaStoragePopup::RefreshCharaStorage(const std::vector<CharaStorageInfo>& storageInfos, int nowChara,
                                            int maxChara) {
    // Stays set for the rest of the showing, since the close button does not write an answer of
    // its own.
    doneAction = DoneAction::Joined;
    SetStorageCharacters(storageInfos, nowChara, maxChara);
}

void CharaStoragePopup::SetStorageCharacters(const std::vector<CharaStorageInfo>& storageInfos, int nowChara,
                                             int maxChara) {
    CharaDisplay::ShowSpace(*lblCharaSpace, nowChara, maxChara);
    RebuildRows(btnCharaStorageBase, m_CharaStorageButtonList, storageInfos,
                [&](CharacterStorageButton& button, const CharaStorageInfo& info) {
                    button.SetCharacterStorageInfo(info);
                    // With a limit of 50, a roster of 49 leaves the rows open to taps and one of
                    // 50 disables them all.
                    button.SetIsInteractable(nowChara < maxChara);
                    // `info` is copied into the handler, because the tap may come long after the
                    // caller's list is gone.
                    button.onClick.Add(this, [this, info] { onConfirmTakeOut(info); });
                });
}
