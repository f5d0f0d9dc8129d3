/*
 * Plays a fixed course through the game and turns its times, draw calls and memory into figures,
 * each with the bound it has to keep. Run leads one Session from the fill scene to the map, into
 * the fight and back, so a part builds on the state that the one before has left. Launches and
 * combat marks are measured in children started from this same program: FirstFrame and
 * WatchMarksApart end the process they run in, and the latter hands its figures over in a file.
 */
#include "tools/bench/Bench.h"

#include "app/SceneLoader.h"
#include "data/DBModel.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"
#include "stage/chara/CharaHealth.h"
#include "stage/chara/EnemyAction.h"
#include "stage/chara/PlayerAction.h"
#include "stage/driver/GameMaster.h"
#include "stage/scenery/PlayEffector.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

constexpr double MiB = 1 << 20;
/// The share of the numbers and marks of the heaviest fight, and of one held at an edge, that may cross another,
/// where there is no room to keep them all apart: twenty show at once about a few foes, each within three digits of its
/// hit, so that nearly all of them do.
constexpr double CrossingShare = 0.99, EdgeCrossingShare = 1;

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Picks the sorted time at index samples * percent / 100: 21 samples at 50 give index 10, the
// middle one, and 300 at 95 give index 285, with 14 above it. samples must be above 0 and percent
// below 100.
double Percentile(int samples, int percent, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < samples; ++i)
        times.push_back(SecondsOf(work));
    std::ranges::sort(times);
    return times[times.size() * percent / 100];
}

/// Tells, apart from the figures, a time that one of them is made of.
double Noted(std::string_view what, double seconds) {
    fmt::print(stderr, "{:8.2f} ms  {}\n", seconds * 1000, what);
    return seconds;
}

// Times a whole process, from its start to its end. The probe is taken by value because the
// argument list wants writable characters.
double TimeLaunch(std::string probe) {
    std::string program = "/proc/self/exe";
    char* const arguments[] = {program.data(), probe.data(), nullptr};
    return SecondsOf([&] {
        pid_t child = 0;
        int status = 0;
        // A status of 0 means a normal end with code 0; a crash must not pass for a quick launch.
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0 ||
            waitpid(child, &status, 0) < 0 || status != 0)
            throw std::runtime_error("the launch could not be timed");
    });
}

/// The two take turns, so that whatever else the machine does slows both alike.
double LaunchOverBare() {
    // An odd number, so that Rounds / 2 is the exact middle, index 3 of 7. A median is not moved
    // by a single slow launch.
    constexpr int Rounds = 7;
    std::vector<double> game, bare;
    for (int i = 0; i < Rounds; ++i) {
        game.push_back(TimeLaunch("--probe-game"));
        bare.push_back(TimeLaunch("--probe-bare"));
    }
    std::ranges::sort(game);
    std::ranges::sort(bare);
    return Noted("launch", game[Rounds / 2]) / Noted("bare launch", bare[Rounds / 2]);
}

void KeepFightHeavy() {
    MarkProbe::KeepFightHeavy();
}

} // namespace

// Does not return: _exit leaves without running destructors, so that the timed launch holds no
// tidying up.
void Bench::FirstFrame(bool bare) {
    if (bare) {
        const engine::Window window(engine::Window::Kind::Offscreen, "", glm::ivec2(720, 1280));
        glClear(GL_COLOR_BUFFER_BIT);
        // Waits until the commands are carried out, so that the drawing itself is in the time and
        // not just the request for it.
        glFinish();
        _exit(0);
    }
    Session session({});
    session.Draw();
    glFinish();
    _exit(0);
}

Bench::Bench(const Session::Options& options)
    : m_DataDir(std::filesystem::temp_directory_path() / "coinmarch-bench-XXXXXX"),
      m_Session(options),
      m_Script(m_Session) {
    // mkdtemp writes the folder's real name over the X's in m_DataDir. After a throw here the
    // destructor does not run, as the object was never finished.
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
    Play("until txtTapToPlay\npress pnlTitle loginBonusRewardPopup/btnClose\ngone loginBonusRewardPopup\n"
         "press loginBonusPopup/btnClose\ngone loginBonusPopup\nwait 4\nuntil worldMap");
}

