#pragma once

#include "data/AppModel.h"
#include "data/DBModel.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "rules/GameRules.h"

#include <gtest/gtest.h>

/// The world map and the town on the shipped templates and tables, for a new player.
class MapScene : public testing::Test, public engine::Tracked {
protected:
    MapScene() {
        InstallGameRules();
        DBModel::Instance().LoadMasters();
        AppModel::Instance().StartupDB();
        engine::scenes::Load("TestMap");
        runtime.Step();
    }

    void Wait(float seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame)
            runtime.Step();
    }

    engine::Runtime runtime;
};
