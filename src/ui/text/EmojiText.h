#pragma once

#include "engine/widget/Image.h"
#include "ui/base/UIText.h"

/// A label that shows small pictures in its text. "[iinf]" becomes one blank character, over which the layout step lays
/// that sprite of the sheet "EmojiData/EmojiData". An unknown key, or one of more than four characters, stays as typed.
class EmojiText : public UIText {
public:
    static constexpr char32_t emSpace = U'\u2001';
    static constexpr float DefaultPixelsPerUnit = 100;

    void Bind(engine::Fields& fields) override;

    /// The pictures are placed for the present text.
    bool IsReady() const { return m_IsReady; }

    /// A picture is its sprite's size times `DefaultPixelsPerUnit` over this.
    float PixelsPerUnit = DefaultPixelsPerUnit;
    /// Added to the position of every picture.
    engine::Vec3 OffsetImage{0};

protected:
    void OnRectChanged() override;
    std::string ParserText(const std::string& content) override;

private:
    struct EmojiStruct {
        /// Of the placeholder, among the characters of the stored text.
        size_t posIndex;
        engine::Sprite sprite;
    };

    void ShowEmojiTask();
    void SetupEmoji();
    engine::Image& ChildAt(size_t index);

    std::vector<EmojiStruct> emojis;
    std::vector<engine::Handle<engine::Image>> m_Child;
    bool m_IsReady = true;
};