// What beforeFrame does is timed with the frame, so it has to be cheap. The draw calls returned
// are the most that a single frame made, warm-up included.
Bench::Frames Bench::TimeFrames(const std::string& name, const std::function<void()>& beforeFrame) {
    int drawCalls = 0;
    const auto frame = [&] {
        beforeFrame();
        m_Session.Step();
        drawCalls = std::max(drawCalls, m_Session.Draw().DrawCalls());
        glFinish();
    };
    // The first frames upload textures and compile shaders.
    Percentile(30, 0, frame);
    const double seconds = Noted(name + " frame", Percentile(300, 95, frame));
    // A frame that draws nothing is quick, and would meet any target.
    if (drawCalls == 0)
        throw std::runtime_error("the " + name + " frames drew nothing");
    // Taken after the timing, so that writing the picture costs no measured frame.
    if (m_Session.options.shotFolder)
        Play("shot " + name + ".png");
    return {seconds, drawCalls};
}

// Counts the game's own seconds, not the clock's, and draws nothing.
void Bench::KeepFighting(double seconds) {
    for (const double end = m_Session.PlayedSeconds() + seconds; m_Session.PlayedSeconds() < end; m_Session.Step())
        KeepFightHeavy();
}

// Ends its process with 0 if the figures were written and with 1 if not.
void Bench::WatchMarksApart(const Session::Options& options, const std::string& file) {
    Session session(options);
    Script script(session);
    std::istringstream lines(
        "skip-tutorial\nparty 1101 1201 1301 1501 1701\nlate-game\nlevel-guards 40 3\nexplore hive\nuntil playView");
    script.Run(lines, "bench");
    session.WaitUntil("an enemy", [] { return !engine::scenes::FindComponent<GameMaster>()->Enemies().empty(); });
    const auto shot = [&](const std::string& name) -> std::optional<std::filesystem::path> {
        if (!options.shotFolder)
            return {};
        return std::filesystem::path(*options.shotFolder) / fmt::format("{}-{}.png", name, engine::screen::Height());
    };
    using enum MarkProbe::Field;
    // The guards walk in from behind.
    MarkProbe::Watch(session, 5, Heavy);
    const MarkProbe::Figures heavy = MarkProbe::Watch(session, 60, Heavy, shot("fight-marks"));
    const MarkProbe::Figures left = MarkProbe::Watch(session, 30, AtLeft, shot("fight-edge-left"));
    const MarkProbe::Figures right = MarkProbe::Watch(session, 30, AtRight, shot("fight-edge-right"));
    std::ofstream out(file);
    for (const auto& [name, value] : heavy.Named())
        out << name << ' ' << value << '\n';
    // Held at either edge, the two together.
    MarkProbe::Figures edges = left;
    // Counts add up over the two edges; of the extremes below, the worse is kept, so that a good
    // edge cannot cover for a bad one.
    for (int MarkProbe::Figures::* count :
         {&MarkProbe::Figures::heard, &MarkProbe::Figures::shown, &MarkProbe::Figures::late, &MarkProbe::Figures::lost,
          &MarkProbe::Figures::restarted, &MarkProbe::Figures::crossing, &MarkProbe::Figures::behind,
          &MarkProbe::Figures::measured, &MarkProbe::Figures::faint, &MarkProbe::Figures::frozen,
          &MarkProbe::Figures::offScreen, &MarkProbe::Figures::hidden})
        edges.*count += right.*count;
    edges.farDigits = std::max(left.farDigits, right.farDigits);
    edges.mostOnShow = std::min(left.mostOnShow, right.mostOnShow);
    if (right.closest.Margin() < left.closest.Margin())
        edges.closest = right.closest;
    for (const auto& [name, value] : edges.Named())
        out << "edge_" << name << ' ' << value << '\n';
    // Closed before the check, so that an error in the last flush still shows in out.
    out.close();
    _exit(out ? 0 : 1);
}

