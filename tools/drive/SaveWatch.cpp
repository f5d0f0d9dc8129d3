#include "app/Base64.h"
#include "app/CryptData.h"
#include "app/SceneLoader.h"
#include "data/AppModel.h"
#include "data/DBModel.h"
#include "data/PlayerTables.h"
#include "data/player/DBTParty.h"
#include "engine/core/Value.h"
#include "engine/platform/Platform.h"
#include "home/HomePresenter.h"
#include "rules/player/CharacterModel.h"
#include "rules/player/PartyInfo.h"
#include "rules/player/UserModel.h"
#include "rules/progress/QuestModel.h"
#include "rules/world/WorldModel.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

// Holds the town to its promise that what the player did there is on disk at once: twice a second while the
// town is idle, what a save would write now is compared with the database file, read and decrypted as `saved` reads
// it, and a field that has differed for longer than a second fails the script, naming the field and the commands
// played while it came to differ. On for every scenario; `unwatched-saves REASON` turns it off for one.

using engine::Value;

namespace {

constexpr int FramesPerLook = 30;
constexpr int FramesAllowed = 60;

/// What changes in memory between saves on purpose, and is written by the next save of any kind. A place is a field
/// of a record, below which "*" stands for any index of a list. Some places are excused only where the saved files
/// hold nothing there yet (0, false or none).
struct Exception {
    std::string table, place;
    bool onlyOverNothing;
    std::string reason;
};

const std::vector<Exception> Exceptions = {
    {"t_world", "pass_time", false, "the world's clock, which runs on between saves and is written by each of them"},
    {"t_world", "RateInDay", false, "the part of the day that the world's clock has reached, written beside it"},
    {"t_world", "RestNextDayTime", false, "the time that the world's clock has left to the next day, beside it"},
    {"t_world", "next_pop_time", false, "the moment of the next pop, which the clock sets anew at each pop"},
    {"t_world", "IsBuildPopTime", false, "whether the clock has reached that moment, written beside it"},
    {"t_world", "IsSetBuildPopTime", false, "whether there is such a moment, written beside it"},
    {"t_world", "buildings.*.material_id", true, "a pop that the clock set out on a building that held none"},
    {"t_world", "buildings.*.drop_count", true, "its count"},
    {"t_world", "buildings.*.IsPoppedUp", true, "that it is there, written beside it"},
    {"t_world", "buildings.*.IsPopNow", true, "the same"},
    {"t_world_record", "pass_time", false, "the world's clock, copied into its record by each save"},
    {"t_world_record", "last_ut", false, "the device's clock at the moment of a save, which each save stamps anew"},
    {"t_quest", "IsToday", false, "whether the quest last moved on the device's today, which its clock decides"},
    {"t_quest", "IsThisWeek", false, "the same for the week"},
};

bool IsNothing(const Value* value) {
    return !value || value->IsNull() || (value->IsBool() && !value->AsBool()) ||
           (value->IsNumber() && value->AsDouble() == 0);
}

bool IsExcused(const std::string& table, const std::string& place, const Value* disk) {
    return std::ranges::any_of(Exceptions, [&](const Exception& each) {
        return each.table == table && each.place == place && (!each.onlyOverNothing || IsNothing(disk));
    });
}

/// The town is idle when it is the scene shown, its start-up is over and no other scene is being loaded.
bool IsTownIdle() {
    if (!HomePresenter::ExistInstance() || !SceneLoader::ExistInstance() || SceneLoader::IsLoading())
        return false;
    const IScenePresenter* active = SceneLoader::Instance().activePresenter();
    return active == &HomePresenter::Instance() && active->LoadProgress() >= 1;
}

/// The order of each party: what the player sees, as the character model holds it, against what a start reads from the
/// files, the party's rows in the order of the table, of which it takes the first few. The rows alone would not tell:
/// a table written back in its own order matches the file however the party stands.
constexpr const char* PartyOrder = "party order";

std::string PartyOrderInMemory() {
    Value::Map parties;
    for (const PartyInfo& party : CharacterModel::Instance().GetParties()) {
        Value::Array uids;
        for (const CharaStatusPtr& member : party.members())
            uids.emplace_back(member->CharacterUId());
        parties.emplace_back(std::to_string(party.PartyNo()), std::move(uids));
    }
    return Value(std::move(parties)).ToJson();
}

std::string PartyOrderOnDisk(const std::string& rowsJson) {
    Value::Map parties;
    for (int partyNo = DBTParty::StartPartyNo; partyNo < DBTParty::StartPartyNo + DBTParty::MaxParties; ++partyNo)
        parties.emplace_back(std::to_string(partyNo), Value::Array());
    const Value rows = Value::Parse(rowsJson);
    for (const Value& row : rows.AsArray()) {
        const Value* partyNo = row.Find("party_no");
        const Value* uid = row.Find("character_uid");
        const auto party =
            std::ranges::find(parties, partyNo ? std::to_string(partyNo->AsInt()) : "", &Value::Member::first);
        if (uid && party != parties.end() && std::ssize(party->second.AsArray()) < DBTParty::MaxPartyMembers)
            party->second.AsArray().emplace_back(uid->AsInt64());
    }
    return Value(std::move(parties)).ToJson();
}

/// What a save would write now: the working copies of the user, the guards and the world written back, as the save of
/// the whole player does, into the tables, which are then put back as they were, so that a save that forgets to
/// write them back still fails here.
using Members = std::map<std::string, std::string>;

/// The members of the database as JSON, each table as its own array.
Members InMemory() {
    DBModel& db = DBModel::Instance();
    PlayerTables before = db.Player();
    UserModel::Instance().UpsertCurrentUser();
    CharacterModel::Instance().UpsertCurrentCharacters();
    WorldModel::Instance().UpsertCurrentWorld();
    Members members = {{"inc_t_character", std::to_string(db.Player().t_character.NowKey())},
                       {"inc_t_world", std::to_string(db.Player().t_world.NowKey())}};
    ForEachField(db.Player(),
                 [&](std::string_view name, const auto& table) { members[std::string(name)] = table.Export(); });
    db.Player() = std::move(before);
    members[PartyOrder] = PartyOrderInMemory();
    return members;
}

/// A place where memory and the saved files differ, with what each holds there.
struct Difference {
    std::string path, memory, disk;
};

/// The first place below `path`, which is `place` within a record of `table`, where the two differ without an excuse.
std::optional<Difference> Unexcused(const std::string& table, const std::string& path, const std::string& place,
                                    const Value* memory, const Value* disk) {
    if (memory && disk && *memory == *disk)
        return std::nullopt;
    const auto below = [&](const std::string& name, const Value* inMemory, const Value* onDisk) {
        return Unexcused(table, path + "." + name, place.empty() ? name : place + "." + name, inMemory, onDisk);
    };
    if (memory && disk && memory->IsMap() && disk->IsMap()) {
        for (const auto& [name, value] : memory->AsMap()) {
            if (const Value* other = disk->Find(name); !other || !(*other == value)) {
                if (auto found = below(name, &value, other))
                    return found;
            }
        }
        for (const auto& [name, value] : disk->AsMap()) {
            if (!memory->Find(name)) {
                if (auto found = below(name, nullptr, &value))
                    return found;
            }
        }
        return std::nullopt;
    }
    if (memory && disk && memory->IsArray() && disk->IsArray() && memory->AsArray().size() == disk->AsArray().size()) {
        for (size_t i = 0; i < memory->AsArray().size(); ++i) {
            const Value& inMemory = memory->AsArray()[i];
            const Value& onDisk = disk->AsArray()[i];
            if (inMemory == onDisk)
                continue;
            if (auto found = Unexcused(table, fmt::format("{}.{}", path, i), place + ".*", &inMemory, &onDisk))
                return found;
        }
        return std::nullopt;
    }
    if (IsExcused(table, place, disk))
        return std::nullopt;
    const auto text = [](const Value* value) { return value ? value->ToJson() : std::string("nothing"); };
    return Difference{path, text(memory), text(disk)};
}

/// A row is named by its first field, its key, as `saved` reads it: "character_uid=1".
std::string RowName(const Value& row) {
    if (!row.IsMap() || row.AsMap().empty())
        return row.ToJson();
    const auto& [field, value] = row.AsMap().front();
    return field + "=" + value.ToJson();
}

std::map<std::string, const Value*> RowsByName(const Value& table) {
    std::map<std::string, const Value*> rows;
    for (const Value& row : table.AsArray())
        rows.emplace(RowName(row), &row);
    return rows;
}

/// One entry for each field of a record, or member of the save, that differs without an excuse, keyed by
/// "TABLE.ROW.FIELD".
std::map<std::string, Difference> Differences(const Value& memory, const Value& disk) {
    std::map<std::string, Difference> found;
    const auto note = [&found](const std::string& table, const std::string& key, const std::string& place,
                               const Value* inMemory, const Value* onDisk) {
        if (auto difference = Unexcused(table, key, place, inMemory, onDisk))
            found.emplace(key, std::move(*difference));
    };
    for (const auto& [member, value] : memory.AsMap()) {
        const Value* other = disk.Find(member);
        if (other && *other == value)
            continue;
        if (!member.starts_with("t_") || !value.IsArray() || !other || !other->IsArray()) {
            note(member, member, "", &value, other);
            continue;
        }
        const auto inMemory = RowsByName(value);
        const auto onDisk = RowsByName(*other);
        for (const auto& [name, row] : inMemory) {
            const auto saved = onDisk.find(name);
            if (saved == onDisk.end() || !row->IsMap() || !saved->second->IsMap()) {
                note(member, member + "." + name, "", row, saved == onDisk.end() ? nullptr : saved->second);
                continue;
            }
            for (const auto& [field, each] : row->AsMap())
                note(member, member + "." + name + "." + field, field, &each, saved->second->Find(field));
        }
        for (const auto& [name, row] : onDisk) {
            if (!inMemory.contains(name))
                note(member, member + "." + name, "", nullptr, row);
        }
    }
    return found;
}

class SaveWatch {
public:
    explicit SaveWatch(Session& session) : m_Session(session) {}

