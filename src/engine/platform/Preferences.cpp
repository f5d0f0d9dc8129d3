/*
 * Turns a key into a file name in the current platform's data folder, so "volume" may become
 * "data/volume.pref". Nothing is cached here: each call goes to the file system.
 */
#include "engine/platform/Preferences.h"

#include "engine/platform/Platform.h"

namespace engine::preferences {
namespace {

std::string PathOf(const std::string& key) {
    return Platform::Current().DataPath(key + ".pref");
}

} // namespace

std::optional<std::string> Get(const std::string& key) {
    return Platform::Current().files->Read(PathOf(key));
}
void Set(const std::string& key, const std::string& value) {
    Platform::Current().files->Write(PathOf(key), value);
}
void Remove(const std::string& key) {
    Platform::Current().files->Remove(PathOf(key));
}

} // namespace engine::preferences
