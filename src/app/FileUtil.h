#pragma once

#include "engine/platform/Platform.h"

/// Whole files, on the platform's file system, whose errors reach the caller.
namespace FileUtil {

bool IsExistFile(const std::string& filename);
/// Whether there was such a file.
bool DeleteFile(const std::string& filename);
/// Replaces the file in one step.
void Write(const std::string& filename, std::string_view bytes);
/// None for an empty file; a missing one is an error.
std::optional<std::string> Read(const std::string& filename);
inline void WriteText(const std::string& filename, std::string_view text) {
    Write(filename, text);
}
/// Without its byte-order mark.
std::string ReadText(const std::string& filename);

} // namespace FileUtil
