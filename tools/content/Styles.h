#pragma once

#include "tools/content/SceneNode.h"

#include <filesystem>
#include <map>

/// All templates as authored, and the rules by which a node is merged from them (see docs/scenes.md).
class Styles {
public:
    struct Template {
        std::filesystem::path file;
        engine::Value node;
    };

    /// Reads every template file below `folder`; "constants.yaml" there holds the values that any node may name.
    void Load(const std::filesystem::path& folder);
    const std::map<std::string, Template>& All() const { return m_Templates; }

    /// Throws `engine::DataError`, naming the way to the fault.
    SceneNode Expand(const std::string& name, const engine::Value& authored) const;

private:
    void Apply(SceneNode& node, const engine::Value& authored, int depth) const;
    void Use(SceneNode& node, const std::string& name, const engine::Value& arguments, int depth) const;
    void ApplyChildren(SceneNode& node, const engine::Value& children, int depth) const;
    void ApplyShorthand(SceneNode& node, const std::string& key, const engine::Value& value, int depth) const;
    engine::Value Substituted(const engine::Value& value, const engine::Value& parameters) const;
    const engine::Value& Parameter(const std::string& name, const engine::Value& parameters) const;

    std::map<std::string, Template> m_Templates;
    engine::Value m_Constants;
};
