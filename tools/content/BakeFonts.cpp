/*
 * Copies three installed fonts whole into resources, with one job for each.
 */
#include "tools/content/Bake.h"

#include <map>

void BakeFonts(Baker& baker) {
    const std::map<std::string, Baker::Path> fonts{
        {"fonts/regular", "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf"},
        {"fonts/bold", "/usr/share/fonts/opentype/mplus/Mplus1-Black.otf"},
        {"fonts/regional", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"},
    };
    for (const auto& [resource, file] : fonts) {
        // Checked ahead of the job, so that a missing font is reported with its remedy and not as
        // a failed read.
        if (!std::filesystem::exists(file))
            throw ContentError(file, "this font is missing: install the packages of packages.txt");
        baker.Job(resource, {file}, [&](Baker::Output& output) { output.Write(resource, ReadFile(file)); });
    }
}
