/*
 * Holds an exclusive flock on the folder's own descriptor, which the system drops when the
 * descriptor closes or the process ends.
 */
#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace engine {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    m_Descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // LOCK_NB answers at once instead of waiting, and only EWOULDBLOCK means that someone else
    // holds the lock.
    m_IsTakenByAnother = m_Descriptor >= 0 && flock(m_Descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    if (m_Descriptor >= 0)
        close(m_Descriptor);
}

} // namespace engine
