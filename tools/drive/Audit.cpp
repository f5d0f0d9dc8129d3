#include "tools/drive/Audit.h"

#include "app/SceneLoader.h"
#include "engine/core/Utf8.h"
#include "engine/render/Pixels.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Screen.h"
#include "engine/text/Font.h"
#include "engine/widget/AlphaGroup.h"
#include "engine/widget/Canvas.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutQueue.h"
#include "engine/widget/Mask.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Overlap.h"
#include "tools/drive/Shipped.h"
#include "tools/drive/TableTexts.h"
#include "ui/base/UIBasePopup.h"
#include "ui/base/UIButton.h"
#include "ui/base/UIPanel.h"
#include "ui/base/UIText.h"
#include "ui/text/EmojiText.h"
#include "ui/text/TextExtentions.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>
#include <numeric>

using engine::Object;

namespace {

/// What the drawn glyphs cover, on screen.
std::optional<engine::Rect> InkOnScreen(engine::Text& text) {
    const std::vector<engine::Rect> inks = overlap::GlyphInks(text);
    if (inks.empty())
        return {};
    return finger::ScreenRect(
        text.GetObject(), std::accumulate(inks.begin(), inks.end(), inks.front(), std::mem_fn(&engine::Rect::Union)));
}

bool IsWithin(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float Tolerance = 1;
    return glm::all(glm::greaterThanEqual(inner.Min(), outer.Min() - Tolerance)) &&
           glm::all(glm::lessThanEqual(inner.Max(), outer.Max() + Tolerance));
}

/// Whether the text's row, the child of a scroll view's content that holds it, is partly scrolled out of view, and so
/// cut as it should be. Lists may be nested.
bool IsInPartlyScrolledRow(const Object& object) {
    for (const auto* scroll = object.GetInParents<engine::ScrollView>(); scroll;
         scroll = scroll->GetObject().Parent() ? scroll->GetObject().Parent()->GetInParents<engine::ScrollView>()
                                               : nullptr) {
        if (!object.IsInside(scroll->Content()) || &object == &scroll->Content())
            continue;
        const Object* row = &object;
        while (row->Parent() != &scroll->Content())
            row = row->Parent();
        if (!IsWithin(finger::ScreenRect(*row), finger::ScreenRect(*scroll->Content().Parent())))
            return true;
    }
    return false;
}

/// The glyphs of the text on screen, if a mask above it or the edge of the screen cuts into them.
std::optional<engine::Rect> ClippedInk(engine::Text& text) {
    const Object& object = text.GetObject();
    if (IsInPartlyScrolledRow(object))
        return {};
    const std::optional<engine::Rect> ink = InkOnScreen(text);
    if (!ink)
        return {};
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        const auto* mask = above->Get<engine::Mask>();
        if (!mask || !mask->IsEnabled())
            continue;
        const engine::Rect room = finger::ScreenRect(*above);
        // Wholly outside, it does not show at all, as a text that waits to roll in.
        if (!glm::all(glm::lessThan(ink->Min(), room.Max())) || !glm::all(glm::greaterThan(ink->Max(), room.Min())))
            return {};
        if (!IsWithin(*ink, room))
            return ink;
    }
    return IsWithin(*ink, {0, 0, engine::screen::Size().x, engine::screen::Size().y}) ? std::nullopt : ink;
}

/// The words as a finding names them: on one line, and not too many.
std::string Quoted(const std::string& words) {
    std::u32string shown = engine::DecodeUtf8(words).substr(0, 40);
    std::ranges::replace(shown, U'\n', U' ');
    return "\"" + engine::EncodeUtf8(shown) + "\"";
}

/// How many texts `FaultOfLastLine` has had to look at, by every audit together.
int wrappedEastAsianTried = 0;

/// Where a language breaks anywhere, one character and its closing mark alone on the last line read as a stray, and a
/// line that begins with a closing mark reads as torn from the line before.
std::string FaultOfLastLine(engine::Text& text) {
    if (!TextExtentions::IsWrappedEastAsian(text.GetLayout()))
        return "";
    ++wrappedEastAsianTried;
    if (const char32_t mark = TextExtentions::MarkBeginningLine(text.GetLayout()))
        return "begins a line with \"" + engine::EncodeUtf8(std::u32string(1, mark)) + "\" in " +
               Quoted(finger::TextOf(text.GetObject()));
    return TextExtentions::EndsWithLoneCharacter(text.GetLayout())
               ? "leaves one character alone on its last line in " + Quoted(finger::TextOf(text.GetObject()))
               : "";
}

