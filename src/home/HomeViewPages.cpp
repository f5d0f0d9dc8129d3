/*
 * Takes the screen from the title into the town and from one tab page to the next. A tap on the
 * title locks the view and plays an animation, after which the town controls appear and the
 * explore tab is selected. Each selection runs through `OnSelectTab` and `FadePage`, which report
 * the change and release the lock at the end of the fade. Until then `selectedPage` names the page
 * being left.
 */
#include "app/AppManager.h"
#include "app/SoundPlayer.h"
#include "engine/tween/Tweens.h"
#include "home/HomeTabGroup.h"
#include "home/HomeView.h"
#include "home/map/WorldMapPanel.h"
#include "screens/guild/GuildEnhancePanel.h"
#include "screens/passday/PassDayPanel.h"
#include "screens/status/TitlePanel.h"
#include "screens/status/TreasurePanel.h"
#include "screens/status/UserStatePanel.h"
#include "screens/tutorial/TutorialManager.h"
#include "stage/scenery/AttractCamera2D.h"
#include "ui/base/NoticeButton.h"
#include "ui/panels/HintPanel.h"
#include "ui/panels/MessageIconPanel.h"
#include "ui/text/EmojiText.h"

namespace tween = engine::tween;

// With true only the title's animation starts; the player's tap then leads back here with false.
void HomeView::ShowTapToPlay(bool isPlayFirst) {
    if (isPlayFirst)
        return pnlTitle->PlayReadyAnimation();
    SetPlayInMode();
    onStartPlay();
}

void HomeView::ShowPrologue(const std::string& text) {
    engine::Object& label = prologueText->GetObject();
    // An inactive label gets neither the text nor the scroll.
    if (!label.IsActiveInHierarchy())
        return;
    prologueText->SetText(text);
    // Half the mask plus half the text places the label just outside the mask. A text 300 high
    // with the mask of 100 gives 200, so the label travels from -200 to 200.
    const float beyondMask = (MaskHeight + prologueText->PreferredHeight()) / 2;
    label.SetLocalPosition({label.LocalPosition().x, -beyondMask, label.LocalPosition().z});
    // An earlier scroll has to end first, or two tweens would move the same label.
    m_PrologueScroll.Kill();
    m_PrologueScroll = tween::LocalMove(label, tween::Axis::Y, beyondMask, TimePrologue);
}

void HomeView::ShiftCamera(float t) {
    AttractCamera2D& camera = AttractCamera2D::Instance();
    camera.SetOrthographicSize(AppManager::WorldCameraViewSize());
    camera.SetOffset(
        engine::Lerp(AppManager::WorldCameraNormalOffset(), AppManager::WorldCameraShiftOffset(), engine::Clamp01(t)));
    // Comes after both the size and the offset, so that the camera adjusts to the new pair.
    camera.ForceAdjust();
}

void HomeView::ShowGuildMenu() {
    pnlGuild->Show();
    ShowTutorial_GuildTab();
}

void HomeView::SetTitleMode() {
    ShowTownControls(false);
    pnlWorldMap->InitMap();
    btnPresent->HideNoticeIcon();
    pnlPassDay->SetIsVisible(false);
    pnlTreasure->SetIsVisible(false);
    pnlGuildEnhance->Hide();
    btnShare->GetObject().MoveToFront();
}

void HomeView::SetPlayInMode() {
    ShowTownControls(true);
    pnlExploreHint->Hide();
    // Set before the selection, so that the fade starts and ends on the same page and has no old
    // page to fade out.
    selectedPage = TabPage::Explore;
    tabHome->SelectTab(int(TabPage::Explore), true);
}

void HomeView::ShowTownControls(bool isVisible) {
    pnlTitle->SetIsVisible(!isVisible);
    for (Component* control : std::initializer_list<Component*>{pnlCoins, pnlGems, btnTutoHint, btnWorldInfo, pnlPeople,
                                                                pnlTownsLv, tabHome, pnlWorldMap})
        control->GetObject().SetActive(isVisible);
    // The pages are hidden in both modes; in the town, the fade of the selected tab brings one
    // back.
    for (UIAlphaPanel* page : pnlTabPages)
        page->Hide();
}

void HomeView::OnTapTitle() {
    Lock();
    AppRes::Play(AppRes::Sound::Decide);
    // The fade to the first page takes the lock over.
    pnlTitle->PlayTouchedAnimation({this, [this] { ShowTapToPlay(false); }});
}

void HomeView::HoldLock(bool isHeld) {
    m_IsLockHeld = isHeld;
    if (isHeld)
        Lock();
}

void HomeView::OnSelectTab(TabPage page) {
    Lock();
    // The play start runs while the first page fades in, and what it opens locks the view until it is done.
    FadePage(selectedPage, page, {this, [this, page] {
                                      // `std::exchange` stores the new page before the handler
                                      // runs. Going from `Shop` to `Guild`, the handler receives
                                      // that pair while `selectedPage` is already `Guild`. The
                                      // hold is checked afterwards, so one taken inside the
                                      // handler counts too.
                                      onTabChange(std::exchange(selectedPage, page), page);
                                      if (!m_IsLockHeld)
                                          Unlock();
                                  }});
}

// Inserts every step at time 0, so that pages, camera and map change side by side within
// `TimeFadeTab`.
void HomeView::FadePage(TabPage from, TabPage to, engine::Callback<> onComplete) {
    // False when the same page is selected again. Without this the end of the fade would hide the
    // page it has just shown.
    const bool hidesFrom = from != to && PagePanel(from).IsVisible();
    const engine::Tween fade = tween::Sequence(this).OnRealTime();
    const auto join = [&fade](const engine::Tween& step) { fade.Insert(0, step.SetEase(engine::Ease::Linear)); };

    // Made transparent before it is shown, so that it doesn't flash up at its old alpha.
    PagePanel(to).SetAlpha(0);
    PagePanel(to).Show();
    join(tween::Fade(PagePanel(to), 1, TimeFadeTab));
    if (hidesFrom)
        join(tween::Fade(PagePanel(from), 0, TimeFadeTab));
    // Only the organization page uses the shifted camera: entering it runs 0 to 1, leaving it 1 to
    // 0, and `Shop` to `Guild` leaves the camera alone.
    if (to == TabPage::Organization)
        join(tween::Float(this, 0, 1, TimeFadeTab, ShiftCamera));
    else if (from == TabPage::Organization)
        join(tween::Float(this, 1, 0, TimeFadeTab, ShiftCamera));
    // The map opens before its fade in but closes only after its fade out, so it is there to be
    // seen during both.
    if (to == TabPage::Explore) {
        pnlWorldMap->OpenMap();
        join(tween::Fade(*pnlWorldMap, 1, TimeFadeTab));
    } else if (from == TabPage::Explore && hidesFrom) {
        join(tween::Fade(*pnlWorldMap, 0, TimeFadeTab));
    }

    HideTutorial();
    // The old page and map are put away first and the caller is told last, so its handler finds
    // the new page in place.
    fade.OnComplete([this, from, to, hidesFrom, onComplete] {
        if (hidesFrom)
            PagePanel(from).Hide();
        if (hidesFrom && from == TabPage::Explore)
            pnlWorldMap->CloseMap();
        if (TutorialManager::Instance().CanTutorialPlay())
            ShowTutorialOn(to);
        ShowPickupQuestIfFree();
        onComplete();
    });
}

// The bound panels must follow the order of `TabPage`; with too few of them `at` throws.
UIAlphaPanel& HomeView::PagePanel(TabPage page) const {
    return *pnlTabPages.at(size_t(page));
}
