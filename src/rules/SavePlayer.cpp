/*
 * Copies the live state of four models into the player tables before the database is saved, so the
 * save includes what changed only in memory.
 */
#include "rules/SavePlayer.h"

#include "data/DBModel.h"
#include "rules/player/CharacterModel.h"
#include "rules/player/UserModel.h"
#include "rules/progress/QuestModel.h"
#include "rules/world/WorldModel.h"

void WritePlayerBack() {
    UserModel::Instance().UpsertCurrentUser();
    CharacterModel::Instance().UpsertCurrentCharacters();
    WorldModel::Instance().UpsertCurrentWorld();
    QuestModel::Instance().UpsertCurrentQuestAchieve();
}

bool SavePlayer() {
    WritePlayerBack();
    return DBModel::Instance().Save();
}
