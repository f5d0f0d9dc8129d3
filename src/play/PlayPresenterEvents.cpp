/*
 * Connects the view, the popups and the stage to the presenter's handlers. OnFirstActive runs the
 * three set-ups while the view is still locked, so the slots are filled before the player can act.
 * TakeSharedEvents is kept apart from them because LoadScene also hands it to the scene loader.
 * The remaining methods handle sharing, hints and changed settings.
 */
#include "app/AppManager.h"
#include "app/AppText.h"
#include "app/BuildSettings.h"
#include "app/DeviceUtil.h"
#include "app/XORandom.h"
#include "data/DBModel.h"
#include "play/PlayPresenter.h"
#include "play/PlayView.h"
#include "play/popups/StackPopup.h"
#include "rules/NoticeManager.h"
#include "rules/progress/QuestModel.h"
#include "screens/help/HelpPopup.h"
#include "screens/hint/HintPopup.h"
#include "screens/settings/ConfigPopup.h"
#include "screens/tutorial/TutoHintPopup.h"
#include "screens/tutorial/TutorialPopup.h"
#include "services/SocialShareManager.h"
#include "stage/driver/GameMaster.h"
#include "ui/base/PausedOpen.h"
#include "ui/panels/ConfirmMessagePopup.h"
#include "ui/panels/ConfirmPopup.h"

using AppRes::Str;
using engine::Vec3;

namespace {

constexpr Vec3 OffsetTutoHint{0, -5, 0};
constexpr std::array Hint_InExplore{Str::msg_hint_in_explore01, Str::msg_hint_in_explore02, Str::msg_hint_in_explore03};

} // namespace

void PlayPresenter::SetupViewEvents() {
    PlayView& view = *playView;
    view.onShare = {this, &PlayPresenter::OnShare};
    view.onTutoHint = {this, &PlayPresenter::OnTutoHint};
    view.onRetire = {this, &PlayPresenter::OnRetire};
    // Pausing stops both the stage and the time scale, and the interval ticks check both. IsPaused
    // records that the menu is open, which keeps OnResume from entering it twice.
    view.onPauseEnter = {this, [this] {
                             gameMaster->SetIsPause(true);
                             AppManager::PauseTimeScale();
                             IsPaused = true;
                         }};
    view.onPauseExit = {this, [this] {
                            AppManager::ResumeTimeScale();
                            gameMaster->SetIsPause(false);
                            IsPaused = false;
                        }};
    // Shows the drops that have landed; those still flying to the button are not in m_Stack yet.
    view.onShowStack = {this, [this] { stackPopup->ShowStack(playView, m_Stack, PausedOpen(this)); }};
    view.onShowSkillInfo = {
        this, [this](Vec3 position, const std::string& text) { hintPopup->ShowHint(nullptr, position, text, {}); }};
    view.onChangeAutoMove = {this, [](UIView&, bool isOn) { AppModel::Instance().SaveAutoMove(isOn); }};
    // Without the right to speed up, the button leads to the offer of the speed buff and the speed
    // stays as it was.
    view.onChangeFast = {this, [this](UIView&, bool canSpeedUp) {
                             if (canSpeedUp)
                                 playView->SetPlaySpeed(gameMaster->SetNextSpeed());
                             else
                                 OnShowUnlockFast();
                         }};
    view.onShowConfig = {this, [this] {
                             // This callback only stores the settings. Putting a change into
                             // effect is the work of OnChangeSetting, wired in SetupPopupEvents.
                             const auto save = [](const SystemSetting& setting) {
                                 AppModel::Instance().SaveSetting(setting);
                             };
                             configPopup->ShowConfig(playView, AppModel::Instance().systemSetting(), {this, save});
                         }};
    view.onShowHelp = {this, [this] { helpPopup->ShowHelp(playView); }};
    // A hint belongs to the layout it was opened over, so it closes when another view moves. Views
    // that are floating popups themselves are left out, or a hint coming up could close the hints
    // by its own move.
    view.onChangeViewSibiling = {this, [this](UIView& moved) {
                                     if (!dynamic_cast<IFloatingPopup*>(&moved))
                                         HideFloatingPopup();
                                 }};
}

