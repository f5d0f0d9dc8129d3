/*
 * Copies each .glsl file below the shaders folder into a resource named by its path, ending
 * included.
 */
#include "tools/content/Bake.h"

void BakeShaders(Baker& baker) {
    const std::vector<Baker::Path> files = FilesBelow(baker.Source() / "shaders", ".glsl");
    baker.Job("shaders", files, [&](Baker::Output& output) {
        for (const Baker::Path& file : files)
            output.Write(file.lexically_relative(baker.Source()), ReadFile(file));
    });
}
