/*
 * Changes between tiny scenes whose presenters log their life cycle into one string, and checks
 * the order of the calls and who is in charge afterwards. Define() writes a scene as JSON with a
 * presenter and its outcome, the game loads it, and CallsOfASecond() plays a second and returns
 * what was logged. The last test covers the nesting of pauses and the limits of the game speed.
 */
#include "app/AppManager.h"
#include "app/ScenePresenter.h"
#include "engine/core/Time.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Fields.h"
#include "launch/Game.h"

#include <gtest/gtest.h>

namespace {

// Outside the presenters because it has to outlive them when their scene is unloaded.
std::string s_Calls;

template <class T>
class LoggingPresenter : public ScenePresenter<T> {
public:
    void Bind(engine::Fields& fields) override { BIND(outcome); }
    void OnPrepare() override { Log("prepare"); }
    void OnReady() override { Log("ready"); }
    void OnSuspend() override { Log("suspend"); }
    void OnResume() override { Log("resume"); }

    void OnStart() override {
        Log("start");
        // Thrown before any progress is reported, so the loader must notice the error itself.
        if (outcome == "throw")
            throw std::runtime_error("boom");
        // Set before the progress reaches 1, so that a finished load already carries its verdict.
        this->SetIsLoadFailure(outcome == "fail");
        this->SetLoadProgress(1);
    }

private:
    void Log(const char* call) { s_Calls += this->GetObject().Scene().Name() + "." + call + " "; }

    std::string outcome;
};

// Instance() belongs to a type, so the old and the new scene need different classes to be told
// apart.
class FirstPresenter : public LoggingPresenter<FirstPresenter> {};
class SecondPresenter : public LoggingPresenter<SecondPresenter> {};
REGISTER_COMPONENT(FirstPresenter);
REGISTER_COMPONENT(SecondPresenter);

class SceneChange : public testing::Test {
protected:
    SceneChange() {
        s_Calls.clear();
        Define("A", "FirstPresenter", "");
        game.emplace("A");
        EXPECT_EQ(CallsOfASecond(), "A.prepare A.start A.ready ");
    }

    static void Define(const std::string& scene, const std::string& presenter, const std::string& outcome) {
        engine::resources::Override("Scenes/" + scene, R"([{"name": "p", "components": {")" + presenter +
                                                           R"(": {"outcome": ")" + outcome + R"("}}}])");
    }

    std::string CallsOfASecond() {
        game->Runtime().Run(1);
        // Empties the log as well, so each check sees just the calls since the one before.
        return std::exchange(s_Calls, {});
    }

    std::optional<Game> game;
};

TEST_F(SceneChange, HandsOverToTheNewPresenterAndRefusesASecondLoad) {
    Define("B", "SecondPresenter", "");
    EXPECT_TRUE(FirstPresenter::Instance().IsStartStandAlone());
    EXPECT_TRUE(SceneLoader::Load("B"));
    // The first load has been accepted but has not finished, so the loader is still busy.
    EXPECT_FALSE(SceneLoader::Load("A"));
    EXPECT_EQ(CallsOfASecond(), "B.prepare B.start B.ready ");
    EXPECT_FALSE(FirstPresenter::ExistInstance());
    EXPECT_FALSE(SecondPresenter::Instance().IsStartStandAlone());
    EXPECT_FALSE(engine::scenes::Find("Fade"));

    game->Runtime().Suspend();
    game->Runtime().Resume();
    EXPECT_EQ(CallsOfASecond(), "B.suspend B.resume ");
}

TEST_F(SceneChange, ThatIsAbortedLeavesTheOldSceneInCharge) {
    // "missing" has to come first: once B is defined, it stays defined for the later rounds.
    for (const std::string outcome : {"missing", "fail", "throw"}) {
        if (outcome != "missing")
            Define("B", "SecondPresenter", outcome);
        int failures = 0;
        // A call while the loader still counts as busy adds 100, so a total of 1 means one call,
        // made after it became free.
        SceneLoader::Load("B", engine::Callback<>::Unowned([&] { failures += SceneLoader::IsLoading() ? 100 : 1; }));
        CallsOfASecond();
        EXPECT_EQ(failures, 1) << outcome;
        EXPECT_EQ(engine::errors::Take().size(), outcome == "throw" ? 1u : 0u);
        EXPECT_FALSE(engine::scenes::Find("B") || engine::scenes::Find("Fade")) << outcome;
        game->Runtime().Suspend();
        EXPECT_EQ(CallsOfASecond(), "A.suspend ") << outcome;
    }
}

TEST(GameSpeed, IsHeldBetweenOneAndTenAndWaitsForTheOutermostResume) {
    const struct {
        float asked, expected;
    } cases[] = {{0.5f, 1}, {2, 2}, {15, 10}};
    for (const auto& [asked, expected] : cases) {
        AppManager::PauseTimeScale();
        AppManager::PauseTimeScale();
        AppManager::SetGameSpeed(asked);
        AppManager::ResumeTimeScale();
        EXPECT_EQ(engine::TimeScale(), 0) << asked;
        AppManager::ResumeTimeScale();
        // One resume too many must not be remembered. If the count fell to -1, the next round's
        // two pauses would make it 1, and its first resume would already start time.
        AppManager::ResumeTimeScale();
        EXPECT_EQ(engine::TimeScale(), expected) << asked;
    }
}

} // namespace
