#pragma once

#include "app/SingletonBase.h"
#include "data/DBTables.h"

#include <string>

namespace engine {
class Routine;
}

/// The game's database: every table (see DBTables), the loading of the design data, and the save files.
///
/// No failure costs the player a save. A file is replaced in one step or not at all; a load changes nothing unless the
/// whole file is sound; and a database that exists but did not load is never written over. docs/saves.md has the
/// formats.
class DBModel : public SingletonBase<DBModel>, public DBTables {
public:
    static constexpr const char* LocalDBName = "localdb.sav";
    static constexpr int DBVersion = 0x20210513;

    /// Loads the master tables, four a frame. A missing or damaged table throws an error that names it.
    engine::Routine WaitForMasterLoading();
    /// The same at once.
    void LoadMasters();
    bool IsLoadMasters() const { return m_IsLoadMasters; }

    /// Whether the player tables hold a game that was loaded or has been saved.
    bool IsLoadData() const { return m_IsLoadData; }
    /// Writes all player tables. False when the file could not be written; the earlier one is then intact.
    bool Save();
    bool Save(const std::string& path, const std::string& encryptKey);
    /// Reads the player tables, unless `IsLoadData` and not `forceLoad`. False, and no change, when there is no file or
    /// it is unsound; after an unsound one nothing is written until `SetAsideOldSave` or another load succeeds.
    bool Load(bool forceLoad);
    bool Load(const std::string& path, const std::string& encryptKey);
    /// Whether a player table has changed since the database was last loaded or saved, or its save was tried.
    bool HasUnsavedChanges() const { return PlayerChanges() != m_SavedChanges; }

    /// Writes the world, its industries and its quests to the slot's own file.
    bool SaveSlot(int slotNo);
    bool SaveSlot(int slotNo, const std::string& path, const std::string& encryptKey);
    /// Replaces those three tables. False, and no change, when the file is missing or unsound.
    bool LoadSlot(int slotNo);
    bool LoadSlot(int slotNo, const std::string& path, const std::string& encryptKey);
    static std::string GetSlotFileName(int slotNo);

    /// Clears the way for a new player: gives the database and slot files that exist backup names no earlier backup
    /// has. When that fails the files stay where they are, and nothing is written from then on.
    bool SetAsideOldSave();

private:
    uint64_t PlayerChanges() const;
    bool WriteFile(const std::string& file, const std::string& encryptKey, const std::string& json) const;

    bool m_IsLoadMasters = false;
    bool m_IsLoadData = false;
    /// The files on disk belong to a game that is not the one in memory.
    bool m_IsWriteBarred = false;
    /// `PlayerChanges` at the last load or save.
    uint64_t m_SavedChanges = 0;
};
