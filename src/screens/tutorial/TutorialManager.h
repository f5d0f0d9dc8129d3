#pragma once

#include "app/SingletonBase.h"
#include "engine/core/Callback.h"
#include "screens/tutorial/TutorialPoint.h"
#include "screens/tutorial/TutorialStep.h"
#include "ui/panels/TutorialInfo.h"

#include <set>

struct SystemSetting;

namespace engine {
class Component;
}

/// Decides which step of the tutorial is due, and asks the current scene to show it. Each screen checks for its own
/// steps. Done steps are kept in the settings; unlocks last only as long as the process. While no scene listens, the
/// requests to show and hide do nothing.
class TutorialManager : public SingletonBase<TutorialManager> {
public:
    using VAlign = TutorialInfo::VAlign;

    static constexpr TutorialStep EndStartupTutorial = TutorialStep::Tuto_Explore05;
    static constexpr TutorialStep EndQuestTutorial = TutorialStep::Tuto_Explore06;
    static constexpr TutorialStep EndTutorial = TutorialStep::Tuto_Share;

    /// Empty for `None` and for a number that names no step.
    static std::string GetStepKeyText(TutorialStep step);
    static std::string GetStepKeyTitle(TutorialStep step);

    /// Marks the saved steps as done. It never clears one.
    void Init(const SystemSetting& setting);

    /// The first needed step by priority. The later steps wait for the end of the start-up steps. A needed step whose
    /// action the player has taken on their own (`TutorialRecords`) is marked done on the way, and is never due.
    TutorialStep NowNeedStep();
    bool IsNowStep(TutorialStep step) { return step == NowNeedStep(); }
    /// Not done, its previous step done, and unlocked if it has to be.
    bool IsNeedStep(TutorialStep step) const;
    bool IsDoneStep(TutorialStep step) const;
    bool IsUnlockStep(TutorialStep step) const { return m_UnlockStepKeyValue.contains(step); }
    int CountDoneSteps() const { return int(m_StepKeyValue.size()); }

    /// False, and no change, for a step that is done.
    bool UnlockTutoStep(TutorialStep step);
    void LockTutoStep(TutorialStep step) { m_UnlockStepKeyValue.erase(step); }
    /// Saves the settings at once.
    void DoneStep(TutorialStep step);
    /// Marks the step as done if it is the one due.
    bool CheckNowAndDone(TutorialStep step);

    /// Holds the tutorial back while the day's first log-in bonus is shown.
    bool IsLockTutorial() const { return m_IsLockTutorial; }
    void SetIsLockTutorial(bool locked) { m_IsLockTutorial = locked; }
    bool CanTutorialPlay() { return !m_IsLockTutorial && NowNeedStep() != TutorialStep::None; }
    bool IsStartupTutorialEnded() const { return IsDoneStep(EndStartupTutorial); }
    bool IsQuestTutorialEnded() const { return IsDoneStep(EndQuestTutorial); }
    bool IsTutorialEnded() const { return IsDoneStep(EndTutorial); }

    /// The step whose message was asked for last.
    TutorialStep tutorialStep() const { return m_TutorialStep; }

    // Positions are world positions of interface elements; offsets and sizes are in canvas units.

    /// A message asked for while another is open is dropped, and its `onClose` never runs.
    void ShowMessage(engine::Vec3 pos, engine::Vec3 offsetUI, TutorialStep step, engine::Callback<> onClose,
                     VAlign valign = VAlign::None);
    void ShowMessage(engine::Vec3 pos, TutorialStep step, engine::Callback<> onClose);
    void ShowMessage(TutorialStep step, engine::Callback<> onClose);
    void ShowMessageCenter(TutorialStep step, engine::Callback<> onClose);
    void ShowMessageBottom(TutorialStep step, engine::Callback<> onClose);
    /// What most screens do on opening: if the step is due, shows its message, whose closing marks the step as done,
    /// hides the pointer and then runs `onDone`. Answers whether the step was due.
    bool ExplainIfDue(TutorialStep step, VAlign valign, engine::Callback<> onDone = {});

    void ShowPointer(engine::Vec3 pos, engine::Vec3 offsetUI, ArrowDir arrowDir) const;
    void ShowPointer(engine::Vec3 pos, ArrowDir arrowDir) const { ShowPointer(pos, engine::Vec3(0), arrowDir); }
    void ShowArea(engine::Vec3 pos, engine::Vec2 size, engine::Vec3 offsetUI = engine::Vec3(0)) const;
    /// Nothing for an element without a rectangle.
    void ShowArea(const engine::Component& uiComponent) const;

    /// Whether a message of the tour is open in the current scene: a hand moved meanwhile would point away from what
    /// that message speaks of.
    bool IsMessageOpen() const { return isMessageOpen(); }

    /// Hides the pointer and the area.
    void Hide() const { onHide(); }
    /// Only if the last message was that step's, or there has been none.
    void HideIsStep(TutorialStep step) const;

    // Taken by the current scene, through `TutorialPopup::ServeTutorial`.
    engine::Callback<const TutorialInfo&, engine::Callback<>> onMessage;
    engine::Callback<const TutorialPoint&> onPointer;
    engine::Callback<const TutorialArea&> onArea;
    engine::Callback<> onHide;
    engine::BoundFunction<bool()> isMessageOpen;

private:
    void MarkDone(TutorialStep step);

    /// In the order in which they were done.
    std::vector<TutorialStep> m_StepKeyValue;
    std::set<TutorialStep> m_UnlockStepKeyValue;
    TutorialStep m_TutorialStep = TutorialStep::None;
    bool m_IsLockTutorial = false;
};
