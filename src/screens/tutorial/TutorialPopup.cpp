/*
 * Draws the pointing hand and the highlighted area for the current scene, and connects the
 * tutorial manager's callbacks to itself and to a message popup. The first hint opens the popup,
 * and a later one is added to what is on show. Two flags remember which hints were asked for, so
 * that SwitchShow can put them away while another view covers them and bring them back afterwards.
 */
#include "screens/tutorial/TutorialPopup.h"

#include "app/AppManager.h"
#include "engine/scene/Fields.h"
#include "screens/tutorial/HandBounce.h"
#include "screens/tutorial/TutorialManager.h"
#include "ui/panels/ConfirmMessagePopup.h"

namespace {

/// Each hand draws back from what it points at.
constexpr engine::Vec2 BounceDirections[TutorialPoint::CountDir] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};

} // namespace

REGISTER_COMPONENT(TutorialPopup);

void TutorialPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(rtAction, rtArea, uiCanvas, imgHands, effPointer);
}

void TutorialPopup::ServeTutorial(ConfirmMessagePopup& messagePopup) {
    const auto showMessage = [this, message = engine::Handle<ConfirmMessagePopup>(&messagePopup)](
                                 const TutorialInfo& info, engine::Callback<> onClose) {
        if (message->IsVisible())
            return;
        AppManager::PauseTimeScale();
        m_IsLockShow = true;
        // The flag and the game time are restored before onClose runs. In the other order, a
        // message opened from onClose would have its own pause and flag undone here.
        message->ShowTutorial(info, {this, [this, onClose] {
                                         m_IsLockShow = false;
                                         AppManager::ResumeTimeScale();
                                         onClose();
                                     }});
    };
    TutorialManager& tutorial = TutorialManager::Instance();
    tutorial.onMessage = {this, showMessage};
    tutorial.onPointer = {this, &TutorialPopup::ShowPointer};
    tutorial.onArea = {this, &TutorialPopup::ShowArea};
    tutorial.isMessageOpen = {this, [this] { return m_IsLockShow; }};
    tutorial.onHide = {this, [this] {
                           if (IsVisible())
                               Hide();
                       }};
}

void TutorialPopup::ShowPointer(const TutorialPoint& point) {
    IsShowPointer = true;
    Place(*rtAction, point.pos, point.offsetUI);
    // The hands start at Left, which is 1, so hand 0 belongs to Left and hand 1 to Right. With
    // None, every hand is switched off.
    for (int i = 0; i < TutorialPoint::CountDir; ++i)
        imgHands[i]->SetActive(ArrowDir(i + 1) == point.arrowDir);
    effPointer->SetActive(true);
    PlayHands();

    // On an open popup the area stays as it is, so hand and area can be seen together. Only a
    // fresh opening clears an area left from an earlier showing.
    if (IsVisible())
        return;
    rtArea->SetActive(false);
    IsShowArea = false;
    Open();
}

void TutorialPopup::ShowArea(const TutorialArea& area) {
    IsShowArea = true;
    Place(*rtArea, area.pos, area.offsetUI);
    rtArea->SetSize(area.size);

    if (IsVisible())
        return;
    rtAction->SetActive(false);
    IsShowPointer = false;
    Open();
}

void TutorialPopup::SwitchShow() {
    if (m_IsLockShow)
        return GetObject().MoveToFront();
    if (!IsVisible())
        return;
    // Has to be found out before the move to the front, after which no sibling would lie over the
    // popup. The flags themselves stay as they are, so a covered hint can return.
    const bool isInPlace = !IsCovered();
    rtAction->SetActive(isInPlace && IsShowPointer);
    rtArea->SetActive(isInPlace && IsShowArea);
    // Only overlays lie over it then, the purse and the banners that come to the front of every view; the hand is
    // drawn over them.
    if (isInPlace)
        GetObject().MoveToFront();
}

bool TutorialPopup::IsCovered() const {
    // A view that closes moves to the back. Banners also come to the front, but leave the screen in reach.
    const auto& siblings = GetObject().Parent()->Children();
    // Later siblings lie in front. The search starts one past this popup, which is a view itself
    // and would otherwise count as its own cover.
    return std::any_of(siblings.begin() + GetObject().SiblingIndex() + 1, siblings.end(),
                       [](const engine::Object* sibling) { return sibling->Get<UIView>() != nullptr; });
}

void TutorialPopup::Place(engine::Object& hint, engine::Vec3 pos, engine::Vec3 offsetUI) const {
    hint.SetActive(true);
    hint.SetLocalPosition(engine::Vec3(engine::Vec2(uiCanvas->WorldToLocal(pos)), hint.LocalPosition().z) + offsetUI);
}

// Each hand gets its tween on the first call, and later calls only resume them. All the hands
// move, including those switched off, so a change of direction needs no new tween.
void TutorialPopup::PlayHands() {
    for (size_t i = m_LoopAnimation.size(); i < imgHands.size(); ++i)
        m_LoopAnimation.push_back(BounceHand(*imgHands[i], BounceDirections[i]));
    std::ranges::for_each(m_LoopAnimation, &engine::Tween::Play);
}

// Called only while the popup is hidden. However it is hidden later, the callback stops the hands
// and the effect.
void TutorialPopup::Open() {
    Show({this, [this] {
              std::ranges::for_each(m_LoopAnimation, &engine::Tween::Pause);
              effPointer->SetActive(false);
              m_IsLockShow = false;
          }});
    // Coming to the front brought the overlays of the view in front of it again.
    GetObject().MoveToFront();
}
