/*
 * Gives data tests a simulated device: a file system in memory that can be told to fail, and game
 * rules that write down the calls they receive. The fixture installs both before a test body runs,
 * and the tests reach the models through its accessors. Restart discards the singletons but keeps
 * disk and rules, so a test can see what survives on disk alone.
 */
#pragma once

#include "data/AppModel.h"
#include "data/DBModel.h"
#include "data/IGameRules.h"
#include "engine/platform/Platform.h"
#include "tests/support/SamplePlayer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

/// Files in memory that fail on request.
struct FaultyDisk : engine::MemoryFileSystem {
    // While this is set, Write throws before it touches the stored bytes, so a file's earlier
    // contents remain.
    bool isFull = false;
    /// These name a file.
    std::string unreadable, unmovable;

    std::optional<std::string> Read(const std::string& path) override {
        FailIf(path == unreadable);
        return MemoryFileSystem::Read(path);
    }
    void Write(const std::string& path, std::string_view bytes) override {
        FailIf(isFull);
        MemoryFileSystem::Write(path, bytes);
    }
    void Rename(const std::string& from, const std::string& to) override {
        // Only the source name is compared; a rename onto the named file goes through.
        FailIf(from == unmovable);
        MemoryFileSystem::Rename(from, to);
    }

    static void FailIf(bool fails) {
        if (fails)
            throw engine::FileError("the disk failed");
    }
};

/// Rules that note what they are asked.
struct RecordingRules : IGameRules {
    // Tests set this directly. CurrentWorld hands out a pointer into it, so later changes are seen
    // through that pointer, and clearing the optional ends its validity.
    std::optional<DBTWorld> world;
    std::string calls;
    int64_t guards = 0;

    const DBTWorld* CurrentWorld() const override { return world ? &*world : nullptr; }
    int GetNextTownPoint(int) const override { return 0; }
    void InitializeUser(const std::string&, const std::string& nickname, const std::string&) override {
        // Only the length of the nickname is noted, which keeps the expected text independent of
        // the name itself.
        calls += fmt::format("user({}) ", nickname.size());
    }
    void StartupCharacters() override { calls += "characters "; }
    int64_t JoinCharacter(int characterId, DBMCharacter::Rarity) override {
        calls += fmt::format("join({}) ", characterId);
        // Uids count up from 1, so a test can tell from a later member call which join it refers
        // to.
        return ++guards;
    }
    void SetPartyMember(int partyNo, int64_t uid) override { calls += fmt::format("member({},{}) ", partyNo, uid); }
    void SetCurrentParty(int partyNo) override { calls += fmt::format("party({}) ", partyNo); }
    void NewWorld(int worldId) override { calls += fmt::format("world({}) ", worldId); }
    void InitUser(int gold) override { calls += fmt::format("gold({}) ", gold); }
    // There is no trailing blank here, unlike in the other entries, so an expected string that
    // ends with this call has none either.
    void UpsertWorldSlot(int slotNo) override { calls += fmt::format("slot({})", slotNo); }
};

/// A device with an empty disk, on which the game can be restarted.
class DataFixture : public testing::Test {
protected:
    // Members are initialised before this body runs, so the disk already exists although it is
    // declared last.
    DataFixture() {
        engine::Platform::Current().files = m_Disk;
        IGameRules::Install(&rules);
    }

    // The rules are installed by address and die with the fixture, so they have to be withdrawn
    // first.
    ~DataFixture() override { IGameRules::Install(nullptr); }

    static void Restart() { Singletons::Reset(); }
    static DBModel& Db() { return DBModel::Instance(); }
    static AppModel& App() { return AppModel::Instance(); }
    FaultyDisk& Disk() { return *m_Disk; }

    RecordingRules rules;

private:
    // Ownership is shared with the platform, while this pointer keeps the concrete type whose
    // fault switches the tests need.
    std::shared_ptr<FaultyDisk> m_Disk = std::make_shared<FaultyDisk>();
};
