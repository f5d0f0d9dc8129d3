#include "engine/platform/Platform.h"

#include "engine/platform/HttpClient.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

std::string LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return "C";
}

/// The address is one argument of the desktop's opener: no shell sees it, and it cannot pass for an option.
void OpenInBrowser(const std::string& address) {
    if (!address.starts_with("https://") && !address.starts_with("http://") && !address.starts_with("file://"))
        return;
    std::string program = "xdg-open", argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    if (pid_t child = 0; posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace

Platform& Platform::Current() {
    static Platform current;
    return current;
}

Platform Platform::Native(std::string dataDir) {
    Platform platform;
    platform.files = std::make_shared<DiskFileSystem>();
    platform.dataDir = std::move(dataDir);
    platform.wallClock = [] {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    };
    platform.deviceLanguage = LocaleName();
    platform.openAddress = OpenInBrowser;
    platform.http = HttpClient::Native();
    return platform;
}

} // namespace engine
