#include "tools/bench/Bench.h"

#include "app/SceneLoader.h"
#include "data/DBModel.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "stage/chara/CharaHealth.h"
#include "stage/chara/EnemyAction.h"
#include "stage/chara/PlayerAction.h"
#include "stage/driver/GameMaster.h"

#include <GLES3/gl3.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

namespace {

constexpr double MiB = 1 << 20;

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(int samples, int percent, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < samples; ++i)
        times.push_back(SecondsOf(work));
    std::ranges::sort(times);
    return times[times.size() * percent / 100];
}

double TimeLaunch(std::string probe) {
    std::string program = "/proc/self/exe";
    char* const arguments[] = {program.data(), probe.data(), nullptr};
    return Percentile(7, 50, [&] {
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0 ||
            waitpid(child, &status, 0) < 0 || status != 0)
            throw std::runtime_error("the launch could not be timed");
    });
}

/// Keeps the field as full as the stage allows, and the party on its feet.
void KeepFightHeavy() {
    const engine::Handle<GameMaster> master = engine::scenes::FindComponent<GameMaster>();
    master->FullCureGuards();
    master->player().charaHealth()->SetIsNoDamage(true);
    const auto& enemy = static_cast<const EnemyAction&>(*master->Enemies().at(0));
    for (auto count = std::ssize(master->Enemies()); count <= GameMaster::LimitSpawn; ++count)
        master->SpawnAreaEnemy(master->player().GetObject().Position() + engine::Vec3(2, 0, 0), 40, enemy);
}

} // namespace

void Bench::FirstFrame(bool bare) {
    if (bare) {
        const engine::Window window(engine::Window::Kind::Offscreen, "", glm::ivec2(720, 1280));
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish();
        _exit(0);
    }
    Session session({});
    session.Draw();
    glFinish();
    _exit(0);
}

Bench::Bench()
    : m_DataDir(std::filesystem::temp_directory_path() / "coinmarch-bench-XXXXXX"), m_Session({}), m_Script(m_Session) {
    if (!mkdtemp(m_DataDir.data()))
        throw std::runtime_error("cannot create a temporary folder");
}

Bench::~Bench() {
    std::filesystem::remove_all(m_DataDir);
}

void Bench::Play(const std::string& lines) {
    std::istringstream stream(lines);
    m_Script.Run(stream, "bench");
}

/// Past the title and the log-in bonus, to the map.
void Bench::EnterHome() {
    Play("press pnlTitle\nwait 2\nload Home\nwait 4");
}

Bench::Frames Bench::TimeFrames(const std::function<void()>& beforeFrame) {
    int drawCalls = 0;
    const auto frame = [&] {
        beforeFrame();
        m_Session.Step();
        drawCalls = std::max(drawCalls, m_Session.Draw().DrawCalls());
        glFinish();
    };
    // The first frames upload textures and compile shaders.
    Percentile(30, 0, frame);
    const double seconds = Percentile(300, 95, frame);
    return {seconds, drawCalls};
}

double Bench::TimeSceneChange(const std::string& command) {
    double longest = SecondsOf([&] { Play(command); });
    while (SceneLoader::IsLoading()) {
        longest = std::max(longest, SecondsOf([&] {
                               m_Session.Step();
                               m_Session.Draw();
                               glFinish();
                           }));
    }
    return longest;
}

double Bench::TimeSave() {
    engine::Platform& platform = engine::Platform::Current();
    const auto files =
        std::exchange(platform.files, std::make_shared<engine::DiskFileSystem>(engine::DiskFileSystem::Sync::No));
    const std::string dataDir = std::exchange(platform.dataDir, m_DataDir);
    const double seconds = Percentile(21, 50, [] {
        if (!DBModel::Instance().Save())
            throw std::runtime_error("the save failed");
    });
    platform.files = files;
    platform.dataDir = dataDir;
    return seconds;
}

double Bench::HourGrowthMiB() {
    const auto heapAfter = [this](double seconds) {
        for (const double end = m_Session.PlayedSeconds() + seconds; m_Session.PlayedSeconds() < end;)
            Play("explore hive\nwait 40\nload Home\nwait 20");
        return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd);
    };
    // Templates and glyphs that are loaded once do not count.
    const double settled = heapAfter(600);
    return (heapAfter(3600) - settled) / MiB;
}

std::vector<Figure> Bench::Run() {
    using enum Figure::Bound;
    const auto nothing = [] {};
    const double launch = TimeLaunch("--probe-game") / TimeLaunch("--probe-bare");

    Play("options --scene BenchFill");
    const double fill = TimeFrames(nothing).seconds;

    Play("restart\nskip-tutorial\nlate-game\nparty 1101 1201 1301 1501 1701\nlevel-guards 40 3\noptions --scene Home");
    EnterHome();
    const Frames home = TimeFrames(nothing);
    const double save = TimeSave();

    const double intoFight = TimeSceneChange("explore hive");
    const Frames fight = TimeFrames(KeepFightHeavy);
    constexpr int FightFrames = 3600;
    const double fightTime = SecondsOf([this] {
        for (int i = 0; i < FightFrames; ++i) {
            KeepFightHeavy();
            m_Session.Step();
        }
    });
    const double sceneChange = std::max(intoFight, TimeSceneChange("load Home"));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    return {
        {"fight_frame_vs_fill", fight.seconds / fill, AtMost, 2.5},
        {"home_frame_vs_fill", home.seconds / fill, AtMost, 2.5},
        {"fight_draw_calls", static_cast<double>(fight.drawCalls), AtMost, 40},
        {"home_draw_calls", static_cast<double>(home.drawCalls), AtMost, 60},
        {"fight_speed", FightFrames * Session::FrameTime / fightTime, AtLeast, 100},
        {"first_frame_vs_bare", launch, AtMost, 2},
        {"scene_load_frames", sceneChange / Session::FrameTime, AtMost, 6},
        {"save_frames", save / Session::FrameTime, AtMost, 0.5},
        {"peak_rss_mib", static_cast<double>(usage.ru_maxrss) / 1024, AtMost, 210},
        {"hour_growth_mib", HourGrowthMiB(), AtMost, 2},
    };
}
