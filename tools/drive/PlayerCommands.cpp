/*
 * Gives the drive script its commands for changing a player and for checking what was saved. The
 * changes go through `ChangePlayer`, which works on the running game's models, or loads them for
 * the moment, and then saves. `saved` and `remember` go another way: `SavedValue` opens the file
 * on disk and walks a dotted path through its JSON, so they see what was written, not what memory
 * holds. These two share a map of remembered numbers, so `remember` must be played before a `saved
 * ... before` on the same path.
 */
#include "data/AppModel.h"
#include "data/DBModel.h"
#include "data/RewardInfo.h"
#include "engine/core/Value.h"
#include "engine/platform/Platform.h"
#include "rules/GameRules.h"
#include "rules/SavePlayer.h"
#include "rules/player/CharacterModel.h"
#include "rules/player/InventoryModel.h"
#include "rules/progress/QuestModel.h"
#include "screens/tutorial/TutorialManager.h"
#include "tools/content/SaveTools.h"
#include "tools/drive/Saved.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"

#include <fmt/format.h>

#include <iostream>
#include <numeric>

using engine::Value;

// Each step of the path narrows `value`: a name picks a member of a map; in a list, an index,
// `size` or `FIELD=JSON` picks what is read. `t_user.0.gold` takes the table, its first row, then
// that row's gold. A path that starts with `settings.` loses that word and is walked from the root
// of the settings file.
Value SavedValue(const std::string& path) {
    const bool inSettings = path.starts_with("settings.");
    const engine::Platform& platform = engine::Platform::Current();
    const auto sealed = platform.files->Read(platform.DataPath(inSettings ? "savedata.pref" : DBModel::LocalDBName));
    if (!sealed)
        throw std::runtime_error("nothing has been saved");

    std::vector<std::string> steps;
    for (const auto part : std::views::split(path, '.') | std::views::drop(inSettings ? 1 : 0))
        steps.emplace_back(part.begin(), part.end());
    Value value = Value::Parse(OpenSave(*sealed));
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::string& step = steps[i];
        if (value.IsMap()) {
            if (!value.Find(step))
                throw std::runtime_error("no member " + step + " in " + path);
            // The member lies inside `value` itself, so it is copied out before the assignment
            // replaces what holds it.
            value = Value(value[step]);
        } else if (step == "size") {
            value = static_cast<int>(value.AsArray().size());
        } else if (const size_t equals = step.find('='); equals != step.npos) {
            const std::string field = step.substr(0, equals);
            const Value::Array& rows = value.AsArray();
            // The text after `=` is compared with the field's JSON, so a number is written plain
            // and a string with its quotes. The first row that matches is taken.
            const auto row = std::ranges::find(rows, step.substr(equals + 1),
                                               [&](const Value& each) { return each[field].ToJson(); });
            if (row != rows.end()) {
                value = Value(*row);
                continue;
            }
            // A row that is not there reads as 0, whatever follows in the path. A misspelt name
            // would read as 0 too, so this field and the next step are first looked up in the
            // table's first row: without a guard 7, `character_uid=7.lv` checks `character_uid`
            // and `lv`. An empty table has no row to check them against.
            const bool hasNext = i + 1 < steps.size();
            for (const std::string& named : {field, hasNext ? steps[i + 1] : field}) {
                if (!rows.empty() && !rows.front().Find(named))
                    throw std::runtime_error("no member " + named + " in the rows of " + path);
            }
            return 0;
        } else {
            // Throws both for a step that does not start with a number and for an index past the
            // end.
            value = Value(value.AsArray().at(std::stoul(step)));
        }
    }
    return value;
}

