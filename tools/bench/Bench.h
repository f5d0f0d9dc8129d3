#pragma once

#include "tools/drive/MarkProbe.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"

/// One measured figure and the bound that the game is meant to keep.
struct Figure {
    std::string key;
    double value;
    enum class Bound { AtMost, AtLeast } bound;
    double target;

    bool IsMet() const { return bound == Bound::AtMost ? value <= target : value >= target; }
};

/// Measures the real game, on a late-game save and in the heaviest fight. Times are given against a yardstick taken in
/// the same run, so that they mean the same on any machine.
class Bench {
public:
    /// What a child process does to have its launch timed: draws its first frame, of the game or of a bare window.
    static void FirstFrame(bool bare);

    explicit Bench(const Session::Options& options);
    ~Bench();
    /// A brief run leaves out the hour of play.
    std::vector<Figure> Run(bool brief);

private:
    struct Frames {
        double seconds;
        int drawCalls;
    };

    /// Steps and draws for some seconds: the 95th percentile of a frame's time, and its most draw calls.
    Frames TimeFrames(const std::string& name, const std::function<void()>& beforeFrame);
    /// The longest frame of the change of scene that the command starts.
    double TimeSceneChange(const std::string& command);
    void EnterHome();
    /// Plays the heaviest fight without drawing it.
    void KeepFighting(double seconds);
    /// How close the numbers and marks of the heaviest fight come while they show, and how many show at once.
    MarkProbe::Figures WatchMarks(double seconds);
    double TimeSave();
    double HourGrowthMiB();
    void Play(const std::string& lines);

    std::string m_DataDir;
    Session m_Session;
    Script m_Script;
};
