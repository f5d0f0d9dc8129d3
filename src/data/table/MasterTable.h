#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What all tables of design data have in common, whatever their record: a name, columns and the ways to fill them.
///
/// A table is filled once at start-up and only read afterwards, so any thread may read it.
class MasterTable {
public:
    struct Column {
        std::string_view name;
        /// Otherwise an integer.
        bool isText = false;
    };

    static constexpr const char* DBMPath = "Database/master/";
    static constexpr const char* EncDBMPath = "Database/encmaster/";

    virtual ~MasterTable() = default;

    const std::string& TableFileName() const { return m_FileName; }
    virtual std::vector<Column> Columns() const = 0;

    /// Replaces the contents with a JSON array of records. Bad JSON or a repeated key throws and changes nothing.
    virtual void Import(std::string_view json) = 0;
    /// Imports the table's plain resource. False, and no change, when there is none.
    bool Import();
    /// Imports the table's encrypted resource. False, and no change, when there is none; throws when it is damaged.
    bool DecryptImport(std::string_view masterKey);

protected:
    explicit MasterTable(const char* fileName) : m_FileName(fileName) {}

private:
    std::string m_FileName;
};
