/*
 * Checks how opening an address is reported, by putting a fake xdg-open script in a temporary
 * folder and making that folder the whole PATH. Each case installs or omits the script, asks the
 * platform to open an address, waits for the future and then reads which arguments the script
 * wrote down. The process-wide PATH is put back when the fixture goes.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

/// The desktop's opener, on a PATH of its own: it notes its arguments, one a line, and ends as it is told.
class Browser : public testing::Test {
protected:
    Browser() {
        fs::create_directories(folder);
        setenv("PATH", folder.c_str(), 1);
    }
    ~Browser() override {
        setenv("PATH", path.c_str(), 1);
        fs::remove_all(folder);
    }

    void InstallOpener(int exitCode) const {
        const std::string opener = folder + "/xdg-open";
        // The temporary stream closes at the end of this statement, so the script is complete
        // before it becomes executable. It needs nothing from PATH, as the shell is named by its
        // full path and printf is built in.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > " << folder << "/arguments\nexit " << exitCode
                              << "\n";
        fs::permissions(opener, fs::perms::owner_all);
    }

    std::string Arguments() const {
        std::ifstream file(folder + "/arguments");
        // A file that does not exist reads as an empty string, which stands for an opener that
        // never ran.
        return {std::istreambuf_iterator<char>(file), {}};
    }

    const std::string folder = testing::TempDir() + "coinmarch-browser-" + std::to_string(getpid());
    // Copied while members are initialised, before the constructor's body replaces PATH.
    const std::string path = std::getenv("PATH");
    engine::Platform platform = engine::Platform::Native(folder);
};

TEST_F(Browser, TellsWhetherTheDesktopOpenedTheAddress) {
    // The space shows that the address arrives as one argument: split in two, it would fill two
    // lines. The "--help" inside it is harmless, unlike an address that starts with it.
    const std::string address = "https://example.test/a page?x=--help";
    const struct {
        std::optional<int> exitCode;
        std::string address;
        bool isOpened;
        std::string arguments;
    } cases[] = {
        {std::nullopt, address, false, ""}, {0, address, true, address + "\n"},    {3, address, false, address + "\n"},
        {0, "--help", false, ""},           {0, "javascript:alert(1)", false, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.address + " " + std::to_string(expected.exitCode.value_or(-1)));
        // Removes what the last case left, so that an old script or old arguments cannot answer
        // for this one.
        fs::remove(folder + "/xdg-open");
        fs::remove(folder + "/arguments");
        if (expected.exitCode)
            InstallOpener(*expected.exitCode);
        const std::shared_future<bool> answer = platform.openAddress(expected.address);
        // The limit turns an answer that never comes into a failed test, where get alone would
        // block.
        ASSERT_EQ(answer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_EQ(answer.get(), expected.isOpened);
        EXPECT_EQ(Arguments(), expected.arguments);
    }
}

} // namespace
