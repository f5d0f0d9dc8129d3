#include "home/HomeTabButton.h"
#include "home/HomeView.h"
#include "home/map/WorldMapPanel.h"
#include "screens/guild/GuildActionPanel.h"
#include "screens/lootbox/LootBoxListPanel.h"
#include "screens/party/PartyPanel.h"
#include "screens/quest/QuestPanel.h"
#include "screens/tutorial/TutorialManager.h"
#include "ui/base/NoticeButton.h"
#include "ui/panels/HintPanel.h"

namespace {

using enum TutorialStep;
using TabPage = HomeView::TabPage;
using VAlign = TutorialInfo::VAlign;

/// Each pointer moves toward its hand, but stays inside its control by more than the hand's bounce.
constexpr engine::Vec3 TutoOffsetQuest{8, 0, 0};
constexpr engine::Vec3 TutoOffsetWorldInfo{8, 0, 0};
constexpr engine::Vec3 TutoOffsetWorldSlot{8, 0, 0};
/// Low on the tab, so that the hand, which stands above its fingertip, hides nothing of the page over the tab bar.
constexpr engine::Vec3 TutoOffsetHomeTab{0, -3, 0};
/// The first row of the shop, from the top of its list: the frame goes round the whole row, chest, name and button.
constexpr engine::Vec3 TutoAreaShopOffset{0, -30, 0};
constexpr engine::Vec2 TutoAreaShopSize{168, 64};
constexpr engine::Vec3 TutoOffsetShareButton{0, -4, 0};

TutorialManager& Tutorial() {
    return TutorialManager::Instance();
}

void PointAt(const engine::Component& control, engine::Vec3 offset, ArrowDir direction) {
    Tutorial().ShowPointer(control.GetObject().Position(), offset, direction);
}

/// The tab that the player is led to for a step. Crafting is explained only to one who opens the guild unasked.
std::optional<TabPage> PageOf(TutorialStep step) {
    if (step == None || step == Tuto_Guild04)
        return {};
    if (step >= Tuto_Organization01 && step <= Tuto_Organization04)
        return TabPage::Organization;
    if (step >= Tuto_Guild01 && step <= Tuto_Guild03)
        return TabPage::Guild;
    if (step == Tuto_Shop01)
        return TabPage::Shop;
    return step == Tuto_Share ? TabPage::System : TabPage::Explore;
}

} // namespace

void HomeView::SetTutorialVisible() {
    if (!Tutorial().IsTutorialEnded() && !IsLocked())
        ShowTutorialOn(selectedPage);
    ShowPickupQuestIfFree();
}

void HomeView::ShowPickupQuestIfFree() {
    TutorialManager& tutorial = Tutorial();
    const bool isTourLeading = !tutorial.IsTutorialEnded() && PageOf(tutorial.NowNeedStep()).has_value();
    pnlPickupQuest->SetIsVisible(
        m_IsPickupBeginner.has_value() && !isTourLeading &&
        (tutorial.IsTutorialEnded() || (tutorial.IsQuestTutorialEnded() && *m_IsPickupBeginner)));
}

void HomeView::HideTutorial() {
    Tutorial().Hide();
}

void HomeView::ShowTutorialOn(TabPage page) {
    switch (page) {
    case TabPage::Explore: ShowTutorial_ExploreTab(); break;
    case TabPage::Guild: ShowTutorial_GuildTab(); break;
    case TabPage::Organization: ShowTutorial_OrganizationTab(); break;
    case TabPage::Shop: ShowTutorial_ShopTab(); break;
    case TabPage::System: ShowTutorial_SystemTab(); break;
    }
    if (const auto wanted = PageOf(Tutorial().NowNeedStep()); wanted && wanted != page)
        PointAtTab(*wanted);
    ShowPickupQuestIfFree();
}

void HomeView::PointAtTab(TabPage page) const {
    const HomeTabButton* tabs[] = {tabShop, tabOrganization, tabExplore, tabGuild, tabSystem};
    if (PageOf(Tutorial().NowNeedStep()) == page)
        PointAt(*tabs[size_t(page)], TutoOffsetHomeTab, ArrowDir::Bottom);
}

