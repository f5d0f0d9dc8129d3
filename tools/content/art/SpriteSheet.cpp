/*
 * Turns a folder of SVG files into sheets whose documents stand alone. LoadAll reads the files
 * first; Compose then gathers, for each, the files it may draw on, reads its symbols as sprites,
 * and writes styles, definitions and one numbered instance per sprite into a new document. The
 * order in which files are gathered decides which of two equal ids or styles wins. Faults are
 * thrown with the file, and mostly the line, they come from.
 */
#include "tools/content/art/SpriteSheet.h"

#include "tools/content/art/SvgFile.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include <algorithm>
#include <set>
#include <sstream>

namespace {

using Files = std::vector<SvgFile>;

/// Adds `file`, then all it includes.
void Gather(const Files& all, const SvgFile& file, std::vector<const SvgFile*>& used) {
    // A file is listed before its includes are followed, so two files that include each other end
    // here instead of recursing for ever.
    if (std::ranges::count(used, &file))
        return;
    used.push_back(&file);
    std::istringstream includes(file.root.Attribute("data-include").value_or(""));
    for (std::string sheet; includes >> sheet;) {
        if (std::ranges::count(all, sheet, &SvgFile::sheet) == 0)
            throw file.Error(file.root.line, fmt::format("data-include: there is no sheet \"{}\"", sheet));
        // Several files can share a sheet name, and an include takes them all.
        for (const SvgFile& other : all)
            if (other.sheet == sheet)
                Gather(all, other, used);
    }
}

/// A symbol's attribute, or else the root's.
std::optional<std::string> Setting(const SvgFile& file, const SvgElement& symbol, const std::string& name) {
    // An attribute that is present but empty still hides the root's.
    const auto own = symbol.Attribute(name);
    return own ? own : file.root.Attribute(name);
}

// Reads exactly `Count` numbers, parted by commas or blanks: "0,0,64 32" is a good viewBox. The
// fallback serves only when neither the symbol nor the root has the attribute; a malformed value
// is an error even where there is a fallback.
template <int Count>
glm::vec<Count, float> Numbers(const SvgFile& file, const SvgElement& symbol, const std::string& name,
                               std::optional<glm::vec<Count, float>> fallback = {}) {
    auto text = Setting(file, symbol, name);
    if (!text && fallback)
        return *fallback;
    if (!text)
        throw file.Error(symbol.line, fmt::format("{} is missing", name));
    std::ranges::replace(*text, ',', ' ');
    std::istringstream stream(*text);
    glm::vec<Count, float> numbers{};
    for (int i = 0; i < Count; ++i)
        stream >> numbers[i];
    // fail() tells of too few numbers and must be asked first, since the read after it fails
    // whenever the input is right. If that read succeeds, something is left over, as in "1 2 3"
    // for two numbers.
    if (std::string rest; stream.fail() || stream >> rest)
        throw file.Error(symbol.line, fmt::format("{} takes {} number(s), not \"{}\"", name, Count, *text));
    return numbers;
}

SpriteSource ReadSprite(const SvgFile& file, const SvgElement& symbol) {
    const auto require = [&](bool condition, const std::string& message) {
        if (!condition)
            throw file.Error(symbol.line, message);
    };
    const std::string id = symbol.Attribute("id").value_or("");
    require(!id.empty(), "a symbol needs an id");
    const glm::vec4 box = Numbers<4>(file, symbol, "viewBox");
    const glm::vec2 size{box[2], box[3]};
    // Without data-pivot the pivot is the middle of the viewBox.
    const glm::vec2 pivot = Numbers<2>(file, symbol, "data-pivot", glm::vec2(box) + size / 2.f);
    const float scale = Numbers<1>(file, symbol, "data-scale", glm::vec<1, float>(1)).x;
    // SVG counts y downwards and the sprite's pivot counts it from the bottom: in a viewBox "0 0
    // 100 50", data-pivot "50 40" becomes {50, 10}. The texels are rounded and at least 1, so a
    // thin sprite at a small scale keeps a side to draw.
    const SpriteSource sprite{.name = file.sheet + "/" + id,
                              .atlas = Setting(file, symbol, "data-atlas").value_or(""),
                              .size = size,
                              .pivot = {pivot.x - box.x, box.y + size.y - pivot.y},
                              .border = Numbers<4>(file, symbol, "data-border", glm::vec4(0)),
                              .pixelsPerUnit = Numbers<1>(file, symbol, "data-ppu").x,
                              .texels = glm::max(glm::round(size * scale), 1.f)};
    require(!sprite.atlas.empty(), "data-atlas is missing");
    require(std::min({size.x, size.y, scale, sprite.pixelsPerUnit}) > 0,
            "the viewBox's size, data-scale and data-ppu must be above 0");
    // The border runs left, top, right, bottom, so 0 and 2 share the width and 1 and 3 the height.
    // In a sprite 100 wide, 40 and 70 are refused.
    require(sprite.border[0] + sprite.border[2] <= size.x && sprite.border[1] + sprite.border[3] <= size.y,
            "data-border is larger than the sprite");
    // The limit holds for the scaled size: 3000 units at a data-scale of 0.5 are 1500 texels and
    // pass.
    require(std::max(sprite.texels.x, sprite.texels.y) <= SpriteSheet::MaxSide,
            fmt::format("{} is over {} pixels long: lower its data-scale", id, SpriteSheet::MaxSide));
    return sprite;
}

/// A copy of the symbol that draws itself. A `<use>` of it could find a shape of the same id in the defs instead.
std::string Instance(const SvgElement& symbol, const SpriteSource& sprite, std::size_t index) {
    auto attributes = symbol.attributes;
    // The size in texels replaces any width and height of the symbol's own, so that one unit of
    // the document is one texel.
    attributes["width"] = std::to_string(sprite.texels.x);
    attributes["height"] = std::to_string(sprite.texels.y);
    // Rounding can change the proportions a little, as when 10.4 by 20 becomes 10 by 20.
    // Stretching fills the whole picture, where keeping the aspect would leave a strip empty.
    attributes["preserveAspectRatio"] = "none";
    std::string opening;
    // Values are kept as they were written, with entities untouched, so they can be written out
    // again unescaped. A value that holds a double quote was enclosed in single ones, so it cannot
    // hold both kinds.
    for (const auto& [name, value] : attributes)
        opening += fmt::format(" {0}={1}{2}{1}", name, value.find('"') == value.npos ? '"' : '\'', value);
    return fmt::format("<g id=\"{}\"><svg{}>{}</svg></g>\n", SpriteSheet::ElementId(index), opening, symbol.content);
}

/// Every name that follows `prefix` in `text`.
std::set<std::string_view> NamesAfter(std::string_view text, std::string_view prefix) {
    // The names are views into `text`, which must outlive the set.
    std::set<std::string_view> names;
    for (std::size_t at = 0; (at = text.find(prefix, at)) != text.npos;) {
        at += prefix.size();
        // A name ends at the quote or bracket that closes the reference: url(#glow) gives "glow".
        names.insert(text.substr(at, text.find_first_of("\")", at) - at));
    }
    return names;
}

/// The rasteriser silently leaves out what it cannot find.
void CheckReferences(const SvgFile& file, std::string_view document) {
    // Ids count from the whole document, but uses only from this file's elements, so that the line
    // in the error is a line of this file. Gathered files get the same check when LoadAll composes
    // them in their turn.
    const auto ids = NamesAfter(document, "id=\"");
    for (const SvgElement& element : file.children)
        for (const std::string_view prefix : {"href=\"#", "url(#"})
            for (const std::string_view id : NamesAfter(element.source, prefix))
                if (!ids.contains(id))
                    throw file.Error(element.line, fmt::format("this <{}> uses the unknown #{}", element.tag, id));
}

SpriteSheet Compose(const Files& all, const SvgFile& file) {
    std::vector<const SvgFile*> used;
    Gather(all, file, used);
    // Files of the same sheet and of "common" come in unasked, unless their stem has an extension
    // of its own: "a.svg" does, "a.b.svg" does not. An explicit data-include takes in both kinds.
    for (const std::string& implied : {file.sheet, std::string("common")})
        for (const SvgFile& other : all)
            if (other.sheet == implied && !other.path.stem().has_extension())
                Gather(all, other, used);

    SpriteSheet sheet{.file = file.path};
    // The first of two ids wins and the last of two styles, so the file's own shapes go first and its styles last.
    std::string styles, shapes, symbols, instances;
    for (const SvgFile* source : used) {
        sheet.inputs.push_back(source->path);
        // Each file's styles are collected apart and then put in front as one block, which keeps
        // their order within the file. For files A, B, C the styles come out as C, B, A and the
        // shapes as A, B, C.
        std::string own;
        for (const SvgElement& element : source->children)
            (element.tag == "style" ? own : element.tag == "symbol" ? symbols : shapes) += element.source + "\n";
        styles.insert(0, own);
    }
    // Only the file's own symbols become sprites; those of gathered files are merely there to be
    // used.
    for (const SvgElement& element : file.children) {
        if (element.tag != "symbol")
            continue;
        sheet.sprites.push_back(ReadSprite(file, element));
        // The instance's number is the sprite's index in `sprites`, which is how the rasteriser
        // finds it again.
        instances += Instance(element, sheet.sprites.back(), sheet.sprites.size() - 1);
    }
    // The files' own root tags are left out, so the xlink prefix that their elements may use is
    // declared anew here.
    sheet.document =
        fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
                    "{}<defs>{}{}</defs>{}</svg>",
                    styles, shapes, symbols, instances);
    CheckReferences(file, sheet.document);
    return sheet;
}

} // namespace

std::vector<SpriteSheet> SpriteSheet::LoadAll(const std::filesystem::path& folder) {
    Files files;
    // Everything is read before anything is composed: a file may include any other, and Gather
    // keeps pointers into `files`, which must not grow after this loop.
    for (const auto& path : FilesBelow(folder, ".svg"))
        files.emplace_back(path, GroupName(folder, path));

    std::vector<SpriteSheet> sheets;
    // Names are compared across all sheets, since two files with the same sheet name could both
    // hold a symbol of the same id.
    std::set<std::string> names;
    for (const SvgFile& file : files)
        for (const SpriteSource& sprite : sheets.emplace_back(Compose(files, file)).sprites)
            if (!names.insert(sprite.name).second)
                throw ContentError(file.path, "a second sprite is named " + sprite.name);
    return sheets;
}
