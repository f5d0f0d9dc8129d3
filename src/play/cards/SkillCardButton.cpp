/*
 * Dresses a skill card from a character's status and shows whether the skill can be used. The
 * portrait, name, background, target range and skill icon are set together, while the gauge
 * inherited from FillGaugeButton is moved separately by the owner of the card. Writing the gauge
 * does not touch the ready mark, so ChangeFullGauge has to follow whenever the gauge may have
 * reached or left zero.
 */
#include "play/cards/SkillCardButton.h"

#include "app/AppDef.h"
#include "app/AppText.h"
#include "app/ResManager.h"
#include "engine/scene/Fields.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "rules/player/CharaStatus.h"

#include <map>

namespace {

const std::map<DBMSkill::SkillType, const char*> KVBackGroundImages{
    {DBMSkill::SkillType::Attack, "skill_bg_atk"},
    {DBMSkill::SkillType::Cure, "skill_bg_cure"},
    {DBMSkill::SkillType::Buff, "skill_bg_buff"},
};
const std::map<DBMSkill::TargetType, const char*> KVTargetRangeImages{
    {DBMSkill::TargetType::None, "skill_range_none"},
    {DBMSkill::TargetType::One, "skill_range_one"},
    {DBMSkill::TargetType::Range, "skill_range_field"},
    {DBMSkill::TargetType::All, "skill_range_all"},
};

} // namespace

REGISTER_COMPONENT(SkillCardButton);

void SkillCardButton::Bind(engine::Fields& fields) {
    FillGaugeButton::Bind(fields);
    BIND(m_IconSkill, m_IconSkillTarget, m_ImgChara, m_ImgFull);
}

void SkillCardButton::SetCharaStatus(const CharaStatus& status) {
    const DBMSkill& skill = status.Skill();
    m_ImgChara->SetSprite(ResManager::GetCharacterIcon(status.mCharacter().icon_key));
    caption()->SetText(AppText::GetStr(skill.name_key));
    // A type that is not in the table keeps the sprite already shown. The test also keeps at()
    // from throwing on such a type.
    if (KVBackGroundImages.contains(skill.skillType()))
        icon()->SetSprite(ResManager::GetSysImage(KVBackGroundImages.at(skill.skillType())));
    if (KVTargetRangeImages.contains(skill.targetType()))
        m_IconSkillTarget->SetSprite(ResManager::GetSysImage(KVTargetRangeImages.at(skill.targetType())));
    m_IconSkill->SetSprite(ResManager::GetSkillIcon(skill.icon_key));
}

void SkillCardButton::ChangeFullGauge() {
    m_ImgFull->SetActive(fillAmount() <= 0);
}

void SkillCardButton::ChangeEnable(bool enable) {
    FillGaugeButton::ChangeEnable(enable);
    // Tints the image on the button's own object and the portrait together, so that the card greys
    // as one.
    for (engine::Image* image : {Get<engine::Image>(), m_ImgChara.Get()})
        image->SetTint(enable ? AppDef::UIColorNormal : AppDef::UIColorLocked);
}
