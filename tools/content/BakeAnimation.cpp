/*
 * Turns the animation files into JSON resources, then loads each clip and controller back through
 * the engine, so that a mistake stops the bake and not the running game.
 */
#include "engine/animation/Animations.h"
#include "tools/content/Bake.h"

namespace {

/// Reads every clip and controller of a file the way the game will.
void Verify(const std::string& fileName, const engine::Value& file) {
    for (const auto& [section, entries] : file.AsMap()) {
        if (section == "ppu")
            continue;
        if (section != "clips" && section != "controllers")
            throw engine::DataError("unknown section: " + section);
        for (const auto& [key, entry] : entries.AsMap()) {
            // Called for the errors that loading may throw; the result is dropped.
            if (section == "clips")
                engine::animations::Clip(fileName + "/" + key);
            else
                engine::animations::Controller(fileName + "/" + key);
        }
    }
}

} // namespace

void BakeAnimation(Baker& baker) {
    const Baker::Path folder = baker.Source() / "animation";
    const std::vector<Baker::Path> paths = FilesBelow(folder, ".yaml");
    // One job, because files use one another.
    baker.Job("animation", paths, [&](Baker::Output& output) {
        std::vector<engine::Value> files;
        for (const Baker::Path& path : paths) {
            files.push_back(ReadYaml(path));
            output.Write(engine::animations::ResourceName(GroupName(folder, path)), files.back().ToJson());
        }
        // Starts once the loop above has written everything, since a clip may lean on a file later
        // in the list, which could not be found before.
        for (size_t i = 0; i < paths.size(); ++i) {
            try {
                Verify(GroupName(folder, paths[i]), files[i]);
            } catch (const engine::DataError& error) {
                throw ContentError(paths[i], error.what());
            }
        }
    });
}
