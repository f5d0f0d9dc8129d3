#include "app/BuildSettings.h"
#include "app/CommandLine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"
#include "launch/Game.h"
#include "launch/GameOptions.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <random>
#include <thread>

using Clock = std::chrono::steady_clock;
using Notice = engine::Window::Notice;

namespace {

std::string DefaultDataDir() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return std::string(dataHome) + "/coinmarch";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/coinmarch";
    throw CommandLine::Error("there is no home folder to save in: give --data-dir");
}

// A killed copy keeps its claim on the folder until the system has finished tearing it down, a moment after the kill
// was sent; a copy that lives keeps it for good. So a claim that is held is asked for again for a while before the
// start is refused.
constexpr auto ClaimPatience = std::chrono::seconds(3);
constexpr auto ClaimRetry = std::chrono::milliseconds(50);

std::unique_ptr<engine::FolderLock> ClaimDataDir(const std::string& dataDir) {
    const Clock::time_point giveUp = Clock::now() + ClaimPatience;
    for (;;) {
        auto lock = std::make_unique<engine::FolderLock>(dataDir);
        if (!lock->IsTakenByAnother())
            return lock;
        if (Clock::now() >= giveUp)
            throw std::runtime_error("the game is already running on " + dataDir);
        lock.reset();
        std::this_thread::sleep_for(ClaimRetry);
    }
}

void Play(engine::Window& window, engine::Renderer& renderer, engine::AudioDevice& audio, engine::Runtime& runtime) {
    bool suspended = false, quit = false;
    const auto onNotice = [&](Notice notice) {
        quit |= notice == Notice::Quit;
        // Quitting suspends first, because that is when the game saves.
        const bool suspend = quit || notice == Notice::Hidden;
        if (std::exchange(suspended, suspend) == suspend)
            return;
        audio.SetPaused(suspend);
        suspend ? runtime.Suspend() : runtime.Resume();
    };

    Clock::time_point lastFrame = Clock::now();
    while (!quit) {
        window.PollEvents(onNotice);
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<float> delta = now - std::exchange(lastFrame, now);
        if (suspended)
            continue;
        runtime.Step(delta.count());
        engine::Guarded([&] { renderer.DrawFrame(window.PixelSize()); });
        window.Present();
        // A little short, so that a display's own refresh is not missed.
        std::this_thread::sleep_until(now + std::chrono::microseconds(990'000 / engine::screen::TargetFrameRate()));
    }
}

int Run(CommandLine& arguments) {
    if (arguments.Flag("--version")) {
        std::cout << BuildSettings::Get("productName") << ' ' << BuildSettings::Get("version") << '\n';
        return 0;
    }
    GameOptions options;
    options.Read(arguments);
    arguments.ExpectEnd();
    options.ApplySettings();

    const std::string dataDir = options.dataDir ? *options.dataDir : DefaultDataDir();
    const std::unique_ptr<engine::FolderLock> lock = ClaimDataDir(dataDir);
    engine::Platform::Current() = engine::Platform::Native(dataDir);
    engine::random::Seed(std::random_device()());

    engine::Window window(engine::Window::Kind::Desktop, BuildSettings::Get("productName"), options.size);
    window.SetIcon("WindowIcon");
    engine::screen::SetDisplaySize(window.PixelSize());
    engine::Renderer renderer;
    engine::AudioDevice audio;
    Game game;
    Play(window, renderer, audio, game.Runtime());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string usage =
        std::string("Usage: coinmarch [OPTION...]\n\n") + GameOptions::Help +
        "  --version        print the version\n\nSaves live in $XDG_DATA_HOME/coinmarch unless told otherwise.\n";
    return CommandLine::Main(argc, argv, usage, Run);
}
