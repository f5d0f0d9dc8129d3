/*
 * Keeps the industry being shown, so that its name and description can be written again when the
 * language changes.
 */
#include "screens/guild/IndustryPopup.h"

#include "app/AppText.h"
#include "app/ResManager.h"
#include "engine/scene/Fields.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

void IndustryPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(lblName, imgIcon, lblInfo);
}

void IndustryPopup::OnChangeLanguage(AppRes::Language) {
    if (m_IndustryInfo)
        RefreshTexts();
}

void IndustryPopup::SetHeading(const IndustryInfo& info) {
    // Stored first, because RefreshTexts and its overrides read it without a check.
    m_IndustryInfo = info;
    imgIcon->SetSprite(ResManager::GetIndustryIcon(info.m_industry.icon_key));
    RefreshTexts();
}

void IndustryPopup::RefreshTexts() {
    lblName->SetText(AppText::GetStr(m_IndustryInfo->m_industry.name_key));
    lblInfo->SetText(AppText::GetStr(m_IndustryInfo->m_industry.info_key));
}
