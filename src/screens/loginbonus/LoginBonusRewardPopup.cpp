/*
 * Gathers today's rewards from all bonus pages into a single list with a text line for each. The
 * details, the panels made by SetRewards and the lines share one order, which ties a tapped icon
 * to its reward.
 */
#include "screens/loginbonus/LoginBonusRewardPopup.h"

#include "app/AppDef.h"
#include "app/FormatText.h"
#include "engine/scene/Fields.h"
#include "rules/player/InventoryModel.h"

namespace {

// Items, coins and vmoney get their amount after the name; other kinds show the name alone.
std::string Describe(const RewardInfo& reward) {
    const std::string name = InventoryModel::GetRewardName(reward);
    switch (reward.kind()) {
    case RewardInfo::Kind::Item: return name + FormatText(AppDef::FormatCount, reward.item_count);
    case RewardInfo::Kind::Coin: return name + FormatText(AppDef::FormatCount, reward.coin);
    case RewardInfo::Kind::Vmoney: return name + FormatText(AppDef::FormatCount, reward.vmoney);
    default: return name;
    }
}

} // namespace

REGISTER_COMPONENT(LoginBonusRewardPopup);

void LoginBonusRewardPopup::Bind(engine::Fields& fields) {
    RewardListPopup::Bind(fields);
    BIND(txtReward);
}

void LoginBonusRewardPopup::ShowLoginBonusReward(UIView* parent, const std::vector<LoginBonusInfo>& bonusInfos,
                                                 OnViewEvent onClose) {
    std::vector<DBMLoginBonusDetail> details;
    for (const LoginBonusInfo& page : bonusInfos) {
        // Each page is matched against its own day: if one bonus is at day 3 and another at day 7,
        // day 3 of the first and day 7 of the second are taken. A day with several rewards adds
        // them all.
        std::ranges::copy_if(page.details, std::back_inserter(details),
                             [&](const DBMLoginBonusDetail& detail) { return detail.login_day == page.today; });
    }
    // Must run before the loop, which looks up the panels by the index of their detail.
    SetRewards(details);

    std::string lines;
    for (size_t i = 0; i < details.size(); ++i) {
        const RewardInfo reward = details[i].ToRewardInfo();
        lines += (i > 0 ? "\n" : "") + Describe(reward);
        // A panel without a clickable reward keeps its text line but gets no handler.
        if (auto* icon = m_ListRewardPanels[i]->Get<ClickableRewardPanel>()) {
            // The reward is captured by value, as the local one ends with each pass of the loop.
            icon->onClick.Add(this, [this, reward](ClickableRewardPanel& panel) {
                onShowInfo(reward, panel.GetObject().Position(), LoginBonusDetailPanel::OffsetPnlReward);
            });
        }
    }
    txtReward->SetText(std::move(lines));
    ShowModal(parent, std::move(onClose));
}
