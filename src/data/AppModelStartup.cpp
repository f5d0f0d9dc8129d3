/*
 * Sets up a new game: old saves are moved away, then the user and party are made, and a first
 * world is added only if none is current. The order matters, because moving the files after the
 * first write would take the new game's slot along with them.
 */
#include "app/CryptUtil.h"
#include "data/AppModel.h"
#include "data/DBModel.h"
#include "data/IGameRules.h"
#include "data/master/DBMWorld.h"
#include "data/player/DBTParty.h"
#include "data/player/DBTSaveSlot.h"

namespace {

constexpr int FirstWorldId = 1;
constexpr int NicknameSuffixLength = 10;

} // namespace

void AppModel::StartupDB() {
    IGameRules& rules = IGameRules::Get();
    DBModel& db = DBModel::Instance();
    // Should this fail, the database refuses every write: the new game is played unsaved and the old files survive.
    db.SetAsideOldSave();

    rules.InitializeUser("", "player" + CryptUtil::CreatePassword(NicknameSuffixLength), "");
    InitializeParty();
    if (rules.CurrentWorld())
        return;

    const auto firstWorld = db.dbMWorldCache().Find(FirstWorldId);
    // Checked before NewWorld, so a missing master record throws before a world is made.
    if (!firstWorld)
        throw std::runtime_error("world not found:" + std::to_string(FirstWorldId));
    rules.NewWorld(FirstWorldId);
    rules.InitUser(firstWorld->init_gold);
    // The slot file is written from the player tables, so the world and its gold have to be in
    // place by now.
    db.SaveSlot(DBTSaveSlot::MinSlotNo);
    rules.UpsertWorldSlot(DBTSaveSlot::MinSlotNo);
}

void AppModel::InitializeParty() {
    IGameRules& rules = IGameRules::Get();
    rules.StartupCharacters();
    for (const int characterId : StartupCharacterIds)
        rules.SetPartyMember(DBTParty::StartPartyNo, rules.JoinCharacter(characterId, DBMCharacter::Rarity::None));
    rules.SetCurrentParty(DBTParty::StartPartyNo);
}
