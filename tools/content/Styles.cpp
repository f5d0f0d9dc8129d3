/*
 * Expands authored YAML nodes into SceneNode trees by applying templates, parameters and
 * constants. Load must have filled the templates and constants before Expand is called. Expand
 * replaces the parameters throughout a node before Apply merges it, and Apply goes back through
 * Use for each template named, so templates can build on others. Later settings are merged over
 * earlier ones, which lets a node adjust what its templates gave it. Errors collect the names of
 * the places they pass on the way out.
 */
#include "tools/content/Styles.h"

#include "tools/content/Baker.h"

using engine::DataError;
using engine::Value;

namespace {

constexpr int MaxDepth = 64;

bool IsClassName(const std::string& key) {
    return std::isupper(static_cast<unsigned char>(key[0])) != 0;
}

/// One name, or a list of them.
Value::Array Names(const Value& value) {
    return value.IsNull() ? Value::Array() : value.IsArray() ? value.AsArray() : Value::Array{value};
}

// Nested calls each add their place in front, which builds the path shown in the message.
template <class Work>
void Within(const std::string& place, Work work) {
    try {
        work();
    } catch (const DataError& error) {
        throw DataError(place + ": " + error.what());
    }
}

} // namespace

void Styles::Load(const std::filesystem::path& folder) {
    for (const auto& file : FilesBelow(folder, ".yaml")) {
        Value nodes = ReadYaml(file);
        if (!nodes.IsMap())
            throw ContentError(file, "expected templates by name");
        const std::string group = GroupName(folder, file);
        for (auto& [key, node] : nodes.AsMap()) {
            // A template is known by group and key: "Primary" in Buttons.yaml is
            // "Buttons/Primary". Constants have no group in their names.
            if (group == "constants")
                m_Constants.Set(key, std::move(node));
            else if (!m_Templates.try_emplace(group + "/" + key, file, std::move(node)).second)
                throw ContentError(file, "\"" + key + "\" is defined in another file too");
        }
    }
}

SceneNode Styles::Expand(const std::string& name, const Value& authored) const {
    SceneNode node{name};
    Within(name, [&] { Apply(node, Substituted(authored, authored["params"]), 0); });
    return node;
}

void Styles::Apply(SceneNode& node, const Value& authored, int depth) const {
    // Templates, children and descendants each add one level. A template that leads back to itself
    // would otherwise recurse until the stack ran out.
    if (depth > MaxDepth)
        throw DataError("a template uses itself");
    // Templates come first so that the node's own keys override them; of several templates, a
    // later one overrides an earlier one. All receive the same arguments.
    for (const Value& name : Names(authored["use"]))
        Use(node, name.AsString(), authored["with"], depth);
    for (const Value& className : Names(authored["component"]))
        node.MergeComponent(className.AsString(), Value::Map());

    // Shorthands wait until the components and children of this node exist, so the order in which
    // keys are written does not matter to them.
    std::vector<const Value::Member*> shorthands;
    for (const Value::Member& member : authored.AsMap()) {
        const auto& [key, value] = member;
        if (key == "use" || key == "with" || key == "params" || key == "component" || key == "before")
            continue;
        if (SceneNode::IsPlacementKey(key))
            node.placement.Set(key, value);
        else if (key == "children")
            ApplyChildren(node, value, depth);
        else if (key == "layout")
            Within(key, [&] { node.MergeComponent("Layout", value); });
        else if (IsClassName(key) && (value.IsMap() || value.IsNull()))
            Within(key, [&] { node.MergeComponent(key, value); });
        else
            shorthands.push_back(&member);
    }
    for (const Value::Member* member : shorthands)
        Within(member->first, [&] { ApplyShorthand(node, member->first, member->second, depth); });
}