    bool isOn = true;

    void HearLine(const std::string& line) {
        const std::string command = line.substr(line.find(": ") + 2);
        const size_t start = command.find_first_not_of(" \t");
        if (start != command.npos && command[start] != '#') {
            m_LinesSinceLook.push_back(line);
            m_Playing = line;
        }
    }

    void AfterStep() {
        if (!isOn || m_Session.options.audit || m_Session.Frames() % FramesPerLook != 0)
            return;
        if (!IsTownIdle()) {
            m_Pending.clear();
            m_IsNewlyIdle = true;
            return;
        }
        Look();
    }

private:
    struct Pending {
        Difference difference;
        int64_t sinceFrame;
        std::vector<std::string> lines;
    };

    void Look() {
        ReadDisk();
        // Only the members that differ are read.
        Value::Map inMemory, onDisk;
        for (const auto& [member, json] : InMemory()) {
            const auto saved = m_DiskMembers.find(member);
            if (saved != m_DiskMembers.end() && saved->second == json)
                continue;
            inMemory.emplace_back(member, Value::Parse(json));
            if (saved != m_DiskMembers.end())
                onDisk.emplace_back(member, DiskMember(member));
        }
        std::map<std::string, Difference> differences =
            Differences(Value(std::move(inMemory)), Value(std::move(onDisk)));
        // Kills of a run that the quests have not yet counted are progress that no save holds.
        if (const int kills = QuestModel::Instance().EnemyKill(); kills > 0)
            differences.emplace("kills", Difference{"kills not yet counted by the quests", std::to_string(kills), "0"});
        std::map<std::string, Pending> still;
        std::vector<const Pending*> overdue;
        for (auto& [key, difference] : differences) {
            auto earlier = m_Pending.find(key);
            Pending pending = earlier != m_Pending.end() ? std::move(earlier->second)
                                                         : Pending{difference, m_Session.Frames(), Lines()};
            pending.difference = difference;
            const auto& [place, isNew] = still.emplace(key, std::move(pending));
            if (m_Session.Frames() - place->second.sinceFrame > FramesAllowed)
                overdue.push_back(&place->second);
        }
        if (!overdue.empty())
            Fail(overdue);
        m_Pending = std::move(still);
        m_LinesSinceLook.clear();
        m_IsNewlyIdle = false;
    }

