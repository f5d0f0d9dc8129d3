/*
 * Moves a player between worlds kept in numbered slots and checks, by restarting, that memory and
 * the stored files agree. Open boots the app on an in-memory disk, MakeWorld and MoveTo set a
 * request that InitWorld carries out, and Place reads slot and seed, reopens and compares.
 * Failures come from refusing one file name or from changing a slot file.
 */
#include "app/AppManager.h"
#include "app/SceneLoader.h"
#include "data/DBModel.h"
#include "engine/core/Time.h"
#include "launch/WorldPresenter.h"
#include "rules/world/WorldModel.h"
#include "tests/launch/LaunchTest.h"

namespace {

/// Cannot write the files whose names end in `refused`.
struct RefusingFiles : engine::MemoryFileSystem {
    std::optional<std::string> refused;

    void Write(const std::string& path, std::string_view bytes) override {
        // Throws before the base class runs, so the bytes stored earlier under this path stay as
        // they were.
        if (refused && path.ends_with(*refused))
            throw engine::FileError("the disk is full");
        MemoryFileSystem::Write(path, bytes);
    }
};

/// A player whose first world is in slot 1.
class Transit : public LaunchTest {
protected:
    Transit() {
        engine::Platform::Current().files = files;
        Open("Gallery");
    }

    void Open(const std::string& scene) {
        Start(scene);
        AppModel::Instance().InitConfig();
        DBModel::Instance().LoadMasters();
        // A new player is started only when the load fails, so reopening does not replace a save
        // that loads.
        if (!DBModel::Instance().Load(false))
            AppModel::Instance().StartupDB();
    }

    static void MakeWorld(int slotNo, int seed) {
        AppModel::Instance().SetNewworldParam(slotNo, 1, seed);
        WorldPresenter::InitWorld();
    }

    static void MoveTo(int slotNo) {
        AppModel::Instance().SetLoadWorldParam(slotNo);
        WorldPresenter::InitWorld();
    }

    /// The slot and the seed of the present world, which a restart must agree on.
    std::pair<int, int> Place() {
        const auto read = [] {
            return std::pair{WorldModel::Instance().GetCurrentWorldSaveSlot(),
                             WorldModel::Instance().currentWorld()->seed};
        };
        const auto before = read();
        Open("Gallery");
        EXPECT_EQ(read(), before);
        return before;
    }

    std::shared_ptr<RefusingFiles> files = std::make_shared<RefusingFiles>();
};

TEST_F(Transit, WorldsAreKeptInTheirSlots) {
    // Slot 0 leaves the player in slot 1: the Place after MoveTo(1) below must equal this one.
    MoveTo(0);
    const auto first = Place();
    MakeWorld(3, 12345);
    EXPECT_EQ(Place(), std::pair(3, 12345));
    MoveTo(1);
    EXPECT_EQ(Place(), first);
    MoveTo(3);
    EXPECT_EQ(Place(), std::pair(3, 12345));
}

TEST_F(Transit, ThePlayerStaysWhenEitherWorldIsAtRisk) {
    MakeWorld(2, 77);
    // First the player database cannot be written, then the file of the world being left. Both
    // making a world and moving to one must then stay put.
    for (const std::string& file : {std::string(DBModel::LocalDBName), DBModel::GetSlotFileName(2)}) {
        files->refused = file;
        MakeWorld(3, 5);
        EXPECT_EQ(Place(), std::pair(2, 77)) << file;
        MoveTo(1);
        EXPECT_EQ(Place(), std::pair(2, 77)) << file;
    }
    files->refused.reset();
    // Writing is allowed again, so the damaged file of the destination is what must stop this
    // move.
    files->files.at(AppModel::DataPath() + DBModel::GetSlotFileName(1)).resize(100);
    MoveTo(1);
    EXPECT_EQ(Place(), std::pair(2, 77));
}

TEST_F(Transit, TheSceneUndoesAPauseAndWaitsForABusyLoader) {
    Open("World");
    AppManager::PauseTimeScale();
    Run(WorldPresenter::StaySeconds - 0.05f);
    // It fails and comes back, but keeps the loader busy past the moment at which the scene wants it.
    ASSERT_TRUE(SceneLoader::Load("NoSuchScene"));
    // Ends 0.15 s after the stay is over: 0.2 s less the 0.05 s that were left.
    Run(0.2f);
    ASSERT_TRUE(SceneLoader::IsLoading());
    EXPECT_EQ(engine::TimeScale(), 1);
    EXPECT_TRUE(Reaches("Home", "World"));
}

} // namespace
