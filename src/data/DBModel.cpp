#include "data/DBModel.h"

#include "app/CryptData.h"
#include "app/FileUtil.h"
#include "data/AppModel.h"
#include "data/DBStorage.h"
#include "data/PlayerTables.h"
#include "data/player/DBTSaveSlot.h"
#include "engine/platform/Platform.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

engine::FileSystem& Files() {
    return *engine::Platform::Current().files;
}

/// The database comes last: while it is in place, an interrupted move is taken up again at the next start.
std::vector<std::string> AllSaveFiles(const std::string& path) {
    std::vector<std::string> files;
    for (int slotNo = DBTSaveSlot::MinSlotNo; slotNo <= DBTSaveSlot::MaxSlotNo; ++slotNo)
        files.push_back(path + DBModel::GetSlotFileName(slotNo));
    files.push_back(path + DBModel::LocalDBName);
    return files;
}

/// One suffix for the whole set, so that the files of one game can be told from those of another.
std::string UnusedBackupSuffix(const std::vector<std::string>& files) {
    for (int number = 1;; ++number) {
        const std::string suffix = fmt::format(".bak{}", number);
        if (std::ranges::none_of(files,
                                 [&suffix](const std::string& file) { return FileUtil::IsExistFile(file + suffix); }))
            return suffix;
    }
}

template <class Operation>
bool Succeeds(Operation operation) {
    try {
        operation();
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

} // namespace

bool DBModel::Save() {
    const bool isSaved = Save(AppModel::DataPath(), AppModel::EncryptKey());
    m_IsLoadData |= isSaved;
    return isSaved;
}

bool DBModel::Save(const std::string& path, const std::string& encryptKey) {
    // A failed write counts too: the next change tries again, rather than every frame.
    m_SavedChanges = PlayerChanges();
    return WriteFile(path + LocalDBName, encryptKey, DBStorage::EncodeDatabase(Player()));
}

bool DBModel::Load(bool forceLoad) {
    if (!m_IsLoadData || forceLoad)
        m_IsLoadData = Load(AppModel::DataPath(), AppModel::EncryptKey());
    return m_IsLoadData;
}

bool DBModel::Load(const std::string& path, const std::string& encryptKey) {
    try {
        // No database is a first start; one that is there but cannot be read bars every write until it is set aside.
        if (!FileUtil::IsExistFile(path + LocalDBName))
            return false;
        const std::string sealed = FileUtil::Read(path + LocalDBName).value_or("");
        DBStorage::DecodeDatabase(CryptData::Open(encryptKey, sealed), Player());
        m_IsWriteBarred = false;
        m_SavedChanges = PlayerChanges();
        return true;
    } catch (const std::runtime_error&) {
        m_IsWriteBarred = true;
        return false;
    }
}

uint64_t DBModel::PlayerChanges() const {
    uint64_t changes = 0;
    ForEachField(Player(), [&changes](std::string_view, const auto& table) { changes += table.Changes(); });
    return changes;
}

bool DBModel::SaveSlot(int slotNo) {
    return SaveSlot(slotNo, AppModel::DataPath(), AppModel::EncryptKey());
}

bool DBModel::SaveSlot(int slotNo, const std::string& path, const std::string& encryptKey) {
    return WriteFile(path + GetSlotFileName(slotNo), encryptKey, DBStorage::EncodeSlot(Player()));
}

bool DBModel::LoadSlot(int slotNo) {
    return LoadSlot(slotNo, AppModel::DataPath(), AppModel::EncryptKey());
}

bool DBModel::LoadSlot(int slotNo, const std::string& path, const std::string& encryptKey) {
    return Succeeds([&] {
        const std::string sealed = FileUtil::Read(path + GetSlotFileName(slotNo)).value_or("");
        DBStorage::DecodeSlot(CryptData::Open(encryptKey, sealed), Player());
    });
}

std::string DBModel::GetSlotFileName(int slotNo) {
    return fmt::format("slot_{:03}.sav", slotNo);
}

bool DBModel::SetAsideOldSave() {
    const std::vector<std::string> files = AllSaveFiles(AppModel::DataPath());
    std::vector<std::string> moved;
    std::string suffix;
    m_IsWriteBarred = !Succeeds([&] {
        suffix = UnusedBackupSuffix(files);
        for (const std::string& file : files) {
            if (!FileUtil::IsExistFile(file))
                continue;
            Files().Rename(file, file + suffix);
            moved.push_back(file);
        }
    });
    if (m_IsWriteBarred) {
        // The database may well load at the next start, and will then want its slots.
        for (const std::string& file : moved)
            Succeeds([&] { Files().Rename(file + suffix, file); });
    }
    return !m_IsWriteBarred;
}

bool DBModel::WriteFile(const std::string& file, const std::string& encryptKey, const std::string& json) const {
    if (m_IsWriteBarred)
        return false;
    const std::string sealed = CryptData::Seal(encryptKey, json);
    return Succeeds([&] { FileUtil::Write(file, sealed); });
}