void HomeView::ShowTutorial_ExploreTab() {
    switch (const TutorialStep step = Tutorial().NowNeedStep()) {
    case Tuto_Introduction:
        // While the start-up steps run nothing else can be due, so the exploration hint follows at once.
        Tutorial().ExplainIfDue(step, VAlign::Bottom, {this, &HomeView::ShowTutoExploreHint});
        break;
    case Tuto_Explore05:
    case Tuto_Result02:
        // The manager is asked again: the step after may have been taken on the player's own, or one of higher
        // priority may be due by now, such as a step of another tab, whose button is then pointed at.
        Tutorial().ExplainIfDue(step, VAlign::Bottom, {this, [this] { ShowTutorialOn(TabPage::Explore); }});
        break;
    case Tuto_Explore01: ShowTutoExploreHint(); break;
    case Tuto_Explore06: PointAt(*btnQuest, TutoOffsetQuest, ArrowDir::Left); break;
    case Tuto_Explore07: PointAt(*btnWorldInfo, TutoOffsetWorldInfo, ArrowDir::Left); break;
    case Tuto_Build01: ShowTutoBuildInfo(); break;
    case Tuto_Result01: ShowTutoEnemyGate(); break;
    case Tuto_Result03: PointAt(*btnWorldSlot, TutoOffsetWorldSlot, ArrowDir::Left); break;
    default: break;
    }
}

void HomeView::ShowTutorial_GuildTab() {
    if (!Tutorial().ExplainIfDue(Tuto_Guild01, VAlign::Bottom, {this, &HomeView::ShowTutoCraft}))
        pnlGuildAction->CheckTutorial();
}

void HomeView::ShowTutorial_OrganizationTab() {
    pnlParty->ShowTutorial_Party();
}

void HomeView::ShowTutorial_ShopTab() {
    if (!Tutorial().IsNowStep(Tuto_Shop01))
        return;
    Tutorial().ShowArea(pnlLootListBox->GetObject().Position(), TutoAreaShopSize, TutoAreaShopOffset);
    Tutorial().ExplainIfDue(Tuto_Shop01, VAlign::Bottom, {this, [this] { PointAtTab(TabPage::Organization); }});
}

void HomeView::ShowTutorial_SystemTab() {
    if (!Tutorial().IsNowStep(Tuto_Share))
        return;
    PointAt(*btnShare, TutoOffsetShareButton, ArrowDir::Top);
    Tutorial().ExplainIfDue(Tuto_Share, VAlign::Center);
}

void HomeView::HideMapTutorialArrow() {
    const TutorialStep step = Tutorial().NowNeedStep();
    if (step == Tuto_Explore01 || step == Tuto_Build01 || step == Tuto_Result01)
        pnlWorldMap->UnsetTutoArrow();
}

void HomeView::ShowTutoExploreHint() {
    pnlExploreHint->Show();
    pnlExploreHint->SetHintMessage(AppRes::ToText(AppRes::Str::tuto_expl_hint01));
    pnlWorldMap->SetExploreTutoArrow();
}

void HomeView::ShowTutoBuildInfo() {
    pnlWorldMap->SetBuildTutoArrow();
}

void HomeView::ShowTutoEnemyGate() {
    pnlWorldMap->SetEnemyGateTutoArrow();
}

void HomeView::ShowTutoSellMaterial() {
    pnlGuildAction->ShowTutorial_SellMaterial();
}

void HomeView::ShowTutoCraft() {
    pnlGuildAction->ShowTutorial_PointIndustry();
}

void HomeView::CheckTutoIndustry() {
    if (pnlGuildAction->CanContractable() && Tutorial().UnlockTutoStep(Tuto_Guild01) &&
        Tutorial().IsNowStep(Tuto_Guild01))
        return SetTutorialVisible();
    if (pnlGuildAction->IsCraftContracted())
        Tutorial().UnlockTutoStep(Tuto_Guild04);
    if (pnlGuildAction->IsBuildContracted())
        Tutorial().UnlockTutoStep(Tuto_Build01);
    if (Tutorial().IsNowStep(Tuto_Guild03) || Tutorial().IsNowStep(Tuto_Guild04))
        SetTutorialVisible();
}
