/*
 * Implements the data layer's IGameRules by forwarding each call to the singleton models for the
 * user, the characters and the world. The adapter holds no state of its own, so the data layer can
 * reach the models through the interface without including their headers. InstallGameRules has to
 * run before anything relies on the installed rules.
 */
#include "rules/GameRules.h"

#include "data/IGameRules.h"
#include "data/master/DBMCharacter.h"
#include "data/player/DBTWorld.h"
#include "rules/player/CharacterModel.h"
#include "rules/player/UserModel.h"
#include "rules/world/WorldModel.h"

#include <cstdint>
#include <string>

namespace {

class GameRules : public IGameRules {
    const DBTWorld* CurrentWorld() const override {
        const auto& world = WorldModel::Instance().currentWorld();
        // Null stands for no current world. Otherwise the caller gets the address of the world
        // itself, not a copy, and should not keep it past a change of world.
        return world ? &*world : nullptr;
    }
    int GetNextTownPoint(int lv) const override { return WorldModel::GetNextTownPoint(lv); }

    void InitializeUser(const std::string& userKey, const std::string& nickname, const std::string& token) override {
        UserModel::Instance().Initialization(userKey, nickname, token);
    }
    void StartupCharacters() override { CharacterModel::Instance().Startup(); }
    int64_t JoinCharacter(int characterId, DBMCharacter::Rarity rarity) override {
        // Only the unique id of the joined character goes back, so the data layer need not know
        // the model's type.
        return CharacterModel::Instance().JoinCharacter(characterId, static_cast<int>(rarity))->CharacterUId();
    }
    void SetPartyMember(int partyNo, int64_t characterUId) override {
        CharacterModel::Instance().SetPartyMember(partyNo, characterUId);
    }
    void SetCurrentParty(int partyNo) override { UserModel::Instance().SetCurrentParty(partyNo); }
    void NewWorld(int worldId) override { WorldModel::Instance().NewWorld(worldId); }
    void InitUser(int gold) override { UserModel::Instance().InitUser(gold); }
    void UpsertWorldSlot(int slotNo) override { WorldModel::Instance().UpsertWorldSlot(slotNo); }
};

} // namespace

void InstallGameRules() {
    // Static because Install is given its address, which must stay valid after this function
    // returns. A repeated call passes the same object again.
    static GameRules s_Rules;
    IGameRules::Install(&s_Rules);
}
