#pragma once

#include "ui/base/UIBasePopup.h"
#include "ui/base/UISoundButton.h"

class UIClickablePanel;
struct DBMMaterial;
struct TalentInfo;

/// Shows a piece of equipment with its talent, and asks whether to put it on. A tap outside cancels. OK raises `onOk`
/// at its click; the answer is reported once, either way, after the popup has closed.
class EquipmentConfirmPopup : public UIBasePopup {
public:
    enum class DoneAction { Cancel, Ok };

    void Bind(engine::Fields& fields) override;
    void ShowConfirm(UIView* parent, const DBMMaterial& material, const TalentInfo& talent, engine::Callback<> onOk,
                     engine::Callback<DoneAction> onClose);

protected:
    void OnFirstActive() override;

private:
    engine::Handle<engine::Text> lblNameCaption, lblTalent, lblMesasge;
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<UISoundButton> btnCancel, btnOk;
    engine::Handle<UIClickablePanel> pnlPopupArea;
    DoneAction doneAction = DoneAction::Cancel;
    Decision<> decision;
};
