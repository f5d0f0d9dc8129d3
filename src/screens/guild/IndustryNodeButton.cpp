/*
 * Draws one industry from its info: the lock, frame and check marks, the tint and the level all
 * follow from whether it is unlocked and contracted. It keeps a copy of the info, so that a
 * language change can rewrite the name alone.
 */
#include "screens/guild/IndustryNodeButton.h"

#include "app/AppDef.h"
#include "app/AppText.h"
#include "app/ResManager.h"
#include "engine/scene/Fields.h"

namespace {

constexpr engine::Color ColorUnlocked = AppDef::UIColorNormal;
constexpr engine::Color ColorLocked = AppDef::UIColorLocked;

} // namespace

REGISTER_COMPONENT(IndustryNodeButton);

void IndustryNodeButton::Bind(engine::Fields& fields) {
    UISoundButton::Bind(fields);
    BIND(m_IndustryId, imgLevel, lblLevel, imgLock, imgFrame, imgCheck);
}

void IndustryNodeButton::SetIndustryInfo(const IndustryInfo& info) {
    m_IndustryInfo = info;
    icon()->SetSprite(ResManager::GetIndustryIcon(info.m_industry.icon_key));
    caption()->SetText(AppText::GetStr(info.m_industry.name_key));
    SetLevelCaption(info);
    imgLock->SetActive(!info.IsUnlocked());
    // The frame marks an industry that is open but not yet taken; once contracted, the check
    // replaces it.
    imgFrame->SetActive(info.IsUnlocked() && !info.IsContracted());
    imgCheck->SetActive(info.IsContracted());
    Get<engine::Image>()->SetTint(info.IsUnlocked() ? ColorUnlocked : ColorLocked);
}

void IndustryNodeButton::SetLevelCaption(const IndustryInfo& info) {
    // The level is read from t_industry, so this relies on a contracted industry having one.
    // Without a contract it is not touched.
    const bool hasLevel = info.IsContracted() && !info.m_industry.IsBuildingKind();
    imgLevel->SetActive(hasLevel);
    lblLevel->SetText(hasLevel ? FormatText(AppDef::FormatLevel, info.t_industry->lv) : "");
}

void IndustryNodeButton::OnChangeLanguage(AppRes::Language) {
    // Before the first SetIndustryInfo there is no name to look up, and the caption stays as it
    // is.
    if (m_IndustryInfo)
        caption()->SetText(AppText::GetStr(m_IndustryInfo->m_industry.name_key));
}
