/*
 * Loads the sprite catalog and answers questions about single sprites. The first lookup by name
 * reads the JSON atlases listed under "art" into a sorted map that lasts as long as the process.
 * Each sprite points to a constant record that its copies share, and the getters reach it through
 * Get, which supplies a default record for an empty sprite.
 */
#include "engine/render/Sprite.h"

#include "engine/platform/Resources.h"
#include "engine/render/TextureData.h"
#include "engine/scene/Fields.h"

#include <map>

namespace engine {

// The defaults are also what an empty sprite reports.
struct Sprite::Data {
    std::string name;
    Texture texture;
    Rect texels;
    Rect visiblePart{0, 0, 1, 1};
    Vec2 size{0};
    Vec2 pivot{0.5f};
    Vec4 border{0};
    bool opaque = true;
};

namespace {

using Catalog = std::map<std::string, std::shared_ptr<const Sprite::Data>, std::less<>>;

Texture PageTexture(const Value& page) {
    const std::string name = page["resource"].AsString();
    // The size comes from the atlas, so it is known before the picture is decoded. The loader
    // captures the name alone and reads the resource again each time it is called.
    const Texture texture = Texture::OnDemand(page["width"].AsInt(), page["height"].AsInt(), [name] {
        const std::string bytes = resources::Read(name).value_or("");
        std::string_view unread = bytes;
        return Pixels::Decode(unread);
    });
    texture.Shared()->resource = name;
    return texture;
}

void ReadAtlas(const Value& atlas, Catalog& catalog) {
    std::vector<Texture> pages;
    for (const Value& page : atlas["pages"].AsArray())
        pages.push_back(PageTexture(page));
    for (const auto& [name, entry] : atlas["sprites"].AsMap()) {
        auto data = std::make_shared<Sprite::Data>();
        data->name = name;
        // Sprites of one page share its texture. An index outside the list of pages throws.
        data->texture = pages.at(entry["page"].AsInt());
        ReadData(entry["texels"], data->texels);
        ReadData(entry["visible"], data->visiblePart);
        ReadData(entry["size"], data->size);
        ReadData(entry["pivot"], data->pivot);
        ReadData(entry["border"], data->border);
        ReadData(entry["opaque"], data->opaque);
        // When two atlases hold the same name, the one read later wins.
        catalog[name] = std::move(data);
    }
}

const Catalog& AllSprites() {
    static const Catalog s_Catalog = [] {
        Catalog catalog;
        for (const std::string& name : resources::List("art"))
            if (name.ends_with(".json"))
                ReadAtlas(Value::Parse(resources::Read(name).value_or("")), catalog);
        return catalog;
    }();
    return s_Catalog;
}

} // namespace

Sprite::Sprite(const Texture& texture, float pixelsPerUnit) {
    auto data = std::make_shared<Data>();
    data->texture = texture;
    data->texels = {0, 0, float(texture.Width()), float(texture.Height())};
    // A texture of 200 x 100 texels at 100 pixels per unit is 2 x 1 units.
    data->size = data->texels.Size() / pixelsPerUnit;
    // The pixels are not examined here, so the sprite cannot claim to hide what is behind it.
    data->opaque = false;
    // An empty texture leaves the sprite empty too.
    if (texture)
        m_Data = std::move(data);
}

Sprite Sprite::Find(std::string_view name) {
    const auto found = AllSprites().find(name);
    return found == AllSprites().end() ? Sprite() : Sprite(found->second);
}

std::vector<Sprite> Sprite::InSheet(std::string_view sheet) {
    // The slash keeps out sheets whose names merely start alike, such as "Images/itemIconsBig" for
    // "Images/itemIcons".
    const std::string prefix = std::string(sheet) + "/";
    std::vector<Sprite> sprites;
    // The map is sorted, so names with this prefix lie side by side and the walk can stop at the
    // first without it. Names with a further slash belong to a deeper sheet and are skipped.
    for (auto it = AllSprites().lower_bound(prefix); it != AllSprites().end() && it->first.starts_with(prefix); ++it)
        if (it->first.find('/', prefix.size()) == std::string::npos)
            sprites.push_back(Sprite(it->second));
    return sprites;
}

Sprite Sprite::FromData(const Value& data) {
    if (data.IsNull() || data.AsString().empty())
        return {};
    const Sprite sprite = Find(data.AsString());
    if (!sprite)
        throw DataError("there is no sprite \"" + data.AsString() + "\"");
    return sprite;
}

const Sprite::Data& Sprite::Get() const {
    // Static, so that the references the getters return outlive the call.
    static const Data s_Empty;
    return m_Data ? *m_Data : s_Empty;
}

const std::string& Sprite::Name() const {
    return Get().name;
}

std::string_view Sprite::Id() const {
    // Without a slash, rfind gives npos, which wraps to 0 when 1 is added, and the whole name is
    // returned. The view points into the shared record and must not outlive it.
    return std::string_view(Name()).substr(Name().rfind('/') + 1);
}

Vec2 Sprite::Size() const {
    return Get().size;
}

Vec2 Sprite::Pivot() const {
    return Get().pivot;
}

Rect Sprite::Bounds() const {
    // A size of (2, 1) with its pivot at (0.5, 0) spans -1 to 1 across and 0 to 1 upwards.
    return Rect::FromCorners(-Size() * Pivot(), Size() * (1.f - Pivot()));
}

Vec4 Sprite::Border() const {
    return Get().border;
}

const Texture& Sprite::GetTexture() const {
    return Get().texture;
}

Rect Sprite::Texels() const {
    return Get().texels;
}

Vec2 Sprite::Uv(Vec2 fraction) const {
    // An empty sprite has a texture of width and height 0, which must not be divided by.
    if (!m_Data)
        return fraction;
    // Fractions run upwards and texels downwards, so y is turned over. For texels at (10, 20) of
    // size 30 x 40 in a 100 x 100 page, (0, 0) becomes texel (10, 60), or (0.1, 0.6).
    const Vec2 texel = m_Data->texels.Min() + Vec2(fraction.x, 1 - fraction.y) * m_Data->texels.Size();
    return texel / Vec2(m_Data->texture.Width(), m_Data->texture.Height());
}

std::array<Vec2, 4> Sprite::Corners() const {
    const Vec2 min = Bounds().Min(), max = Bounds().Max();
    return {Vec2(min.x, max.y), max, min, Vec2(max.x, min.y)};
}

std::array<Vec2, 4> Sprite::CornerUvs() const {
    return {Uv({0, 1}), Uv({1, 1}), Uv({0, 0}), Uv({1, 0})};
}

Rect Sprite::VisiblePart() const {
    return Get().visiblePart;
}

bool Sprite::IsOpaque() const {
    return Get().opaque;
}

} // namespace engine
