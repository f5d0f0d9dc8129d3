#pragma once

#include "engine/core/Value.h"

#include <list>

/// One object of a scene or template while its styles are merged into it.
struct SceneNode {
    std::string name;
    /// active, layer, position, anchor and the like, as authored.
    engine::Value placement = engine::Value::Map();
    /// Settings by class name.
    engine::Value components = engine::Value::Map();
    std::list<SceneNode> children;

    static bool IsPlacementKey(std::string_view key);

    /// As `engine::Object::Find` does it; `parent` receives the parent of what is found.
    SceneNode* Find(std::string_view path, SceneNode** parent = nullptr);
    /// Adds a component or adds to its settings. A class takes the place, and the settings, of its base class.
    void MergeComponent(const std::string& className, const engine::Value& settings);
    /// Sets the field on the last component that has one of that name.
    bool SetField(const std::string& field, const engine::Value& value);

    /// The form that `engine::Assembly` reads.
    engine::Value Baked() const;
};
