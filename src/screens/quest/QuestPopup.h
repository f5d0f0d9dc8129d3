#pragma once

#include "screens/quest/QuestPanel.h"
#include "ui/base/LockableControls.h"
#include "ui/base/Rows.h"
#include "ui/base/UIBasePopup.h"
#include "ui/base/UITabGroup.h"

#include <array>
#include <map>

/// Lists the quests on a tab for each kind. It only asks for rewards; whoever grants them reloads it.
class QuestPopup : public UIBasePopup {
public:
    enum class QuestKindIndex { Daily, Weekly, World, Achievement, Count };
    /// How many rewards wait in each kind.
    using AchievedList = std::map<DBMQuest::QuestKind, int>;

    /// Both throw for a value outside its enumeration.
    static DBMQuest::QuestKind TabIndexToQuestKind(QuestKindIndex index);
    static QuestKindIndex QuestKindtoTabIndex(DBMQuest::QuestKind kind);

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    void ShowQuest(UIView* parent, const std::vector<QuestInfo>& quests, AchievedList achievedList,
                   OnViewEvent onClose);
    /// Keeps the tab and its scroll position.
    void ReloadQuestInfo(const std::vector<QuestInfo>& quests, AchievedList achievedList);
    /// Refreshes the badges and the bulk button only.
    void UpdateAchievedList(AchievedList achievedList);

    /// Receives the quest's id.
    engine::Callback<UIView&, int> onObtainReward;
    engine::Callback<UIView&, DBMQuest::QuestKind> onObtainKindRewards;
    QuestPanel::OnHintEvent onShowHint;

protected:
    void OnFirstActive() override;

private:
    static constexpr int TabCount = static_cast<int>(QuestKindIndex::Count);

    void SetAllQuestInfo(std::vector<QuestInfo> quests);
    void SetTabNotice();
    void SelectKindQuestInfo(QuestKindIndex index, bool isScrollTop);
    void OnClickBulkObtain();
    bool HasAchieved(QuestKindIndex index) const;
    RowList<QuestPanel>& PanelsOf(QuestKindIndex index) { return m_ListPanels[static_cast<size_t>(index)]; }

    engine::Handle<UISoundButton> btnClose;
    engine::Handle<UITabGroup> tabQuestKind;
    engine::Handle<UIScrollRect> scrQuest;
    engine::Handle<QuestPanel> pnlQuestBase;
    engine::Handle<UISoundButton> btnBulkObtain;

    /// The rows of each tab.
    std::array<RowList<QuestPanel>, TabCount> m_ListPanels;
    QuestKindIndex m_SelectedKindIndex = QuestKindIndex::Daily;
    AchievedList m_AchievedList;
};