void PlayPresenter::SetupPopupEvents() {
    helpPopup->onShowPrivacyPolicy = {this, [] { AppManager::ShowPrivacyPolicy(); }};
    helpPopup->onShowTutoTips = {this, [this] {
                                     // The page opens on Ok alone; any other answer just closes
                                     // the question.
                                     const auto open = [](ConfirmPopup::DoneAction answer) {
                                         if (answer == ConfirmPopup::DoneAction::Ok)
                                             AppManager::ShowTutoTips();
                                     };
                                     confirmPopup->ShowConfirm(helpPopup, ToText(Str::msg_confirm_link), {this, open});
                                 }};
    configPopup->onChangeSetting = {this, &PlayPresenter::OnChangeSetting};
    configPopup->onShowDeveloperPage = {this, [] { AppManager::ShowStoreDeveloperPage(); }};
    confirmPopup->ServeUnopenedPages();
}

void PlayPresenter::SetupStageEvents() {
    GameMaster& stage = *gameMaster;
    stage.onDyingPlayer = {this, &PlayPresenter::OnPlayerDying};
    // Life changes go straight to the gauge without passing through the presenter.
    stage.onChangePlayerLife = {playView.Get(), &PlayView::SetLifeGauge};
    stage.onGoalArea = {this, &PlayPresenter::OnGoalArea};
    stage.onGoalFloor = {this, &PlayPresenter::OnGoalFloor};
    stage.onKillEnemy = {this, &PlayPresenter::OnKillEnemy};
    stage.onHitEnemy = {this, &PlayPresenter::OnHitEnemy};
    stage.onGetCoin = {this, &PlayPresenter::OnGetCoin};
    stage.onShowTimeBonus = {this, &PlayPresenter::OnShowTimeBonus};
}

// Has to stand being run more than once: OnFirstActive calls it, and LoadScene passes it on as a
// callback. Assigning onPushNotice replaces whichever handler was there.
void PlayPresenter::TakeSharedEvents() {
    NoticeManager::Instance().onPushNotice = {playView.Get(), &PlayView::PushNotice};
    tutorialPopup->ServeTutorial(*confirmMessagePopup);
    playView->WatchSiblings();
}

void PlayPresenter::OnShare() {
    // The share is counted and saved before the pause menu opens, so the quest progress is stored
    // even if the player leaves from there.
    const auto onShared = [this] {
        QuestModel::Instance().OnShareApp();
        DBModel::Instance().Save();
        OnResume();
    };
    SocialShareManager::Instance().ShareScreen(ToFormat(Str::share_def_msg, BuildSettings::Get("productName")), "",
                                               {this, onShared});
}

void PlayPresenter::OnTutoHint(Vec3 position) {
    // The bound follows the array's size, so a new hint needs no change here. With three hints the
    // valid indexes are 0 to 2, and `at` throws on any other.
    const Str hint = Hint_InExplore.at(XORandom::RandRange(0, static_cast<int>(Hint_InExplore.size())));
    tutoHintPopup->ShowBottomHint(nullptr, position, OffsetTutoHint, ToText(hint), {});
}

// Applies changed settings at once, redoing only the parts that the change affects.
void PlayPresenter::OnChangeSetting(const SystemSetting& setting, bool isDeviceSetting) {
    AppManager::SetSystemSound(setting);

    AppText& texts = AppText::Instance();
    const AppRes::Language before = texts.language();
    texts.SetLanguage(setting.AppLanguage());
    // Compares the language read back from AppText, not the one requested, so the views are
    // refreshed only when the language in use really differs.
    if (texts.language() != before)
        SetViewLanguage(texts.language());

    // The gold on screen was written in the former digit style, so it is drawn again from the
    // unchanged m_Gold.
    if (AppDef::SetDigitType(setting.digitType))
        playView->SetGold(m_Gold);
    if (isDeviceSetting)
        DeviceUtil::Apply(setting);
}
