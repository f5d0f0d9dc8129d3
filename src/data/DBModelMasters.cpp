/*
 * Loads the master tables either spread over frames or at once. Both ways mark them loaded only
 * after the last table, so an error leaves the flag unset and the next call imports them all
 * again.
 */
#include "data/AppModel.h"
#include "data/DBModel.h"
#include "data/MasterTables.h"
#include "engine/routine/Routine.h"

namespace {

constexpr size_t TablesPerFrame = 4;

void ImportMaster(MasterTable& table) {
    try {
        if (!table.DecryptImport(AppModel::EncryptKey()))
            throw std::runtime_error("it is missing");
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot load the master table " + table.TableFileName() + ": " + error.what());
    }
}

} // namespace

engine::Routine DBModel::WaitForMasterLoading() {
    if (m_IsLoadMasters)
        co_return;
    const std::vector<MasterTable*> tables = Masters().All();
    for (size_t i = 0; i < tables.size(); ++i) {
        // Ten tables take three frames, with waits before indexes 4 and 8 and none before the
        // first.
        if (i > 0 && i % TablesPerFrame == 0)
            co_await engine::NextFrame();
        ImportMaster(*tables[i]);
    }
    m_IsLoadMasters = true;
}

void DBModel::LoadMasters() {
    if (m_IsLoadMasters)
        return;
    for (MasterTable* table : Masters().All())
        ImportMaster(*table);
    m_IsLoadMasters = true;
}
