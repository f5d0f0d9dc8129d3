/*
 * Turns a world into figures for the base popup and adds a piece of advice. Each showing draws an
 * advice number and keeps it, and the text is rendered from that number whenever it is needed.
 */
#include "screens/world/WorldInfoPopup.h"

#include "app/XORandom.h"
#include "engine/scene/Fields.h"
#include "rules/world/WorldInfo.h"
#include "screens/tutorial/TutorialManager.h"

REGISTER_COMPONENT(WorldInfoPopup);

void WorldInfoPopup::Bind(engine::Fields& fields) {
    WorldFiguresPopup::Bind(fields);
    BIND(lblAdvice);
}

// The number is not drawn again here, so the player sees the same advice in the new language.
void WorldInfoPopup::OnChangeLanguage(AppRes::Language) {
    ShowAdvice();
}

void WorldInfoPopup::ShowWorldInfo(UIView* parent, const WorldInfo& info, OnViewEvent onClose) {
    const DBTWorld& world = info.t_world;
    ShowFigures({.nameKey = info.m_world.name_key,
                 .passTime = world.pass_time,
                 .people = world.people,
                 .explored = world.CalculateUnlockAreaPercent(),
                 .buildings = world.CountBuilding()});
    m_IndexAdvice = XORandom::RandRange(0, AdviceCount);
    ShowAdvice();
    ShowModal(parent, std::move(onClose));
    TutorialManager::Instance().ExplainIfDue(TutorialStep::Tuto_Explore07, TutorialInfo::VAlign::Center);
}

void WorldInfoPopup::ShowAdvice() {
    lblAdvice->SetText(AppRes::ToText(AppRes::Str::msg_advice01, m_IndexAdvice));
}
