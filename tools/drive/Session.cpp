/*
 * Hosts the game on simulated time. Runtime starts it on first use, after PreparePlatform has put
 * the session's files, clock, language and browser into the shared platform. Step advances one
 * frame, then does the audit, requested screenshots, the error check and the after-step hooks;
 * Wait and WaitUntil are loops over Step. Stop drops only the game, so the counts of frames,
 * writes and starts run on through a restart.
 */
#include "tools/drive/Session.h"

#include "app/CommandLine.h"
#include "app/XORandom.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Window.h"
#include "engine/platform/Workers.h"
#include "engine/render/Pixels.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"

#include <csignal>
#include <iostream>
#include <thread>

namespace {

constexpr int FramesPerAudit = 4;

const std::map<std::string, std::string> Locales = {
    {"en", "en_US"}, {"jp", "ja_JP"}, {"cs", "zh_CN"}, {"ct", "zh_TW"}, {"es", "es_ES"}};

} // namespace

void Session::Options::Read(CommandLine& arguments) {
    game.Read(arguments);
    seed = static_cast<int>(arguments.NumberOption("--seed").value_or(seed));
    now = arguments.NumberOption("--now").value_or(now);
    language = arguments.Option("--lang").value_or(language);
    scene = arguments.Option("--scene").value_or(scene);
    if (const auto given = arguments.Option("--shots"))
        shotFolder = given;
    audit |= arguments.Flag("--audit");
    if (const auto given = arguments.NumberOption("--kill-in-write"))
        killInWrite = given;
    // Checked last, so that it covers the language finally chosen; PreparePlatform looks it up in
    // the same table.
    if (!Locales.contains(language))
        throw CommandLine::Error("no such language: " + language);
}

Session::Session(Options options) : options(std::move(options)) {
    engine::Platform::Current() = {};
    engine::resources::ClearOverrides();
    engine::resources::AddFolder(engine::resources::SharedFolder("coinmarch-tests"));
    engine::workers::SetLockstep(true);
}

void Session::SetOpensPages(bool opens) {
    // The flags change before the held pages are answered, so that a page opened from now on gets
    // its answer at once. The list is emptied because a promise takes a value only once.
    m_OpensPages = opens;
    m_HoldsPages = false;
    for (std::promise<bool>& page : std::exchange(m_HeldPages, {}))
        page.set_value(opens);
}

Session::~Session() {
    // The game goes first, while the platform it uses is still in place. Then the platform is
    // blanked, because its callbacks hold a pointer to this session.
    Stop();
    engine::Platform::Current() = {};
}

void Session::PreparePlatform() {
    engine::Platform& platform = engine::Platform::Current();
    if (options.game.dataDir) {
        auto files = std::make_shared<engine::DiskFileSystem>();
        files->onHalfWritten = [this](const std::string& file) {
            // An unset killInWrite is unequal to every count, so nothing is killed. With 3, writes
            // 1 and 2 pass and the third dies here.
            if (++m_Writes != options.killInWrite)
                return;
            // std::endl flushes the message, as SIGKILL leaves no chance to do so later.
            std::cerr << "killed in write " << m_Writes << ", of " << file << std::endl;
            raise(SIGKILL);
        };
        platform.files = std::move(files);
        platform.dataDir = *options.game.dataDir;
    }
    // Time comes from the frames played, not from the host: after 120 frames and a shift of 3600,
    // it reads `now` + 3602.
    platform.wallClock = [this] { return static_cast<double>(options.now) + m_ClockShift + PlayedSeconds(); };
    platform.deviceLanguage = Locales.at(options.language);
    platform.openAddress = [this](const std::string&) {
        if (!m_HoldsPages)
            return engine::Platform::Answered(m_OpensPages);
        return m_HeldPages.emplace_back().get_future().share();
    };
    platform.http = engine::HttpClient::Native();

    engine::screen::Reset();
    engine::screen::SetDisplaySize(options.game.size.value_or(glm::ivec2(0)));
    options.game.ApplySettings();
    // Each start gets its own seed, yet the same run gives the same numbers: with seed 1, the
    // first start uses 1 and the second 2. Runtime raises m_Starts only after this, so preparing
    // the platform beforehand does not change the seed of the start that follows.
    engine::random::Seed(options.seed + m_Starts);
    XORandom::Shared().Srand(options.seed + m_Starts);
}

engine::Runtime& Session::Runtime() {
    if (!m_Game) {
        if (!engine::resources::Locate("Scenes/" + options.scene))
            throw std::runtime_error("no such scene: " + options.scene);
        PreparePlatform();
        ++m_Starts;
        m_Game = std::make_unique<Game>(options.scene);
        // A step of no length, which is not counted in m_Frames and so leaves the clock alone.
        m_Game->Runtime().Step(0);
    }
    return m_Game->Runtime();
}

void Session::Step() {
    m_IsStepping = true;
    Runtime().Step(FrameTime);
    m_IsStepping = false;
    // The count must stay on the left of the &&, or frames would go uncounted without the audit.
    // It rises after the game's step, so the clock stands still within one, and NoteAnswer adds 1
    // there to name the same frame.
    if (++m_Frames % FramesPerAudit == 0 && options.audit)
        m_Audit.Look([this] { return Draw().ReadPixels(); });
    if (engine::Renderer::IsScreenshotRequested())
        Draw();
    // A real server answers in real time, which a time-out on the game's clock must not outrun.
    if (options.game.endpoint)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Comes before the hooks, so they do not run after a frame that failed.
    if (engine::errors::Count() > 0)
        throw std::runtime_error("the game raised an error: " + engine::errors::Take().front());
    for (const auto& run : m_AfterSteps)
        run();
}

void Session::Wait(float seconds) {
    // Rounds to whole frames: 0.5 seconds is 30 steps, 0.005 is none.
    for (long frames = std::lround(seconds / FrameTime); frames > 0; --frames)
        Step();
}

void Session::WaitUntil(const std::string& what, const std::function<bool()>& condition, float seconds) {
    Runtime();
    // The condition is tested before the deadline, so one that already holds takes no step, and
    // one met by the last step still passes. The deadline is in played time, so a slow machine
    // does not time out sooner.
    for (const double deadline = PlayedSeconds() + seconds; !condition(); Step()) {
        if (PlayedSeconds() > deadline)
            throw std::runtime_error("timed out waiting for " + what);
    }
}

engine::Renderer& Session::Draw() {
    // The start comes first because it sets the screen size that the window takes. Window and
    // renderer are made at the first draw and outlive Stop.
    Runtime();
    if (!m_Renderer) {
        m_Window =
            std::make_unique<engine::Window>(engine::Window::Kind::Offscreen, "", glm::ivec2(engine::screen::Size()));
        m_Renderer = std::make_unique<engine::Renderer>();
    }
    m_Renderer->DrawOffscreen();
    return *m_Renderer;
}

void Session::Shot(const std::string& file) {
    if (options.audit && !options.shotFolder)
        return;
    const auto path = std::filesystem::path(options.shotFolder.value_or(".")) / file;
    std::filesystem::create_directories(path.parent_path());
    Draw().SaveScreenshot(path);
}
