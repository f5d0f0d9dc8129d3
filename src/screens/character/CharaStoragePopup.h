#pragma once

#include "screens/character/CharacterStorageButton.h"
#include "ui/base/UIBasePopup.h"

class UIScrollRect;

/// Lists the characters who wait for room in the roster. They can be tapped only while there is some.
class CharaStoragePopup : public UIBasePopup {
public:
    /// `Joined`: somebody was taken out during this showing.
    enum class DoneAction { None, Joined };

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    void ShowCharaStorage(UIView* parent, const std::vector<CharaStorageInfo>& storageInfos, int nowChara, int maxChara,
                          engine::Callback<DoneAction> onClose);
    /// After a take-out. The list stays where it was scrolled to.
    void RefreshCharaStorage(const std::vector<CharaStorageInfo>& storageInfos, int nowChara, int maxChara);

    engine::Callback<const CharaStorageInfo&> onConfirmTakeOut;

protected:
    void OnFirstActive() override { HideOnClick(btnClose); }

private:
    void SetStorageCharacters(const std::vector<CharaStorageInfo>& storageInfos, int nowChara, int maxChara);

    engine::Handle<engine::Text> lblCharaSpace;
    engine::Handle<CharacterStorageButton> btnCharaStorageBase;
    engine::Handle<UIScrollRect> scrStorage;
    engine::Handle<UISoundButton> btnClose;
    RowList<CharacterStorageButton> m_CharaStorageButtonList;
    DoneAction doneAction = DoneAction::None;
};
