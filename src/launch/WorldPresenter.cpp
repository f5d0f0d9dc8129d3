#include "launch/WorldPresenter.h"

#include "data/AppModel.h"
#include "data/DBModel.h"
#include "engine/scene/Fields.h"
#include "rules/player/IndustryModel.h"
#include "rules/progress/QuestModel.h"
#include "rules/world/WorldModel.h"

REGISTER_COMPONENT(WorldPresenter);

namespace {

bool SaveCurrentWorld() {
    WorldModel::Instance().UpsertCurrentWorld();
    const int slotNo = WorldModel::Instance().GetCurrentWorldSaveSlot();
    return DBModel::Instance().Save() && (slotNo <= 0 || DBModel::Instance().SaveSlot(slotNo));
}

bool MoveToWorld(int slotNo) {
    if (!DBModel::Instance().LoadSlot(slotNo))
        return false;
    WorldModel::Instance().ReloadWorld();
    QuestModel::Instance().CheckAlreadyAchieved(true);
    return true;
}

void MakeNewWorld(const AppModel::LoadWorldParam& param) {
    WorldModel& worlds = WorldModel::Instance();
    worlds.ClearWorld();
    IndustryModel::Instance().ClearIndustory();
    QuestModel::Instance().ClearWorldQuest();
    if (param.seed <= 0)
        worlds.NewWorld(param.worldId);
    else
        worlds.MakeWorld(param.worldId, param.seed);
    // A failure loses nothing: the database holds the present world, and leaving it writes its slot again.
    DBModel::Instance().SaveSlot(param.slotNo);
    worlds.UpsertWorldSlot(param.slotNo);
    QuestModel::Instance().OnNewWorld();
}

bool ChangeWorld(const AppModel::LoadWorldParam& param) {
    if (param.worldId <= 0)
        return MoveToWorld(param.slotNo);
    MakeNewWorld(param);
    return true;
}

} // namespace

std::string WorldPresenter::Transit() {
    InitWorld();
    return "Home";
}

void WorldPresenter::InitWorld() {
    AppModel& app = AppModel::Instance();
    const bool isSaved = SaveCurrentWorld();
    const AppModel::LoadWorldParam param = app.loadWorldParam();
    if (param.slotNo <= 0)
        return;

    if (isSaved && ChangeWorld(param))
        DBModel::Instance().Save();
    else
        app.SetLoadWorldParam(WorldModel::Instance().GetCurrentWorldSaveSlot());
    app.ClearPlayAreaParam();
}
