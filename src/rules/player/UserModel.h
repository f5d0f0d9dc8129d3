#pragma once

#include "app/SingletonBase.h"
#include "data/player/DBTUser.h"
#include "rules/player/EnchantInfo.h"
#include "rules/player/PlayerStatus.h"

#include <cstdint>
#include <string>
#include <vector>

/// The one user record: gold, gems, guild points, tower floors. Once the `PlayerStatus` exists it holds the true
/// record, and every change is written to both it and the table.
class UserModel : public SingletonBase<UserModel> {
public:
    static constexpr int LengthLocalToken = 32;

    /// Creates the record of a new player, whose level is 0 until the first guild points.
    void Initialization(const std::string& user_key, const std::string& nickname, const std::string& token);
    /// Gives a new player full life and the first world's gold.
    void InitUser(int gold);
    /// Makes a local token when the record has none.
    void RecoveryIdentifer();

    /// Throws when there is no user.
    DBTUser GetUser() const;
    void UpsertUser(const DBTUser& user, bool isLevelup);
    /// Writes the status's record back to the table. It precedes every save.
    void UpsertCurrentUser();
    void ModifyLogin(int64_t ut);
    void ModifyLoginCheck(int64_t ut);
    void SetCurrentParty(int partyNo);
    bool IsPassTimeFromStart(int sec) const;
    /// True for a new highest floor.
    bool UpsertTowerLv(int towerLv, bool isSaveFloor);

    void AddFreeGem(int addGem);
    bool CanConsumeGem(int consumeGem) const;
    /// Throws, changing nothing, when there are too few.
    void ConsumeGem(int consumeGem);
    /// Both give the new amount. Gold never goes below 0.
    int64_t AddGold(int64_t addCoin);
    int64_t ConsumeGold(int64_t consumeCoin);

    int GetMaxLevel() const;
    /// The accumulated points that lift a player of this level.
    int GetNextGuildPoint(int lv) const;
    /// True when the level rose, which it does by one at most.
    bool AddGulidPoint(int guildPoint);

    /// Made on first use and never null.
    PlayerStatusPtr GetPlayerStatus();
    /// Rebuilds the trade skills and gives those that were not held before.
    std::vector<EnchantInfo> RefreshEnchants();
    void RefreshTitles();
    void CureLifeByTime(float deltaTime);
    void FullCureLife();

private:
    template <typename Change>
    void ModifyUser(Change change);
    void ApplyLevelInfo(int lv);

    PlayerStatusPtr m_PlayerStatus;
};
