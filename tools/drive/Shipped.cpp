/*
 * Collects what the baked scenes and templates contain and answers questions about it from one
 * static copy. The first call that needs it makes Read parse each regular file in both folders;
 * Gather then descends through the node trees and fills the sets of a Content, sorting components
 * by KindOf. Later calls only look up in those sets, so files changed on disk afterwards go
 * unnoticed.
 */
#include "tools/drive/Shipped.h"

#include "engine/core/Value.h"
#include "engine/platform/Resources.h"
#include "engine/scene/ComponentType.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "ui/base/UIPanel.h"
#include "ui/base/UIView.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace shipped {
namespace {

struct Content {
    std::set<std::string> viewClasses;
    // A subset of viewClasses; a class that templates use as well stays in it.
    std::set<std::string> sceneViewClasses;
    /// The paths of the texts and pictures that are given what they show: those of scenes from the scene's name, those
    /// of templates from the template's.
    std::set<std::string, std::less<>> given;
    /// Of every object that they make.
    std::set<std::string, std::less<>> names;
};

enum class Kind { Other, View, Text, Image };

// Makes a sample component and tests it with dynamic_cast, so classes derived from these bases
// count too. The answer is kept by name, Other included, so that a class is sampled once.
Kind KindOf(const std::string& name) {
    static std::map<std::string, Kind> known;
    if (const auto found = known.find(name); found != known.end())
        return found->second;
    const engine::ComponentType* type = engine::ComponentType::Find(name);
    if (!type)
        throw std::runtime_error("the content names an unknown component " + name);
    const std::unique_ptr<engine::Component> sample = type->create();
    Kind kind = Kind::Other;
    if (dynamic_cast<UIView*>(sample.get()) || dynamic_cast<UIPanel*>(sample.get()))
        kind = Kind::View;
    else if (dynamic_cast<engine::Text*>(sample.get()))
        kind = Kind::Text;
    else if (dynamic_cast<engine::Image*>(sample.get()))
        kind = Kind::Image;
    return known[name] = kind;
}

// An empty string, or a value that is no string, counts as nothing given. For View and Other the
// answer is false.
bool IsGiven(Kind kind, const engine::Value& settings) {
    const auto has = [&](const char* field) {
        const engine::Value* value = settings.Find(field);
        return value && value->IsString() && !value->AsString().empty();
    };
    return kind == Kind::Text ? has("key") || has("text") : kind == Kind::Image && has("sprite");
}

// A node Title under Panel in a scene file named Main gets the path Main/Panel/Title; in a
// template whose root is Panel it gets Panel/Title.
void Gather(const engine::Value& node, const std::string& path, bool isScene, Content& content) {
    const std::string own = (path.empty() ? "" : path + "/") + node["name"].AsString();
    content.names.insert(node["name"].AsString());
    if (const engine::Value* components = node.Find("components")) {
        for (const auto& [name, settings] : components->AsMap()) {
            const Kind kind = KindOf(name);
            if (kind == Kind::View) {
                content.viewClasses.insert(name);
                if (isScene)
                    content.sceneViewClasses.insert(name);
            } else if (IsGiven(kind, settings))
                content.given.insert(own);
        }
    }
    if (const engine::Value* children = node.Find("children")) {
        for (const engine::Value& child : children->AsArray())
            Gather(child, own, isScene, content);
    }
}

Content Read() {
    namespace fs = std::filesystem;
    const fs::path root = engine::resources::SharedFolder("coinmarch");
    Content content;
    for (const char* folder : {"Scenes", "Templates"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream file(entry.path());
            const engine::Value data = engine::Value::Parse((std::ostringstream() << file.rdbuf()).str());
            // The string_view makes this compare characters, not pointers. A scene file holds an
            // array of root nodes, a template file a single one.
            if (folder == std::string_view("Scenes")) {
                for (const engine::Value& node : data.AsArray())
                    Gather(node, entry.path().filename(), true, content);
            } else {
                Gather(data, "", false, content);
            }
        }
    }
    return content;
}

const Content& Shipped() {
    // If Read throws, the static stays unset and the next call reads again.
    static const Content content = Read();
    return content;
}

} // namespace

const std::set<std::string>& ViewClasses() {
    return Shipped().viewClasses;
}

bool IsNamed(std::string_view name) {
    return Shipped().names.contains(name);
}

const std::set<std::string>& SceneViewClasses() {
    return Shipped().sceneViewClasses;
}

bool IsGiven(std::string_view path) {
    // A template's copy lies somewhere below a scene, so any tail of the path may be the template's own.
    for (size_t start = 0; start != path.npos; start = path.find('/', start + 1)) {
        // Main/Panel/Title is tried whole, then as Panel/Title, then as Title. After the first
        // round start is at a slash, which the + 1 skips.
        if (Shipped().given.contains(path.substr(start == 0 ? 0 : start + 1)))
            return true;
    }
    return false;
}

} // namespace shipped
