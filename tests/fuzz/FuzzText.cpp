// Feeds arbitrary bytes to everything that reads a text: the formatter, rich-text tags, emoji keys and line breaking.

#include "app/FormatText.h"
#include "engine/core/Errors.h"
#include "engine/scene/Runtime.h"
#include "ui/base/UIText.h"
#include "ui/text/EmojiText.h"
#include "ui/text/TextExtentions.h"

#include <cstdlib>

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
