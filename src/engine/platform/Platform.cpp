/*
 * Builds the device side of a `Platform`: disk, clock, locale, browser and HTTP. `Native` returns
 * a fresh value and leaves the one behind `Current` as it is, so it takes effect once a program
 * stores it there. Opening an address starts a child process, and a thread of its own turns the
 * exit status into the answer.
 */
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

// The first variable that is set and not empty wins, in POSIX order. An empty LC_ALL with
// LANG=ja_JP.UTF-8 gives "ja_JP.UTF-8", encoding included.
std::string LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return "C";
}

/// The address is one argument of the desktop's opener: no shell sees it, and it cannot pass for an option. The opener
/// takes it when it can be started and ends with success.
std::shared_future<bool> OpenInBrowser(const std::string& address) {
    if (!address.starts_with("https://") && !address.starts_with("http://") && !address.starts_with("file://"))
        return Platform::Answered(false);
    std::string program = "xdg-open", argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return Platform::Answered(false);
    std::promise<bool> opened;
    std::shared_future<bool> answer = opened.get_future().share();
    // `waitpid` blocks until the opener ends, so it must not run on the caller's thread. It also
    // reaps the child, which would otherwise stay a zombie.
    std::thread([child, opened = std::move(opened)]() mutable {
        int status = 0;
        opened.set_value(waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }).detach();
    return answer;
}

} // namespace

std::shared_future<bool> Platform::Answered(bool isOpened) {
    std::promise<bool> answer;
    answer.set_value(isOpened);
    return answer.get_future().share();
}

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
