/*
 * Builds a world by trial: each attempt makes a grid of heights, gives the cells areas, finds what
 * can be reached from the centre and then places towns, hives and treasures. A failed step drops
 * the attempt, and the next one goes on with the same m_Rand, so it gets a different grid. The
 * steps share m_World and m_Buckets, whose pointers lead into m_World.maps; that vector must not
 * grow or be replaced while an attempt runs. Each draw shifts all later ones, so even an added or
 * removed draw changes what a seed produces.
 */
#include "rules/world/WorldGenerator.h"

#include "app/IListExtensions.h"
#include "app/PathLink.h"
#include "app/PerlinNoise.h"
#include "data/master/DBMEvent.h"
#include "engine/core/Math.h"
#include "rules/Lookup.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

constexpr int WarmUpDraws = 10;

float Distance(const DBTMap& from, glm::ivec2 to) {
    // Measured in column and row numbers, without the half-cell shift of the odd rows.
    const glm::vec2 d(to - from.matrix);
    return std::sqrt(d.x * d.x + d.y * d.y);
}

int Count(const std::vector<DBTMap*>& maps) {
    return static_cast<int>(maps.size());
}

} // namespace

WorldGenerator::WorldGenerator(DBMWorld master, std::vector<DBMArea> areas, int seed)
    : m_Master(std::move(master)), m_Areas(std::move(areas)), m_Rand(seed) {
    m_World.world_id = m_Master.world_id;
    m_World.seed = seed;
    m_World.size = m_Master.MapHexSize();
    // These discarded draws are part of what a seed stands for; another count would give other
    // worlds.
    for (int i = 0; i < WarmUpDraws; ++i)
        m_Rand.NextInt();
}

DBTWorld WorldGenerator::Generate() {
    // A size of 0 or less skips the loop and goes straight to the throw.
    for (int attempt = 0; attempt < MaxAttempts && m_World.size > 0; ++attempt) {
        m_World.maps = GenerateMaps(m_Rand, m_World.size, DefaultNoiseScale);
        if (SetupArea()) {
            m_World.InitBuff();
            return m_World;
        }
    }
    throw std::runtime_error("world cannot be generated:" + std::to_string(m_Master.world_id));
}

std::vector<DBTMap> WorldGenerator::GenerateMaps(XORandom& rand, int size, float scale) {
    const PerlinNoise noise;
    // Three separate statements fix the order of the draws; as arguments of one call their order
    // would be unspecified.
    const float z = rand.Range(0.0f, 256.0f);
    const float x0 = rand.Range(0.0f, 256.0f);
    const float y0 = rand.Range(0.0f, 256.0f);
    const auto side = static_cast<float>(size);

    std::vector<DBTMap> maps;
    for (int row = 0; row < size; ++row) {
        const bool isShifted = row % 2 == 1;
        // Odd rows are one cell shorter, so a size of 4 gives rows of 4, 3, 4 and 3, or 14 cells.
        for (int column = 0; column < (isShifted ? size - 1 : size); ++column) {
            const auto x = static_cast<float>(column);
            const auto y = static_cast<float>(row);
            const float v = noise.Noise2D(x0 + x * scale + (isShifted ? 0.5f : 0.0f), y0 + y * scale, z);
            // The land falls away toward the rim, which makes an island of it.
            const float rim = 2 * std::max(std::abs(x / side - 0.5f), std::abs(y / side - 0.5f));
            // Numbers start at 1 and follow the order of the vector, so a cell is found at index
            // no - 1 everywhere below.
            DBTMap map = DBTMap::InitMap(static_cast<int>(maps.size()) + 1);
            map.matrix = {column, row};
            // In a grid of size 10 with v at 0.6, cell (5, 5) has a rim of 0 and a height of 0.68,
            // while a cell in column 0 has a rim of 1 and only 0.18.
            map.height = (v * v + 1 - rim * rim) * 0.5f;
            maps.push_back(map);
        }
    }
    return maps;
}

