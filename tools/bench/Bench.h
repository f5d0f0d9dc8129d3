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
    /// What a child process does to watch the marks of the heaviest fight, and of one held at either edge, in the
    /// shape of screen of its options: writes the figures into the file.
    static void WatchMarksApart(const Session::Options& options, const std::string& file);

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
    /// How close the numbers and marks of the heaviest fight, and of one held at an edge, come while they show, how
    /// many show at once and how many leave the screen, in a child process with a screen of that shape.
    std::vector<Figure> MarkFigures(const std::string& shape);
    double TimeSave();
    double HourGrowthMiB();
    void Play(const std::string& lines);

    std::string m_DataDir;
    Session m_Session;
    Script m_Script;
};
