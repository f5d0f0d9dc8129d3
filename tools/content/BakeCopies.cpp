/*
 * Copies shaders and pages byte for byte into resources named by their path below the source
 * folder.
 */
#include "tools/content/Bake.h"

namespace {

/// Makes a resource of each file as it is.
void Copy(Baker& baker, const std::string& folder, std::string_view extension) {
    const std::vector<Baker::Path> files = FilesBelow(baker.Source() / folder, extension);
    // The ending is part of the job's name, which keeps pages.html and pages.css apart as two
    // jobs.
    baker.Job(folder + std::string(extension), files, [&](Baker::Output& output) {
        for (const Baker::Path& file : files)
            output.Write(file.lexically_relative(baker.Source()), ReadFile(file));
    });
}

} // namespace

void BakeShaders(Baker& baker) {
    Copy(baker, "shaders", ".glsl");
}

void BakePages(Baker& baker) {
    Copy(baker, "pages", ".html");
    Copy(baker, "pages", ".css");
}
