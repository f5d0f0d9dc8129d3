/*
 * Makes writes, renames and locks fail on a real temporary folder and checks that the earlier
 * content survives. The fixture starts with a file holding "old", and the write tests end by
 * reading it back. The folder's name contains the process id, so test runs side by side do not
 * meet.
 */
#include "engine/platform/FileSystem.h"
#include "engine/platform/FolderLock.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class Disk : public testing::Test {
protected:
    // The folder does not exist yet, so Write also has to create it.
    Disk() { disk.Write(file, "old"); }
    ~Disk() override { fs::remove_all(folder); }

    const std::string folder = testing::TempDir() + "coinmarch-disk-" + std::to_string(getpid());
    const std::string file = folder + "/save";
    DiskFileSystem disk;
};

TEST_F(Disk, ThatFillsUpInMidWriteKeepsTheOldFile) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit small{100, before.rlim_max};
    // Going over the size limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write itself fails instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(disk.Write(file, std::string(1000, 'x')), FileError);
    // Only the soft limit was lowered, so it may be raised again.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_EQ(disk.Read(file), "old");
    EXPECT_FALSE(disk.Exists(file + ".tmp"));
}

TEST_F(Disk, ThatRefusesTheTemporaryFileOrTheRenameKeepsTheOldFile) {
    // A folder that is not empty takes the name of the temporary file, so that file cannot be
    // made.
    fs::create_directories(file + ".tmp/blocked");
    EXPECT_THROW(disk.Write(file, "new"), FileError);
    EXPECT_EQ(disk.Read(file), "old");

    disk.Write(folder + "/taken/inner", "inner");
    // Here the temporary file can be written, but no file can be renamed over a folder.
    EXPECT_THROW(disk.Write(folder + "/taken", "new"), FileError);
    EXPECT_THROW(disk.Rename(folder + "/taken/inner", file), FileError);
    EXPECT_EQ(disk.Read(file), "old");
}

TEST_F(Disk, TellsAMissingFileFromAnUnreadableOne) {
    EXPECT_EQ(disk.Read(folder + "/none"), std::nullopt);
    EXPECT_THROW(disk.Read(folder), FileError);
}

TEST_F(Disk, LetsOneGameAtATimeUseAFolder) {
    {
        const FolderLock first(folder);
        EXPECT_FALSE(first.IsTakenByAnother());
        // A second lock counts as another even within the same process.
        EXPECT_TRUE(FolderLock(folder).IsTakenByAnother());
    }
    EXPECT_FALSE(FolderLock(folder).IsTakenByAnother());
}

} // namespace
