/*
 * Works in two steps. Parsing swaps each known key for one blank character and notes its index and
 * sprite; a queued layout step then looks up the glyph at that index and lays an image over it. A
 * change of the rectangle repeats only the second step. Images are kept and reused from text to
 * text.
 */
#include "ui/text/EmojiText.h"

#include "engine/core/Utf8.h"
#include "engine/scene/Fields.h"
#include "engine/widget/LayoutQueue.h"

namespace {

constexpr size_t MaxKeyLength = 4;
/// How far the middle of a line's letters is above the baseline, in font sizes.
constexpr float LineMiddle = 0.37f;

engine::Sprite FindEmoji(std::u32string_view key) {
    if (key.size() > MaxKeyLength)
        return {};
    return engine::Sprite::Find("EmojiData/EmojiData/" + engine::EncodeUtf8(key));
}

} // namespace

REGISTER_COMPONENT(EmojiText);

void EmojiText::Bind(engine::Fields& fields) {
    UIText::Bind(fields);
    BIND(PixelsPerUnit, OffsetImage);
    BIND_OPTIONAL(m_Child);
}

std::string EmojiText::ParserText(const std::string& content) {
    const std::u32string text = engine::DecodeUtf8(UIText::ParserText(content));
    std::u32string parsed;
    emojis.clear();
    for (size_t i = 0; i < text.size();) {
        const bool opens = i + 3 < text.size() && (text[i] == U'[' || text[i] == U'<');
        const size_t close = opens ? text.find(text[i] == U'[' ? U']' : U'>', i) : std::u32string::npos;
        const bool isTag = close != std::u32string::npos && text[i] == U'<';
        const bool isKey = close != std::u32string::npos && text[i] == U'[';
        const engine::Sprite sprite = isKey ? FindEmoji(text.substr(i + 1, close - i - 1)) : engine::Sprite();
        // A tag is copied whole, so a bracket inside it is not taken for a key.
        if (isTag) {
            parsed += text.substr(i, close + 1 - i);
            i = close + 1;
        } else if (sprite) {
            // The size before the placeholder is added is the placeholder's index: "Hi [iinf]"
            // notes 3. Characters of tags count too, as they have glyphs of their own.
            emojis.push_back({parsed.size(), sprite});
            parsed += emSpace;
            i = close + 1;
        } else {
            parsed += text[i++];
        }
    }
    ShowEmojiTask();
    return engine::EncodeUtf8(parsed);
}

void EmojiText::OnRectChanged() {
    UIText::OnRectChanged();
    ShowEmojiTask();
}

void EmojiText::ShowEmojiTask() {
    // Only the first change after a finished placing makes a request; later ones are covered by
    // the step already queued.
    if (std::exchange(m_IsReady, false))
        engine::layout::Request({this, &EmojiText::SetupEmoji});
}

void EmojiText::SetupEmoji() {
    m_IsReady = true;
    size_t shown = 0;
    for (const auto& [posIndex, sprite] : emojis) {
        const engine::TextLayout& layout = GetLayout();
        // The indices rise, so the first placeholder beyond the visible text ends the loop; the
        // ones after it are cut off as well.
        if (posIndex >= (Style().truncate ? size_t(layout.VisibleCount()) : layout.Glyphs().size()))
            break;
        const auto& glyph = layout.Glyphs()[posIndex];
        engine::Image& image = ChildAt(shown++);
        image.SetSprite(sprite);
        engine::Object& picture = image.GetObject();
        picture.SetActive(true);
        // A sprite 32 wide is shown 16 wide when PixelsPerUnit is 200.
        picture.SetSize(sprite.Size() * DefaultPixelsPerUnit / PixelsPerUnit);
        // For a glyph at (100, 0) with advance 20 and size 20, the centre is (110, 7.4).
        const engine::Vec2 centre = glyph.position + engine::Vec2(glyph.advance / 2, glyph.size * LineMiddle);
        picture.SetLocalPosition(engine::Vec3(centre, 0) + OffsetImage);
    }
    // Images left over from a longer text are hidden, and ChildAt hands them out again later.
    for (; shown < m_Child.size(); ++shown)
        m_Child[shown]->GetObject().SetActive(false);
}

engine::Image& EmojiText::ChildAt(size_t index) {
    // The index may be at most one past the last image, which SetupEmoji keeps to by counting up
    // in steps of one.
    if (index == m_Child.size()) {
        auto& image = engine::Object::Create("emoji", &GetObject()).Add<engine::Image>();
        image.SetTakesPointer(false);
        m_Child.emplace_back(&image);
    }
    return *m_Child[index];
}
