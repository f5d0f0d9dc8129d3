#include "rules/SavePlayer.h"

#include "data/DBModel.h"
#include "rules/player/CharacterModel.h"
#include "rules/player/UserModel.h"
#include "rules/progress/QuestModel.h"
#include "rules/world/WorldModel.h"

bool SavePlayer() {
    UserModel::Instance().UpsertCurrentUser();
    CharacterModel::Instance().UpsertCurrentCharacters();
    WorldModel::Instance().UpsertCurrentWorld();
    QuestModel::Instance().UpsertCurrentQuestAchieve();
    return DBModel::Instance().Save();
}