namespace {

constexpr int TutorialSteps = static_cast<int>(TutorialManager::EndTutorial);

RewardInfo RewardOf(const Words& words) {
    const std::string& kind = words[0];
    if (kind == "gold")
        return {.coin = words.Int(1)};
    if (kind == "gems")
        return {.vmoney = words.Int(1)};
    if (kind == "item")
        return {.item_id = words.Int(1), .item_count = words.Int(2)};
    if (kind == "material")
        return {.material_id = words.Int(1), .material_count = words.Int(2)};
    if (kind == "guard")
        return {.character_id = words.Int(1), .rarity = words.Int(2)};
    throw std::runtime_error("cannot give " + kind);
}

// A bool counts as 1 or 0, so that a flag can be compared and remembered like any number.
double SavedNumber(const std::string& path) {
    const Value value = SavedValue(path);
    return value.IsBool() ? value.AsBool() : value.AsDouble();
}

/// Runs `change` on the player and saves. While the game is not running, the player is loaded, or made, just for that.
void ChangePlayer(Session& session, const std::function<void()>& change) {
    // Noted before anything is loaded, since it also decides at the end whether the models are
    // dropped again.
    const bool wasRunning = session.IsRunning();
    if (!wasRunning) {
        session.PreparePlatform();
        InstallGameRules();
        if (!AppModel::Instance().LoadConfig())
            AppModel::Instance().InitConfig();
        DBModel::Instance().LoadMasters();
        if (!DBModel::Instance().Load(false))
            AppModel::Instance().StartupDB();
        CharacterModel::Instance().Startup();
    }
    // A change that throws leaves from here, before the save.
    change();
    if (!SavePlayer())
        throw std::runtime_error("the save failed");
    // The models were loaded for this change alone; those of a running game are still in use and
    // stay.
    if (!wasRunning)
        Singletons::Reset();
}

} // namespace

// The command keeps a reference to `script`, which must therefore outlive it, and owns `change`.
void AddPlayerChange(Script& script, const std::string& usage, const std::string& help,
                     std::function<void(const Words&)> change) {
    script.Add(usage, help, [&script, change = std::move(change)](const Words& words) {
        ChangePlayer(script.session, [&] { change(words); });
    });
}

void AddPlayerCommands(Script& script) {
    AddPlayerChange(script, "give KIND [ID] N", "gold N, gems N, item ID N, material ID N, or guard ID RARITY",
                    [](const Words& words) { InventoryModel::Instance().ObtainReward(RewardOf(words)); });
    AddPlayerChange(script, "skip-tutorial [STEP...]", "mark all tutorial steps as done, but for those named",
                    [](const Words& words) {
                        SystemSetting setting = AppModel::Instance().systemSetting();
                        setting.tutosteps.resize(TutorialSteps);
                        // The list is filled afresh with 1, 2, 3 and so on, whatever was done
                        // before, so a step named by the script ends up undone even if the player
                        // had finished it. Naming a step twice fails, as the first time has
                        // already removed it.
                        std::iota(setting.tutosteps.begin(), setting.tutosteps.end(), 1);
                        for (size_t i = 0; i < words.Count(); ++i) {
                            if (std::erase(setting.tutosteps, words.Int(i)) == 0)
                                throw std::runtime_error("no tutorial step " + words[i]);
                        }
                        // The setting was edited as a copy, so an unknown step throws before the
                        // player's own has changed.
                        AppModel::Instance().SaveSetting(setting);
                    });
    AddPlayerChange(script, "achieve QUEST...", "achieve these quests as play would, their rewards waiting",
                    [](const Words& words) {
                        QuestModel& quests = QuestModel::Instance();
                        for (size_t i = 0; i < words.Count(); ++i) {
                            const auto quest = DBModel::Instance().dbMQuestCache().Find(words.Int(i));
                            if (!quest)
                                throw std::runtime_error("no quest " + words[i]);
                            // The quest's own `cond_count` is passed as the count reached, so no
                            // play is needed to get there.
                            const DBTQuest row = quests.GetPreparedQuest(quests.GetQuestKeyValue(false), *quest);
                            quests.UpsertQuestAchieveState(row, *quest, quest->cond_count);
                        }
                    });

    // Held by both commands below, which live on after this function returns. Its key is the path
    // as the script spells it.
    const auto remembered = std::make_shared<std::map<std::string, double>>();
    script.Add("remember PATH", "note a saved number, for \"before\"",
               [remembered](const Words& words) { (*remembered)[words[0]] = SavedNumber(words[0]); });
    script.Add("saved PATH [OP N|before [N]]", "print a saved value, or compare it, e.g. t_user.0.gold == before -500",
               [remembered](const Words& words) {
                   if (words.Count() == 1) {
                       std::cout << SavedValue(words[0]).ToJson() << '\n';
                       return;
                   }
                   const double actual = SavedNumber(words[0]);
                   // With 1200 remembered, `== before -500` expects 700, and a bare `before`
                   // expects 1200. A path that was never remembered makes `at` throw.
                   const double expected = words[2] != "before"
                                               ? words.Number(2)
                                               : remembered->at(words[0]) + (words.Count() > 3 ? words.Number(3) : 0);
                   if (!Compare(actual, words[1], expected))
                       throw std::runtime_error(
                           fmt::format("{} is {}, not {} {}", words[0], actual, words[1], expected));
               });
}
