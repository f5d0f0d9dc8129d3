// Feeds arbitrary bytes to everything that reads a file or a reply. The first byte of an input picks the reader, and
// whether the rest reaches it raw or through the cipher, which mutation alone would never get past.

#include "app/CryptData.h"
#include "app/CryptUtil.h"
#include "app/JsonParser.h"
#include "data/AppModel.h"
#include "data/DBModel.h"
#include "data/DBStorage.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "tests/support/SamplePlayer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

void Require(bool holds) {
    if (!holds)
        std::abort();
}

std::string SealSave(const std::string& plain) {
    return CryptData::Seal(AppModel::EncryptKey(), plain);
}

std::string SealReply(const std::string& plain) {
    return CryptData::SealBase64(AppModel::NetEncryptKey(), plain);
}

/// A refused file must change nothing, and an accepted one must give a game that saves and loads again.
template <class Load>
void ReadSaveFile(const std::string& name, const std::string& bytes, Load load) {
    DBModel& db = DBModel::Instance();
    FillSamplePlayer(db.Player());
    const std::string before = DBStorage::EncodeDatabase(db.Player());
    engine::Platform::Current().files->Write(AppModel::DataPath() + name, bytes);
    if (!load(db)) {
        Require(DBStorage::EncodeDatabase(db.Player()) == before);
        return;
    }
    for (DBTWorld& world : db.dbTWorldCache().Records()) {
        world.InitBuff();
        db.dbTWorldCache().Upsert(world);
    }
    Require(db.Save() && db.Load(true));
}

void ReadDatabase(const std::string& bytes) {
    ReadSaveFile(DBModel::LocalDBName, bytes, [](DBModel& db) { return db.Load(true); });
}

void ReadSlot(const std::string& bytes) {
    ReadSaveFile(DBModel::GetSlotFileName(1), bytes, [](DBModel& db) { return db.LoadSlot(1); });
}

void ReadSettings(const std::string& bytes) {
    engine::preferences::Set(AppModel::KeySaveData, bytes);
    AppModel& app = AppModel::Instance();
    if (!app.LoadConfig())
        return;
    app.IsReviewable();
    Require(AppRes::IsValid(app.systemSetting().AppLanguage()) && app.SaveConfig() && app.LoadConfig());
}

void ReadReply(const std::string& bytes) {
    ResAPISetting setting;
    try {
        setting = JsonParser::Decode<ResAPISetting>(CryptData::OpenBase64(AppModel::NetEncryptKey(), bytes));
    } catch (const std::runtime_error&) {
        return;
    }
    AppModel::Instance().SetServerSetting(setting);
    AppModel::Instance().IsNeedAppUpdate();
}

PlayerTables Sample() {
    PlayerTables tables;
    FillSamplePlayer(tables);
    return tables;
}

/// Tables lie behind base64 as well, so they get a way in of their own: the text stands for the world table, or for
/// each of the others.
std::string SealAsTables(const std::string& table, bool isWorld) {
    static const engine::Value sample = engine::Value::Parse(DBStorage::EncodeDatabase(Sample()));
    engine::Value save = sample;
    for (auto& [name, value] : save.AsMap()) {
        if (value.IsString() && (name == "t_world") == isWorld)
            value = Base64::Encode(table);
    }
    return SealSave(save.ToJson());
}

struct Reader {
    void (*read)(const std::string& bytes);
    std::string (*seal)(const std::string& plain);
    /// A sound plain text to start from.
    std::string (*seed)();
};

constexpr Reader Readers[] = {
    {ReadDatabase, SealSave, [] { return DBStorage::EncodeDatabase(Sample()); }},
    {ReadDatabase, [](const std::string& table) { return SealAsTables(table, true); },
     [] { return Sample().t_world.Export(); }},
    {ReadDatabase, [](const std::string& table) { return SealAsTables(table, false); },
     [] { return Sample().t_character.Export(); }},
    {ReadSlot, SealSave, [] { return DBStorage::EncodeSlot(Sample()); }},
    {ReadSettings, SealSave, [] { return JsonParser::Encode(SaveData{.version = SaveData::Version}); }},
    {ReadReply, SealReply,
     [] { return JsonParser::Encode(ResAPISetting{.nv = "1.2.3", .lbs = {{{1, 30}}}, .tbs = {{{1, 5}}}}); }},
};

void WriteSeeds(const std::filesystem::path& corpus) {
    char selector = 0;
    for (const Reader& reader : Readers) {
        for (const std::string& bytes : {reader.seal(reader.seed()), reader.seed()}) {
            std::ofstream(corpus / ("seed" + std::to_string(selector))) << selector << bytes;
            ++selector;
        }
    }
}

} // namespace

/// An empty corpus folder, given last, is filled with sound inputs.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // With settings of its own the fuzzer needs no baked content.
    const std::string alphabet(CryptUtil::PasswordChars);
    const engine::Value settings = engine::Value::Map{
        {"packageId", "fuzz"}, {"version", "1.0.0"}, {"saveKeyAlphabet", alphabet}, {"netKeyAlphabet", alphabet}};
    engine::resources::Override("Settings", settings.ToJson());

    const std::filesystem::path corpus = (*argv)[*argc - 1];
    if (is_directory(corpus) && is_empty(corpus))
        WriteSeeds(corpus);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    Singletons::Reset();
    engine::Platform::Current() = {};
    const Reader& reader = Readers[data[0] / 2 % std::size(Readers)];
    const std::string bytes(data + 1, data + size);
    reader.read(data[0] % 2 == 0 ? bytes : reader.seal(bytes));
    return 0;
}
