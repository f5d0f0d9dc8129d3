#include "ui/base/UITabButton.h"

#include "app/SoundPlayer.h"
#include "app/TimeEvent.h"
#include "engine/scene/Fields.h"
#include "ui/base/UITabGroup.h"

REGISTER_COMPONENT(UITabButton);

void UITabButton::Bind(engine::Fields& fields) {
    UIButton::Bind(fields);
    BIND(m_IsSelected, m_NormalColor, m_NormalButton, m_SelectedColor, m_SoundClick, m_SoundFocus);
}

UITabGroup* UITabButton::tabGroup() const {
    return dynamic_cast<UITabGroup*>(reactionController());
}

void UITabButton::Select(bool isSelectAction) {
    m_IsSelected = true;
    ShowLook(m_SpriteButtonDown, m_SelectedColor);
    if (isSelectAction)
        onSelect.Raise(*this);
}

void UITabButton::Deselect() {
    m_IsSelected = false;
    ShowLook(m_NormalButton, m_NormalColor);
}

void UITabButton::ShowLook(const engine::Sprite& sprite, engine::Color color) const {
    ShowSprite(sprite);
    if (engine::Graphic* graphic = targetGraphic())
        graphic->SetTint(color);
    PlaceContents(m_IsSelected);
}

void UITabButton::OnEnabled() {
    UIButton::OnEnabled();
    PlaceContents(m_IsSelected);
}

void UITabButton::OnPointerDown(const engine::PointerEvent&) {
    if (!StartReaction())
        return;
    AppRes::Play(m_SoundClick);
    if (m_TimeBlink > 0)
        ContinueReaction(WaitForSelect());
    else
        FinishSelect();
}

engine::Routine UITabButton::WaitForSelect() {
    co_await TimeEvent::ToCountdownUnscale(m_TimeBlink, {this, &UITabButton::OnBlink});
    FinishSelect();
}

void UITabButton::FinishSelect() {
    OnSelectStart();
    EndReaction();
    ChangeFocus(false);
    ActionClickEvent();
}

void UITabButton::ActionClickEvent() {
    UIButton::ActionClickEvent();
    if (UITabGroup* group = tabGroup())
        group->SelectTab(this);
}

void UITabButton::ChangeFocus(bool focus) {
    UIButton::ChangeFocus(focus);
    if (focus)
        AppRes::Play(m_SoundFocus);
}
