#include "app/CommandLine.h"
#include "engine/core/Value.h"
#include "tools/bench/Bench.h"

#include <fmt/format.h>

namespace {

constexpr const char* Usage = R"(Usage: coinmarch-bench [--json]

Measures the game on a late-game save and in the heaviest fight. Run it on a machine that is otherwise idle.
)";

int Run(CommandLine& arguments) {
    if (const bool bare = arguments.Flag("--probe-bare"); bare || arguments.Flag("--probe-game"))
        Bench::FirstFrame(bare);
    const bool asJson = arguments.Flag("--json");
    arguments.ExpectEnd();

    engine::Value json;
    for (const Figure& figure : Bench().Run()) {
        json.Set(figure.key, std::round(figure.value * 100) / 100);
        if (!asJson)
            fmt::print("{:22}{:9.2f}   {} {:<5}{}\n", figure.key, figure.value,
                       figure.bound == Figure::Bound::AtMost ? "<=" : ">=", figure.target,
                       figure.IsMet() ? "" : "missed");
    }
    if (asJson)
        fmt::print("{}\n", json.ToJson(2));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return CommandLine::Main(argc, argv, Usage, Run);
}