void Styles::Use(SceneNode& node, const std::string& name, const Value& arguments, int depth) const {
    const auto found = m_Templates.find(name);
    if (found == m_Templates.end())
        throw DataError("no such template: " + name);
    const Value& authored = found->second.node;
    Within("(" + name + ")", [&] {
        // Defaults may refer to arguments but not to each other. With params {width: 100, label:
        // $title} and arguments {title: Shop, width: 120}, label becomes Shop, and the loop below
        // then raises width to 120.
        Value parameters = Substituted(authored["params"], arguments);
        if (!arguments.IsNull()) {
            for (const auto& [key, value] : arguments.AsMap())
                parameters.Set(key, value);
        }
        // The arguments had their own parameters replaced in the scope of the caller, so equal
        // names in the two scopes do not mix.
        Apply(node, Substituted(authored, parameters), depth + 1);
    });
}

void Styles::ApplyChildren(SceneNode& node, const Value& children, int depth) const {
    for (const auto& [name, authored] : children.AsMap()) {
        Within(name, [&] {
            auto child = std::ranges::find(node.children, name, &SceneNode::name);
            // A new child goes to the end, while one that a template has made already is changed
            // where it stands.
            if (child == node.children.end())
                child = node.children.insert(child, SceneNode{name});
            // Null removes the child; for an unknown name it just takes away the one inserted
            // above.
            if (authored.IsNull()) {
                node.children.erase(child);
                return;
            }
            if (const Value* before = authored.Find("before")) {
                const auto sibling = std::ranges::find(node.children, before->AsString(), &SceneNode::name);
                if (sibling == node.children.end())
                    throw DataError("no sibling " + before->AsString() + " to stand before");
                // Splicing relinks the list node without copying it, so `child` stays valid for
                // the Apply below.
                node.children.splice(sibling, node.children, child);
            }
            Apply(*child, authored, depth + 1);
        });
    }
}

// A map for an object below is merged into that object. Any other value is tried as a field first,
// so null removes an object only when no component here has a field of that name.
void Styles::ApplyShorthand(SceneNode& node, const std::string& key, const Value& value, int depth) const {
    SceneNode* parent = nullptr;
    SceneNode* descendant = node.Find(key, &parent);
    if (descendant && value.IsMap())
        Apply(*descendant, value, depth + 1);
    else if (node.SetField(key, value))
        return;
    else if (descendant && value.IsNull())
        parent->children.remove_if([descendant](const SceneNode& child) { return &child == descendant; });
    else
        throw DataError("neither a field of a component here nor an object below");
}

const Value& Styles::Parameter(const std::string& name, const Value& parameters) const {
    // Parameters hide constants of the same name. A parameter set to null still counts as found.
    for (const Value* scope : {&parameters, &m_Constants}) {
        if (const Value* value = scope->Find(name))
            return *value;
    }
    throw DataError("no value for $" + name);
}

Value Styles::Substituted(const Value& value, const Value& parameters) const {
    if (value.IsArray()) {
        Value::Array elements;
        for (const Value& element : value.AsArray())
            elements.push_back(Substituted(element, parameters));
        return elements;
    }
    if (value.IsMap()) {
        Value::Map members;
        for (const auto& [key, member] : value.AsMap()) {
            // `params` belongs to the declaration, and callers read it from the untouched node, so
            // it is dropped from the result.
            if (key != "params")
                members.emplace_back(Substituted(key, parameters).AsString(), Substituted(member, parameters));
        }
        return members;
    }
    if (!value.IsString())
        return value;

    std::string text = value.AsString();
    // A text that is nothing but "$name" takes on the value with its type, so "$size" can become
    // an array. The rest of the text is the name, and "$5" stays as it is because a letter must
    // follow.
    if (text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1])))
        return Parameter(text.substr(1), parameters);
    // Inside a longer text the value is written in: "Lv. $(level)" with 3 gives "Lv. 3".
    for (size_t open = 0; (open = text.find("$(", open)) != text.npos;) {
        const size_t close = text.find(')', open);
        const Value& part = Parameter(text.substr(open + 2, close - open - 2), parameters);
        const std::string inserted = part.IsString() ? part.AsString() : part.ToJson();
        text.replace(open, close - open + 1, inserted);
        // Moves past the inserted part, so a "$(" within a value is not replaced in turn.
        open += inserted.size();
    }
    return text;
}
