/*
 * Loads the master tables in two ways, spread over frames by a routine and all at once, and checks
 * that a bad table is reported by name. The routine runs on a component inside a runtime, and each
 * Step advances it, so the number of steps decides which tables are ready.
 */
#include "app/CryptData.h"
#include "data/AppModel.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "tests/support/TestTables.h"

#include <gmock/gmock.h>

namespace {

// Has no behaviour of its own; it exists because a routine has to be started on a component.
struct Host : engine::Component {};

TEST(MasterLoading, TakesTenFrames) {
    engine::Runtime runtime;
    DBModel& db = DBModel::Instance();
    const auto loading = engine::Object::Create("host").Add<Host>().StartRoutine(db.WaitForMasterLoading());
    // The routine runs up to its first pause as soon as it is started, so one portion is loaded
    // before any Step.
    EXPECT_TRUE(db.dbMPresentCache().IsMaster() && !db.dbMPresentDetailCache().IsMaster());

    for (int frame = 0; frame < 8; ++frame)
        runtime.Step();
    EXPECT_TRUE(db.dbMBuildMaterialCache().IsMaster() && !db.IsLoadMasters());
    // This makes ten portions: one at the start, eight in the loop and the last here, after which
    // the routine's handle turns false.
    runtime.Step();
    EXPECT_TRUE(db.dbMBuildDropCache().IsMaster() && db.IsLoadMasters() && !loading);
}

TEST(MasterLoading, AMissingOrDamagedTableStopsItByName) {
    // In turn: no table, text that is not sealed, a table sealed with the wrong key, and a
    // readable table with a repeated skill_id.
    const std::optional<std::string> cases[] = {
        std::nullopt, "damaged", CryptData::SealBase64(AppModel::NetEncryptKey(), "[]"),
        CryptData::SealBase64(AppModel::EncryptKey(), R"([{"skill_id":1},{"skill_id":1}])")};
    for (const auto& resource : cases) {
        engine::resources::Override("Database/encmaster/dbm_skill", resource);
        EXPECT_THAT([] { DBModel::Instance().LoadMasters(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("dbm_skill")));
        EXPECT_FALSE(DBModel::Instance().IsLoadMasters());
    }
}

} // namespace
