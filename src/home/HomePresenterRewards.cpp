/*
 * Hands out what the player has earned through quests and presents, and opens the popups that show
 * quests, presents, titles and bonuses. SetupEventRewards binds the views to the handlers. A claim
 * is first settled in its model, then saved, and only then shown in a reward popup, which is given
 * a callback that refills the list beneath it. Claiming can itself advance quests, so any change
 * in QuestModel raises m_IsQuestChanged, and OnLateUpdate refreshes the map's quest display from
 * that.
 */
#include "data/DBModel.h"
#include "home/HomePresenter.h"
#include "rules/player/InventoryModel.h"
#include "rules/player/MaterialModel.h"
#include "rules/progress/PresentModel.h"
#include "rules/progress/QuestModel.h"
#include "rules/progress/TitleModel.h"
#include "screens/loginbonus/LoginBonusPopup.h"
#include "screens/loginbonus/LoginBonusRewardPopup.h"
#include "screens/present/PresentDetailPopup.h"
#include "screens/present/PresentPopup.h"
#include "screens/quest/QuestPopup.h"
#include "screens/quest/QuestRewardPopup.h"
#include "screens/title/TitlePopup.h"
#include "ui/base/PausedOpen.h"

#include <algorithm>

namespace {

/// The model hands a present out whatever its state, so that is checked here.
std::vector<PresentInfo> ObtainPresents(int presentId) {
    // AllId leaves the whole selection to the model. Any other id has to match a present that can
    // be obtained now; an unknown id, or a present that cannot be taken, gives an empty list and
    // changes nothing.
    PresentModel& model = PresentModel::Instance();
    if (presentId == PresentInfo::AllId)
        return model.ObtainAllPresents();
    for (const PresentInfo& present : model.GetPresentInfos()) {
        if (present.rec.present_id == presentId && present.CanObtain()) {
            model.ObtainPresent(present);
            return {present};
        }
    }
    return {};
}

/// A material that one quest pays counts towards others.
void CheckQuestRewardAchieve(const DBMQuest& quest) {
    // Only a positive amount of a material found in the master data counts. A quest that pays 5 of
    // such a material reports 5 to the quests, while one with another kind of reward reports
    // nothing.
    if (quest.ToRewardInfo().kind() == RewardInfo::Kind::Material && quest.material_count > 0 &&
        MaterialModel::Instance().GetMasterMaterial(quest.material_id))
        QuestModel::Instance().OnObtainMaterialAny(quest.material_id, quest.material_count);
}

} // namespace

void HomePresenter::SetupEventRewards() {
    // Whatever advances a quest, the map's featured quest follows it without the quest list being opened.
    QuestModel::Instance().onChanged = {this, [this] { m_IsQuestChanged = true; }};
    homeView->onShowQuest = {this, &HomePresenter::OnShowQuest};
    questPopup->onObtainReward = {this, [this](UIView&, int questId) { OnObtainQuestReward(questId); }};
    questPopup->onObtainKindRewards = {this,
                                       [this](UIView&, DBMQuest::QuestKind kind) { OnObtainQuestKindRewards(kind); }};
    // The popup is given as the parent of its own hints, so that they belong to it and not to the
    // home view below.
    questPopup->onShowHint = TextHintsOver(questPopup);

    homeView->onShowPresent = {this, &HomePresenter::OnShowPresent};
    presentPopup->onObtainPresent = {this, &HomePresenter::OnObtainPresent};

    homeView->onShowTitleInfo = {
        this, [this] { titlePopup->ShowTitle(homeView, TitleModel::Instance().GetAllTitles(true), PausedOpen(this)); }};
    titlePopup->onShowHint = TextHintsOver(titlePopup);

    // m_LoginBonus is read when the popup is opened, not during this setup, so a bonus set later
    // is the one shown.
    homeView->onShowLoginBonus = {this,
                                  [this] { loginBonusPopup->ShowBonus(homeView, m_LoginBonus, PausedOpen(this)); }};
    // Each balloon unlocks its parent as it closes, so the summary's must not be given the calendar below it.
    const auto infoOver = [this](UIView* parent) -> LoginBonusDetailPanel::OnInfoEvent {
        return {this, [this, parent](const RewardInfo& reward, engine::Vec3 position, engine::Vec3 offset) {
                    OnShowRewardInfo(parent, position, offset, reward);
                }};
    };
    loginBonusPopup->onShowInfo = infoOver(loginBonusPopup);
    loginBonusRewardPopup->onShowInfo = infoOver(loginBonusRewardPopup);

    homeView->onShowTimeBonus = {this, &HomePresenter::OnShowTimeBonus};
    homeView->onDrawLootBox = {this, &HomePresenter::OnDrawLootBox};
}

