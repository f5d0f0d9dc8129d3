/*
 * Draws the sprite sheets and packs their pictures into atlases, in two rounds of parallel jobs.
 * The first round rasterises each sheet into one cache file of encoded pictures, laid end to end
 * in the order of the sheet's sprites. The second reads those files back and writes, for each
 * atlas, its pages and a JSON index of where each sprite lies. It has to wait for the first, whose
 * files are its inputs.
 */
#include "engine/core/Math.h"
#include "tools/content/Bake.h"
#include "tools/content/art/Atlas.h"
#include "tools/content/art/Rasterise.h"
#include "tools/content/art/SpriteSheet.h"

#include <fmt/format.h>

#include <map>

using namespace engine;

namespace {

/// A sheet, and the file in which its pictures wait between bakes so that an atlas can be packed again without them
/// all being drawn again.
struct DrawnSheet {
    // Points into the vector of sheets in BakeArt, which must stay unchanged until the atlas jobs
    // are done.
    const SpriteSheet* sheet;
    Baker::Path pictures;
};

template <int Count>
Value ToValue(const glm::vec<Count, float>& vector) {
    Value::Array numbers;
    for (int i = 0; i < Count; ++i)
        numbers.emplace_back(double(vector[i]));
    return numbers;
}

/// The part with any ink and one pixel more, as fractions with y up: x, y, width, height.
Vec4 VisiblePart(const Pixels& picture) {
    const Vec2 size(picture.width, picture.height);
    // The corners start crossed, so the first inked pixel sets both. With ink in columns 3 to 5 of
    // a picture 10 wide, min.x becomes 3 and max.x 6; the margin then gives x 0.2 and width 0.5.
    Vec2 min = size, max(0);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, picture.height - 1 - y) != 0) {
                min = {std::min(min.x, float(x)), std::min(min.y, float(y))};
                max = {std::max(max.x, float(x + 1)), float(y + 1)};
            }
        }
    }
    min = glm::max(min - 1.f, 0.f) / size;
    max = glm::min(max + 1.f, size) / size;
    // Without any ink the corners may still be crossed, and the clamp keeps the size from going
    // negative.
    return {min, glm::max(max - min, 0.f)};
}

// Mixes three measures: texels are pixels on the page, visible and pivot are fractions, and size
// and border are in units. A sprite 64 wide at 32 pixels per unit is 2 units wide, and a pivot 16
// from its edge becomes 0.25.
Value Describe(const SpriteSource& sprite, const Pixels& picture, const Atlas::Place& place) {
    return Value::Map{{"page", place.page},
                      {"texels", ToValue(Vec4(place.x, place.y, picture.width, picture.height))},
                      {"visible", ToValue(VisiblePart(picture))},
                      {"size", ToValue(sprite.size / sprite.pixelsPerUnit)},
                      {"pivot", ToValue(sprite.pivot / sprite.size)},
                      {"border", ToValue(sprite.border / sprite.pixelsPerUnit)},
                      {"opaque", std::ranges::all_of(picture.data, [](auto pixel) { return pixel >> 24 == 0xff; })}};
}

void BakeAtlas(const std::string& name, const std::vector<DrawnSheet>& members, Baker::Output& output) {
    std::vector<const SpriteSource*> sprites;
    std::vector<Pixels> pictures;
    for (const DrawnSheet& member : members) {
        const std::string bytes = ReadFile(member.pictures);
        std::string_view unread = bytes;
        for (const SpriteSource& sprite : member.sheet->sprites) {
            // Each call takes one picture off the front of the unread bytes, so those of other
            // atlases must be decoded too before they are skipped. Otherwise the next sprite would
            // get the wrong picture.
            Pixels picture = Pixels::Decode(unread);
            if (sprite.atlas != name)
                continue;
            sprites.push_back(&sprite);
            pictures.push_back(std::move(picture));
        }
    }

    const Atlas atlas(pictures);
    Value::Array pages;
    for (const Pixels& page : atlas.pages) {
        const std::string resource = fmt::format("art/{}.{}", name, pages.size());
        output.Write(resource, page.Encode());
        pages.push_back(Value::Map{{"resource", resource}, {"width", page.width}, {"height", page.height}});
    }
    Value::Map index;
    for (std::size_t i = 0; i < sprites.size(); ++i)
        index.emplace_back(sprites[i]->name, Describe(*sprites[i], pictures[i], atlas.places[i]));
    output.Write("art/" + name + ".json", Value(Value::Map{{"pages", pages}, {"sprites", index}}).ToJson());
}

} // namespace

void BakeArt(Baker& baker) {
    const Baker::Path folder = baker.Source() / "art";
    const std::vector<SpriteSheet> sheets = SpriteSheet::LoadAll(folder);
    // Names the job and its output and, below the target folder, an input of the atlas jobs, so
    // all of them have to use it.
    const auto cacheName = [&](const SpriteSheet& sheet) {
        return "cache/art/" + sheet.file.lexically_relative(folder).replace_extension(".pixels").string();
    };
    InParallel(sheets.size(), [&](std::size_t i) {
        baker.Job(cacheName(sheets[i]), sheets[i].inputs, [&](Baker::Output& output) {
            const std::vector<Pixels> pictures = Rasterise(sheets[i]);
            std::string bytes;
            for (std::size_t sprite = 0; sprite < pictures.size(); ++sprite) {
                bytes += pictures[sprite].Encode();
                // The window needs this one on its own, before there are any textures.
                if (sheets[i].sprites[sprite].name == "logos/window_icon")
                    output.Write("WindowIcon", pictures[sprite].Encode());
            }
            output.Write(cacheName(sheets[i]), bytes);
        });
    });

    // A sheet joins each atlas that its sprites name, once. As sheets are taken one after another,
    // a look at the last member is enough: with sprites for a, b and a, the third finds the sheet
    // already at the end of a.
    std::map<std::string, std::vector<DrawnSheet>> atlases;
    for (const SpriteSheet& sheet : sheets)
        for (const SpriteSource& sprite : sheet.sprites)
            if (auto& members = atlases[sprite.atlas]; members.empty() || members.back().sheet != &sheet)
                members.push_back({&sheet, baker.Target() / cacheName(sheet)});
    InParallel(atlases.size(), [&](std::size_t i) {
        const auto& [name, members] = *std::next(atlases.begin(), std::ptrdiff_t(i));
        std::vector<Baker::Path> inputs;
        for (const DrawnSheet& member : members)
            inputs.push_back(member.pictures);
        baker.Job("art/" + name, inputs, [&](Baker::Output& output) { BakeAtlas(name, members, output); });
    });
    // The scenes baked next look sprites up, and must not find those of an atlas that is gone.
    for (const Baker::Path& index : FilesBelow(baker.Target() / "art", ".json"))
        if (!atlases.contains(index.lexically_relative(baker.Target() / "art").replace_extension().string()))
            std::filesystem::remove(index);
}
