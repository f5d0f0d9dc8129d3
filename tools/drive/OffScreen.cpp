/*
 * Follows the ink of moving texts from look to look, in screen pixels. `See` stores where a text's
 * ink is now, and `Look` then takes every record one step on, comparing that place with the one
 * before and with the last place of rest. Both share `m_Texts`, so `See` has to run for the
 * showing texts before each `Look`, which drops the records that got no new place.
 */
#include "tools/drive/OffScreen.h"

#include "engine/scene/Object.h"
#include "engine/scene/Screen.h"
#include "engine/widget/Mask.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"
#include "stage/scenery/DamageEffect.h"
#include "tools/drive/Overlap.h"
#include "tools/finding/Finding.h"

#include <fmt/format.h>

using engine::Object;
using engine::Rect;
using engine::Vec2;

namespace {

/// Closer than this, in pixels, two places are the same.
constexpr float Still = 0.01f;

bool IsSame(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a.Min() - b.Min()), Vec2(Still))) &&
           glm::all(glm::lessThanEqual(glm::abs(a.Max() - b.Max()), Vec2(Still)));
}

std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
    // Rectangles that only share an edge have no area in common and give nothing.
    if (high.x <= low.x || high.y <= low.y)
        return {};
    return Rect::FromCorners(low, high);
}

/// What shows of the text's ink, as far as the masks above it let it: the screen's edge cuts what they leave.
std::optional<Rect> ShownInk(engine::Text& text) {
    const std::vector<Rect> inks = overlap::GlyphInksOnScreen(text);
    if (inks.empty())
        return {};
    std::optional<Rect> ink = inks.front();
    for (const Rect& each : inks)
        ink = ink->Union(each);
    for (const Object* above = text.GetObject().Parent(); above && ink; above = above->Parent())
        if (const auto* mask = above->Get<engine::Mask>(); mask && mask->IsEnabled())
            ink = Intersection(*ink, finger::ScreenRect(*above));
    return ink;
}

} // namespace

void offscreen::Watch::See(engine::Text& text) {
    const Object& object = text.GetObject();
    if (text.GetText().empty() || text.Alpha() == 0 || object.GetInParents<engine::ScrollView>() ||
        object.GetInParents<DamageEffect>())
        return;
    const std::optional<Rect> ink = ShownInk(text);
    // The ink is tested against the screen but stored uncut, since `Look` needs to know how far it
    // reaches beyond the edge.
    const Rect screen{0, 0, engine::screen::Size().x, engine::screen::Size().y};
    // Wholly off the screen it does not show: it has gone, or not yet come.
    if (!ink || !Intersection(*ink, screen))
        return;
    Motion& motion = m_Texts[&object];
    // Another object may come to stand where one has gone.
    if (const std::string path = object.Path(); motion.path != path)
        motion = Motion{.path = path};
    motion.now = ink;
    motion.words = finger::TextOf(object);
}

void offscreen::Watch::Look(std::map<std::string, std::string>& findings) {
    const Vec2 screen = engine::screen::Size();
    for (auto motion = m_Texts.begin(); motion != m_Texts.end();) {
        Motion& text = motion->second;
        if (!text.now) {
            // Dropping the record also forgets its rest, so a text that shows again must first
            // stand still anew.
            motion = m_Texts.erase(motion);
            continue;
        }
        const Rect ink = *text.now;
        // Two looks alike mean rest. On a screen 1280 wide, a right edge seen at 1270, 1270, 1290,
        // 1270, 1270 is reported at the fifth look: the fourth still differs from the third, and
        // the excursion reached 1290.
        if (text.last && IsSame(*text.last, ink)) {
            if (text.rest && text.excursion && IsSame(*text.rest, ink)) {
                const Rect& reach = *text.excursion;
                if (reach.x < 0 || reach.y < 0 || reach.Max().x > screen.x || reach.Max().y > screen.y)
                    findings.emplace(text.path + " off the screen",
                                     fmt::format("leaves the screen as it moves, its ink reaching {:.1f} {:.1f} to "
                                                 "{:.1f} {:.1f} of {:.0f} {:.0f}, with \"{}\"",
                                                 reach.x, reach.y, reach.Max().x, reach.Max().y, screen.x, screen.y,
                                                 text.words.substr(0, 60)));
            }
            // A text that stops elsewhere takes that place as its new rest, and what it covered on
            // the way is discarded unreported.
            text.rest = ink;
            // Until a first rest is known nothing is gathered, so an entrance does not count.
            text.excursion.reset();
        } else if (text.rest) {
            text.excursion = text.excursion ? text.excursion->Union(ink) : ink;
        }
        // Emptying `now` is what lets the next `Look` tell whether `See` found the text again.
        text.last = std::exchange(text.now, std::nullopt);
        ++motion;
    }
}
