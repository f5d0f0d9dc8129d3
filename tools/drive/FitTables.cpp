#include "app/AppText.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Assembly.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scenes.h"
#include "engine/widget/Canvas.h"
#include "engine/widget/LayoutQueue.h"
#include "engine/widget/Text.h"
#include "tools/drive/Audit.h"
#include "tools/drive/Script.h"
#include "tools/drive/TableTexts.h"
#include "ui/base/UIText.h"

#include <fmt/format.h>

#include <iostream>

using engine::Object;
using engine::Value;

namespace {

/// What it takes to lay a tree out and to draw its texts: the game's own steps, which need a screen around them to
/// play, stay out.
constexpr std::string_view LayoutClasses[] = {"Canvas", "Image",      "Graphic",    "Layout",   "LayoutItem",
                                              "Mask",   "AlphaGroup", "ScrollView", "ScrollBar"};

bool IsKept(const std::string& className) {
    if (std::ranges::count(LayoutClasses, className))
        return true;
    const engine::ComponentType* type = engine::ComponentType::Find(className);
    return type && dynamic_cast<const engine::Text*>(type->create().get());
}

/// The node with only the components that lay it out, and whether a label in it declares words. Everything on the way
/// to such a label is made active, as the code would when it shows one.
bool KeepLayout(Value& node) {
    bool declares = false;
    if (Value* components = node.Find("components")) {
        std::erase_if(components->AsMap(), [](const Value::Member& member) { return !IsKept(member.first); });
        for (const auto& [className, settings] : components->AsMap())
            declares |= settings["words"].IsArray() && !settings["words"].AsArray().empty();
    }
    if (Value* children = node.Find("children")) {
        for (Value& child : children->AsArray())
            declares |= KeepLayout(child);
    }
    if (declares)
        node.Set("active", true);
    return declares;
}

/// Builds the tree under `parent`, lays it out, and tries every row of each column that a label declares in that label.
/// What has been tried, so that a check that finds no rows to try does not pass.
struct Tally {
    int labels = 0;
    size_t texts = 0;
};

/// Owns the listeners that watch a label while it is tried.
struct Watching : engine::Tracked {};

/// Tries every text of the column in the label, and answers how many the label was seen to hold. A column that no row
/// fills, or one some of whose texts the label never held, is a finding.
size_t TryColumn(UIText& label, const std::string& name, std::map<std::string, std::string>& found) {
    const std::string place = label.GetObject().Path() + " as " + name;
    const tabletexts::Column* column = tabletexts::Named(name);
    if (!column) {
        found.emplace(place, "declares a column that no row of the tables fills");
        return 0;
    }
    const Watching watch;
    std::set<std::string> held;
    label.SetText("");
    label.onLayoutDirty.Add(&watch, [&] { held.insert(label.Source()); });
    Audit::TryWords(label, *column, found);
    label.onLayoutDirty.Remove(&watch);
    const auto tried =
        size_t(std::ranges::count_if(column->texts, [&](const std::string& text) { return held.contains(text); }));
    if (tried < column->texts.size())
        found.emplace(place, fmt::format("tried {} of the {} texts of its column", tried, column->texts.size()));
    return tried;
}

void Fit(const std::string& source, Value node, Object& parent, std::map<std::string, std::string>& findings,
         Tally& tally) {
    if (!KeepLayout(node))
        return;
    // Put together as a template is, without its steps, then cloned as one is.
    Object& holder = Object::Create("fit", &parent);
    holder.SetActive(false);
    engine::Assembly assembly(engine::Assembly::Purpose::Template);
    try {
        assembly.Add(node, holder);
        assembly.BindFields();
    } catch (const engine::DataError& error) {
        findings.emplace(source, std::string("cannot be laid out alone: ") + error.what());
        holder.Destroy();
        return;
    }
    Object& copy = engine::Assembly::Clone(*holder.Children().front(), parent);
    holder.Destroy();
    // Laid out at once and gone again before the next frame, so that nothing else that looks at the screen sees it.
    engine::layout::Flush();
    std::map<std::string, std::string> found;
    for (UIText* label : copy.GetAllInChildren<UIText>()) {
        for (const std::string& name : label->Words())
            tally.texts += TryColumn(*label, name, found);
        tally.labels += label->Words().empty() ? 0 : 1;
    }
    const std::string place = copy.Path();
    for (auto& [path, fault] : found)
        findings.emplace(source + ": " + path.substr(std::min(path.size(), place.size() + 1)), std::move(fault));
    copy.SetActive(false);
    copy.Destroy();
}

/// Every template, alone on the canvas, and every scene, so that a template is also laid out where another uses it.
void FitTables() {
    Object* home = engine::scenes::Find("Home");
    const engine::Canvas* canvas = home ? home->GetInChildren<engine::Canvas>() : nullptr;
    if (!canvas)
        throw std::runtime_error("the town is not on show");
    std::map<std::string, std::string> findings;
    Tally tally;
    const int wrappedBefore = Audit::WrappedEastAsianTried();
    for (const std::string& name : engine::resources::List("Templates"))
        Fit(name, Value::Parse(*engine::resources::Read(name)), canvas->GetObject(), findings, tally);
    const std::string shipped = engine::resources::SharedFolder("coinmarch") + "/";
    for (const std::string& name : engine::resources::List("Scenes")) {
        // Those of the tests are not the game's.
        if (!engine::resources::Locate(name).value_or("").starts_with(shipped))
            continue;
        const Value roots = Value::Parse(*engine::resources::Read(name));
        for (const Value& root : roots.AsArray())
            Fit(name, root, *home, findings, tally);
    }
    for (const auto& [path, fault] : findings)
        std::cerr << path << ": " << fault << '\n';
    const int wrapped = Audit::WrappedEastAsianTried() - wrappedBefore;
    std::cout << fmt::format("{} texts tried in {} labels, {} of them wrapped with East Asian characters\n",
                             tally.texts, tally.labels, wrapped);
    if (tally.texts == 0)
        throw std::runtime_error("no label declares the words of a table");
    // Japanese and Chinese break between any two characters, and so may leave one alone on the last line or begin a
    // line with a closing mark.
    if (*AppText::WordGap() == '\0' && wrapped == 0)
        throw std::runtime_error("no wrapped text was tried for how its lines begin and end");
    if (!findings.empty())
        throw std::runtime_error(fmt::format("{} faults in the labels that show the tables' texts", findings.size()));
}

} // namespace

void AddFitTablesCommands(Script& script) {
    script.Add("fit-tables",
               "fail unless every row's text of each column that a label of a template or scene declares as its "
               "words fits that label, laid out alone on the canvas and where it is used; list those that do not",
               [](const Words&) { FitTables(); });
}
