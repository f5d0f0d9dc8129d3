// Feeds arbitrary bytes to one of the readers of files and replies: FUZZED_READER, set by the build, names it, so that
// each program spends its time on one reader. The first byte of an input picks the way in: raw, or through the cipher,
// which mutation alone would never get past.

#include "app/APIDefine.h"
#include "app/CryptData.h"
#include "app/CryptUtil.h"
#include "app/DateTime.h"
#include "app/JsonParser.h"
#include "data/AppModel.h"
#include "data/DBModel.h"
#include "data/DBStorage.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "tests/support/SamplePlayer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <string_view>

namespace {

void Require(bool holds) {
    if (!holds)
        std::abort();
}

/// The envelope of `CryptData::Seal`, put together by hand, which is much quicker than the JSON writer: most inputs go
/// through it, and it is not what is under test.
std::string SealSave(const std::string& plain) {
    std::string iv;
    const std::string encrypted = CryptUtil::EncryptAESBase64(AppModel::EncryptKey(), plain, iv);
    return R"({"iv":")" + iv + R"(","encrypt":")" + encrypted + R"("})";
}

std::string SealReply(const std::string& plain) {
    return CryptData::SealBase64(AppModel::NetEncryptKey(), plain);
}

/// Made once: every input starts from the same player.
const PlayerTables& Sample() {
    static const PlayerTables tables = [] {
        PlayerTables sample;
        FillSamplePlayer(sample);
        return sample;
    }();
    return tables;
}

const std::string& SampleSave() {
    static const std::string save = DBStorage::EncodeDatabase(Sample());
    return save;
}

/// A refused file must change nothing, and an accepted one must give a game that saves and loads again, unchanged.
/// Each reader tells whether it accepted the input.
template <class Load>
bool ReadSaveFile(const std::string& name, const std::string& bytes, Load load) {
    DBModel& db = DBModel::Instance();
    db.Player() = Sample();
    engine::Platform::Current().files->Write(AppModel::DataPath() + name, bytes);
    if (!load(db)) {
        Require(DBStorage::EncodeDatabase(db.Player()) == SampleSave());
        return false;
    }
    for (DBTWorld& world : db.dbTWorldCache().Records()) {
        world.InitBuff();
        db.dbTWorldCache().Upsert(world);
    }
    const std::string loaded = DBStorage::EncodeDatabase(db.Player());
    Require(db.Save() && db.Load(true));
    Require(DBStorage::EncodeDatabase(db.Player()) == loaded);
    return true;
}

bool ReadDatabase(const std::string& bytes) {
    return ReadSaveFile(DBModel::LocalDBName, bytes, [](DBModel& db) { return db.Load(true); });
}

bool ReadSlot(const std::string& bytes) {
    return ReadSaveFile(DBModel::GetSlotFileName(1), bytes, [](DBModel& db) { return db.LoadSlot(1); });
}

/// The same holds for the settings, which the game keeps in memory.
bool ReadSettings(const std::string& bytes) {
    engine::preferences::Set(AppModel::KeySaveData, bytes);
    AppModel& app = AppModel::Instance();
    const auto settings = [&app] {
        return JsonParser::Encode(app.systemSetting()) + JsonParser::Encode(app.privacySetting());
    };
    const std::string before = settings();
    if (!app.LoadConfig()) {
        Require(settings() == before && engine::preferences::Get(AppModel::KeySaveData) == bytes);
        return false;
    }
    app.IsReviewable();
    const std::string loaded = settings();
    Require(AppRes::IsValid(app.systemSetting().AppLanguage()) && app.SaveConfig() && app.LoadConfig());
    Require(settings() == loaded);
    return true;
}

/// A reply body is read as the game reads it: a setting, in the envelope or not, or else the error that it reports. The
/// bytes are also read as the reply's "Date" header.
bool ReadReply(const std::string& bytes) {
    const auto decodes = [](const std::function<void()>& decode) {
        try {
            decode();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    bool isAccepted = decodes([&] { JsonParser::Decode<APIError>(bytes); });
    if (const auto date = DateTime::ParseHttp(bytes, 2026)) {
        Require(date->isUtc && date->ClockSeconds() >= DateTime{1, 1, 1}.ClockSeconds());
        isAccepted = true;
    }
    for (const bool isEncrypt : {true, false}) {
        ResAPISetting setting;
        if (!decodes([&] {
                setting = JsonParser::Decode<ResAPISetting>(
                    isEncrypt ? CryptData::OpenBase64(AppModel::NetEncryptKey(), bytes) : bytes);
            }))
            continue;
        AppModel::Instance().SetServerSetting(setting);
        AppModel::Instance().IsNeedAppUpdate();
        isAccepted = true;
    }
    return isAccepted;
}

/// The sample save with `Placeholder` in place of each table that `isWorld` picks, cut at the placeholders.
std::vector<std::string> CutSampleSave(bool isWorld) {
    constexpr std::string_view Placeholder = "\"@table@\"";
    engine::Value save = engine::Value::Parse(SampleSave());
    for (auto& [name, value] : save.AsMap()) {
        if (value.IsString() && (name == "t_world") == isWorld)
            value = std::string(Placeholder.substr(1, Placeholder.size() - 2));
    }
    const std::string json = save.ToJson();
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = json.find(Placeholder); at != std::string::npos; at = json.find(Placeholder, start)) {
        pieces.push_back(json.substr(start, at - start));
        start = at + Placeholder.size();
    }
    pieces.push_back(json.substr(start));
    return pieces;
}

/// Tables lie behind base64 as well, so they get a way in of their own: the text stands for the world table, or for
/// each of the others. The save around it is put together from pieces made once.
std::string SealAsTables(const std::string& table, bool isWorld) {
    static const std::vector<std::string> world = CutSampleSave(true), others = CutSampleSave(false);
    const std::vector<std::string>& pieces = isWorld ? world : others;
    const std::string encoded = '"' + Base64::Encode(table) + '"';
    std::string save = pieces.front();
    for (const std::string& piece : std::span(pieces).subspan(1))
        save.append(encoded).append(piece);
    return SealSave(save);
}

/// One way into a reader.
struct Entry {
    std::function<std::string(const std::string& bytes)> seal;
    /// A sound input for it.
    std::function<std::string()> seed;
};

struct Reader {
    std::string_view name;
    bool (*read)(const std::string& bytes);
    std::vector<Entry> entries;
};

std::string SampleReply() {
    return JsonParser::Encode(ResAPISetting{.nv = "1.2.3", .lbs = {{{1, 30}}}, .tbs = {{{1, 5}}}});
}

std::string Raw(const std::string& bytes) {
    return bytes;
}

const Reader& Fuzzed() {
    static const std::vector<Reader> readers = {
        {"database",
         ReadDatabase,
         {{Raw, [] { return SealSave(SampleSave()); }},
          {SealSave, SampleSave},
          {[](const std::string& table) { return SealAsTables(table, true); },
           [] { return Sample().t_world.Export(); }},
          {[](const std::string& table) { return SealAsTables(table, false); },
           [] {
               // A single record, whose key is the default in every other table.
               DBTCharacterCache guard;
               guard.Upsert(Sample().t_character.Records().front());
               return guard.Export();
           }}}},
        {"slot",
         ReadSlot,
         {{Raw, [] { return SealSave(DBStorage::EncodeSlot(Sample())); }},
          {SealSave, [] { return DBStorage::EncodeSlot(Sample()); }}}},
        {"settings",
         ReadSettings,
         {{Raw, [] { return SealSave(JsonParser::Encode(SaveData{.version = SaveData::Version})); }},
          {SealSave, [] { return JsonParser::Encode(SaveData{.version = SaveData::Version}); }}}},
        {"reply",
         ReadReply,
         {{Raw, [] { return SealReply(SampleReply()); }},
          {SealReply, SampleReply},
          {Raw, SampleReply},
          {Raw, [] { return JsonParser::Encode(APIError{400, "Bad \"request\""}); }},
          {Raw, [] { return std::string("Sunday, 06-Nov-94 08:49:37 GMT"); }}}},
    };
    for (const Reader& reader : readers) {
        if (reader.name == FUZZED_READER)
            return reader;
    }
    std::abort();
}

/// From a fresh start, as a new process would make it.
bool Read(const Entry& entry, const std::string& bytes) {
    Singletons::Reset();
    engine::Platform::Current() = {};
    return Fuzzed().read(entry.seal(bytes));
}

void WriteSeeds(const std::filesystem::path& corpus) {
    const std::vector<Entry>& entries = Fuzzed().entries;
    for (size_t selector = 0; selector < entries.size(); ++selector)
        std::ofstream(corpus / ("seed" + std::to_string(selector)))
            << static_cast<char>(selector) << entries[selector].seed();
}

} // namespace

/// An empty corpus folder, given last, is filled with sound inputs.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // With settings of its own the fuzzer needs no baked content.
    const std::string alphabet(CryptUtil::PasswordChars);
    const engine::Value settings = engine::Value::Map{
        {"packageId", "fuzz"}, {"version", "1.0.0"}, {"saveKeyAlphabet", alphabet}, {"netKeyAlphabet", alphabet}};
    engine::resources::Override("Settings", settings.ToJson());

    Require(CryptData::Open(AppModel::EncryptKey(), SealSave("\"sealed\"")) == "\"sealed\"");
    // A reader that refused its seeds would leave the fuzzer knocking at a closed door.
    for (const Entry& entry : Fuzzed().entries) {
        if (!Read(entry, entry.seed())) {
            std::fprintf(stderr, "Seed %d is refused: the fuzzer's sample no longer fits the reader.\n",
                         int(&entry - Fuzzed().entries.data()));
            std::abort();
        }
    }

    const std::filesystem::path corpus = (*argv)[*argc - 1];
    if (is_directory(corpus) && is_empty(corpus))
        WriteSeeds(corpus);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::vector<Entry>& entries = Fuzzed().entries;
    Read(entries[data[0] % entries.size()], std::string(data + 1, data + size));
    return 0;
}
