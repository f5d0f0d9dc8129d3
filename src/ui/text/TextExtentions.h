#pragma once

#include "engine/widget/Text.h"

/// Japanese line breaking, and the test whether a text fits its label.
namespace TextExtentions {

/// `msg` with line feeds inserted for the label's width, such that no line begins with closing punctuation or a small
/// kana, none ends with an opening bracket, and no run of Latin letters and digits is split. A word wider than the
/// label overflows on a line of its own.
std::string GetHyphenationJpn(const engine::Text& txtComponent, std::string_view msg);
/// The unbreakable pieces of a text, which joined give the text again.
std::vector<std::string> GetWordList(std::string_view tmpText);

float GetSpaceWidth(const engine::Text& txtComponent);
/// In the label's style, without the rich-text tags.
float GetTextWidth(const engine::Text& txtComponent, const std::string& message);

bool IsLatin(char32_t s);
/// Never begins a line.
bool CHECK_HYP_FRONT(char32_t str);
/// Never ends a line.
bool CHECK_HYP_BACK(char32_t str);
bool HasEastAsianText(std::string_view text);

/// Whether a wrapped text with East Asian characters leaves a single character, besides the marks that may not begin a
/// line, alone on its last line ("す。"): in a language that breaks between any two characters it reads as a stray.
bool EndsWithLoneCharacter(const engine::TextLayout& layout);
/// The mark that begins a line after the first of a wrapped text with East Asian characters, where it belongs to the
/// end of the line before: a closing bracket, a comma, a stop, a colon, a middle dot or their kin, in full or half
/// width; 0 when no line begins so. These are more than the marks that the breaking keeps off a line's start.
char32_t MarkBeginningLine(const engine::TextLayout& layout);
/// Whether the text has East Asian characters and ink on more than one line: those that `EndsWithLoneCharacter` looks
/// at.
bool IsWrappedEastAsian(const engine::TextLayout& layout);

/// Whether all of the label's text, or of another, lies on lines that fit the label's rectangle.
bool CanShowTextWithinRange(const engine::Text& txtComponent);
bool CanShowTextWithinRange(const engine::Text& txtComponent, std::string_view text);
/// Makes `box`, with which `label` must stretch, taller by one font size at a time until the text fits, or until the
/// box is as tall as the screen.
void GrowToFit(engine::Object& box, const engine::Text& label);

} // namespace TextExtentions