PathGraph WorldGenerator::CreateFromMaps(const DBMWorld& world, const std::vector<DBTMap>& maps) {
    PathGraph graph;
    for (const DBTMap& map : maps) {
        const auto index = static_cast<int>(graph.size());
        graph.push_back(std::make_shared<PathPoint>(index, engine::Vec3(map.matrix, 0), MoveCostMap));
        graph.back()->IsClose = !map.IsExist();
    }

    // Two successive rows hold n and n - 1 cells, so the same six offsets serve both kinds of row.
    // With n = 4, cell 5 in row 1 touches 1 and 2 above, 4 and 6 beside it, and 8 and 9 below. The
    // maps must therefore be a whole grid in the order of GenerateMaps.
    const int n = world.MapHexSize();
    const struct {
        int offset, rows;
    } neighbours[] = {{-n, -1}, {1 - n, -1}, {-1, 0}, {1, 0}, {n - 1, 1}, {n, 1}};
    // Needs a loop of its own, because links also lead to later cells, whose points must exist by
    // then.
    for (const auto& point : graph) {
        for (const auto& [offset, rows] : neighbours) {
            const int j = point->IndexNo + offset;
            // The row check stops links that would wrap around the rim. With n = 4, index 3 plus 1
            // is 4, which is the start of the next row and no neighbour.
            if (IListExtensions::IsDefinedAt(maps, j) && maps[j].matrix.y - maps[point->IndexNo].matrix.y == rows)
                point->AddCrossLink(graph[j].get(),
                                    std::make_shared<PathLink>(point.get(), graph[j].get(), MoveCostMapLink));
        }
    }
    return graph;
}

bool WorldGenerator::SetupArea() {
    // Clears what a failed attempt left; its buckets point into a grid that has since been
    // replaced.
    m_World.towns.clear();
    m_Buckets.clear();
    m_MaxLv = 0;

    const std::vector<DBTMap*> candidates = AssignAreas();
    const std::vector<bool> reachable = FindReachable();
    if (!PlaceHomeTown(candidates, reachable))
        return false;
    AssignLevels(reachable);
    // The candidates were collected before the home town was placed and before AssignLevels unset
    // the unreachable cells, so they are filtered again here.
    const auto isFree = [](const DBTMap* map) { return map->IsExist() && !map->IsTownMap(); };
    // Start towns come before hives, and hives before treasures, because each takes its cells out
    // of the buckets that the next one draws from.
    if (!PlaceStartTowns(Where(candidates, isFree)) || !PlaceHives())
        return false;
    if (m_Master.UseTreasure())
        PlaceTreasures();
    return true;
}

std::vector<DBTMap*> WorldGenerator::AssignAreas() {
    std::vector<DBTMap*> townCandidates;
    for (DBTMap& map : m_World.maps) {
        // The areas run from highest to lowest, so the first match is the highest one the cell
        // rises above. With areas at 70, 50 and 20, a height of 0.68 becomes 68 and gets the area
        // at 50. A cell above none of them keeps no area.
        const auto area = std::ranges::find_if(
            m_Areas, [&](const DBMArea& each) { return map.height * 100 > static_cast<float>(each.height); });
        if (area == m_Areas.end())
            continue;
        map.area_id = area->area_id;
        if (area->IsTownCandidate())
            townCandidates.push_back(&map);
    }
    return townCandidates;
}

std::vector<bool> WorldGenerator::FindReachable() const {
    const PathGraph graph = CreateFromMaps(m_Master, m_World.maps);
    std::vector<bool> reachable(graph.size());
    const auto centre = std::ranges::find(m_World.maps, glm::ivec2(m_World.size / 2), &DBTMap::matrix);
    // Without land at the centre nothing is marked, so PlaceHomeTown fails and the attempt is
    // dropped.
    if (!centre->IsExist())
        return reachable;

    std::vector<const PathPoint*> open{graph[centre->no - 1].get()};
    reachable[centre->no - 1] = true;
    while (!open.empty()) {
        const PathPoint* point = open.back();
        open.pop_back();
        for (const PathPoint* neighbour : point->GetNeighborPathPoint()) {
            // A cell is marked as soon as it is pushed, so it enters the stack once and the flood
            // comes to an end.
            if (!reachable[neighbour->IndexNo])
                open.push_back(neighbour);
            reachable[neighbour->IndexNo] = true;
        }
    }
    return reachable;
}

bool WorldGenerator::PlaceHomeTown(std::vector<DBTMap*> candidates, const std::vector<bool>& reachable) {
    // A draw needs at least two candidates, so a single one left over fails the attempt.
    while (candidates.size() >= 2) {
        DBTMap*& pick = candidates[m_Rand.Range(0, Count(candidates))];
        if (reachable[pick->no - 1]) {
            AddTown(*pick);
            pick->state = static_cast<int>(DBTMap::MapState::Unlocked);
            m_World.start_map_no = pick->no;
            return true;
        }
        // The reference names the slot in the vector, so the rejected candidate is overwritten by
        // the last one and the list shrinks without shifting.
        pick = candidates.back();
        candidates.pop_back();
    }
    return false;
}

