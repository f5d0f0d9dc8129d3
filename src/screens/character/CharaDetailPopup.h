#pragma once

#include "rules/player/CharaStatus.h"
#include "ui/base/UIBasePopup.h"
#include "ui/base/UISoundButton.h"

class IconPanel;
class IconPanelButton;
class MessageHintPanel;
class MessageIconPanel;

/// One owned character in full. Level-ups, equipment and dismissal are raised as events; when the presenter answers
/// with the new gold, the popup redraws itself and will report `Modify`.
class CharaDetailPopup : public UIBasePopup {
public:
    enum class DoneAction { None, Modify };

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    /// Without a status nothing opens, and `onClose` hears `None` at once.
    void ShowCharaDetail(UIView* parent, int64_t gold, CharaStatusPtr status, engine::Callback<DoneAction> onClose);
    void RefreshStatus(int64_t gold);

    /// With the uid, the number of levels, and a callback for the gold that is left.
    engine::Callback<int64_t, int, engine::Callback<int64_t>> onCharaEnhance;
    /// With the world position to point at.
    engine::Callback<const std::string&, engine::Vec3> onShowHint;
    engine::Callback<int64_t> onCharaTerminate;
    /// The callback takes whether the slot was changed, and the gold.
    engine::Callback<const CharaStatusPtr&, DBTCharacter::EquipSlot, engine::Callback<bool, int64_t>> onShowEquipments;

protected:
    void OnFirstActive() override;

private:
    void RefreshTexts();
    void Enhance(int levels);
    void ShowEquipments(DBTCharacter::EquipSlot slot);
    void OnModified(int64_t gold);

    engine::Handle<engine::Text> lblName, lblInfo, lblLife, lblAttack, lblDefense, lblAgility, lblKind;
    engine::Handle<IconPanel> pnlChara;
    engine::Handle<engine::Image> imgKindBar, imgKindIcon;
    engine::Handle<IconPanelButton> btnEquipMain, btnEquipSub;
    engine::Handle<UISoundButton> btnAddEquipMain, btnAddEquipSub;
    engine::Handle<MessageHintPanel> pnlSkill;
    engine::Handle<MessageIconPanel> pnlTalentBase;
    engine::Handle<UISoundButton> btnLvUp, btnLvUpBulk, btnTerminate, btnClose;
    engine::Handle<engine::Text> lblCost, lblCostBulk;

    DoneAction doneAction = DoneAction::None;
    CharaStatusPtr charaStatus;
    RowList<MessageIconPanel> m_TalentPanelList;
};
