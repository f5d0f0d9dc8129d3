/*
 * Layers a badge over any button class by inheriting from it, so the button's own behaviour stays
 * as it is.
 */
#pragma once

#include "ui/base/UISoundButton.h"
#include "ui/base/UITabButton.h"

/// Gives a button a badge, which may be absent.
template <class Button>
class WithNotice : public Button {
public:
    void Bind(engine::Fields& fields) override;

    engine::Image* noticeIcon() const { return m_NoticeIcon; }
    // A missing badge counts as hidden, so this can be false even right after ShowNoticeIcon.
    bool IsNoticeVisible() const { return m_NoticeIcon && m_NoticeIcon->GetObject().IsActive(); }
    void SetIsNoticeVisible(bool visible);
    void ShowNoticeIcon() { SetIsNoticeVisible(true); }
    void HideNoticeIcon() { SetIsNoticeVisible(false); }

private:
    engine::Handle<engine::Image> m_NoticeIcon;
};

class NoticeButton : public WithNotice<UISoundButton> {};
class NoticeTabButton : public WithNotice<UITabButton> {};
