#pragma once

#include "app/PathPoint.h"
#include "app/XORandom.h"
#include "data/master/DBMArea.h"
#include "data/master/DBMWorld.h"
#include "data/player/DBTMap.h"
#include "data/player/DBTWorld.h"

#include <vector>

/// Turns a world master and a seed into cells and towns. Saves and thumbnails rebuild worlds from their seeds, so the
/// arithmetic and the order of draws can never change. It reads only master tables, so any thread may use it.
class WorldGenerator {
public:
    static constexpr int MaxAttempts = 1000;
    static constexpr float DefaultNoiseScale = 1.5f;
    static constexpr float DistLvScale = 1.5f;
    static constexpr float MoveCostMap = 1;
    static constexpr float MoveCostMapLink = 1;

    /// `areas` are the world's, highest first.
    WorldGenerator(DBMWorld master, std::vector<DBMArea> areas, int seed);

    /// A world without a key or a population. Throws when `MaxAttempts` grids in a row cannot hold one.
    DBTWorld Generate();

    /// A grid of cells that have only their number, place and height.
    static std::vector<DBTMap> GenerateMaps(XORandom& rand, int size, float scale);
    /// One point for each cell, closed where the cell does not exist, linked to its six neighbours.
    static PathGraph CreateFromMaps(const DBMWorld& world, const std::vector<DBTMap>& maps);

private:
    /// The cells of one enemy level that hold nothing yet.
    struct LevelBucket {
        int lv = 0;
        std::vector<DBTMap*> maps;
    };

    /// Each step is false when the attempt has failed.
    bool SetupArea();
    std::vector<DBTMap*> AssignAreas();
    std::vector<bool> FindReachable() const;
    bool PlaceHomeTown(std::vector<DBTMap*> candidates, const std::vector<bool>& reachable);
    void AssignLevels(const std::vector<bool>& reachable);
    bool PlaceStartTowns(std::vector<DBTMap*> candidates);
    bool PlaceHives();
    void PlaceTreasures();

    void AddTown(DBTMap& map);
    LevelBucket* FindBucket(int lv);
    DBTMap& TakeRandom(LevelBucket& bucket);

    const DBMWorld m_Master;
    const std::vector<DBMArea> m_Areas;
    XORandom m_Rand;
    DBTWorld m_World;
    /// In the order their levels were first met, which decides where treasures fall.
    std::vector<LevelBucket> m_Buckets;
    int m_MaxLv = 0;
};
