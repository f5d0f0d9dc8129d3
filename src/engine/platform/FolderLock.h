#pragma once

#include <string>

namespace engine {

/// Claims a folder for this process, creating it if need be. The claim ends with this object or with the process,
/// however that ends.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    /// A folder that cannot be locked at all counts as free.
    bool IsTakenByAnother() const { return m_IsTakenByAnother; }

private:
    int m_Descriptor = -1;
    bool m_IsTakenByAnother = false;
};

} // namespace engine