void HomePresenter::OnShowQuest() {
    const auto onClose = [this] {
        // Always: reloading the popup has used up the model's sign that the featured quest may have changed.
        RefreshQuests();
        RefreshQuestNotice();
        homeView->SetTutorialVisible();
        RefreshHomeDatas();
    };
    // The list is read again only if the model says it may have changed; otherwise the one kept
    // from the last read is shown.
    QuestModel& quests = QuestModel::Instance();
    if (quests.IsNeedReSearch())
        m_QuestInfos = quests.GetQuests();
    questPopup->ShowQuest(homeView, m_QuestInfos, quests.GetAchievedCountList(), PausedOpen(this, onClose));
}

// A reward that the model refuses comes back empty, and then nothing is saved and no popup opens.
void HomePresenter::OnObtainQuestReward(int questId) {
    if (const std::optional<DBMQuest> quest = QuestModel::Instance().ObtainReward(questId))
        FinishQuestRewards({*quest});
}

// An empty result stops here, so a kind with nothing to claim opens no empty reward popup.
void HomePresenter::OnObtainQuestKindRewards(DBMQuest::QuestKind kind) {
    if (const std::vector<DBMQuest> quests = QuestModel::Instance().ObtainKindRewards(kind); !quests.empty())
        FinishQuestRewards(quests);
}

// Shared end of single and grouped claims. Paid materials are counted towards other quests before
// the save, so that the progress they bring is stored together with the claim.
void HomePresenter::FinishQuestRewards(const std::vector<DBMQuest>& quests) {
    std::ranges::for_each(quests, CheckQuestRewardAchieve);
    DBModel::Instance().Save();
    RefreshPlayerStatus();
    // The quests are read when this callback runs, so the refilled list includes any that the paid
    // materials have completed.
    const auto reload = [this] {
        m_QuestInfos = QuestModel::Instance().GetQuests();
        questPopup->ReloadQuestInfo(m_QuestInfos, QuestModel::Instance().GetAchievedCountList());
    };
    questRewardPopup->ShowQuestReward(questPopup, quests, {this, reload});
}

void HomePresenter::OnShowPresent() {
    // Whether the home view still marks a waiting present is asked of the model on closing, since
    // presents may have been taken in the popup.
    const auto onClose = [this] {
        homeView->SetExistPresent(PresentModel::Instance().CanObtain());
        RefreshHomeDatas();
    };
    presentPopup->ShowPresent(homeView, PausedOpen(this, onClose));
}

// All details go into one list for a single popup: two presents with 2 and 3 details give 5
// entries, in the order of the presents. The popup is opened over the view that sent the claim.
void HomePresenter::OnObtainPresent(UIView& parent, int presentId) {
    std::vector<DBMPresentDetail> details;
    for (const PresentInfo& present : ObtainPresents(presentId))
        details.insert(details.end(), present.details.begin(), present.details.end());
    DBModel::Instance().Save();
    RefreshPlayerStatus();
    const auto refill = [this] { presentPopup->ResetPresentInfo(PresentModel::Instance().GetPresentInfos()); };
    presentDetailPopup->ShowPresentDetail(&parent, details, {this, refill});
}

// A reward without a name gets no balloon. A name "Iron" with the info "For roads" gives 【Iron】
// and the info on a second line; without info the line break is left out too.
void HomePresenter::OnShowRewardInfo(UIView* parent, engine::Vec3 position, engine::Vec3 offset,
                                     const RewardInfo& reward) {
    const std::string name = InventoryModel::GetRewardName(reward);
    if (name.empty())
        return;
    const std::string info = InventoryModel::GetRewardInfo(reward);
    ShowHint(parent, position, "【" + name + "】" + (info.empty() ? "" : "\n" + info), offset);
}
