/*
 * Plays towards a goal by touch: the models are read to decide, and Hands does the acting. Pursue
 * repeats a turn, Explore or EnterTower, until the goal's test holds, and gives up after repeated
 * mishaps or too many played hours. A turn does the errands in town, enters a run and lets Fight
 * see it through. The results of Explore feed m_Setbacks and m_ReplaysDue, which steer how far the
 * party is trained and which cell comes next.
 */
#include "tools/drive/bot/Bot.h"

#include "app/SceneLoader.h"
#include "data/AppModel.h"
#include "engine/scene/Scenes.h"
#include "home/map/MapCell.h"
#include "home/map/WorldMap.h"
#include "rules/player/CharacterModel.h"
#include "rules/player/UserModel.h"
#include "rules/world/WorldModel.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"
#include "tools/drive/bot/Errands.h"

#include <fmt/format.h>

#include <iostream>

namespace bot {

namespace {

constexpr int MaxMishapsInARow = 3;
constexpr double MaxHoursForAGoal = 8;
/// A leader without guards can dodge a last enemy for ever.
constexpr float RetreatSeconds = 240;
constexpr int MaxReplaysInARow = 4;
constexpr int RunsPerMarketDay = 4;

bool IsLiberated(int worldId) {
    return WorldModel::Instance().GetClearedWorldCountKeyValue().contains(worldId);
}

int CurrentWorldId() {
    return WorldModel::Instance().currentWorld().value().world_id;
}

/// The cells of the map on screen that pass a test.
std::vector<DBTMap> CellsWhere(const std::function<bool(const MapCell&)>& test) {
    // These are copies, so the list stays valid when the map on screen changes. WorldMap has to
    // exist by now, and the paths to here open the explore tab first.
    std::vector<DBTMap> cells;
    for (const MapCell* cell : engine::scenes::FindComponent<WorldMap>()->Cells()) {
        if (test(*cell))
            cells.push_back(cell->mapAreaInfo().map);
    }
    return cells;
}

/// Of equals, a hive.
DBTMap WeakestFrontier() {
    const std::vector<DBTMap> frontier = CellsWhere(&MapCell::IsFrontier);
    // Thrown as a Mishap so that Pursue opens the explore tab again and takes another turn before
    // it gives up.
    if (frontier.empty())
        throw Mishap("nothing is left to explore");
    return std::ranges::min(frontier, {},
                            [](const DBTMap& cell) { return std::pair(cell.enemy_lv, !cell.IsEnemyHive()); });
}

} // namespace

void Bot::Liberate(int worldId) {
    m_Hands.GoTo("tabExplore");
    if (IsLiberated(worldId))
        throw std::runtime_error(fmt::format("world {} is free already: the bot would pass without a run", worldId));
    PlayUntilFree(worldId);
}

void Bot::Climb(int floor) {
    m_Hands.GoTo("tabExplore");
    if (UserModel::Instance().GetUser().dungeon_hi >= floor)
        throw std::runtime_error(fmt::format("floor {} is cleared already: the bot would pass without a run", floor));
    // The world to free first is the one that the master data names in unlock_world. If it is free
    // already, PlayUntilFree returns at once and the tower comes next.
    PlayUntilFree(WorldModel::GetMasterWorld(WorldModel::DungeonUnlockWorldId).value().unlock_world);
    Pursue(
        fmt::format("floor {}", floor), [floor] { return UserModel::Instance().GetUser().dungeon_hi >= floor; },
        [this, floor] { EnterTower(floor); });
}

// Each world on the way is a goal of its own, so the tally and the limit of eight hours start
// afresh with it. The id is read again after MoveOn, which changes it.
void Bot::PlayUntilFree(int worldId) {
    while (!IsLiberated(worldId)) {
        if (IsLiberated(CurrentWorldId()))
            MoveOn();
        const int current = CurrentWorldId();
        Pursue(fmt::format("world {}", current), [current] { return IsLiberated(current); }, [this] { Explore(); });
    }
}

void Bot::Pursue(const std::string& goal, const std::function<bool()>& isReached, const std::function<void()>& turn) {
    m_Tally = {.startTime = m_Hands.session.PlayedSeconds()};
    for (int mishaps = 0; !isReached();) {
        // Tested only between turns, so a run under way is not cut short and a goal can overrun by
        // up to one turn.
        if (m_Hands.session.PlayedSeconds() - m_Tally.startTime > MaxHoursForAGoal * 3600) {
            Report(goal + " unfinished");
            throw std::runtime_error(goal + " is a wall");
        }
        try {
            turn();
            mishaps = 0;
        } catch (const Mishap&) {
            // Two mishaps in a row are forgiven and the third goes on to the caller. A turn that
            // ends normally clears the count, even if its run was lost. Other exceptions are not
            // caught here and end the pursuit at once.
            if (++mishaps == MaxMishapsInARow)
                throw;
        }
        // Done after a mishap too, so that the next test and turn start from the same page
        // whatever was left open.
        m_Hands.GoTo("tabExplore");
    }
    Report(goal);
}

void Bot::Report(const std::string& goal) const {
    const PartyInfo party = CharacterModel::Instance().GetCurrentParty().value();
    std::string levels;
    for (const CharaStatusPtr& member : party.members())
        levels += fmt::format(" {}/{}", member->Level(), member->MaxLevel());
    const double now = m_Hands.session.PlayedSeconds();
    std::cout << fmt::format(
                     "{}: {:.0f} min ({:.1f} h in all), {} runs, {} lost, party{}, guild {}, {} people, {} gold", goal,
                     (now - m_Tally.startTime) / 60, now / 3600, m_Tally.runs, m_Tally.lost, levels,
                     UserModel::Instance().GetUser().lv, WorldModel::Instance().currentWorld()->people, Gold())
              << std::endl;
}

// MergeGuards comes before FieldParty, which picks from the bench that is left. FieldParty comes
// before EquipParty and LevelParty, so a newcomer is equipped and trained on the same visit.
// LevelParty is last because it can go on buying until the gold runs short.
void Bot::RunErrands(int enemyLv) {
    TakeRewards(m_Hands);
    Harvest(m_Hands);
    DrawGuards(m_Hands);
    MergeGuards(m_Hands);
    // Runs count from 0 for each goal, so while exploring this holds before the first, fifth and
    // ninth run. A visit to the tower can add several runs and step over a market day.
    if (m_Tally.runs % RunsPerMarketDay == 0) {
        Craft(m_Hands);
        Sell(m_Hands);
    }
    FieldParty(m_Hands);
    EquipParty(m_Hands);
    GrowIndustries(m_Hands);
    Build(m_Hands);
    // Each setback asks for one more level: against level 20 after 2 defeats, guards below 22 are
    // trained with all the gold there is.
    LevelParty(m_Hands, enemyLv + m_Setbacks);
    m_Hands.GoTo("tabExplore");
}

void Bot::MoveOn() {
    const int from = CurrentWorldId();
    m_Hands.GoTo("tabExplore");
    m_Hands.Press({"btnWorldSlot", "btnNewWorld[0]", "pnlNewworldBase[-1]/btnDecide"});
    // The old id is noted before the presses, so the change can be seen. The current world may be
    // empty meanwhile, hence the test before its id is read.
    m_Hands.WaitUntil("the next world", [from] {
        const auto& world = WorldModel::Instance().currentWorld();
        return world && world->world_id != from;
    });
    m_Hands.GoTo("tabExplore");
    m_Setbacks = m_ReplaysDue = 0;
}

// An unfought boss comes first, but only without setbacks. Then comes the weakest frontier cell,
// unless a replay is due and some cell allows one.
DBTMap Bot::ChooseCell() const {
    const DBTMap weakest = WeakestFrontier();
    const std::optional<DBTWorld>& world = WorldModel::Instance().currentWorld();
    for (const DBTBoss& boss : world->bosses) {
        if (boss.battle_count == 0 && m_Setbacks == 0)
            return world->GetMap(boss.no).value();
    }
    const std::vector<DBTMap> replays = CellsWhere([&](const MapCell& cell) {
        const DBTMap& map = cell.mapAreaInfo().map;
        return map.IsUnlocked() && map.CanExplore() && !map.IsBoss();
    });
    if (m_ReplaysDue == 0 || replays.empty())
        return weakest;
    // If the weakest frontier cell has level 20 and there are 3 setbacks, the aim is level 17: of
    // replays at 15 and 18, the one at 18 is chosen.
    const int safeLv = weakest.enemy_lv - m_Setbacks;
    return std::ranges::min(replays, {}, [safeLv](const DBTMap& cell) { return std::abs(cell.enemy_lv - safeLv); });
}

void Bot::Explore() {
    RunErrands(WeakestFrontier().enemy_lv);
    const DBTMap cell = ChooseCell();
    m_Hands.TapCell(cell.no);
    // The first tap on a building may only have gathered its yield.
    if (!finger::Find("mapActionPopup"))
        m_Hands.TapCell(cell.no);
    m_Hands.Press({"btnExplore", "partySelectPopup/btnDecide"});
    const bool isWon = Fight();
    // This is the copy taken before the run, so it still tells whether the cell was new ground,
    // even after a victory. A replay uses up one of those due, won or lost, and leaves the
    // setbacks alone.
    if (cell.IsLocked()) {
        m_Setbacks = isWon ? 0 : m_Setbacks + 1;
        // Defeats 1, 2 and 6 in a row give 1, 2 and 4 replays, while m_Setbacks itself has no cap
        // and keeps raising the wanted level.
        m_ReplaysDue = std::min(m_Setbacks, MaxReplaysInARow);
    } else if (m_ReplaysDue > 0) {
        --m_ReplaysDue;
    }
}

void Bot::EnterTower(int floor) {
    // The floor's number stands in for the enemy level when the party is trained.
    RunErrands(floor);
    m_Hands.Press("btnDungeon");
    m_Hands.RaiseCount("towerLvSelectPopup", floor);
    m_Hands.Press("towerLvSelectPopup/btnDecide");
    // A victory leads on to the next Fight. A defeat ends the turn and leaves m_Setbacks as it
    // was; Pursue then starts another turn.
    while (Fight()) {
        if (UserModel::Instance().GetUser().dungeon_hi >= floor)
            return m_Hands.Press({"btnPause", "btnRetire"});
    }
}

bool Bot::Fight() {
    m_Hands.WaitUntil("a run", [] { return finger::Find("playView") && !SceneLoader::IsLoading(); });
    // The control is a toggle, so pressing it when the setting is on would turn it off.
    if (!AppModel::Instance().systemSetting().isAutoMove)
        m_Hands.Press("tglAutoMove");
    const double retreatTime = m_Hands.session.PlayedSeconds() + RetreatSeconds;
    // WaitUntil calls this at every look, so it acts as well as tests. After 240 seconds it tries
    // to retire; if that button is not there it presses pause, and a later look can find it. The
    // wait as a whole may take 480 seconds, which leaves as long again for the retreat.
    const auto isOver = [&] {
        if (m_Hands.session.PlayedSeconds() > retreatTime && !m_Hands.TryPress("btnRetire"))
            m_Hands.TryPress("btnPause");
        m_Hands.TryPress("btnSkillCard/m_ImgFull");
        return finger::Find("btnObtain") != nullptr;
    };
    m_Hands.WaitUntil("the end of a run", isOver, 2 * RetreatSeconds);
    // Read before btnObtain is pressed, because the result is put away after that.
    const bool isWon = finger::Find("exploreResultPopup") != nullptr;
    m_Hands.Press("btnObtain");
    // Waiting for btnObtain to go keeps the next Fight from taking this result for its own.
    m_Hands.WaitUntil("the way on", [] {
        return !finger::Find("btnObtain") && (finger::Find("homeView") || finger::Find("pnlFloorLv"));
    });
    ++m_Tally.runs;
    m_Tally.lost += !isWon;
    return isWon;
}

} // namespace bot

void AddBotCommands(Script& script) {
    script.Add("bot liberate WORLD | climb FLOOR", "play by touch until that is done, and print how long it took",
               [&session = script.session](const Words& words) {
                   // Each command makes a new Bot, so setbacks and tally do not carry over to the
                   // next one.
                   if (words[0] == "liberate")
                       bot::Bot(session).Liberate(words.Int(1));
                   else if (words[0] == "climb")
                       bot::Bot(session).Climb(words.Int(1));
                   else
                       throw std::runtime_error("the bot cannot " + words[0]);
               });
}
