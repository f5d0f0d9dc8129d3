/*
 * Turns sealed tables and saves into indented JSON, and JSON into sealed saves and replies. Saves
 * are nested: members beginning with "t_" hold a table as Base64 of its own JSON, which OpenSave
 * unpacks and SealSave packs again. Tables and saves use one key, replies the other.
 */
#include "tools/content/SaveTools.h"

#include "app/CryptData.h"
#include "app/JsonReader.h"
#include "data/AppModel.h"
#include "data/table/MasterTable.h"
#include "engine/platform/Resources.h"

namespace {

constexpr int Indent = 2;

bool IsTable(const std::string& memberName) {
    return memberName.starts_with("t_");
}

/// None for a damaged table, which then stays packed so that the rest of the save can still be read.
std::optional<engine::Value> Unpacked(const engine::Value& table) {
    try {
        return JsonReader::Parse(Base64::Decode(table.AsString()));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

} // namespace

std::string ShowTable(std::string name) {
    // "item" and "dbm_item" both lead to the resource of "dbm_item".
    if (!name.starts_with("dbm_"))
        name.insert(0, "dbm_");
    const auto sealed = engine::resources::Read(MasterTable::EncDBMPath + name);
    if (!sealed)
        throw std::runtime_error("there is no baked table named " + name);
    return JsonReader::Parse(CryptData::OpenBase64(AppModel::EncryptKey(), *sealed)).ToJson(Indent);
}

std::string OpenSave(const std::string& sealed) {
    engine::Value save = JsonReader::Parse(CryptData::Open(AppModel::EncryptKey(), sealed));
    for (auto& [name, value] : save.AsMap()) {
        if (IsTable(name))
            value = Unpacked(value).value_or(value);
    }
    return save.ToJson(Indent);
}

std::string SealSave(const std::string& json) {
    engine::Value save = JsonReader::Parse(json);
    for (auto& [name, value] : save.AsMap()) {
        // Only arrays are packed. A table that OpenSave left as text is packed still, and a second
        // encoding would spoil it.
        if (IsTable(name) && value.IsArray())
            value = Base64::Encode(value.ToJson());
    }
    return CryptData::Seal(AppModel::EncryptKey(), save.ToJson());
}

// The text is sealed as given, without being parsed, so a malformed reply can be made too.
std::string SealReply(const std::string& text) {
    return CryptData::SealBase64(AppModel::NetEncryptKey(), text);
}
