#pragma once

#include "screens/reward/DropListPopup.h"

class UISoundButton;
class UIText;

/// Lists the materials that the run has found so far.
class StackPopup : public DropListPopup {
public:
    void Bind(engine::Fields& fields) override;

    void ShowStack(UIView* parent, const std::vector<DropMaterialInfo>& drops, OnViewEvent onClose);

protected:
    void OnFirstActive() override;

private:
    engine::Handle<UIText> lblMessage;
    engine::Handle<UIScrollRect> scrStack;
    engine::Handle<UISoundButton> btnClose;
};
