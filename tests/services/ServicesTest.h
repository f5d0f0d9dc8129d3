#pragma once

#include "app/AppManager.h"
#include "data/AppModel.h"
#include "data/DBModel.h"
#include "data/IGameRules.h"
#include "engine/platform/Platform.h"
#include "rules/GameRules.h"
#include "services/PlatformServices.h"
#include "services/standin/StandIns.h"
#include "tests/support/Finding.h"
#include "ui/base/UIView.h"

#include <gtest/gtest.h>

using Calls = std::vector<std::string>;

/// A player of the shipped game in the services' test scene, with no service started yet.
class ServicesTest : public testing::Test, public engine::Tracked {
protected:
    ServicesTest() { Restart(); }
    ~ServicesTest() override {
        // Both hooks are static and would otherwise stay in place after the test.
        IGameRules::Install(nullptr);
        AppModel::SetFreeAdQuery(nullptr);
    }

    /// As a new process would, on the same files.
    void Restart() {
        // The old runtime goes before the singletons, so its scene is torn down while they still
        // exist.
        runtime.reset();
        Singletons::Reset();
        runtime.emplace();
        InstallGameRules();
        PlatformServices::Install();
        AppManager::Instance();
        DBModel::Instance().LoadMasters();
        // Without a saved game a new player is set up instead.
        if (!DBModel::Instance().Load(false))
            AppModel::Instance().StartupDB();
        engine::scenes::Load("Services");
        Settle();
    }

    void Settle() { runtime->Run(0.4f); }
    void Press(std::string_view path) { ::Press(*runtime, path); }

    static void PassTime(int seconds) {
        auto& clock = engine::Platform::Current().wallClock;
        // The clock is read once and then stands still at that time plus `seconds`; it moves on
        // just with the next call. PassTime(0) freezes it too.
        clock = [now = clock() + seconds] { return now; };
    }

    static StandIns& Outside() { return StandIns::Instance(); }
    static UIView& View() { return *Find("view")->Get<UIView>(); }

    /// Collects into `results`.
    engine::Callback<bool> Result() {
        return {this, [this](bool result) { results.push_back(result); }};
    }

    std::optional<engine::Runtime> runtime;
    // Restart does not clear these, so a test that runs several rounds has to do it.
    std::vector<bool> results;
};
