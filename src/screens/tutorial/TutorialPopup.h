#pragma once

#include "engine/tween/Tween.h"
#include "screens/tutorial/TutorialPoint.h"
#include "ui/base/UIBasePopup.h"

class ConfirmMessagePopup;

/// The tutorial's pointing hand and highlight. It takes no taps. It must be a sibling of the scene's popups, which is
/// how it notices that one covers it, and must hide at once, as screens hide it and point again in the same call.
class TutorialPopup : public UIBasePopup {
public:
    void Bind(engine::Fields& fields) override;

    /// Answers the tutorial manager's requests from now on, with `messagePopup` for the messages, until another scene
    /// does or this one ends. Game time stops while a message is open.
    void ServeTutorial(ConfirmMessagePopup& messagePopup);

    void ShowPointer(const TutorialPoint& point);
    void ShowArea(const TutorialArea& area);
    /// After the order of the views has changed: the hints show only while nothing has opened over them, but stay in
    /// front of a tutorial message.
    void SwitchShow();

    /// A tutorial message is open.
    bool IsLockShow() const { return m_IsLockShow; }
    void SetIsLockShow(bool locked) { m_IsLockShow = locked; }

private:
    bool IsCovered() const;
    void Place(engine::Object& hint, engine::Vec3 pos, engine::Vec3 offsetUI) const;
    void PlayHands();
    void Open();

    engine::Handle<engine::Object> rtAction;
    engine::Handle<engine::Object> rtArea;
    engine::Handle<engine::Object> uiCanvas;
    /// By `ArrowDir`, from `Left` on.
    std::array<engine::Handle<engine::Object>, TutorialPoint::CountDir> imgHands;
    engine::Handle<engine::Object> effPointer;
    std::vector<engine::Tween> m_LoopAnimation;
    bool IsShowPointer = false;
    bool IsShowArea = false;
    bool m_IsLockShow = false;
};
