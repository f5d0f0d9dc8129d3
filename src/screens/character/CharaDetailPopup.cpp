/*
 * Shows one character and passes the player's wishes on as events, without changing the character
 * itself. ShowCharaDetail stores the status and opens the popup; a button then raises an event
 * carrying a callback, and the answer comes back through OnModified, which redraws from the same
 * charaStatus. The gold is not kept between calls, so it has to come with each refresh. doneAction
 * gathers the outcome until the popup closes.
 */
#include "screens/character/CharaDetailPopup.h"

#include "app/AppDef.h"
#include "app/AppText.h"
#include "app/ResManager.h"
#include "engine/scene/Fields.h"
#include "screens/character/CharaDisplay.h"
#include "screens/tutorial/TutorialManager.h"
#include "ui/base/IconPanelButton.h"
#include "ui/panels/MessageHintPanel.h"

REGISTER_COMPONENT(CharaDetailPopup);

namespace {

// The two buttons stand for one slot, and exactly one of them is visible. A material with a talent
// is captioned with the talent's text, and one without with its own name.
void ShowSlot(IconPanelButton& filled, UIButton& empty, const std::optional<DBMMaterial>& material) {
    filled.SetIsVisible(material.has_value());
    empty.SetIsVisible(!material);
    if (!material)
        return;
    const std::optional<TalentInfo> talent = material->ToTalentInfo();
    filled.icon()->SetSprite(ResManager::GetMatIcon(material->icon_key));
    filled.caption()->SetText(talent ? CharaDisplay::TalentText(*talent) : AppText::GetStr(material->name_key));
}

} // namespace

void CharaDetailPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(lblName, lblInfo, lblLife, lblAttack, lblDefense, lblAgility, lblKind, pnlChara, imgKindBar, imgKindIcon);
    BIND(btnEquipMain, btnEquipSub, btnAddEquipMain, btnAddEquipSub, pnlSkill, pnlTalentBase);
    BIND(btnLvUp, btnLvUpBulk, btnTerminate, btnClose, lblCost, lblCostBulk);
}

void CharaDetailPopup::OnFirstActive() {
    using enum DBTCharacter::EquipSlot;
    HideOnClick(btnClose);
    btnLvUp->onClick.Add(this, [this] { Enhance(CharaStatus::LevelUpNormal); });
    btnLvUpBulk->onClick.Add(this, [this] { Enhance(CharaStatus::LevelUpBulk); });
    btnTerminate->onClick.Add(this, [this] { onCharaTerminate(charaStatus->CharacterUId()); });
    // The filled and the empty button of a slot open the same list, so equipping and swapping take
    // one route.
    btnEquipMain->onClick.Add(this, [this] { ShowEquipments(EquipMain); });
    btnAddEquipMain->onClick.Add(this, [this] { ShowEquipments(EquipMain); });
    btnEquipSub->onClick.Add(this, [this] { ShowEquipments(EquipSub); });
    btnAddEquipSub->onClick.Add(this, [this] { ShowEquipments(EquipSub); });
    pnlSkill->onClickHint = {
        this, [this](engine::Vec3 position) { onShowHint(AppText::GetStr(charaStatus->Skill().info_key), position); }};
}

void CharaDetailPopup::OnChangeLanguage(AppRes::Language) {
    RefreshTexts();
}

void CharaDetailPopup::RefreshTexts() {
    // These captions do not depend on a character, so they are set before the check; a change of
    // language may come before a character has been shown.
    btnLvUp->caption()->SetText(AppRes::ToFormat(AppRes::Str::do_lvup, CharaStatus::LevelUpNormal));
    btnLvUpBulk->caption()->SetText(AppRes::ToFormat(AppRes::Str::do_lvup, CharaStatus::LevelUpBulk));
    if (!charaStatus)
        return;
    lblName->SetText(CharaDisplay::Name(*charaStatus));
    lblInfo->SetText(AppText::GetStr(charaStatus->mCharacter().info_key));
}

