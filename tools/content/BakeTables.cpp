#include "app/CryptData.h"
#include "app/JsonParser.h"
#include "data/AppModel.h"
#include "data/MasterTables.h"
#include "data/table/TableCsv.h"
#include "tools/content/Bake.h"

namespace {

/// The keys come from the settings and the columns from the program, so a change in either bakes everything again.
std::vector<Baker::Path> WithKeyAndCode(const Baker& baker, std::vector<Baker::Path> files) {
    files.push_back(baker.Source() / "settings.yaml");
    files.push_back(Baker::Program());
    return files;
}

/// Runs `read` on a file's text and puts the file's name on any error.
template <class Read>
void WithTextOf(const Baker::Path& file, Read read) {
    const std::string text = ReadFile(file);
    try {
        read(text);
    } catch (const std::runtime_error& error) {
        throw ContentError(file, error.what());
    }
}

} // namespace

void BakeTables(Baker& baker) {
    const Baker::Path folder = baker.Source() / "tables";
    const std::vector<Baker::Path> files = FilesBelow(folder, ".csv");
    baker.Job("tables", WithKeyAndCode(baker, files), [&](Baker::Output& output) {
        MasterTables tables;
        std::vector<MasterTable*> missing = tables.All();
        for (const Baker::Path& file : files) {
            WithTextOf(file, [&](const std::string& csv) {
                MasterTable& table = tables.Named(file.stem().string());
                const std::string json = TableCsv::ToJson(table, csv, TableCsv::Columns::All);
                // What the game would refuse, a repeated key for one, is refused here.
                table.Import(json);
                output.Write(MasterTable::EncDBMPath + table.TableFileName(),
                             CryptData::SealBase64(AppModel::EncryptKey(), json));
                std::erase(missing, &table);
            });
        }
        if (!missing.empty())
            throw ContentError(folder, missing.front()->TableFileName() + ".csv is missing");
    });
}

void BakeServerSetting(Baker& baker) {
    const Baker::Path file = baker.Source() / "server-setting.json";
    baker.Job("server-setting", WithKeyAndCode(baker, {file}), [&](Baker::Output& output) {
        WithTextOf(file, [&](const std::string& json) {
            // The game ignores a member it does not know, so a misspelt one would go unnoticed.
            const engine::Value written = JsonReader::Parse(json);
            const engine::Value understood =
                JsonReader::Parse(JsonParser::Encode(JsonReader::As<ResAPISetting>(written)));
            for (const auto& [name, value] : written.AsMap()) {
                if (!understood.Find(name))
                    throw std::runtime_error("unknown member " + name);
            }
            output.Write("ServerSetting", CryptData::SealBase64(AppModel::NetEncryptKey(), written.ToJson()));
        });
    });
}