std::string FaultOfText(engine::Text& text) {
    const std::string& shown = text.GetText();
    if (shown.empty()) {
        const auto* button = text.GetObject().GetInParents<UIButton>();
        const bool isOnlyCaption = button && button->caption() == &text && !button->icon();
        return isOnlyCaption || shipped::IsGiven(text.GetObject().Path()) ? "blank" : "";
    }
    if (shown.find("{0") != shown.npos || shown.find("{1") != shown.npos)
        return "placeholder left in \"" + shown + "\"";
    for (const char32_t character : engine::DecodeUtf8(shown)) {
        // The zero-width space, which only marks where a line may break, takes no room.
        if (character > U' ' && character != U'\u200b' && !engine::Font::HasGlyph(character))
            return "no glyph in \"" + shown + "\"";
    }
    if (text.Overflows()) {
        const engine::Vec2 excess = text.GetLayout().Size() - text.GetObject().Size();
        return fmt::format("overflows by {:.1f} with {}", std::max(excess.x, excess.y),
                           Quoted(finger::TextOf(text.GetObject())));
    }
    if (std::string stray = FaultOfLastLine(text); !stray.empty())
        return stray;
    // The place, to a hundredth of a pixel, is part of the fault, so a text that rolls past its mask, however slowly,
    // never has the same one twice.
    const std::optional<engine::Rect> clipped = ClippedInk(text);
    return clipped ? fmt::format("clipped at {:.2f} {:.2f} with \"{}\"", clipped->x, clipped->y,
                                 finger::TextOf(text.GetObject()).substr(0, 60))
                   : "";
}

std::string FaultOfControl(const Object& control) {
    constexpr float Tolerance = 2;
    const engine::Rect rect = finger::ScreenRect(control);
    const engine::Vec2 low = rect.Min() + Tolerance, high = rect.Max() - Tolerance;
    const bool isOff = glm::clamp(low, engine::Vec2(0), engine::screen::Size()) != low ||
                       glm::clamp(high, engine::Vec2(0), engine::screen::Size()) != high;
    // The place is part of the fault, so a control that is flying in never has the same one twice.
    return isOff && !control.GetInParents<engine::ScrollView>()
               ? fmt::format("off the screen at {:.0f} {:.0f}", rect.x, rect.y)
               : "";
}

std::string FaultOf(const Object& object) {
    if (auto* text = object.Get<engine::Text>())
        return text->IsEnabled() ? FaultOfText(*text) : "";
    // Only a white picture, or one that its scene gives a sprite, is meant to show one: others are patches of colour.
    if (const auto* image = object.Get<engine::Image>();
        image && image->IsEnabled() && !image->GetSprite() &&
        (image->Tint() == engine::White || shipped::IsGiven(object.Path())))
        return "no sprite";
    return object.Get<UIButton>() ? FaultOfControl(object) : "";
}

/// Whether the code that sets its text grows its box until the text fits (`TextExtentions::GrowToFit`): such a label
/// wraps and leaves out what does not fit rather than shrink.
bool Grows(const engine::Text& text) {
    return dynamic_cast<const EmojiText*>(&text) && text.Style().wrap && text.Style().truncate;
}

/// A text whose box grows until it fits overflows only with a word too wide for it, or when it would need more than
/// the screen's height.
std::string FaultOfGrowing(engine::Text& text) {
    const engine::Vec2 room = text.GetObject().Size();
    const float excess =
        std::max(text.GetLayout().Size().x - room.x, text.PreferredHeight() - engine::Canvas::ScreenSize().y);
    return excess > 0.5f ? fmt::format("overflows by {:.1f}", excess) : FaultOfLastLine(text);
}

} // namespace

int Audit::WrappedEastAsianTried() {
    return wrappedEastAsianTried;
}

