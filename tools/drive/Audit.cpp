#include "tools/drive/Audit.h"

#include "app/SceneLoader.h"
#include "engine/core/Utf8.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Screen.h"
#include "engine/text/Font.h"
#include "engine/widget/AlphaGroup.h"
#include "engine/widget/Canvas.h"
#include "engine/widget/Image.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Shipped.h"
#include "ui/base/UIBasePopup.h"
#include "ui/base/UIButton.h"
#include "ui/base/UIPanel.h"

#include <fmt/format.h>

using engine::Object;

namespace {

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
        if (character > U' ' && !engine::Font::HasGlyph(character))
            return "no glyph in \"" + shown + "\"";
    }
    return text.Overflows() ? "overflows with \"" + finger::TextOf(text.GetObject()).substr(0, 60) + "\"" : "";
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

} // namespace

void Audit::Look() {
    m_EarlierSuspects = std::exchange(m_Suspects, {});
    for (const Object* scene : engine::scenes::All()) {
        // While a scene loads, only the fade that covers it is whole.
        if (SceneLoader::IsLoading() && scene->Name() != "Fade")
            continue;
        for (const engine::Canvas* canvas : scene->GetAllInChildren<engine::Canvas>())
            LookAt(canvas->GetObject());
    }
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
    if (std::string fault = FaultOf(object); !fault.empty()) {
        const std::string path = object.Path();
        if (m_EarlierSuspects[path] == fault)
            m_Findings.emplace(path, fault);
        m_Suspects[path] = std::move(fault);
    }
    for (const Object* child : object.Children())
        LookAt(*child);
}
