#pragma once

#include "launch/Game.h"
#include "launch/GameOptions.h"
#include "tools/drive/Audit.h"

#include <functional>
#include <future>

namespace engine {
class Renderer;
class Window;
} // namespace engine

/// The real game without a display, on a fixed time step and a clock of its own. Any error that the engine catches is
/// thrown from the step in which it happened.
class Session {
public:
    struct Options {
        GameOptions game;
        int seed = 1;
        /// A Wednesday, around noon in Greenwich.
        int64_t now = 1'799'841'600;
        std::string language = "en";
        std::string scene = "Title";
        /// Without one, pictures go to the current folder, or under the audit nowhere.
        std::optional<std::string> shotFolder;
        bool audit = false;
        /// The game dies, as a killed process dies, in the middle of this write to its data folder, counted from 1 over
        /// restarts.
        std::optional<int64_t> killInWrite;

        /// Takes those that are given, and leaves the others as they are.
        void Read(CommandLine& arguments);
    };

    static constexpr float FrameTime = 1.0f / 60;
    static constexpr float DefaultTimeout = 30;

    explicit Session(Options options);
    ~Session();

    /// May be changed while the game is not running.
    Options options;

    /// Sets the platform up from the options, as starting the game does.
    void PreparePlatform();
    bool IsRunning() const { return m_Game != nullptr; }
    /// The game, started if need be.
    engine::Runtime& Runtime();
    /// Ends the game without notice, as a killed process ends. Its files stay.
    void Stop() { m_Game.reset(); }

    void Step();
    void Wait(float seconds);
    /// Steps until the condition holds; throws "timed out waiting for `what`" after `seconds`.
    void WaitUntil(const std::string& what, const std::function<bool()>& condition, float seconds = DefaultTimeout);
    /// Moves the device's clock.
    void ShiftClock(double seconds) { m_ClockShift += seconds; }
    /// Whether the device's browser takes the pages that the game opens, from now on; the pages that it holds get that
    /// answer now.
    void SetOpensPages(bool opens);
    /// The browser answers nothing until it is told whether it opens pages.
    void HoldPages() { m_HoldsPages = true; }
    /// All real time played, over restarts.
    double PlayedSeconds() const { return static_cast<double>(m_Frames) * FrameTime; }
    /// All frames played, over restarts.
    int64_t Frames() const { return m_Frames; }
    /// Runs after each step from now on, for as long as the session lives.
    void AfterEachStep(std::function<void()> run) { m_AfterSteps.push_back(std::move(run)); }
    /// The frame at which the last touch was answered: the click of the control that it tapped, after its blink, or
    /// else the end of the touch.
    int64_t AnsweredFrame() const { return m_AnsweredFrame; }
    /// Whether the game is within a step, rather than between two.
    bool IsStepping() const { return m_IsStepping; }
    /// Within a step, that step's frame.
    void NoteAnswer() { m_AnsweredFrame = m_Frames + (m_IsStepping ? 1 : 0); }

    const Audit& GetAudit() const { return m_Audit; }
    /// Draws the present frame.
    engine::Renderer& Draw();
    /// The writes begun in the data folder, over restarts.
    int64_t Writes() const { return m_Writes; }
    /// Draws it into a file of the shot folder; under the audit without one, does nothing.
    void Shot(const std::string& file);

private:
    std::unique_ptr<engine::Window> m_Window;
    std::unique_ptr<engine::Renderer> m_Renderer;
    std::unique_ptr<Game> m_Game;
    Audit m_Audit;
    int m_Starts = 0;
    int64_t m_Writes = 0;
    int64_t m_AnsweredFrame = 0;
    bool m_IsStepping = false;
    std::vector<std::function<void()>> m_AfterSteps;
    int64_t m_Frames = 0;
    double m_ClockShift = 0;
    bool m_OpensPages = true;
    bool m_HoldsPages = false;
    std::vector<std::promise<bool>> m_HeldPages;
};
