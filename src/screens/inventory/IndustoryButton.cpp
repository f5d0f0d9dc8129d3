/*
 * Stores the given industry and shows its icon, with tint and label chosen by whether it is
 * contracted.
 */
#include "screens/inventory/IndustoryButton.h"

#include "app/AppDef.h"
#include "app/FormatText.h"
#include "app/ResManager.h"
#include "engine/scene/ComponentType.h"

REGISTER_COMPONENT(IndustoryButton);

void IndustoryButton::SetIndustoryInfo(const IndustryInfo& info) {
    m_IndustoryInfo = info;
    // The level is read from t_industry only once IsContracted holds; otherwise the label is
    // empty.
    m_PnlIcon->SetIconInfo(ResManager::GetIndustryIcon(info.m_industry.icon_key),
                           info.IsContracted() ? FormatText(AppDef::FormatLevel, info.t_industry->lv) : "");
    m_PnlIcon->icon()->SetTint(info.IsContracted() ? ColorOwned : ColorNever);
}
