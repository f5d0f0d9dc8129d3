/*
 * Fills the labels from a player status and lists the trade skills, one row each. SetPlayerStatus
 * keeps the status and both callbacks, because taps and a change of language come later and work
 * from these stored values. The skill rows are sorted and built anew on each fill, and every row
 * reports its own hint.
 */
#include "ui/panels/PlayerStatusPanel.h"

#include "app/AppDef.h"
#include "app/AppText.h"
#include "app/ResManager.h"
#include "engine/scene/Fields.h"

namespace {

constexpr const char* IconKeyCheckmark = "sico_check";
constexpr const char* IconKeyLock = "sico_lock";

} // namespace

REGISTER_COMPONENT(PlayerStatusPanel);

void PlayerStatusPanel::Bind(engine::Fields& fields) {
    BIND(lblLife, imgGP, lblGP, lblLv, lblTitleCaption, lblTitle, btnTitleInfo);
    BIND(lblEnchantCaption, scrEnchant, pnlEnchantBase);
}

void PlayerStatusPanel::OnFirstActive() {
    // The titles are looked up at the time of the tap, in the status stored last, so a missing
    // status or an empty title list makes the tap do nothing.
    btnTitleInfo->onClick.Add(this, [this] {
        if (playerStatus && !playerStatus->titles().empty())
            onClickTitleInfo();
    });
    pnlEnchantBase->SetIsVisible(false);
}

void PlayerStatusPanel::SetPlayerStatus(PlayerStatusPtr stat, engine::Callback<> onShowTitle,
                                        OnHint onShowEnchantHint) {
    // Stored before the null check: a null status thus replaces the old one and the callbacks,
    // though the labels keep their text.
    onClickTitleInfo = std::move(onShowTitle);
    onClickEnchantHint = std::move(onShowEnchantHint);
    playerStatus = stat;
    if (!stat)
        return;

    lblLife->SetText(FormatText("{0:#,0}", stat->LifeMax()));
    lblLv->SetText(FormatText("Lv.{0}", stat->Level()));
    lblGP->SetText(FormatText("{0:#,0} / {1:#,0}", stat->user().guild_pt, stat->GuildPointNext()));
    imgGP->SetFillAmount(stat->NomarizedGuildPoint());

    const size_t titles = stat->titles().size();
    lblTitle->SetText(titles > 0 ? std::to_string(titles) : AppRes::ToText(AppRes::Str::title_none));
    btnTitleInfo->SetIsVisible(titles > 0);
    SetEnchants(stat->enchantInfos(), stat->GetAllTradeSkills());
}

void PlayerStatusPanel::OnChangeLanguage(AppRes::Language) {
    lblTitleCaption->SetText(AppRes::ToText(AppRes::Str::caption_title));
    lblEnchantCaption->SetText(AppRes::ToText(AppRes::Str::caption_enchant));
    // The three members are copied into by-value parameters before the call moves them back, so
    // handing a member to its own setter loses nothing.
    if (playerStatus)
        SetPlayerStatus(playerStatus, onClickTitleInfo, onClickEnchantHint);
}

void PlayerStatusPanel::SetEnchants(const std::vector<EnchantInfo>& enchants, std::vector<EnchantInfo> allEnchants) {
    // Ownership goes by material id, while the order below goes by enchant id.
    const auto isOwned = [&](const EnchantInfo& skill) {
        return std::ranges::any_of(enchants, [&](const EnchantInfo& owned) {
            return owned.m_material.material_id == skill.m_material.material_id;
        });
    };
    // False sorts before true, so owned skills lead, and each group rises by enchant id: with 7
    // and 2 owned and 1 not, the rows are 2, 7, 1. The list is a by-value copy, which may be
    // sorted in place.
    std::ranges::stable_sort(allEnchants, {}, [&](const EnchantInfo& skill) {
        return std::pair(!isOwned(skill), skill.m_enchant.enchant_id);
    });

    RebuildRows(pnlEnchantBase, m_EnchantPanelList, allEnchants,
                [&](MessageHintPanel& row, const EnchantInfo& skill) { SetEnchantRow(row, skill, isOwned(skill)); });
    scrEnchant->ToScrollTop();
}

void PlayerStatusPanel::SetEnchantRow(MessageHintPanel& row, const EnchantInfo& skill, bool isOwned) {
    row.Show(FormatText(AppText::GetStrNoBreak(skill.m_enchant.info_key), skill.m_enchant.value),
             ResManager::GetSysImage(isOwned ? IconKeyCheckmark : IconKeyLock));
    row.SetColor(isOwned ? AppDef::UIColorNormal : AppDef::UIColorLocked);
    // The row outlives the list that `skill` refers to, so the key is captured by copy. Its name
    // is looked up on the tap.
    row.onClickHint = {this, [this, nameKey = skill.m_material.name_key](engine::Vec3 position) {
                           const std::string name = AppText::GetStr(nameKey);
                           onClickEnchantHint(position, AppRes::ToFormat(AppRes::Str::msg_unlock_enchant, name));
                       }};
}
