/*
 * Reads the command line, then either does the work of one of the bench's child processes or runs
 * the bench itself. The --probe options, which the usage text leaves out, lead to the static
 * methods of Bench. A full run prints its figures as a table or as JSON and sums them up in the
 * exit code.
 */
#include "app/CommandLine.h"
#include "engine/core/Value.h"
#include "tools/bench/Bench.h"

#include <fmt/format.h>

namespace {

constexpr const char* Usage = R"(Usage: coinmarch-bench [--json] [--brief] [--shots DIR]

Measures the game on a late-game save and in the heaviest fight, and the marks of fights in both shapes of screen, and
fails when a figure misses its target. Run it on a machine that is otherwise idle.

  --brief      leave out the hour of play
  --shots DIR  keep a picture of each scene that is timed
)";

int Run(CommandLine& arguments) {
    if (const bool bare = arguments.Flag("--probe-bare"); bare || arguments.Flag("--probe-game"))
        Bench::FirstFrame(bare);
    if (const std::optional<std::string> file = arguments.Option("--probe-marks")) {
        Session::Options options;
        options.Read(arguments);
        Bench::WatchMarksApart(options, *file);
    }
    const bool asJson = arguments.Flag("--json");
    const bool brief = arguments.Flag("--brief");
    Session::Options options;
    options.shotFolder = arguments.Option("--shots");
    arguments.ExpectEnd();

    engine::Value json;
    bool allMet = true;
    for (const Figure& figure : Bench(options).Run(brief)) {
        allMet &= figure.IsMet();
        // Rounding is for the output alone; the target is held against the exact value. A figure
        // of 16.704 that may be at most 16.7 is written as 16.7 and yet counts as missed.
        json.Set(figure.key, std::round(figure.value * 100) / 100);
        if (!asJson)
            fmt::print("{:28}{:9.2f}   {} {:<5}{}\n", figure.key, figure.value,
                       figure.bound == Figure::Bound::AtMost ? "<=" : ">=", figure.target,
                       figure.IsMet() ? "" : "missed");
    }
    if (asJson)
        fmt::print("{}\n", json.ToJson(2));
    // A script may rely on it.
    return allMet ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return CommandLine::Main(argc, argv, Usage, Run);
}
