/*
 * Reads a table's resource, plain or encrypted, and hands the JSON to the virtual `Import`. The
 * result tells whether the resource was there; errors in its contents arrive as exceptions.
 */
#include "data/table/MasterTable.h"

#include "app/CryptData.h"
#include "engine/platform/Resources.h"

bool MasterTable::Import() {
    const auto json = engine::resources::Read(DBMPath + m_FileName);
    if (json)
        Import(*json);
    return json.has_value();
}

bool MasterTable::DecryptImport(std::string_view masterKey) {
    const auto sealed = engine::resources::Read(EncDBMPath + m_FileName);
    if (sealed)
        Import(CryptData::OpenBase64(masterKey, *sealed));
    return sealed.has_value();
}
