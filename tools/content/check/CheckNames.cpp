/*
 * Checks names that nothing else would miss until a picture, a sound or a label failed to appear.
 * CheckCodeNames asks the engine for the sprites, templates and clips that the code names itself.
 * CheckSceneTexts reads the baked scenes and templates and sends each node tree through
 * CheckLabelKeys. The lookups go to the engine's loaded content, so that must be in place before
 * either is called.
 */
#include "app/SoundPlayer.h"
#include "engine/platform/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "tools/content/TextColumns.h"
#include "tools/content/check/DesignChecks.h"

using engine::Value;

namespace {

/// What the code asks its decks for by a name of its own making. A deck answers a miss with nothing, silently.
const struct {
    // The full sprite name is the deck, a slash and the short name, as in "Images/itemIcons/coin".
    const char* deck;
    std::vector<const char*> names;
} SpritesOfTheCode[] = {
    {"Images/itemIcons", {"coin", "coin_s", "gem", "gem_s"}},
    {"Images/sysImages",
     {"rarity1",        "rarity2",       "rarity3",       "rarity4",          "rarity5",         "uico_info",
      "uico_alert",     "sico_check",    "sico_lock",     "uico_ckind_1",     "uico_ckind_2",    "uico_ckind_3",
      "uico_ckind_4",   "uico_ckind_5",  "uico_ckind_6",  "uico_ckind_7",     "uico_ckind_8",    "weather_sunny",
      "weather_cloudy", "weather_red",   "weather_rainy", "fast_0",           "fast_1",          "fast_2",
      "skill_bg_atk",   "skill_bg_cure", "skill_bg_buff", "skill_range_none", "skill_range_one", "skill_range_field",
      "skill_range_all"}},
    {"EmojiData/EmojiData", {"iinf"}},
};

constexpr const char* TemplatesOfTheCode[] = {"Prefabs/App/cameras", "World/HexMaps/mapHexes/hex_fog",
                                              "World/HexMaps/mapBuildings/b_egate_3d", "Prefabs/Stages/town01"};

// Walks a node and its children, adding each name to the path, so a fault in child C of node B in
// A is reported at A/B/C.
void CheckLabelKeys(DesignData& data, const std::string& place, const Value& node) {
    const std::string path = place + "/" + node["name"].AsString();
    if (const Value* components = node.Find("components")) {
        for (const auto& [className, fields] : components->AsMap()) {
            // Components without a filled-in string key are passed over. The key is sought only in
            // English, because CheckLanguage holds the other languages to the English keys.
            const Value& key = fields["key"];
            if (key.IsString() && !key.AsString().empty() && !data.texts["en"].contains(key.AsString()))
                data.Report(path, "there is no text " + key.AsString());
            // This is tested for each component, whether or not it has a key.
            if (const std::string unknown = textcolumns::UnknownColumn(fields); !unknown.empty())
                data.Report(path, "there is no text column " + unknown);
        }
    }
    if (const Value* children = node.Find("children")) {
        for (const Value& child : children->AsArray())
            CheckLabelKeys(data, path, child);
    }
}

} // namespace

void CheckCodeNames(DesignData& data) {
    for (const auto& [deck, names] : SpritesOfTheCode) {
        for (const char* name : names) {
            if (!engine::Sprite::Find(std::string(deck) + "/" + name))
                data.Report(std::string("art/") + deck, std::string("there is no sprite ") + name);
        }
    }
    for (const char* name : TemplatesOfTheCode) {
        if (!engine::templates::Find(name))
            data.Report("templates", std::string("there is no template ") + name);
    }
    for (const std::string& clip : AppRes::ClipPaths()) {
        if (!engine::AudioClip::Find(clip))
            data.Report("sound/sounds.yaml", "there is no clip " + clip);
    }
}

void CheckSceneTexts(DesignData& data) {
    const std::vector<std::string> scenes = engine::resources::List("Scenes"),
                                   templates = engine::resources::List("Templates");
    // Without them, every label would pass unseen.
    if (scenes.empty() || templates.empty())
        data.Report("scenes", "the baked content has no scenes or no templates to look through");
    for (const std::string& name : scenes) {
        const Value roots = Value::Parse(*engine::resources::Read(name));
        // A scene file holds an array of root nodes, while a template below is a single node and
        // goes to the walk directly.
        for (const Value& root : roots.AsArray())
            CheckLabelKeys(data, name, root);
    }
    for (const std::string& name : templates)
        CheckLabelKeys(data, name, Value::Parse(*engine::resources::Read(name)));
}
