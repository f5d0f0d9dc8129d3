/*
 * Turns what a watch of the marks counted into a verdict: a script's words become limits, the
 * counts become named figures, and the two are set against each other. `Read` parses words such as
 * `marks_late<=2` through the table of `Bounds`, and `Fault` joins the broken limits into one
 * message. The figures are whole only after `MarkProbe::Finish`, which adds the blows still
 * waiting for their number to `lost`.
 */
#include "tools/drive/Contrast.h"
#include "tools/drive/MarkProbe.h"
#include "tools/drive/Script.h"

#include <fmt/format.h>

using engine::Rect;

namespace {

/// The targets, each by the name of its figure.
std::vector<std::pair<std::string, std::variant<int*, double*>>> Bounds(MarkProbe::Targets& targets) {
    // Pointers into the caller's `targets`, which must outlive this table. The names are those of
    // `Figures::Named`, so that a limit goes by the name its figure is told under.
    return {{"marks_late", &targets.late},           {"marks_lost", &targets.lost},
            {"mark_far_digits", &targets.farDigits}, {"marks_crossing_share", &targets.crossingShare},
            {"marks_behind", &targets.behind},       {"marks_faint", &targets.faint},
            {"marks_frozen", &targets.frozen},       {"marks_off_screen", &targets.offScreen},
            {"marks_hidden", &targets.hidden}};
}

std::string Corners(const Rect& rect) {
    return fmt::format("{:.1f}, {:.1f} to {:.1f}, {:.1f}", rect.Min().x, rect.Min().y, rect.Max().x, rect.Max().y);
}

} // namespace

// A figure that no word names keeps the value `Targets` starts with, and of two words for one
// figure the later wins.
MarkProbe::Targets MarkProbe::Targets::Read(const Words& words, size_t from) {
    Targets targets;
    const auto bounds = Bounds(targets);
    for (size_t i = from; i < words.Count(); ++i) {
        const std::string& word = words[i];
        const size_t at = word.find("<=");
        const auto bound = std::ranges::find(bounds, word.substr(0, at), &decltype(bounds)::value_type::first);
        if (at == std::string::npos || bound == bounds.end())
            throw std::runtime_error("not a target of the marks: " + word + " (FIGURE<=VALUE)");
        const Words value({word.substr(at + 2)});
        // The number is cast to the target's own type, so a whole count drops a fraction: 2.7
        // becomes 2.
        std::visit(
            [&](auto* target) { *target = static_cast<std::remove_reference_t<decltype(*target)>>(value.Number(0)); },
            bound->second);
    }
    return targets;
}

// A pair below 1 counts as crossing: with a digit of 30 and a least gap of 10, a gap of 5 gives
// 0.5. Zero also stands for no pair seen, or for a digit of no size, which cannot be divided by.
double MarkProbe::Figures::GapVsLeast() const {
    return closest.seen && closest.digit > 0 ? closest.gap / (closest.digit * LeastGapOfDigit) : 0;
}

std::vector<std::pair<std::string, double>> MarkProbe::Figures::Named() const {
    return {{"marks_heard", heard},
            {"marks_shown", shown},
            {"marks_late", late},
            {"marks_lost", lost},
            {"marks_restarted", restarted},
            {"mark_far_digits", farDigits},
            {"marks_crossing_share", CrossingShare()},
            {"marks_behind", behind},
            {"marks_faint", faint},
            {"marks_measured", measured},
            {"marks_frozen", frozen},
            {"marks_on_show", mostOnShow},
            {"marks_off_screen", offScreen},
            {"marks_hidden", hidden},
            {"mark_gap_vs_least", GapVsLeast()}};
}

// Limits are inclusive: a figure equal to its target passes, as 2 late numbers do against a target
// of 2.
std::optional<std::string> MarkProbe::Figures::Fault(int least, const Targets& targets) const {
    std::vector<std::string> faults;
    if (heard == 0)
        faults.push_back("no blow was heard");
    if (shown == 0)
        faults.push_back("no number or mark was painted");
    if (shown > 0 && measured == 0)
        faults.push_back("no number's pixels were measured");
    if (mostOnShow < least)
        faults.push_back(fmt::format("at most {} marks showed at once, fewer than {}", mostOnShow, least));
    if (late > targets.late)
        faults.push_back(
            fmt::format("{} numbers showed after the frame of their blow, up to {} frames late", late, latestFrames));
    // `lost` includes `endedEarly`, so the rest never showed: of 5 lost with 2 ended early, 3.
    if (lost > targets.lost)
        faults.push_back(fmt::format("{} blows lost their number, {} never shown and {} ended before their time while "
                                     "fewer than twenty came after them",
                                     lost, lost - endedEarly, endedEarly));
    if (farDigits > targets.farDigits)
        faults.push_back(
            fmt::format("a number's first ink lay {:.1f} digits from its hit at {:.1f} s", farDigits, farAt));
    // Marks are counted, not pairs, and each once: three that all cross one another add 3.
    if (CrossingShare() > targets.crossingShare)
        faults.push_back(fmt::format("{} of {} marks ({:.1f}%) crossed another, the closest {:.2f} units apart at "
                                     "{:.1f} s against a third of a digit, {:.2f}",
                                     crossing, shown, 100 * CrossingShare(), closest.gap, closestAt,
                                     closest.digit * LeastGapOfDigit));
    if (behind > targets.behind)
        faults.push_back(fmt::format("{} marks were drawn behind an older one that they crossed", behind));
    if (faint > targets.faint)
        faults.push_back(fmt::format("{} of {} marks stood out less than {:.0f}:1 at their most opaque, the faintest "
                                     "{:.2f}:1",
                                     faint, measured, contrast::Least, faintest));
    if (frozen > targets.frozen)
        faults.push_back(
            fmt::format("{} marks stood frozen while game time stood still, or over the run's end", frozen));
    // `firstOff` is set along with the first mark counted, and is tested because it is read below;
    // its ink is empty for a mark that stopped painting at the edge.
    if (offScreen > targets.offScreen && firstOff)
        faults.push_back(
            fmt::format("{} marks ran off the screen, the first at {:.1f} s: {}", offScreen, firstOff->at,
                        firstOff->ink ? "its ink at " + Corners(*firstOff->ink) : std::string("it painted nothing")));
    if (hidden > targets.hidden && firstHidden)
        faults.push_back(
            fmt::format("{} marks lay under the controls, the first at {:.1f} s: its ink at {} under {} at {}", hidden,
                        firstHidden->at, Corners(firstHidden->ink), firstHidden->control, Corners(firstHidden->under)));
    if (faults.empty())
        return {};
    return fmt::format("{}", fmt::join(faults, "; "));
}