std::vector<Figure> Bench::MarkFigures(const std::string& shape) {
    using enum Figure::Bound;
    const std::string file = m_DataDir + "/marks-" + shape;
    std::vector<std::string> words{"/proc/self/exe", "--probe-marks", file, "--size", shape};
    if (m_Session.options.shotFolder)
        words.insert(words.end(), {"--shots", *m_Session.options.shotFolder});
    // Filled once the words are complete, since adding another could move the strings that these
    // pointers lead into.
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) < 0 || status != 0)
        throw std::runtime_error("the marks could not be watched at " + shape);
    // What the marks of the heaviest fight and of one held at an edge are to keep; those that count what was seen only
    // fail at nothing.
    const std::map<std::string, std::pair<Figure::Bound, double>> kept{
        {"marks_heard", {AtLeast, 1}},
        {"marks_shown", {AtLeast, 1}},
        {"marks_measured", {AtLeast, 1}},
        {"marks_late", {AtMost, 0}},
        {"marks_lost", {AtMost, 0}},
        {"marks_restarted", {AtLeast, 0}},
        {"mark_far_digits", {AtMost, 3}},
        {"marks_behind", {AtMost, 0}},
        {"marks_faint", {AtMost, 0}},
        {"marks_frozen", {AtMost, 0}},
        {"marks_on_show", {AtLeast, 2}},
        {"marks_off_screen", {AtMost, 0}},
        {"marks_hidden", {AtMost, 0}},
        {"mark_gap_vs_least", {AtLeast, 0}},
        {"marks_crossing_share", {AtMost, CrossingShare}},
    };
    // The 15 names get twins with edge_ in front, 30 in all. Three bounds are then replaced: the
    // gap's 0 becomes -8 in both, and the crossing share at the edge becomes 1.
    std::map<std::string, std::pair<Figure::Bound, double>> targets = kept;
    for (const auto& [name, target] : kept)
        targets["edge_" + name] = target;
    targets["edge_marks_crossing_share"] = {AtMost, EdgeCrossingShare};
    targets["mark_gap_vs_least"] = targets["edge_mark_gap_vs_least"] = {AtLeast, -8};
    std::vector<Figure> figures;
    std::ifstream in(file);
    std::string name;
    for (double value = 0; in >> name >> value;) {
        // A name without a target makes at throw.
        const auto [bound, target] = targets.at(name);
        // For 720x1280 the part after the x is 1280, which gives names such as marks_heard_1280.
        figures.push_back({fmt::format("{}_{}", name, shape.substr(shape.find('x') + 1)), value, bound, target});
    }
    // A file cut short holds fewer figures than there are targets.
    if (figures.size() != targets.size())
        throw std::runtime_error("the marks watched at " + shape + " gave no figures");
    return figures;
}

double Bench::TimeSceneChange(const std::string& command) {
    // The command may do part of the loading itself, so its time is the first candidate for the
    // longest frame.
    double longest = SecondsOf([&] { Play(command); });
    // Without a load under way the loop below would not run, and the figure would be the command's
    // time alone.
    if (!SceneLoader::IsLoading())
        throw std::runtime_error("\"" + command + "\" started no change of scene to time");
    while (SceneLoader::IsLoading()) {
        longest = std::max(longest, SecondsOf([&] {
                               m_Session.Step();
                               m_Session.Draw();
                               glFinish();
                           }));
    }
    return Noted("longest frame of " + command, longest);
}

double Bench::TimeSave() {
    engine::Platform& platform = engine::Platform::Current();
    // Sends the timed saves to the temporary folder, through a file system told not to sync; both
    // settings are put back at the end.
    const auto files =
        std::exchange(platform.files, std::make_shared<engine::DiskFileSystem>(engine::DiskFileSystem::Sync::No));
    const std::string dataDir = std::exchange(platform.dataDir, m_DataDir);
    // Worked out after dataDir has changed, so that the removal below strikes the temporary folder
    // and not the game's own save.
    const std::filesystem::path saved = platform.DataPath(DBModel::LocalDBName);
    // A file left from before would pass the check below even if the timed saves wrote nothing.
    std::filesystem::remove(saved);
    const double seconds = Percentile(21, 50, [] {
        if (!DBModel::Instance().Save())
            throw std::runtime_error("the save failed");
    });
    // A save that wrote nothing would be timed as quick.
    if (!std::filesystem::exists(saved) || std::filesystem::file_size(saved) == 0)
        throw std::runtime_error("the timed saves wrote no " + saved.filename().string());
    platform.files = files;
    platform.dataDir = dataDir;
    return seconds;
}

