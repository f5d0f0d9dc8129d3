#include "engine/tween/Tweens.h"
#include "engine/widget/Joystick.h"
#include "play/FloorLvPanel.h"
#include "play/PlayView.h"
#include "play/cards/SkillCardPanel.h"
#include "screens/tutorial/TutorialManager.h"
#include "ui/base/UIButton.h"
#include "ui/base/UIText.h"
#include "ui/panels/HintPanel.h"
#include "ui/panels/MessageIconPanel.h"

using engine::Vec3;
using enum TutorialStep;

namespace {

constexpr Vec3 AngleMenuHide{0, 0, 90};
constexpr Vec3 AngleMenuShow{0, 0, 0};
constexpr float TimeMenuTurn = 0.4f;
/// From the foot of the fan, to the middle of a card right of the seam between two.
constexpr Vec3 TutoOffsetSkillCard{8, 100, 0};
constexpr Vec3 TutoOffsetAttack{0, 16, 0};
/// Leaves room for the hand below the message.
constexpr Vec3 TutoOffsetMessage{0, 30, 0};

engine::Tween TurnMenu(UIPanel& menu, Vec3 from, Vec3 to) {
    menu.GetObject().SetLocalEuler(from);
    return engine::tween::LocalRotate(menu.GetObject(), to, TimeMenuTurn).SetEase(engine::Ease::InOutBack).OnRealTime();
}

/// Points at the control from below, or at `pointAt` on it where given, and shows the step's message above it. While
/// another message of the tour is open it waits for the next call: the skills' message and the coin shot's are asked
/// for by the walk and by the coins that land, which run on apart.
void ExplainControl(TutorialStep step, const engine::Component& control, Vec3 offset, engine::Callback<> onClose,
                    std::optional<Vec3> pointAt = {}) {
    TutorialManager& tutorial = TutorialManager::Instance();
    if (tutorial.IsDoneStep(step) || tutorial.IsMessageOpen())
        return;
    const Vec3 position = control.GetObject().Position();
    if (pointAt)
        tutorial.ShowPointer(*pointAt, ArrowDir::Bottom);
    else
        tutorial.ShowPointer(position, offset, ArrowDir::Bottom);
    tutorial.ShowMessage(position, offset + TutoOffsetMessage, step, std::move(onClose));
}

} // namespace

void PlayView::EnterPause() {
    if (IsLocked() || !m_CanPause || pnlMenu->IsVisible())
        return;
    Lock();
    pnlMoveHint->Hide();
    // The floor's banner passes in front of the popups, and would lie over the menu's buttons.
    pnlFloorLv->Hide();
    m_JoyStick->GetObject().SetActive(false);
    onPauseEnter(*this);

    pnlMenu->Show();
    btnPause->SetIsVisible(false);
    TurnMenu(*pnlMenu, AngleMenuHide, AngleMenuShow).OnComplete([this] {
        SetPauseInfo(true);
        Unlock();
    });
}

void PlayView::ExitPause() {
    Lock();
    SetPauseInfo(false);
    TurnMenu(*pnlMenu, AngleMenuShow, AngleMenuHide).OnComplete([this] {
        btnPause->SetIsVisible(true);
        pnlMenu->Hide();
        m_JoyStick->GetObject().SetActive(true);
        pnlMoveHint->SetIsVisible(m_IsMoveHintNow);
        Unlock();
        onPauseExit(*this);
    });
}

void PlayView::SetPauseInfo(bool inPause) {
    lblPause->GetObject().SetActive(inPause);
    imgPausePlate->SetActive(inPause);
    ShowControls(!inPause);
    // The menu hangs where the enemy's name shows, which would soon fade out in any case.
    if (inPause)
        pnlEnemyName->Hide();
}

void PlayView::SetupMoveHint() {
    m_IsMoveHintNow = TutorialManager::Instance().IsNowStep(Tuto_Explore02);
    pnlMoveHint->SetIsVisible(m_IsMoveHintNow);
    if (m_IsMoveHintNow)
        pnlMoveHint->SetHintMessage(ToText(AppRes::Str::tuto_expl_hint02));
}

void PlayView::CheckTutoSkillCard() {
    const auto onClose = [this] {
        TutorialManager::Instance().DoneStep(Tuto_Explore02);
        EndControlTutorial(Tuto_Explore03, Tuto_Explore04);
    };
    // The hand goes to a card that a tap would use now, where there is one; else to the fan as a whole.
    const auto ready = std::ranges::find_if(m_SkillCardPanelList, &SkillCardPanel::IsSkillReady);
    ExplainControl(Tuto_Explore03, *pnlSkillCards, TutoOffsetSkillCard, {this, onClose},
                   ready != m_SkillCardPanelList.end() ? std::optional((*ready)->positionSkillCard()) : std::nullopt);
}

void PlayView::CheckTutoAttack() {
    ExplainControl(Tuto_Explore04, *btnAttack, TutoOffsetAttack,
                   {this, [this] { EndControlTutorial(Tuto_Explore04, Tuto_Explore03); }});
}

void PlayView::EndControlTutorial(TutorialStep step, TutorialStep otherStep) {
    TutorialManager& tutorial = TutorialManager::Instance();
    tutorial.Hide();
    tutorial.DoneStep(step);
    if (tutorial.IsDoneStep(otherStep)) {
        m_IsMoveHintNow = false;
        pnlMoveHint->Hide();
    }
}