void CharaDetailPopup::ShowCharaDetail(UIView* parent, int64_t gold, CharaStatusPtr status,
                                       engine::Callback<DoneAction> onClose) {
    if (!status)
        return onClose(DoneAction::None);
    // Reset on opening, so that a change made to the previous character is not reported for this
    // one.
    doneAction = DoneAction::None;
    charaStatus = std::move(status);
    RefreshStatus(gold);
    // The lambda reads doneAction when the popup closes, not now, so changes made while it is open
    // are reported.
    ShowModal(parent, {this, [this, onClose] { onClose(doneAction); }});
    TutorialManager::Instance().ExplainIfDue(TutorialStep::Tuto_Organization02, TutorialManager::VAlign::Bottom);
}

void CharaDetailPopup::RefreshStatus(int64_t gold) {
    if (!charaStatus)
        return;
    const CharaStatus& status = *charaStatus;
    RefreshTexts();
    // Formatted in two steps: current and maximum level are joined first, and the result goes into
    // the level format as one piece of text.
    const std::string levels = FormatText(AppDef::FormatValMax, status.Level(), status.MaxLevel());
    CharaDisplay::ShowIcon(*pnlChara, status, FormatText(AppDef::FormatLevel, levels));
    lblLife->SetText(FormatText(AppDef::FormatNumber, status.LifeMax()));
    lblAttack->SetText(FormatText(AppDef::FormatNumber, status.AttackVal()));
    lblDefense->SetText(FormatText(AppDef::FormatNumber, status.DefenseVal()));
    lblAgility->SetText(FormatText(AppDef::FormatNumber, status.AgilityVal()));
    CharaDisplay::ShowKind(*lblKind, *imgKindIcon, *imgKindBar, status.mCharacter());
    ShowSlot(*btnEquipMain, *btnAddEquipMain, status.EquipMain());
    ShowSlot(*btnEquipSub, *btnAddEquipSub, status.EquipSub());
    pnlSkill->Show(AppText::GetStr(status.Skill().name_key), ResManager::GetSkillIcon(status.Skill().icon_key));

    // The talents of equipment come last, and show on their slots instead.
    const std::vector<TalentInfo>& talents = status.Talents();
    // The span ends at the first equipment talent, so it relies on the character's own talents
    // being in front. Without equipment talents it covers the whole list.
    const std::span own(talents.begin(), std::ranges::find_if(talents, &TalentInfo::IsEquipTalent));
    RebuildRows(pnlTalentBase, m_TalentPanelList, own, [](MessageIconPanel& row, const TalentInfo& talent) {
        row.label()->SetText(CharaDisplay::TalentText(talent));
    });

    // Both buttons are judged again with the gold passed in, since a level-up changes the cost and
    // the gold together.
    CharaDisplay::ShowLevelUp(*btnLvUp, *lblCost, status, CharaStatus::LevelUpNormal, gold);
    CharaDisplay::ShowLevelUp(*btnLvUpBulk, *lblCostBulk, status, CharaStatus::LevelUpBulk, gold);
}

void CharaDetailPopup::Enhance(int levels) {
    // Nothing is redrawn here. The popup waits for the callback, which brings the gold that is
    // left.
    onCharaEnhance(charaStatus->CharacterUId(), levels, {this, &CharaDetailPopup::OnModified});
}

void CharaDetailPopup::ShowEquipments(DBTCharacter::EquipSlot slot) {
    const auto onClose = [this](bool isModified, int64_t gold) {
        // Closing the list without a change leaves doneAction and the display as they were.
        if (isModified)
            OnModified(gold);
    };
    onShowEquipments(charaStatus, slot, {this, onClose});
}

void CharaDetailPopup::OnModified(int64_t gold) {
    // Stays at Modify until the next ShowCharaDetail, however many changes follow.
    doneAction = DoneAction::Modify;
    RefreshStatus(gold);
}
