/*
 * Picks which hint text to show and which popup shows it, and closes hints again when the order of
 * views changes. SetupEventHints connects the home view's events to the handlers here. Plain hints
 * arrive with their text already made and pass through ShowHint, while a tutorial hint arrives
 * with just a tab page, from which ChooseTutorialHint works out a text by looking at the popups
 * that are visible. Notices also come in here; they go to the view at once, but the quest refresh
 * they may call for is left to OnLateUpdate through m_IsQuestChanged.
 */
#include "app/XORandom.h"
#include "home/HomePresenter.h"
#include "rules/NoticeManager.h"
#include "rules/progress/QuestModel.h"
#include "screens/character/CharaDetailPopup.h"
#include "screens/character/CharaMergePopup.h"
#include "screens/hint/HintPopup.h"
#include "screens/loginbonus/LoginBonusPopup.h"
#include "screens/party/PartyPopup.h"
#include "screens/quest/QuestPopup.h"
#include "screens/tutorial/TutoHintPopup.h"
#include "screens/tutorial/TutorialPopup.h"
#include "screens/world/WorldInfoPopup.h"
#include "ui/panels/ConfirmMessagePopup.h"

namespace {

using enum AppRes::Str;

constexpr engine::Vec3 OffsetTutoHint{0, -5, 0};

constexpr AppRes::Str Hint_Default[] = {msg_advice01, msg_advice02, msg_advice03,
                                        msg_advice04, msg_advice05, msg_advice06};
constexpr AppRes::Str Hint_Explore[] = {msg_advice02, msg_advice03, msg_advice05, msg_advice06, msg_hint_explore01};
constexpr AppRes::Str Hint_Quest[] = {msg_hint_quest01, msg_hint_quest02};
constexpr AppRes::Str Hint_Guild[] = {msg_advice04, msg_advice05, msg_advice06};
constexpr AppRes::Str Hint_CharaDetail[] = {msg_hint_chara_detail01, msg_hint_chara_detail02, msg_hint_chara_detail03};
constexpr AppRes::Str Hint_Party[] = {msg_hint_party01, msg_hint_party02};
constexpr AppRes::Str Hint_Merge[] = {msg_hint_merge01, msg_hint_merge02};
constexpr AppRes::Str Hint_Organization[] = {msg_hint_chara_detail01, msg_hint_merge01};
constexpr AppRes::Str Hint_Shop[] = {msg_hint_shop01, msg_hint_shop02};
constexpr AppRes::Str Hint_System[] = {msg_hint_system01, msg_hint_system02};

// Each list must hold at least one entry, since an empty one has no index to draw. Repeating an
// entry in a list would raise its chance of being drawn.
AppRes::Str PickupRandomHint(std::span<const AppRes::Str> hints) {
    return hints[XORandom::RandRange(0, int(hints.size()))];
}

} // namespace

void HomePresenter::SetupEventHints() {
    homeView->onShowHint = HintsOver(homeView);
    homeView->onTutoHint = {this, &HomePresenter::OnShowTutorialHint};
    homeView->onChangeViewSibiling = {this, &HomePresenter::OnChangeViewSibling};
    TakeSharedSlots();
}

// NoticeManager is a shared instance, so this assignment takes its slot over from whatever was
// assigned before.
void HomePresenter::TakeSharedSlots() {
    NoticeManager::Instance().onPushNotice = {this, &HomePresenter::OnPushNotice};
    tutorialPopup->ServeTutorial(*confirmMessagePopup);
    homeView->WatchViewOrder();
}

void HomePresenter::ShowHint(UIView* parent, engine::Vec3 position, const std::string& text, engine::Vec3 offset) {
    hintPopup->ShowHint(parent, position, offset, text, {});
}

// The callback keeps the bare parent pointer, so the parent has to live for as long as the
// callback may be called.
engine::Callback<engine::Vec3, const std::string&> HomePresenter::HintsOver(UIView* parent) {
    return {this, [this, parent](engine::Vec3 position, const std::string& text) { ShowHint(parent, position, text); }};
}

// Does the same as HintsOver for views that report the text before the position.
engine::Callback<const std::string&, engine::Vec3> HomePresenter::TextHintsOver(UIView* parent) {
    return {this, [this, parent](const std::string& text, engine::Vec3 position) { ShowHint(parent, position, text); }};
}

void HomePresenter::OnShowTutorialHint(engine::Vec3 position, HomeView::TabPage page) {
    tutoHintPopup->ShowBottomHint(nullptr, position, OffsetTutoHint, AppRes::ToText(ChooseTutorialHint(page)), {});
}

// The order of the checks decides when several popups are visible: with both the character detail
// and the party popup up on Organization, the detail hints win. With just the party popup up, one
// of the two party hints is drawn.
AppRes::Str HomePresenter::ChooseTutorialHint(HomeView::TabPage page) const {
    switch (page) {
    case HomeView::TabPage::Shop: return PickupRandomHint(Hint_Shop);
    case HomeView::TabPage::Organization:
        if (charaDetailPopup->IsVisible())
            return PickupRandomHint(Hint_CharaDetail);
        if (partyPopup->IsVisible())
            return PickupRandomHint(Hint_Party);
        return charaMergePopup->IsVisible() ? PickupRandomHint(Hint_Merge) : PickupRandomHint(Hint_Organization);
    case HomeView::TabPage::Explore:
        if (questPopup->IsVisible())
            return PickupRandomHint(Hint_Quest);
        if (worldInfoPopup->IsVisible())
            return PickupRandomHint(Hint_Default);
        // The login bonus has one fixed text, so nothing is drawn at random for it.
        return loginBonusPopup->IsVisible() ? msg_hint_login01 : PickupRandomHint(Hint_Explore);
    case HomeView::TabPage::Guild: return PickupRandomHint(Hint_Guild);
    case HomeView::TabPage::System: return PickupRandomHint(Hint_System);
    }
    // Reached only by a page value that no case names.
    return PickupRandomHint(Hint_Default);
}

// The tutorial popup reacts to every change of order, so it is called before the check that lets
// floating popups leave open hints alone.
void HomePresenter::OnChangeViewSibling(UIView& view) {
    tutorialPopup->SwitchShow();
    if (dynamic_cast<IFloatingPopup*>(&view))
        return;
    if (hintPopup->IsVisible())
        hintPopup->Hide();
    if (tutoHintPopup->IsVisible())
        tutoHintPopup->Hide();
}

void HomePresenter::OnPushNotice(const NoticeInfo& notice) {
    homeView->PushNotice(notice);
    // A notice may come from inside a quest hook, so the quests are listed at the end of the frame, not here.
    if (QuestModel::Instance().IsNeedReSearch())
        m_IsQuestChanged = true;
}
