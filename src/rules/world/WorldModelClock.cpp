/*
 * Moves the world clock and works out the population and the income of a day. PassTime is the one
 * way the clock advances here, and SkipTime goes through it too. When a day turns, PassTime
 * refreshes the stored population, which GetIncomeGold reads later. GetPassDayWorldSummary lets
 * the remaining bosses cut both gold and materials by the same percent, and it changes nothing in
 * the world.
 */
#include "app/Saturate.h"
#include "app/XORandom.h"
#include "rules/player/CharacterModel.h"
#include "rules/player/IndustryModel.h"
#include "rules/player/UserModel.h"
#include "rules/world/EnemyModel.h"
#include "rules/world/WorldModel.h"

#include <algorithm>

namespace {

// The population formula.
constexpr int TownScore = 20;
constexpr int AreaScore = 10;
constexpr int AreaBonusBase = 100;
constexpr int AreaBonusLv = 5;
constexpr int AreaBonusBuild = 20;
constexpr int CivScore = 30;
constexpr int CivRateLimit = 20;
constexpr float GoldPerPopulation = 6;

/// The population before clothing, food and housing have had their say.
int64_t CountSettlers(const DBTWorld& world) {
    int64_t people = int64_t{1} + CharacterModel::Instance().CountCharacters() +
                     IndustryModel::Instance().CalculateIndustryPeoples();
    for (const DBTTown& town : world.towns) {
        if (const auto map = world.GetMap(town.no); map && map->IsUnlocked())
            people += int64_t{town.pt} * TownScore;
    }
    for (const DBTMap& map : world.maps) {
        if (map.IsExist() && map.IsUnlocked() && !map.IsTownMap()) {
            // A built cell of level 8 has a bonus of 8 * 5 + 20 = 60 and holds 10 * 160 / 100 = 16
            // people. Town cells are skipped because towns count by their points above.
            const int64_t bonus = int64_t{map.enemy_lv} * AreaBonusLv + (map.IsBuilded() ? AreaBonusBuild : 0);
            people += AreaScore * (AreaBonusBase + bonus) / 100;
        }
    }
    return people;
}

/// The percent of the income that bosses leave: all their remaining life counts against the last one's full life.
int CalcIncomeShare(const std::vector<DBTBoss>& bosses) {
    int64_t sumLife = 0;
    int maxLife = 0;
    for (const DBTBoss& boss : bosses) {
        if (const auto enemy = EnemyModel::Instance().GetMasterEnemy(boss.enemy_id)) {
            sumLife += boss.life;
            maxLife = enemy->GetLife(boss.lv);
        }
    }
    // Bosses with 30 and 40 life left, the last with a full life of 100, leave 30 percent. More
    // remaining life than that full life gives 0, and no known boss gives 100.
    return maxLife > 0 ? std::max(0, Saturate(100 - sumLife * 100 / maxLife)) : 100;
}

} // namespace

bool WorldModel::PassTime(float deltaTime) {
    m_PassTime += deltaTime;
    if (m_PassTime < 1 || !m_DBTWorld)
        return false;

    // Read before the clock moves, to notice the turn of the day. A step across several days still
    // reports just one.
    const int prevDays = m_DBTWorld->PassDays();
    const int whole = Saturate(m_PassTime);
    m_DBTWorld->pass_time += whole;
    // The clock takes whole seconds and the fraction waits: two steps of 0.6 put 1 second on the
    // clock and keep 0.2.
    m_PassTime -= static_cast<float>(whole);
    if (m_DBTWorld->PassDays() <= prevDays)
        return false;
    m_DBTWorld->people = CalculateWorldPeoples(*m_DBTWorld);
    return true;
}

void WorldModel::SkipTime(float skipTime, float limitTime) {
    if (!m_DBTWorld)
        return;
    // With 100 seconds left and a limit of 30, a skip of 90 is cut to 70. The margin of at least
    // one second leaves room for the fraction that PassTime carries, so a skip does not turn the
    // day.
    const float available = static_cast<float>(m_DBTWorld->RestNextDayTime()) - std::max(1.0f, limitTime);
    if (const float skip = std::min(skipTime, available); skip > 0)
        PassTime(skip);
}

void WorldModel::SetWeather(WeatherType weatherType) {
    if (m_DBTWorld)
        m_DBTWorld->weather = static_cast<int>(weatherType);
}

int WorldModel::CalculateWorldPeoples(const DBTWorld& world) const {
    int64_t cloth = 0;
    int64_t food = 0;
    int64_t house = 0;
    for (const DBTBuild& building : world.buildings) {
        if (const auto master = IndustryModel::Instance().GetMasterMapBuild(building.build_id)) {
            cloth += master->pt_cloth;
            food += master->pt_food;
            house += master->pt_house;
        }
    }
    const int64_t people = CountSettlers(world);
    int rate = 0;
    // For 1000 settlers, 50 cloth points serve 1500 and give +5, no food gives -10, and 200 house
    // points reach the limit of +20. The sum of 15 makes 1150 people.
    for (const int64_t points : {cloth, food, house})
        rate += CalcCivRate(points * CivScore, people);
    return Saturate(people + people * rate / 100);
}

int WorldModel::CalcCivRate(int64_t civPtPeoples, int64_t peoples) {
    // Each full 100 people served too many or too few is one percent; a smaller difference counts
    // as 0.
    return std::clamp(Saturate((civPtPeoples - peoples) / 100), -CivRateLimit, CivRateLimit);
}

int WorldModel::GetIncomeGold(int) const {
    return m_DBTWorld ? Saturate(GoldPerPopulation * static_cast<float>(m_DBTWorld->people)) : 0;
}

std::vector<DropMaterialInfo> WorldModel::GetIncomeMaterials(const DBTWorld&, int userLv, int dropPercent) const {
    if (!m_DBTWorld)
        return {};
    const int maxLv = UserModel::Instance().GetMaxLevel();
    std::vector<DropMaterialInfo> drops;
    for (const DBTBuild& building : m_DBTWorld->buildings) {
        if (XORandom::RandRange(0, 100) >= dropPercent)
            continue;
        // A building that popped today keeps its material and only the amount is rolled; the
        // others roll both.
        auto drop = building.IsPoppedUp() ? GetBuildDropSamePop(building, userLv, maxLv)
                                          : PickupBuildDrop(building, userLv, maxLv);
        if (!drop)
            continue;
        // The unit that was collected during the day is part of the day's yield.
        if (building.IsObtained())
            drop->count = std::max(drop->count, 2) - 1;
        drops.push_back(*drop);
    }
    return drops;
}

PassDayWorldInfo WorldModel::GetPassDayWorldSummary() const {
    // GetWorldInfo would throw without a world.
    if (!m_DBTWorld)
        return {};
    const auto [world, master] = GetWorldInfo();
    const int percent = CalcIncomeShare(world.bosses);
    return {.t_world = world,
            .m_world = master,
            .t_world_record = GetPrepareWorldRecord(world),
            .gold = std::max(0, Saturate(int64_t{percent} * GetIncomeGold(world.people) / 100)),
            .drops = GetIncomeMaterials(world, UserModel::Instance().GetUser().lv, percent),
            .isBossFail = !world.bosses.empty(),
            .percent = percent};
}
