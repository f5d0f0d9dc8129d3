/*
 * Loads settings, then master tables, then player data, creating and saving a new database if that
 * load fails.
 */
#include "screens/boot/StandAlone.h"

#include "data/AppModel.h"
#include "data/DBModel.h"
#include "screens/settings/SavedSettings.h"

void BootStandAlone() {
    LoadAndApplySettings();
    DBModel& db = DBModel::Instance();
    if (!db.IsLoadMasters())
        db.LoadMasters();
    if (!db.Load(false)) {
        AppModel::Instance().StartupDB();
        db.Save();
    }
}