double Bench::HourGrowthMiB() {
    // Plays whole rounds, which may overrun the time asked for, so that the heap is read back at
    // Home in both readings. uordblks is what malloc has in use from its arenas, hblkhd what it
    // has mapped directly.
    const auto heapAfter = [this](double seconds) {
        for (const double end = m_Session.PlayedSeconds() + seconds; m_Session.PlayedSeconds() < end;)
            Play("explore hive\nwait 40\nload Home\nwait 20");
        return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd);
    };
    // Templates and glyphs that are loaded once do not count.
    const double settled = heapAfter(600);
    return (heapAfter(3600) - settled) / MiB;
}

std::vector<Figure> Bench::Run(bool brief) {
    using enum Figure::Bound;
    const auto nothing = [] {};
    const double launch = LaunchOverBare();

    Play("options --scene BenchFill");
    // The yardstick: the home and fight frames are divided by it, so that a slower machine slows
    // both sides.
    const double fill = TimeFrames("fill", nothing).seconds;

    Play("restart\nskip-tutorial\nparty 1101 1201 1301 1501 1701\nlate-game\nlevel-guards 40 3\noptions --scene Home");
    EnterHome();
    const Frames home = TimeFrames("home", nothing);
    const double save = Noted("save", TimeSave());

    const double intoFight = TimeSceneChange("explore hive");
    m_Session.WaitUntil("an enemy", [] { return !engine::scenes::FindComponent<GameMaster>()->Enemies().empty(); });
    // The guards walk in from behind.
    KeepFighting(5);
    const Frames fight = TimeFrames("fight", KeepFightHeavy);
    constexpr double FightSeconds = 60;
    // The speed is 60 played seconds over this time, so a target of 100 asks for them to pass
    // within 0.6 s.
    const double fightTime = SecondsOf([this] { KeepFighting(FightSeconds); });
    // In turns, so that whatever else the machine does slows both alike.
    double withMarks = 0, withoutMarks = 0;
    // Four rounds of 15 played seconds with the numbers and 15 without. The figure is withoutMarks
    // / withMarks, so 0.9 lets them add about 11 percent.
    for (int round = 0; round < 4; ++round) {
        withMarks += SecondsOf([this] { KeepFighting(FightSeconds / 4); });
        PlayEffector::SetNumbersShown(false);
        withoutMarks += SecondsOf([this] { KeepFighting(FightSeconds / 4); });
        PlayEffector::SetNumbersShown(true);
    }
    const double sceneChange = std::max(intoFight, TimeSceneChange("load Home"));
    rusage usage{};
    // ru_maxrss is a peak, in KiB on Linux. RUSAGE_SELF leaves the children out, and reading it
    // here keeps the long play at the end out too.
    getrusage(RUSAGE_SELF, &usage);

    std::vector<Figure> figures{
        {"fight_frame_vs_fill", fight.seconds / fill, AtMost, 2.5},
        {"home_frame_vs_fill", home.seconds / fill, AtMost, 2.5},
        {"fight_draw_calls", static_cast<double>(fight.drawCalls), AtMost, 40},
        {"home_draw_calls", static_cast<double>(home.drawCalls), AtMost, 60},
        {"fight_speed", FightSeconds / fightTime, AtLeast, 100},
        {"fight_speed_vs_no_marks", withoutMarks / withMarks, AtLeast, 0.9},
        {"first_frame_vs_bare", launch, AtMost, 2},
        {"scene_load_frames", sceneChange / Session::FrameTime, AtMost, 6},
        {"save_frames", save / Session::FrameTime, AtMost, 0.5},
        {"peak_rss_mib", static_cast<double>(usage.ru_maxrss) / 1024, AtMost, 210},
    };
    for (const std::string shape : {"720x1280", "720x1600"})
        std::ranges::move(MarkFigures(shape), std::back_inserter(figures));
    // Left out of a brief run, as it plays at least 600 + 3600 seconds of the game.
    if (!brief)
        figures.push_back({"hour_growth_mib", HourGrowthMiB(), AtMost, 2});
    return figures;
}
