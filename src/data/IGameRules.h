#pragma once

#include "data/master/DBMCharacter.h"

struct DBTWorld;

/// What the data layer asks of the game rules, which lie above it. The rules install one implementation that hands
/// each call to the model concerned.
class IGameRules {
public:
    virtual ~IGameRules() = default;

    /// The rules are not owned and must outlive their installation; null removes them.
    static void Install(IGameRules* rules) { s_Installed = rules; }
    static IGameRules* Installed() { return s_Installed; }
    /// Throws when none are installed.
    static IGameRules& Get();

    /// Null while no world is current. Asked for every town on every save, so it copies nothing.
    virtual const DBTWorld* CurrentWorld() const = 0;
    virtual int GetNextTownPoint(int lv) const = 0;

    // The steps of a first start (AppModel::StartupDB).
    virtual void InitializeUser(const std::string& userKey, const std::string& nickname, const std::string& token) = 0;
    virtual void StartupCharacters() = 0;
    /// Returns the new guard's `character_uid`.
    virtual int64_t JoinCharacter(int characterId, DBMCharacter::Rarity rarity) = 0;
    virtual void SetPartyMember(int partyNo, int64_t characterUId) = 0;
    virtual void SetCurrentParty(int partyNo) = 0;
    virtual void NewWorld(int worldId) = 0;
    virtual void InitUser(int gold) = 0;
    virtual void UpsertWorldSlot(int slotNo) = 0;

private:
    static inline IGameRules* s_Installed = nullptr;
};
