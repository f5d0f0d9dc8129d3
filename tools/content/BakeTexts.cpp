/*
 * Bakes each language's YAML files into one JSON resource and copies each help page into a
 * resource of its own. Every language is a separate job, so an edited text file redoes that
 * language alone.
 */
#include "app/AppRes.h"
#include "tools/content/Bake.h"

namespace {

/// One language's files as one table. A repeated key is refused, since one of its texts would never be seen.
engine::Value Merged(const std::vector<Baker::Path>& files) {
    engine::Value table = engine::Value::Map();
    for (const Baker::Path& file : files) {
        const engine::Value texts = ReadYaml(file);
        if (!texts.IsMap())
            throw ContentError(file, "must be a map from key to text");
        for (const auto& [key, text] : texts.AsMap()) {
            // An unquoted 12 or true arrives as a number or a truth value and is refused here.
            if (!text.IsString())
                throw ContentError(file, key + " must be a text in quotes");
            // ReadYaml refuses a repeat within one file, so the earlier text stands in another
            // file.
            if (table.Find(key))
                throw ContentError(file, key + " has a text already");
            table.Set(key, text);
        }
    }
    return table;
}

} // namespace

void BakeTexts(Baker& baker) {
    const Baker::Path folder = baker.Source() / "texts";
    for (size_t language = 0; language < AppRes::LanguageCount; ++language) {
        const std::string resource = AppRes::AppTexts[language];
        const std::vector<Baker::Path> files = FilesBelow(folder / AppRes::LanguageCodes[language], ".yaml");
        baker.Job(resource, files, [&](Baker::Output& output) { output.Write(resource, Merged(files).ToJson()); });
    }

    const std::vector<Baker::Path> pages = FilesBelow(folder / "Help", ".txt");
    baker.Job("help", pages, [&](Baker::Output& output) {
        // Names are taken relative to `texts`, so Help/rules.txt becomes the resource
        // "Help/rules".
        for (const Baker::Path& page : pages)
            output.Write(GroupName(folder, page), ReadFile(page));
    });
}