void Audit::Look(const std::function<engine::Pixels()>& paint) {
    m_EarlierSuspects = std::exchange(m_Suspects, {});
    m_EarlierTextPlaces = std::exchange(m_TextPlaces, {});
    for (const Object* scene : engine::scenes::All()) {
        // While a scene loads, only the fade that covers it is whole.
        if (SceneLoader::IsLoading() && scene->Name() != "Fade")
            continue;
        for (const engine::Canvas* canvas : scene->GetAllInChildren<engine::Canvas>())
            LookAt(canvas->GetObject());
    }
    // The contrast is read from the frame that the covers were traced from, and only then.
    if (m_Covers.Look(m_Findings))
        m_Contrast.Look(m_Covers.Readable(), paint, m_Findings);
    m_Edges.Look(m_Findings);
}

void Audit::LookAt(const Object& object) {
    const auto* group = object.Get<engine::AlphaGroup>();
    if (!object.IsActive() || (group && group->Alpha() == 0) || object.LocalScale().x == 0 ||
        object.LocalScale().y == 0)
        return;
    const auto* popup = object.Get<UIBasePopup>();
    // A popup that overshoots on its way in passes the same place twice.
    if (popup && popup->IsFadeInNow())
        return;
    if (popup)
        m_PopupsSeen.insert(object.Name());
    for (const auto& component : object.Components()) {
        if (dynamic_cast<const UIView*>(component.get()) || dynamic_cast<const UIPanel*>(component.get()))
            m_ViewsSeen.emplace(engine::ComponentType::Of(*component).name);
    }
    if (auto* text = object.Get<engine::Text>(); text && text->IsEnabled()) {
        m_Edges.See(*text);
        TryTableRows(*text);
    }
    if (std::string fault = FaultOf(object); !fault.empty()) {
        const std::string path = object.Path();
        if (m_EarlierSuspects[path] == fault)
            m_Findings.emplace(path, fault);
        m_Suspects[path] = std::move(fault);
    }
    for (const Object* child : object.Children())
        LookAt(*child);
}

void Audit::TryTableRows(engine::Text& text) {
    auto* label = dynamic_cast<UIText*>(&text);
    const std::string shown = label ? label->Source() : text.GetText(), key = label ? label->Key() : "";
    if (shown.empty())
        return;
    // A text shown by its key is a table's only when the key is one of the table's; a fixed text that happens to read
    // as a row does stays as it is.
    const std::vector<const tabletexts::Column*> columns = tabletexts::Showing(shown, key);
    if (columns.empty())
        return;
    const std::string path = text.GetObject().Path();
    // Its template must say so, for every row to be tried in it without a scenario that shows it.
    const std::vector<std::string> declared = label ? label->Words() : std::vector<std::string>();
    const auto column = std::ranges::find_first_of(columns, declared, {}, &tabletexts::Column::name);
    if (column == columns.end()) {
        std::vector<std::string> names;
        for (const tabletexts::Column* each : columns)
            names.push_back(each->name);
        m_Findings.emplace(path + " words",
                           fmt::format("shows the words of {} but declares {}", fmt::join(names, " or "),
                                       declared.empty() ? "none" : fmt::format("{}", fmt::join(declared, ", "))));
        return;
    }
    // One in motion might be cut on its way; the same words at rest tell where it stands.
    const engine::Rect place = finger::ScreenRect(text.GetObject());
    const engine::Vec2 size = text.GetObject().Size();
    std::string& now = m_TextPlaces[path];
    now = fmt::format("{:.2f} {:.2f} {:.2f} {:.2f}", place.x, place.y, place.width, place.height);
    if (m_EarlierTextPlaces[path] != now)
        return;
    if (!m_TriedTexts.insert(fmt::format("{} {} {:.2f} {:.2f}", path, (*column)->name, size.x, size.y)).second)
        return;
    TryWords(text, **column, m_Findings);
    if (!key.empty())
        label->SetKey(key);
    else
        text.SetText(shown);
}

void Audit::TryWords(engine::Text& text, const tabletexts::Column& column,
                     std::map<std::string, std::string>& findings) {
    const std::string path = text.GetObject().Path();
    for (const std::string& words : column.texts) {
        text.SetText(words);
        // A layout that sizes the label by its text gives it its room for these words at once.
        engine::layout::Flush();
        if (const std::string fault = Grows(text) ? FaultOfGrowing(text) : FaultOfText(text); !fault.empty())
            findings.emplace(fmt::format("{} as {} {}", path, column.name, Quoted(words)), fault);
    }
}