void WorldGenerator::AssignLevels(const std::vector<bool>& reachable) {
    const DBTMap& home = m_World.maps[m_World.start_map_no - 1];
    const glm::ivec2 first = m_World.maps.front().matrix;
    const glm::ivec2 last = m_World.maps.back().matrix;
    // The distance to the farthest corner sets the scale: a cell half that far from home passes
    // 0.5 * 1.5 = 0.75 to GetLevel, and home itself passes 0. The home town must be placed before
    // this runs.
    const float maxDist = std::max({Distance(home, first), Distance(home, last), Distance(home, {first.x, last.y}),
                                    Distance(home, {last.x, first.y})});

    for (DBTMap& map : m_World.maps) {
        if (!reachable[map.no - 1]) {
            map.Unset();
            continue;
        }
        map.enemy_lv = m_Master.GetLevel(Distance(home, map.matrix) * DistLvScale / maxDist);
        m_MaxLv = std::max(m_MaxLv, map.enemy_lv);
        // Only the home town is placed so far. It gets a level but enters no bucket, so no hive or
        // treasure can be drawn onto it.
        if (map.IsTownMap())
            continue;
        if (LevelBucket* bucket = FindBucket(map.enemy_lv))
            bucket->maps.push_back(&map);
        else
            m_Buckets.push_back({map.enemy_lv, {&map}});
    }
}

bool WorldGenerator::PlaceStartTowns(std::vector<DBTMap*> candidates) {
    // The home town counts as one of start_towns, so only the others are placed here.
    if (m_Master.start_towns <= 1)
        return true;
    if (Count(candidates) < m_Master.start_towns - 1)
        return false;
    m_Rand.SuffleArray(candidates);
    // For 4 start towns the shuffled candidates 2, 1 and 0 are used in that order, which decides
    // their town ids.
    for (int k = m_Master.start_towns - 2; k >= 0; --k) {
        AddTown(*candidates[k]);
        // The lookup is used unchecked and relies on AssignLevels having put each free cell into a
        // bucket.
        std::erase(FindBucket(candidates[k]->enemy_lv)->maps, candidates[k]);
    }
    return true;
}

bool WorldGenerator::PlaceHives() {
    if (m_MaxLv < 1)
        return true;
    // One hive for each window of levels, from the top down, on the highest level that the window has.
    const int step = m_Master.enemy_hives >= 1 ? std::max(m_MaxLv / m_Master.enemy_hives, 1) : 1;
    const int wanted = std::max(m_Master.enemy_hives, 1);
    int placed = 0;
    // With a top level of 10 and 3 hives the step is 3 and the windows start at 10, 7 and 4. A
    // window that places nothing leaves its hive to a later one, here the window at 1. With no
    // hives asked for, one is still wanted and the step is 1.
    for (int top = m_MaxLv; top >= 1 && placed < wanted; top -= step) {
        LevelBucket* bucket = nullptr;
        for (int lv = top; lv >= top - step && !bucket; --lv)
            bucket = FindBucket(lv);
        // The highest bucket of the window may have been emptied by the start towns; the window
        // then gets no hive.
        if (bucket && !bucket->maps.empty()) {
            TakeRandom(*bucket).event_id = DBMEvent::EventId_EnemyHive;
            ++placed;
        }
    }
    // A world without a hive could never be liberated.
    return placed > 0;
}

void WorldGenerator::PlaceTreasures() {
    // One treasure for each level that still has a free cell after the hives have taken theirs.
    for (LevelBucket& bucket : m_Buckets) {
        if (!bucket.maps.empty())
            TakeRandom(bucket).treasure_id = 1;
    }
}

void WorldGenerator::AddTown(DBTMap& map) {
    // Taken from the size before the town is added, so ids run from 1 in the order of placing and
    // home is 1.
    map.town_id = static_cast<int>(m_World.towns.size()) + 1;
    m_World.towns.emplace_back(map.town_id, map.no);
}

WorldGenerator::LevelBucket* WorldGenerator::FindBucket(int lv) {
    const auto bucket = std::ranges::find(m_Buckets, lv, &LevelBucket::lv);
    // Points into m_Buckets, so it is good only until the next bucket is added.
    return bucket != m_Buckets.end() ? &*bucket : nullptr;
}

DBTMap& WorldGenerator::TakeRandom(LevelBucket& bucket) {
    // The bucket must not be empty, which both callers check. Erasing removes only the pointer;
    // the cell itself stays in m_World.maps.
    DBTMap* map = bucket.maps[m_Rand.Range(0, Count(bucket.maps))];
    std::erase(bucket.maps, map);
    return *map;
}
