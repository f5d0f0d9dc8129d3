#pragma once

#include "engine/platform/FileSystem.h"

#include <functional>
#include <future>
#include <memory>

namespace engine {

class HttpClient;

/// What the game gets from the device. A program fills it in before the game starts; as it comes, it touches nothing
/// outside the process: files are in memory, the clock stands still and no address opens.
struct Platform {
    std::shared_ptr<FileSystem> files = std::make_shared<MemoryFileSystem>();
    /// Where the player's files live.
    std::string dataDir = "data";
    /// Seconds since 1970, by the device. Its time zone is the C library's.
    std::function<double()> wallClock = [] { return 1'800'000'000.0; };
    /// A POSIX locale name such as "ja_JP".
    std::string deviceLanguage = "en_US";
    bool isNetworkReachable = true;
    /// Opens a web address in the system's browser. The answer, known at once or later on another thread, tells
    /// whether the browser took it.
    std::function<std::shared_future<bool>(const std::string& address)> openAddress = [](const std::string&) {
        return Answered(true);
    };
    std::shared_ptr<HttpClient> http;

    std::string DataPath(std::string_view fileName) const { return dataDir + "/" + std::string(fileName); }

    /// An answer of `openAddress` that is known already.
    static std::shared_future<bool> Answered(bool isOpened);

    static Platform& Current();
    /// The real disk, clock, language, browser and network.
    static Platform Native(std::string dataDir);
};

} // namespace engine
