/*
 * Cuts SVG text into its root and the root's children by following the tags alone. The constructor
 * goes from one "<" to the next, lets MarkupEnd find where that markup stops, and keeps a stack of
 * open tags; how many are still open when an element closes tells whether it is the root, a child
 * or something deeper. Names, contents and attribute values are copied as written, without
 * decoding entities.
 */
#include "tools/content/art/SvgFile.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr std::string_view Blanks = " \t\r\n";
constexpr std::size_t None = std::string_view::npos;

/// The position after the markup that starts at `start`, or None if it never ends.
std::size_t MarkupEnd(std::string_view text, std::size_t start) {
    for (const auto& [opening, closing] : {std::pair{"<!--", "-->"}, {"<![CDATA[", "]]>"}}) {
        if (text.substr(start).starts_with(opening)) {
            const std::size_t end = text.find(closing, start);
            // Both closing marks are three characters long.
            return end == None ? None : end + 3;
        }
    }
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] == '>')
            return i + 1;
        // A quoted value is jumped over whole, so the ">" in d="a>b" does not end the tag.
        if (text[i] == '"' || text[i] == '\'') {
            i = text.find(text[i], i + 1);
            // A quote that never closes must leave the loop here, before ++i wraps None round to 0
            // and the search starts over.
            if (i == None)
                break;
        }
    }
    return None;
}

std::string_view TagName(std::string_view markup) {
    // "<g id=", "<g/>" and "</g>" all give "g", so an opening tag can be compared with its closing
    // one.
    markup.remove_prefix(markup[1] == '/' ? 2 : 1);
    return markup.substr(0, markup.find_first_of(" \t\r\n/>"));
}

std::map<std::string, std::string> Attributes(std::string_view markup) {
    std::map<std::string, std::string> attributes;
    // Each round takes one quoted value and cuts the markup off behind it. The name is the last
    // word before the equals sign: in <g id="a"> the text before the quote is trimmed to "<g id",
    // then to "id". MarkupEnd has already found a partner for each quote, so `closing` exists. Of
    // two attributes with one name, the first is kept.
    for (std::size_t opening; (opening = markup.find_first_of("\"'")) != None;) {
        const std::size_t closing = markup.find(markup[opening], opening + 1);
        std::string_view name = markup.substr(0, markup.find_last_not_of("= \t\r\n", opening - 1) + 1);
        name.remove_prefix(name.find_last_of(Blanks) + 1);
        attributes.emplace(name, markup.substr(opening + 1, closing - opening - 1));
        markup.remove_prefix(closing + 1);
    }
    return attributes;
}

struct OpenTag {
    std::string_view markup;
    std::size_t start;
    int line;
};

} // namespace

std::optional<std::string> SvgElement::Attribute(const std::string& name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::nullopt : std::optional(found->second);
}

SvgFile::SvgFile(std::filesystem::path file, std::string sheetName)
    : path(std::move(file)), sheet(std::move(sheetName)) {
    const std::string bytes = ReadFile(path);
    const std::string_view text = bytes;
    std::vector<OpenTag> open;
    int line = 1;
    std::size_t counted = 0;
    for (std::size_t start = text.find('<'), end; start != None; start = text.find('<', end)) {
        // Only the line breaks since the last tag are counted, so the text is gone through once
        // however many tags it has.
        line += int(std::count(text.begin() + counted, text.begin() + start, '\n'));
        counted = start;
        end = MarkupEnd(text, start);
        if (end == None)
            throw Error(line, "this tag never ends");
        const std::string_view markup = text.substr(start, end - start);
        // Comments, CDATA, declarations and processing instructions are skipped whole, so a tag
        // inside a comment does not upset the nesting.
        if (markup[1] == '!' || markup[1] == '?')
            continue;

        const bool closes = markup[1] == '/';
        if (!closes)
            open.push_back({markup, start, line});
        else if (open.empty() || TagName(open.back().markup) != TagName(markup))
            throw Error(line, fmt::format("{} does not match the last open tag", markup));
        // A self-closing tag was pushed just above and is popped just below, so it takes the same
        // path as a closing tag.
        if (!closes && !markup.ends_with("/>"))
            continue;

        const OpenTag tag = open.back();
        open.pop_back();
        // In <svg><g><path/></g></svg>, the path closes with two tags open and is skipped, though
        // it stays in the text of its parent. The g closes with one open and becomes a child, the
        // svg with none and becomes the root.
        if (open.size() > 1)
            continue;
        const std::size_t inside = tag.start + tag.markup.size();
        (open.empty() ? root : children.emplace_back()) = {
            .tag = std::string(TagName(tag.markup)),
            .attributes = Attributes(tag.markup),
            .content = closes ? std::string(text.substr(inside, start - inside)) : "",
            .source = std::string(text.substr(tag.start, end - tag.start)),
            .line = tag.line};
    }
    if (!open.empty())
        throw Error(open.back().line, fmt::format("<{}> is never closed", TagName(open.back().markup)));
    // A file without any tags also ends up here, as its root has no name.
    if (root.tag != "svg")
        throw Error(1, "the root must be <svg>");
}

ContentError SvgFile::Error(int line, const std::string& message) const {
    return ContentError(fmt::format("{}:{}: {}", path.string(), line, message));
}
