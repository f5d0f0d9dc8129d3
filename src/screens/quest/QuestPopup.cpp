/*
 * Sorts quests into one list of rows per tab and shows the list of the selected tab. All rows
 * exist at once, and switching tabs only changes which are visible. The achieved list is separate
 * data that drives the tab notices and the bulk button. Collecting is raised as an event, for one
 * quest or for a whole kind, and new data comes back through `ReloadQuestInfo`.
 */
#include "screens/quest/QuestPopup.h"

#include "engine/scene/Fields.h"
#include "screens/tutorial/TutorialManager.h"
#include "ui/base/NoticeButton.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace {

using QuestKind = DBMQuest::QuestKind;

// A kind's position here is its tab index, so the order must match QuestKindIndex and the tab
// buttons.
constexpr std::array TabKinds = {QuestKind::Daily, QuestKind::Weekly, QuestKind::World, QuestKind::Achievement};

// Only the order of these three values matters: rewards to collect come first, finished quests
// last.
constexpr int SortCanGetReward = -1;
constexpr int SortUnachieved = 0;
constexpr int SortRewarded = 1;

auto SortKey(const QuestInfo& info) {
    const int state = info.CanGetReward() ? SortCanGetReward : info.IsUnachieved() ? SortUnachieved : SortRewarded;
    // Tuples compare from left to right, so a collectable quest with sort_no 9 still precedes an
    // unachieved one of its kind with sort_no 1. The id settles ties. The kind matters within a
    // tab only where several kinds share it, as they can under World.
    return std::tuple(info.m_quest.quest_kind, state, info.m_quest.sort_no, info.m_quest.quest_id);
}

} // namespace

REGISTER_COMPONENT(QuestPopup);

QuestKind QuestPopup::TabIndexToQuestKind(QuestKindIndex index) {
    const int number = static_cast<int>(index);
    // The index may come from a plain int cast, so it is checked before it reaches the array.
    if (number < 0 || number >= TabCount)
        throw std::runtime_error("invalid index:" + (number == TabCount ? "Count" : std::to_string(number)));
    return TabKinds[size_t(number)];
}

QuestPopup::QuestKindIndex QuestPopup::QuestKindtoTabIndex(QuestKind kind) {
    const auto found = std::ranges::find(TabKinds, kind);
    if (found == TabKinds.end())
        throw std::runtime_error("invalid kind:" + std::to_string(static_cast<int>(kind)));
    return static_cast<QuestKindIndex>(found - TabKinds.begin());
}

void QuestPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(btnClose, tabQuestKind, scrQuest, pnlQuestBase, btnBulkObtain);
}

void QuestPopup::OnFirstActive() {
    HideOnClick(btnClose);
    btnBulkObtain->onClick.Add(this, &QuestPopup::OnClickBulkObtain);
    tabQuestKind->onSelect.Add(
        this, [this](UITabGroup&, int index) { SelectKindQuestInfo(static_cast<QuestKindIndex>(index), true); });
}

void QuestPopup::OnChangeLanguage(AppRes::Language language) {
    for (const auto& panels : m_ListPanels) {
        for (QuestPanel* panel : panels)
            panel->OnChangeLanguage(language);
    }
}

void QuestPopup::ShowQuest(UIView* parent, const std::vector<QuestInfo>& quests, AchievedList achievedList,
                           OnViewEvent onClose) {
    // Set before the reload, which shows the rows of whichever tab is selected; each opening thus
    // starts at Daily.
    m_SelectedKindIndex = QuestKindIndex::Daily;
    ReloadQuestInfo(quests, std::move(achievedList));
    tabQuestKind->SelectTab(static_cast<int>(m_SelectedKindIndex), false);
    ShowModal(parent, std::move(onClose));
    TutorialManager::Instance().ExplainIfDue(TutorialStep::Tuto_Explore06, TutorialInfo::VAlign::Center);
}

// Not through the tab group, whose event would scroll the list.
void QuestPopup::ReloadQuestInfo(const std::vector<QuestInfo>& quests, AchievedList achievedList) {
    // The rows must be rebuilt before the selection below, since that is what hides those of the
    // other tabs.
    SetAllQuestInfo(quests);
    UpdateAchievedList(std::move(achievedList));
    SelectKindQuestInfo(m_SelectedKindIndex, false);
}

void QuestPopup::UpdateAchievedList(AchievedList achievedList) {
    m_AchievedList = std::move(achievedList);
    btnBulkObtain->SetIsInteractable(HasAchieved(m_SelectedKindIndex));
    SetTabNotice();
}

void QuestPopup::SetAllQuestInfo(std::vector<QuestInfo> quests) {
    for (auto& panels : m_ListPanels)
        RemovePanels(panels);

    // The list was taken by value, so sorting leaves the caller's order alone. Rows are then added
    // in display order.
    std::ranges::stable_sort(quests, {}, SortKey);
    for (const QuestInfo& quest : quests) {
        const QuestKind kind = quest.m_quest.questKind();
        // A kind without a tab goes under World; asking QuestKindtoTabIndex for it would throw.
        const bool hasTab = std::ranges::count(TabKinds, kind) > 0;
        AddPanel(pnlQuestBase, PanelsOf(hasTab ? QuestKindtoTabIndex(kind) : QuestKindIndex::World))
            .SetQuestInfo(quest,
                          {this, [this](const QuestInfo& info) { onObtainReward(*this, info.m_quest.quest_id); }},
                          {this, [this](const std::string& text, engine::Vec3 pos) { onShowHint(text, pos); }});
    }
    // The World tab is offered only while it has rows, including those of kinds without a tab.
    tabQuestKind->TabButtons()
        .at(static_cast<size_t>(QuestKindIndex::World))
        ->SetIsVisible(!PanelsOf(QuestKindIndex::World).empty());
}

void QuestPopup::SetTabNotice() {
    for (int i = 0; i < TabCount; ++i) {
        // A tab button of another type has no notice to set and is passed over.
        if (auto* tab = dynamic_cast<NoticeTabButton*>(tabQuestKind->TabButtons().at(size_t(i)).Get()))
            tab->SetIsNoticeVisible(HasAchieved(static_cast<QuestKindIndex>(i)));
    }
}

void QuestPopup::SelectKindQuestInfo(QuestKindIndex index, bool isScrollTop) {
    btnBulkObtain->SetIsInteractable(HasAchieved(index));
    m_SelectedKindIndex = index;
    for (const auto& panels : m_ListPanels) {
        // The addresses are compared, not the contents: two empty lists would be equal, but only
        // one belongs to this tab.
        for (QuestPanel* panel : panels)
            panel->SetIsVisible(&panels == &PanelsOf(index));
    }
    if (isScrollTop)
        scrQuest->ToScrollTop();
}

void QuestPopup::OnClickBulkObtain() {
    // Every row of the tab is greyed before the event goes out, so none can be collected singly
    // meanwhile. They stay so until they are filled again or replaced.
    for (QuestPanel* panel : PanelsOf(m_SelectedKindIndex))
        panel->SetOntainBtnInteractable();
    onObtainKindRewards(*this, TabIndexToQuestKind(m_SelectedKindIndex));
}

bool QuestPopup::HasAchieved(QuestKindIndex index) const {
    // A kind missing from the list counts as zero, and find() leaves the map as it is, which
    // operator[] would not.
    const auto found = m_AchievedList.find(TabIndexToQuestKind(index));
    return found != m_AchievedList.end() && found->second > 0;
}
