/*
 * Groups titles by type when the table is imported, sorted by id, for FindByTitleType to read.
 */
#include "data/master/DBMTitle.h"

std::vector<DBMTitle> DBMTitleCache::FindByTitleType(DBMTitle::TitleType titleType) const {
    return m_KVTitleTypes.Find(static_cast<int>(titleType));
}

void DBMTitleCache::OnAfterImport() {
    m_KVTitleTypes.Build(Records(), &DBMTitle::title_type, [](const DBMTitle& row) { return row.title_id; });
}
