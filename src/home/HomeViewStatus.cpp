/*
 * Shows the state of the player and the world on the home screen, and starts the effects that fly
 * between its controls. SetPlayerStatus and SetWorldInfo each take a whole record and spread it
 * over the smaller setters, which can also be called alone when one value changes. Effects are
 * borrowed from effCache, which may have none to give, so its answer is tested before use.
 */
#include "app/AppDef.h"
#include "app/ResManager.h"
#include "app/SoundPlayer.h"
#include "home/HomeTabButton.h"
#include "home/HomeView.h"
#include "rules/world/DropMaterialInfo.h"
#include "rules/world/WorldInfo.h"
#include "screens/effects/HomeEffectCache.h"
#include "screens/guild/GuildEnhancePanel.h"
#include "screens/party/PartyPanel.h"
#include "screens/passday/PassDayPanel.h"
#include "screens/status/UserStatePanel.h"
#include "ui/panels/IconMoveEffector.h"
#include "ui/panels/NoticePanel.h"
#include "ui/panels/ParticleMoveEffector.h"
#include "ui/panels/PlayerStatusPanel.h"

namespace {

/// By `WeatherType`.
constexpr const char* KeyWeather[] = {"weather_sunny", "weather_cloudy", "weather_red", "weather_rainy"};

} // namespace

void HomeView::SetPlayerStatus(const PlayerStatusPtr& playerStatus) {
    // Sets the coin panel too, through SetGold, which is why only the gems are set separately
    // here.
    RefreshPartyStatus(playerStatus->user().gold);
    SetGem(playerStatus->user().free_gem);
    pnlPlayerStatus->SetPlayerStatus(playerStatus, Relay(onShowTitleInfo), Relay(onShowHint));
}

void HomeView::SetGold(int64_t gold) {
    pnlCoins->SetState(AppDef::FormatDigit(gold));
}

void HomeView::SetGem(int64_t gems) {
    pnlGems->SetState(AppDef::FormatDigit(gems));
}

void HomeView::HideGoldGemPanel() {
    pnlCoins->Hide();
    pnlGems->Hide();
}

void HomeView::SetWorldInfo(const DBTWorld& world) {
    btnWorldInfo->icon()->SetFillAmount(world.RateInDay());
    SetWeather(WeatherType(world.weather));
    pnlPeople->label()->SetText(FormatText(AppDef::FormatNumber, world.people));
    SetTotalTownLv(world.total_town_lv);
}

void HomeView::SetWorldDayTime(const std::optional<DBTWorld>& world) {
    // None leaves the dial at its last fill, and unlike SetWorldInfo this touches neither weather,
    // people nor town level.
    if (world)
        btnWorldInfo->icon()->SetFillAmount(world->RateInDay());
}

void HomeView::SetWeather(WeatherType weatherType) {
    // The cast turns a negative value into a huge one, so this single test rejects both ends. With
    // four keys, 3 picks the last one, while 4 or -1 keeps the sprite already shown.
    if (size_t(weatherType) < std::size(KeyWeather))
        iconWeather->SetSprite(ResManager::GetSysImage(KeyWeather[size_t(weatherType)]));
}

void HomeView::SetTotalTownLv(int totalLv) {
    pnlTownsLv->label()->SetText(FormatText(AppDef::FormatLevel, totalLv));
}

void HomeView::SetTimeLock(bool isTimeLocked) {
    btnWorldInfo->SetIsCloseFunction(isTimeLocked);
}

void HomeView::PushNotice(const NoticeInfo& notice) {
    pnlNotice->PushNotice(notice);
}

void HomeView::ShowPassDay(const WorldInfo& worldInfo, engine::Callback<> onComplete) {
    // The callback is moved on to the panel, which from here on holds it; the view keeps no copy.
    pnlPassDay->ShowPassDay(worldInfo, std::move(onComplete));
}

bool HomeView::IsPopPassDay() const {
    return pnlPassDay->IsVisible();
}

void HomeView::ShowGuildEnhance(bool isLvUpPlayer, const std::optional<IndustryInfo>& industry,
                                const std::vector<EnchantInfo>& skills, engine::Callback<> onComplete) {
    pnlGuildEnhance->ShowEnhance(isLvUpPlayer, industry, skills, std::move(onComplete));
}

void HomeView::SetMaterialEffectObtainFromUI(engine::Vec3 start, const DropMaterialInfo& material, float delay) {
    IconMoveEffector* effect = effCache->AssignIconMoveEffect();
    // With no effect to assign, the icon's flight and its sound are skipped; nothing else depends
    // on them.
    if (!effect)
        return;
    effect->SetIcon(ResManager::GetMatIcon(material.m_material.icon_key)).SetIconNativeSize().SetDelay(delay);
    // The icon heads for the guild tab, whose position is read now, at the start of the flight.
    effect->Show(start, tabGuild->GetObject().Position(), TimeMoveEffect,
                 {this, [] { AppRes::Play(AppRes::Sound::ItemGet); }});
}

void HomeView::SetTimeChargeEffectUI(engine::Vec3 start, engine::Callback<> onComplete) {
    // The same flight as SetChargeEffectInUI, with its end fixed at the world info button.
    SetChargeEffectInUI(start, btnWorldInfo->GetObject().Position(), std::move(onComplete));
}

void HomeView::SetChargeEffectInUI(engine::Vec3 start, engine::Vec3 end, engine::Callback<> onComplete) {
    if (ParticleMoveEffector* effect = effCache->AssignParticleMoveEffect())
        effect->Show(start, end, TimeChargeEffect, std::move(onComplete));
}
