#pragma once

#include <string>

// The commands that look inside encrypted files, and make them.

/// A baked master table as readable JSON. The "dbm_" of its name may be left out.
std::string ShowTable(std::string name);

/// A database, slot or settings file as readable JSON, its tables unpacked into arrays.
std::string OpenSave(const std::string& sealed);
/// The inverse. It checks nothing but that the text is JSON, so it can make saves that the game refuses.
std::string SealSave(const std::string& json);
/// The body of a server reply that carries `text`.
std::string SealReply(const std::string& text);