    /// The commands played since the last look, or the one that has been playing since before it.
    std::vector<std::string> Lines() const {
        constexpr size_t MostLines = 4;
        std::vector<std::string> lines = m_LinesSinceLook.empty() ? std::vector{m_Playing} : m_LinesSinceLook;
        if (lines.size() > MostLines) {
            const size_t earlier = lines.size() - MostLines;
            lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(earlier));
            lines.insert(lines.begin(), fmt::format("{} commands, the last of them", earlier + MostLines));
        }
        if (m_IsNewlyIdle)
            lines.insert(lines.begin(), "the town's becoming idle, during");
        return lines;
    }

    /// Decrypts the database only when its file has changed, and reads a member when it is first asked for.
    void ReadDisk() {
        const engine::Platform& platform = engine::Platform::Current();
        const std::string sealed = platform.files->Read(platform.DataPath(DBModel::LocalDBName)).value_or("");
        if (sealed == m_DiskSealed)
            return;
        m_DiskSealed = sealed;
        m_DiskMembers.clear();
        m_DiskValues.clear();
        const Value save =
            sealed.empty() ? Value(Value::Map()) : Value::Parse(CryptData::Open(AppModel::EncryptKey(), sealed));
        for (const auto& [member, value] : save.AsMap())
            m_DiskMembers[member] =
                member.starts_with("t_") && value.IsString() ? Base64::Decode(value.AsString()) : value.ToJson();
        m_DiskMembers[PartyOrder] =
            PartyOrderOnDisk(m_DiskMembers.contains("t_party") ? m_DiskMembers["t_party"] : "[]");
    }

