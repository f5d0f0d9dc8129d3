#pragma once

#include "tools/content/Baker.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One child of an SVG file's root, or the root itself.
struct SvgElement {
    std::string tag;
    std::map<std::string, std::string> attributes;
    /// Everything between the opening and the closing tag.
    std::string content;
    /// The whole element as it was written.
    std::string source;
    int line = 0;

    std::optional<std::string> Attribute(const std::string& name) const;
};

/// An SVG file cut into the children of its root, which is as deep as the baker looks.
struct SvgFile {
    /// Throws, naming the line, unless the tags nest properly under an `<svg>` root.
    SvgFile(std::filesystem::path file, std::string sheetName);

    /// An error that names this file and a line of it.
    ContentError Error(int line, const std::string& message) const;

    std::filesystem::path path;
    std::string sheet;
    SvgElement root;
    std::vector<SvgElement> children;
};
