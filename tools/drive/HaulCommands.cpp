#include "tools/drive/Finger.h"
#include "tools/drive/Saved.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"

#include <fmt/format.h>

#include <memory>

// What a won run brings in, and how much of it the saved files hold: `bank-start` before the run, `haul` on its result
// screen, and `banked RATE` wherever the files should hold RATE times the haul shown, on the result screen itself,
// after it closed, or after the game was ended on it.

namespace {

struct Haul {
    double gold = 0;
    /// Of all kinds together.
    double materials = 0;
};

Haul SavedHaul() {
    Haul saved{.gold = SavedValue("t_user.0.gold").AsDouble()};
    const engine::Value materials = SavedValue("t_material");
    for (const engine::Value& row : materials.AsArray())
        saved.materials += row["count"].AsDouble();
    return saved;
}

/// Fails unless the result lists as many drops as the run's stack button counts, the last enemy's too, which may still
/// be flying when a floor's short demo ends.
Haul ShownHaul() {
    Haul shown;
    const auto gold = finger::NumberShown(finger::Require("exploreResultPopup/lblGold"));
    shown.gold = gold.value_or(0);
    const std::vector<engine::Object*> rows = finger::FindAll("exploreResultPopup/pnlMaterialBase");
    // A row of one shows no count.
    for (const engine::Object* row : rows)
        shown.materials += finger::NumberShown(*row).value_or(1);
    const auto stacked = finger::NumberShown(finger::Require("btnStack"));
    if (stacked.value_or(0) != static_cast<double>(rows.size()))
        throw std::runtime_error(fmt::format("the result lists {} drops, and the stack holds {}", rows.size(),
                                             stacked ? fmt::format("{}", *stacked) : "none"));
    return shown;
}

struct Banking {
    std::optional<Haul> start, shown;
};

} // namespace

void AddHaulCommands(Script& script) {
    const auto banking = std::make_shared<Banking>();
    script.Add("bank-start", "note the saved gold and materials before a run, for \"banked\"",
               [banking](const Words&) { *banking = {SavedHaul(), std::nullopt}; });
    script.Add("haul",
               "note the gold and materials that the result of a won run shows, for \"banked\"; fail unless it lists "
               "every drop of the stack",
               [&script, banking](const Words&) {
                   script.session.Runtime();
                   banking->shown = ShownHaul();
               });
    script.Add("banked RATE", "fail unless the saved gold and materials have grown since bank-start by RATE hauls",
               [banking](const Words& words) {
                   if (!banking->start || !banking->shown)
                       throw std::runtime_error("banked needs a bank-start and then a haul");
                   // Banking nothing would pass whatever was banked.
                   if (banking->shown->gold <= 0 && banking->shown->materials <= 0)
                       throw std::runtime_error("the result showed no haul");
                   const Haul saved = SavedHaul();
                   const double rate = words.Number(0);
                   const auto check = [rate](const char* what, double start, double haul, double now) {
                       if (now != start + rate * haul)
                           throw std::runtime_error(fmt::format("the saved {} is {}, not {} + {} × {} = {}", what, now,
                                                                start, rate, haul, start + rate * haul));
                   };
                   check("gold", banking->start->gold, banking->shown->gold, saved.gold);
                   check("materials", banking->start->materials, banking->shown->materials, saved.materials);
               });
}