    const Value& DiskMember(const std::string& member) {
        auto found = m_DiskValues.find(member);
        if (found == m_DiskValues.end())
            found = m_DiskValues.emplace(member, Value::Parse(m_DiskMembers.at(member))).first;
        return found->second;
    }

    /// Names the first, and then the others.
    [[noreturn]] static void Fail(const std::vector<const Pending*>& overdue) {
        const Difference& difference = overdue.front()->difference;
        std::string lines;
        for (const std::string& line : overdue.front()->lines)
            lines += "\n  " + line;
        std::string others;
        for (const Pending* pending : overdue | std::views::drop(1))
            others += "\n  and " + pending->difference.path;
        throw std::runtime_error(
            fmt::format("{} is {} in memory but {} in the saved files for over a second, since{}{}", difference.path,
                        difference.memory, difference.disk, lines, others));
    }

    Session& m_Session;
    std::vector<std::string> m_LinesSinceLook;
    std::string m_Playing;
    bool m_IsNewlyIdle = true;
    std::map<std::string, Pending> m_Pending;
    std::string m_DiskSealed = "-";
    /// Its members as JSON, and those read.
    Members m_DiskMembers;
    std::map<std::string, Value> m_DiskValues;
};

} // namespace

void AddSaveWatch(Script& script) {
    const auto watch = std::make_shared<SaveWatch>(script.session);
    script.BeforeEachLine([watch](const std::string& line) { watch->HearLine(line); });
    script.session.AfterEachStep([watch] { watch->AfterStep(); });
    script.Add("unwatched-saves REASON...",
               "stop failing when what the town did is not in the saved files within a second; say why",
               [watch](const Words&) { watch->isOn = false; });
}
