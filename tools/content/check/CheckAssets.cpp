/*
 * Checks that the sprites, templates and glyphs which the design data calls for exist, and reports
 * each one missing through DesignData. The table checks walk the fixed lists of columns below and
 * form an asset's name from each row's cell. Names that hang on a condition or a tier do not fit
 * such a list and are formed in CheckTableTemplates itself.
 */
#include "app/FormatText.h"
#include "data/master/DBMIndustry.h"
#include "engine/core/Utf8.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Font.h"
#include "tools/content/check/DesignChecks.h"

namespace {

using Row = DesignData::Row;

/// A column whose text, put into `pattern`, names an asset.
struct AssetColumn {
    const char *table, *column, *pattern;
};

// The cell takes the place of {0}: an item whose icon_key is "sword" needs the sprite
// "Images/itemIcons/sword". A column that names a sprite is checked once it has an entry here.
constexpr AssetColumn Sprites[] = {
    {"area", "asset_hex", "Images/hexImages/{0}"},        {"character", "icon_key", "Images/characterIcons/{0}"},
    {"industry", "icon_key", "Images/industryIcons/{0}"}, {"item", "icon_key", "Images/itemIcons/{0}"},
    {"lootbox", "icon_key", "Images/sysImages/{0}"},      {"material", "icon_key", "Images/matIcons/{0}"},
    {"skill", "icon_key", "Images/skillIcons/{0}"},
};

// A column stands here once for each template it needs: a prefab_key of "mill" needs both "mill"
// and "mill_3d".
constexpr AssetColumn Templates[] = {
    {"area", "asset_hex", "World/HexMaps/mapHexes/{0}"},
    {"area", "asset_name", "Prefabs/Stages/{0}"},
    {"build", "prefab_key", "World/HexMaps/mapBuildings/{0}"},
    {"build", "prefab_key", "World/HexMaps/mapBuildings/{0}_3d"},
    {"character", "asset_name", "Prefabs/Guards/{0}"},
    {"dungeon", "asset_name", "Prefabs/Stages/{0}"},
    {"enemy", "asset_name", "Prefabs/Enemies/{0}"},
};

void RequireTemplate(DesignData& data, const Row& row, const char* column, const std::string& name) {
    data.Require(engine::templates::Find(name), row, column, "there is no template " + name);
}

void RequireGlyphs(DesignData& data, const std::string& place, const std::string& text) {
    for (const char32_t character : engine::DecodeUtf8(text)) {
        // A line break passes without a glyph. Each other character is looked up by itself, so one
        // that a text repeats is reported each time.
        if (character != '\n' && !engine::Font::HasGlyph(character))
            data.Report(place, "no font has the character " + engine::EncodeUtf8({&character, 1}));
    }
}

} // namespace

void CheckGlyphs(DesignData& data) {
    for (const auto& [language, texts] : data.texts) {
        for (const auto& [key, text] : texts)
            RequireGlyphs(data, "texts/" + language + " " + key, text);
    }
    // Help pages are kept apart from the keyed texts, so they need a loop of their own.
    for (const auto& [name, page] : data.helpPages)
        RequireGlyphs(data, "texts/" + name, page);
    // Characters that only the code puts into a text turn up in none of the loops above, so they
    // are listed by hand. A format that gains a new one needs it added here.
    RequireGlyphs(data, "the code's own formats", "×【】");
}

void CheckTableSprites(DesignData& data) {
    for (const auto& [table, column, pattern] : Sprites) {
        for (const Row& row : data.Table(table)) {
            const std::string name = FormatText(pattern, row.Text(column));
            data.Require(static_cast<bool>(engine::Sprite::Find(name)), row, column, "there is no sprite " + name);
        }
    }
}

void CheckTableTemplates(DesignData& data) {
    for (const auto& [table, column, pattern] : Templates) {
        for (const Row& row : data.Table(table))
            RequireTemplate(data, row, column, FormatText(pattern, row.Text(column)));
    }
    // Only a material with an equip_part other than 0 is worn and needs a template; the condition
    // is why this is not a row of `Templates`.
    for (const Row& material : data.Table("material")) {
        if (material["equip_part"] != 0)
            RequireTemplate(data, material, "asset_name", "Prefabs/Equips/equipPrefabs/" + material.Text("asset_name"));
    }
    // Of the industries, only those of the Craft kind need shop templates.
    for (const Row& shop :
         data.Where("industry", "industry_kind", static_cast<int>(DBMIndustry::IndustryKind::Craft))) {
        // The name comes from the row's id and not from a text cell: a shop with id 7 needs
        // "Prefabs/Shops/7_1", "Prefabs/Shops/7_2" and "Prefabs/Shops/7_3". Each tier is required
        // separately, so the report tells which is missing.
        for (const int tier : {1, 2, 3})
            RequireTemplate(data, shop, "industry_id", FormatText("Prefabs/Shops/{0}_{1}", shop.Id(), tier));
    }
}
