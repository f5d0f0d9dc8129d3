// Feeds arbitrary bytes to everything that reads a text: the formatter, rich-text tags, emoji keys and line breaking.
// The first byte of an input is the width of the label.

#include "app/FormatText.h"
#include "engine/core/Errors.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Runtime.h"
#include "ui/base/UIText.h"
#include "ui/text/EmojiText.h"
#include "ui/text/TextExtentions.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

constexpr const char* Seeds[] = {
    "<color=#e2543e>Gold</color> \u00d7{0:#,0} <size=7>[iinf]</size> <b>{1}</b> <i>{2:0.00}</i>\n",
    "\u65e5\u672c\u8a9e\u306e\u6587\u3001\u300c\u884c\u982d\u300d\u3067\u306f\u5207\u3089\u306a\u3044\u3002[iinf][x]",
    "<color=#3f8fe080><b>Long words wrap by words: merchant-guild</b></color></size></b> {9} {0:000.#}",
};

void WriteSeeds(const std::filesystem::path& corpus) {
    for (size_t number = 0; number < std::size(Seeds); ++number) {
        const char width = static_cast<char>(60 + 40 * number);
        std::ofstream(corpus / ("seed" + std::to_string(number))) << width << Seeds[number];
    }
}

} // namespace

/// The fonts and sprites are the baked content, which is the same for every build: the fuzz build's own, or else the
/// release build's beside it. An empty corpus folder, given last, is filled with sound inputs.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path release =
        std::filesystem::path(engine::resources::SharedFolder("coinmarch")).parent_path().parent_path().parent_path() /
        "release" / "share" / "coinmarch";
    if (!engine::resources::Locate("fonts/regular")) {
        engine::resources::AddFolder(release);
        if (!engine::resources::Locate("fonts/regular")) {
            std::fputs("fuzz-text: no baked content; build the release preset first (./run --build-only)\n", stderr);
            std::exit(1);
        }
    }
    const std::filesystem::path corpus = (*argv)[*argc - 1];
    if (is_directory(corpus) && is_empty(corpus))
        WriteSeeds(corpus);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::string text(data + 1, data + size);
    FormatText(text, 1234567, "word", 0.5f);

    engine::Runtime runtime;
    engine::Object& plain = engine::Object::Create("plain");
    engine::Object& emoji = engine::Object::Create("emoji");
    for (engine::Object* object : {&plain, &emoji})
        object->SetSize({data[0], 30});
    for (engine::Text* label : std::initializer_list<engine::Text*>{&plain.Add<UIText>(), &emoji.Add<EmojiText>()}) {
        label->SetText(text);
        label->Overflows();
        TextExtentions::GetHyphenationJpn(*label, text);
    }
    runtime.Step();
    if (engine::errors::Count() > 0)
        std::abort();
    return 0;
}
