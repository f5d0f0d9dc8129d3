/*
 * Works out which tutorial step is due from the done steps, the unlocks and a table of rules, and
 * passes requests for messages, pointers and areas on to the callbacks that a scene has set. A
 * step becomes done through DoneStep, which also writes the settings, so Init has to load the
 * saved steps before anything is marked. Asking for the due step can itself mark steps as done and
 * save them.
 */
#include "screens/tutorial/TutorialManager.h"

#include "data/AppModel.h"
#include "engine/scene/Component.h"
#include "screens/tutorial/TutorialRecords.h"

namespace {

using enum TutorialStep;

struct StepRule {
    TutorialStep step;
    TutorialStep previous;
    /// It can be due only after an event of the game has unlocked it.
    bool needsUnlock = false;
};

// The order of the rows is the priority, and it differs from the order of the enum.
// Tuto_Organization03 stands before Tuto_Shop01 but needs it: on the first pass it is skipped and
// Tuto_Shop01 is due, and once that is done Tuto_Organization03 comes first.
constexpr StepRule TutoPriorities[] = {
    {Tuto_Introduction, None},
    {Tuto_Explore01, Tuto_Introduction},
    {Tuto_Explore02, Tuto_Explore01},
    {Tuto_Explore03, Tuto_Explore02},
    {Tuto_Explore04, Tuto_Explore03},
    {Tuto_Explore05, Tuto_Explore04, true},
    {Tuto_Explore06, Tuto_Explore05},
    {Tuto_Explore07, Tuto_Explore05},
    {Tuto_Organization01, Tuto_Explore05},
    {Tuto_Organization02, Tuto_Organization01},
    {Tuto_Organization03, Tuto_Shop01},
    {Tuto_Organization04, Tuto_Organization03, true},
    {Tuto_Shop01, Tuto_Explore05},
    {Tuto_Result01, Tuto_Explore05, true},
    {Tuto_Result02, Tuto_Result01, true},
    {Tuto_Result03, Tuto_Result02},
    {Tuto_Guild01, Tuto_Explore05, true},
    {Tuto_Guild02, Tuto_Guild01},
    {Tuto_Guild03, Tuto_Guild01},
    {Tuto_Guild04, Tuto_Guild02, true},
    {Tuto_Build01, Tuto_Explore05, true},
    {Tuto_Share, Tuto_Result03},
};

/// Each step has two keys, title then message, in the order of the steps.
std::string StepKey(TutorialStep step, AppRes::Str keyOfFirstStep) {
    if (step < Tuto_Introduction || step > TutorialManager::EndTutorial)
        return {};
    // Titles and messages alternate, hence the factor of 2. Tuto_Explore02 has the number 3, so
    // its key lies 2 * (3 - 1) = 4 entries after that of the first step.
    return std::string(AppRes::StrKeys()[size_t(keyOfFirstStep) + 2 * (size_t(step) - size_t(Tuto_Introduction))]);
}

} // namespace

std::string TutorialManager::GetStepKeyText(TutorialStep step) {
    return StepKey(step, AppRes::Str::tuto_start_hint01);
}

std::string TutorialManager::GetStepKeyTitle(TutorialStep step) {
    return StepKey(step, AppRes::Str::tuto_start_title01);
}

// Goes through MarkDone, which skips duplicates and, unlike DoneStep, saves nothing.
void TutorialManager::Init(const SystemSetting& setting) {
    for (const int step : setting.tutosteps)
        MarkDone(TutorialStep(step));
}

TutorialStep TutorialManager::NowNeedStep() {
    // Read once for the whole pass. No start-up step can be taken on the player's own, so the loop
    // below can't end the start-up by itself.
    const bool isStartup = !IsStartupTutorialEnded();
    // One pass is enough: a step that can be taken on the player's own comes before the steps that follow it.
    for (const StepRule& rule : TutoPriorities) {
        if ((rule.step <= EndStartupTutorial) != isStartup || !IsNeedStep(rule.step))
            continue;
        if (!TutorialRecords::IsTakenOnOwn(rule.step))
            return rule.step;
        // Once this step is done, a later row that names it as previous can be due in the same
        // pass: a contract passes over Tuto_Guild01, and then Tuto_Guild02 too.
        DoneStep(rule.step);
    }
    return None;
}

