#pragma once

#include "engine/widget/Text.h"

/// The game's label. When it wraps, it stores its text with the line breaks that Japanese rules ask for at its width,
/// and breaks it anew if that width changes. Given a text key, it shows that text in the current language until a text
/// is set.
class UIText : public engine::Text {
public:
    void Bind(engine::Fields& fields) override;

    void SetText(std::string text) override;
    void SetKey(std::string key);
    /// The key it shows, until a text is set.
    const std::string& Key() const { return m_Key; }
    /// The text as it was given, before it was broken into lines.
    const std::string& Source() const { return m_Source; }
    /// The table columns whose texts its template says it shows ("quest.name_key").
    const std::vector<std::string>& Words() const { return m_Words; }

    bool UseJapaneseHyphenation() const { return m_UseJapaneseHyphenation; }
    void SetUseJapaneseHyphenation(bool use) { m_UseJapaneseHyphenation = use; }

protected:
    void OnCreated() override;
    void OnRectChanged() override;

    /// What is stored for a text that has been set.
    virtual std::string ParserText(const std::string& content);

private:
    void Show(std::string source);
    void ShowKey();

    std::string m_Key;
    std::vector<std::string> m_Words;
    bool m_UseJapaneseHyphenation = true;
    /// Leaves a text without Japanese or Chinese to ordinary wrapping, which keeps accented words whole.
    bool m_WrapsLatinByWords = false;

    /// The text as it was given, and the width it has been broken for.
    std::string m_Source;
    std::optional<float> m_BrokenWidth;
};
