#pragma once

#include "engine/widget/Dropdown.h"
#include "engine/widget/InputField.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Slider.h"
#include "engine/widget/Toggle.h"
#include "ui/base/UIReactionController.h"

/// One of the engine's controls that joins a controller's lock list when it is first active, and takes no input while
/// it is locked.
template <class Control>
class LockableControl : public UIComponent<Control>, public IUILocker {
public:
    void Bind(engine::Fields& fields) override;

    UIReactionController* reactionController() const { return m_ReactionController; }
    bool IsLocked() const override { return m_IsLocked; }
    void Lock() override;
    void Unlock() override;

protected:
    void OnFirstActive() override;
    void OnDestroyed() override;

private:
    engine::Handle<UIReactionController> m_ReactionController;
    bool m_IsLocked = false;
};

class UIScrollRect : public LockableControl<engine::ScrollView> {};
class UIDropDown : public LockableControl<engine::Dropdown> {};
class UIToggle : public LockableControl<engine::Toggle> {};
class UIInputField : public LockableControl<engine::InputField> {};
class UISlider : public LockableControl<engine::Slider> {};
