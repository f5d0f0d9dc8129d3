#include "app/SingletonBase.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Workers.h"
#include "engine/scene/Screen.h"

#include <gtest/gtest.h>

namespace {

/// Gives each test a fresh process state, and fails it on any error that the engine caught and the test did not take.
class Isolation : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        engine::Platform::Current() = {};
        engine::clocks::Reset();
        engine::random::Seed(1);
        engine::screen::Reset();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        engine::workers::Stop();
        Singletons::Reset();
        engine::resources::ClearOverrides();
        for (const std::string& message : engine::errors::Take())
            ADD_FAILURE() << "caught by the engine: " << message;
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::resources::AddFolder(engine::resources::SharedFolder("coinmarch-tests"));
    engine::workers::SetLockstep(true);
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    return RUN_ALL_TESTS();
}
