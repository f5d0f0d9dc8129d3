/*
 * Drives the home screen's regular ticks and the turn to a new day. IntervalAction loops as a
 * coroutine, passes elapsed time to the view and the stage, and starts two slower rounds of
 * refreshes from its own running sums. OnPassedDay gives the day's rewards, spawns bosses, renews
 * the building pops and saves, and then shows the result through a chain of callbacks: banner,
 * notices with the summary popup, refreshed town.
 */
#include "app/AppText.h"
#include "app/Saturate.h"
#include "app/SoundPlayer.h"
#include "engine/core/Time.h"
#include "home/HomePresenter.h"
#include "home/town/HomeStage.h"
#include "rules/NoticeManager.h"
#include "rules/player/MaterialModel.h"
#include "rules/player/UserModel.h"
#include "rules/progress/QuestModel.h"
#include "rules/progress/TitleModel.h"
#include "rules/world/WorldModel.h"
#include "screens/passday/PassDayBonusPopup.h"
#include "services/AdModel.h"
#include "stage/driver/GameMaster.h"
#include "stage/scenery/Weather.h"
#include "ui/base/PausedOpen.h"

engine::Routine HomePresenter::IntervalAction(float wait) {
    double lastTick = engine::GameTime();
    float middleSpan = 0, longSpan = 0;
    while (true) {
        co_await engine::Seconds(wait);
        // lastTick moves on before the pause check, so time spent paused is thrown away instead of
        // arriving in one lump afterwards. The lower bound of 0 covers a game clock that was set
        // back.
        const float elapsed = std::max(0.0f, float(engine::GameTime() - std::exchange(lastTick, engine::GameTime())));
        if (engine::TimeScale() <= 0 || gameMaster->IsPause())
            continue;
        // An error ends this tick, not the clock.
        engine::Guarded([&] {
            homeView->OnIntervalAction(elapsed);
            homeView->SetWorldDayTime(WorldModel::Instance().currentWorld());
            gameMaster->OnIntervalInHome(elapsed);
            middleSpan += elapsed;
            if (middleSpan >= TimeSpanMiddle) {
                // Reset before the call, so an error in it doesn't bring it back on the very next
                // tick. The excess is dropped: with a span of 10 and ticks of 4, the call comes at
                // 12 and counting restarts from 0.
                middleSpan = 0;
                OnIntervalMiddleSpan();
            }
            longSpan += elapsed;
            if (longSpan >= TimeSpanLong) {
                longSpan = 0;
                OnIntervalLongSpan();
            }
        });
    }
}

void HomePresenter::OnIntervalMiddleSpan() {
    RefreshTimeBonusAd();
    RefreshQuestNotice();
}

void HomePresenter::OnIntervalLongSpan() {
    // Once the flag is true this keeps refreshing the ad times. Until then each round tries again,
    // and the view is asked just when an ad can be used; its answer becomes the flag.
    if (CanUseShopAd)
        homeView->RefreshLootBoxAdTimes();
    else
        CanUseShopAd = AdModel::Instance().CanUseAd(AdModel::AdType::LootBox) && homeView->SetLootBoxAdReady();
}

void HomePresenter::OnPassedDay() {
    WorldModel& worlds = WorldModel::Instance();
    AppRes::Play(AppRes::Sound::PassDay);
    // The weather is stored first, so the world info read next is taken with it in place.
    worlds.SetWeather(gameMaster->weather()->weatherType());
    const WorldInfo worldInfo = worlds.GetWorldInfo();
    const PassDayWorldInfo summary = worlds.GetPassDayWorldSummary();
    const std::vector<TitleInfo> titles = OnObtainPassDayReward(summary);
    const std::vector<DBTMap> bossMaps = worlds.SpawnBossMaps();
    // The save is the first of the new day, so it holds that day's pops: a game ended after it finds every building
    // ready to pop again.
    worlds.RefreshBuildPops();
    SaveAllData();

    // Runs last, once the summary is closed. The callbacks hold copies because they outlive this
    // method's locals.
    const auto afterSummary = [this, people = worldInfo.t_world.people, bossMaps] {
        RefreshHomeDatas();
        homeStage->FadeArea(people, HomeStage::TimeFade);
        for (const DBTMap& map : bossMaps)
            homeView->SetBossPop(map);
    };
    const auto afterBanner = [this, summary, titles, afterSummary] {
        homeView->HideAllPopMaterial();
        for (const TitleInfo& title : titles)
            NoticeManager::Instance().Push(
                AppRes::ToFormat(AppRes::Str::msg_get_title, AppText::GetStr(title.m_title.name_key)),
                NoticeInfo::NoticeType::Normal);
        passDayBonusPopup->ShowPassDayResult(homeView, summary, PausedOpen(this, afterSummary));
    };
    homeView->SetWorldInfo(worldInfo.t_world);
    homeView->ShowPassDay(worldInfo, {this, afterBanner});
}

std::vector<TitleInfo> HomePresenter::OnObtainPassDayReward(const PassDayWorldInfo& summary) {
    // Summed in 64 bits so that several large drops can't overflow on the way; the total is
    // narrowed once, at the end.
    int64_t total = 0;
    for (const DropMaterialInfo& drop : summary.drops) {
        MaterialModel::Instance().AddMaterial(drop.m_material.material_id, drop.count);
        QuestModel::Instance().OnObtainMaterialAny(drop.m_material.material_id, drop.count);
        total += drop.count;
    }
    if (total > 0)
        WorldModel::Instance().AddMaterialCount(Saturate(total));
    UserModel::Instance().AddGold(summary.gold);
    // Checked after the materials and the gold are booked, so titles are judged with the day's
    // income included.
    std::vector<TitleInfo> titles = TitleModel::Instance().CheckTitleEarn(summary.m_world.world_id);
    if (!titles.empty())
        UserModel::Instance().RefreshTitles();
    return titles;
}

void HomePresenter::OnPopBuilding(const DBTMap& map, const DropMaterialInfo& material) {
    homeView->PopMaterial(map, material);
}