bool TutorialManager::IsNeedStep(TutorialStep step) const {
    if (IsDoneStep(step))
        return false;
    const StepRule* rule = std::ranges::find(TutoPriorities, step, &StepRule::step);
    // A value without a rule, such as None, has nothing to wait for, so it only has to be not
    // done.
    if (rule == std::end(TutoPriorities))
        return true;
    return (rule->previous == None || IsDoneStep(rule->previous)) && (!rule->needsUnlock || IsUnlockStep(step));
}

bool TutorialManager::IsDoneStep(TutorialStep step) const {
    return std::ranges::find(m_StepKeyValue, step) != m_StepKeyValue.end();
}

bool TutorialManager::UnlockTutoStep(TutorialStep step) {
    if (IsDoneStep(step))
        return false;
    // Unlocking twice changes nothing in the set, and the answer is still true.
    m_UnlockStepKeyValue.insert(step);
    return true;
}

void TutorialManager::MarkDone(TutorialStep step) {
    if (!IsDoneStep(step))
        m_StepKeyValue.push_back(step);
}

void TutorialManager::DoneStep(TutorialStep step) {
    MarkDone(step);
    SystemSetting setting = AppModel::Instance().systemSetting();
    // The saved list is replaced as a whole by the one held here, so steps that Init had not
    // loaded would be lost from the settings.
    setting.tutosteps.clear();
    for (const TutorialStep done : m_StepKeyValue)
        setting.tutosteps.push_back(int(done));
    AppModel::Instance().SaveSetting(setting);
    LockTutoStep(step);
}

bool TutorialManager::CheckNowAndDone(TutorialStep step) {
    if (!IsNowStep(step))
        return false;
    DoneStep(step);
    return true;
}

void TutorialManager::ShowMessage(engine::Vec3 pos, engine::Vec3 offsetUI, TutorialStep step,
                                  engine::Callback<> onClose, VAlign valign) {
    // Noted before the scene answers, so it changes even if the scene drops the message.
    // HideIsStep compares against it.
    m_TutorialStep = step;
    onMessage({pos, offsetUI, GetStepKeyText(step), GetStepKeyTitle(step), valign}, std::move(onClose));
}

void TutorialManager::ShowMessage(engine::Vec3 pos, TutorialStep step, engine::Callback<> onClose) {
    ShowMessage(pos, engine::Vec3(0), step, std::move(onClose));
}

void TutorialManager::ShowMessage(TutorialStep step, engine::Callback<> onClose) {
    ShowMessage(engine::Vec3(0), step, std::move(onClose));
}

void TutorialManager::ShowMessageCenter(TutorialStep step, engine::Callback<> onClose) {
    ShowMessage(engine::Vec3(0), engine::Vec3(0), step, std::move(onClose), VAlign::Center);
}

void TutorialManager::ShowMessageBottom(TutorialStep step, engine::Callback<> onClose) {
    ShowMessage(engine::Vec3(0), engine::Vec3(0), step, std::move(onClose), VAlign::Bottom);
}

bool TutorialManager::ExplainIfDue(TutorialStep step, VAlign valign, engine::Callback<> onDone) {
    if (!IsNowStep(step))
        return false;
    // Runs when the message closes. The step is done before onDone runs, so a check made there
    // already sees the next step. If the message is dropped, none of this happens and the step
    // stays due.
    const auto finish = [this, step, onDone] {
        DoneStep(step);
        Hide();
        onDone();
    };
    ShowMessage(engine::Vec3(0), engine::Vec3(0), step, {this, finish}, valign);
    return true;
}

void TutorialManager::ShowPointer(engine::Vec3 pos, engine::Vec3 offsetUI, ArrowDir arrowDir) const {
    onPointer({pos, offsetUI, arrowDir});
}

void TutorialManager::ShowArea(engine::Vec3 pos, engine::Vec2 size, engine::Vec3 offsetUI) const {
    onArea({pos, size, offsetUI});
}

void TutorialManager::ShowArea(const engine::Component& uiComponent) const {
    if (const engine::Object& object = uiComponent.GetObject(); object.HasRect())
        ShowArea(object.Position(), object.Size());
}

void TutorialManager::HideIsStep(TutorialStep step) const {
    if (m_TutorialStep == step || m_TutorialStep == None)
        Hide();
}
