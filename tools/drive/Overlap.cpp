#include "tools/drive/Overlap.h"

#include "app/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/widget/AlphaGroup.h"
#include "engine/widget/Canvas.h"
#include "engine/widget/Image.h"
#include "engine/widget/Layout.h"
#include "engine/widget/Text.h"
#include "tools/finding/Finding.h"
#include "tools/finding/Painted.h"
#include "ui/base/UIBasePopup.h"
#include "ui/base/UIButton.h"
#include "ui/panels/IconPanel.h"

#include <fmt/format.h>

#include <array>
#include <functional>
#include <numeric>
#include <set>
#include <span>
#include <unordered_map>

using engine::Object;
using engine::Rect;
using engine::TracedShape;
using engine::Vec2;

namespace {

/// Fainter than this, a shape does not hide what is under it.
constexpr float Faint = 0.1f;

std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
    // Less than half a pixel of it covers no pixel's middle.
    if (high.x - low.x < 0.5f || high.y - low.y < 0.5f)
        return {};
    return Rect::FromCorners(low, high);
}

/// The middle of a pixel in the area where both shapes show, and none of those hiding the first is opaque, if there is
/// one. A few points a row are enough for ink.
std::optional<Vec2> Covered(const Rect& area, const TracedShape& over, const TracedShape* under = nullptr,
                            std::span<const TracedShape* const> hiding = {}) {
    const Vec2 step = glm::max(area.Size() / 8.f, Vec2(1));
    for (float y = std::floor(area.y) + 0.5f; y < area.Max().y; y += step.y) {
        for (float x = std::floor(area.x) + 0.5f; x < area.Max().x; x += step.x) {
            const Vec2 point{x, y};
            if (area.Contains(point) && finger::AlphaAt(over, point) > Faint &&
                (!under || finger::AlphaAt(*under, point) > Faint) &&
                std::ranges::none_of(hiding,
                                     [&](const TracedShape* on) { return finger::AlphaAt(*on, point) > 1 - Faint; }))
                return point;
        }
    }
    return {};
}

/// Whether the object is a popup that dims, or at least takes, the whole screen behind it.
bool HasBackdrop(const Object& popup) {
    const Rect screen{0, 0, engine::screen::Size().x, engine::screen::Size().y};
    return std::ranges::any_of(popup.Children(), [&](const Object* child) {
        const Rect rect = finger::ScreenRect(*child);
        return child->IsActive() && Intersection(rect, screen) == screen;
    });
}

/// What matters of the object that drew a shape, found once for each object in a look.
struct Owner {
    engine::Text* text = nullptr;
    /// The popup and the button that it is part of, if any.
    const Object* popup = nullptr;
    const Object* button = nullptr;
    /// Part of an overlay that lets every touch through: a banner, a notice, a mark or a logo of a moment, or the
    /// tutorial's hand, each laid over the screen on purpose while it lasts.
    bool passing = false;
    bool hand = false;
};

class Owners {
public:
    explicit Owners(const Object* hand) : m_Hand(hand) {}

    const Owner& Of(const Object* object) {
        static const Owner none;
        if (!object)
            return none;
        if (const auto known = m_Known.find(object); known != m_Known.end())
            return known->second;
        Owner owner = Of(object->Parent());
        auto* text = object->Get<engine::Text>();
        owner.text = text && text->IsEnabled() ? text : nullptr;
        if (object->Get<UIBasePopup>())
            owner.popup = object;
        if (object->Get<UIButton>())
            owner.button = object;
        const auto* group = object->Get<engine::AlphaGroup>();
        owner.passing |= group && group->IsEnabled() && !group->TakesPointer();
        owner.hand |= object == m_Hand;
        return m_Known.emplace(object, owner).first->second;
    }

private:
    const Object* m_Hand;
    std::unordered_map<const Object*, Owner> m_Known;
};

/// Where the shapes of the frame that lie under a backdrop end: under a popup's, whether it dims or not, or under
/// anything else that covers the whole screen.
std::size_t UnderBackdrops(const std::vector<TracedShape>& shapes, Owners& owners) {
    const Rect screen{0, 0, engine::screen::Size().x, engine::screen::Size().y};
    std::size_t end = 0;
    std::unordered_map<const Object*, bool> backdrops;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (shapes[i].alpha > Faint && Intersection(shapes[i].box, screen) == screen)
            end = i;
        const Object* popup = owners.Of(shapes[i].owner).popup;
        if (!popup)
            continue;
        auto [known, isNew] = backdrops.try_emplace(popup);
        if (isNew && (known->second = HasBackdrop(*popup)))
            end = i;
    }
    return end;
}

struct Reading {
    std::size_t first = 0, last = 0;
    std::vector<Rect> inks;
    /// The shapes that it paints its glyphs with.
    std::vector<const TracedShape*> glyphs;
    /// What its shapes cover.
    Rect shown;
    /// The ink of those of its glyphs that no mask cuts.
    std::vector<Rect> whole;
};

/// The texts among the shapes, each with the run of its shapes and the ink of its glyphs.
std::unordered_map<const Object*, Reading> TextsAmong(const std::vector<TracedShape>& shapes, Owners& owners) {
    std::unordered_map<const Object*, Reading> texts;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        engine::Text* text = owners.Of(shapes[i].owner).text;
        if (!text)
            continue;
        auto [reading, isNew] = texts.try_emplace(shapes[i].owner, Reading{i, i, {}, {}, shapes[i].box});
        reading->second.last = i;
        reading->second.shown = reading->second.shown.Union(shapes[i].box);
        reading->second.glyphs.push_back(&shapes[i]);
        if (isNew)
            reading->second.inks = overlap::GlyphInksOnScreen(*text);
    }
    // A mask cuts the glyphs' shapes, and what it hides of the ink is not there to be crossed.
    for (auto& [object, reading] : texts) {
        std::vector<Rect> shown;
        for (const Rect& ink : reading.inks) {
            const auto part = Intersection(ink, reading.shown);
            // Beyond the rounding of glyphs onto pixels.
            constexpr float Cut = 0.5f;
            if (part && part->width >= ink.width - Cut && part->height >= ink.height - Cut)
                reading.whole.push_back(*part);
            if (part)
                shown.push_back(*part);
        }
        reading.inks = std::move(shown);
    }
    return texts;
}

/// Where the shape shows in any of the ink, but for where those hiding it are opaque. A text crosses another only with
/// its own ink.
std::optional<Vec2> Crossing(const std::vector<Rect>& inks, const TracedShape& shape, const Reading* shapeText,
                             std::span<const TracedShape* const> hiding) {
    for (const Rect& ink : inks) {
        if (shapeText) {
            for (const Rect& other : shapeText->inks)
                if (const auto area = Intersection(ink, other))
                    return area->Center();
        } else if (const auto area = Intersection(ink, shape.box)) {
            if (const auto point = Covered(*area, shape, nullptr, hiding))
                return point;
        }
    }
    return {};
}

std::string Fault(std::string_view how, const TracedShape& by, Vec2 at, float alpha) {
    // Where the shape over it lies, and the alphas, are part of the fault, so that a thing passing over, or fading in
    // or out, never has the same one twice.
    return fmt::format("{} {} at {:.0f} {:.0f} (its corner at {:.2f} {:.2f}, alpha {:.2f} over {:.2f})", how,
                       by.owner->Path(), at.x, at.y, by.box.x, by.box.y, by.alpha, alpha);
}

/// Of the cameras that show a canvas, the one that draws first. Nothing that a camera before it paints can lie over a
/// text, and a look need not trace it.
const engine::Camera* FirstToDrawAText() {
    std::set<const engine::Camera*> showing;
    for (const Object* scene : engine::scenes::All())
        for (const engine::Canvas* canvas : scene->GetAllInChildren<engine::Canvas>())
            if (canvas->IsEnabled() && canvas->GetObject().IsActiveInHierarchy())
                showing.insert(canvas->GetCamera());
    for (const engine::Camera* camera : engine::Camera::All())
        if (showing.contains(camera))
            return camera;
    return nullptr;
}

using Corners = std::array<Vec2, 4>;

/// A rectangle of the object's own space on the screen, corner after corner round it, however the object is turned.
Corners OnScreen(const Object& object, const Rect& local) {
    const auto at = [&](Vec2 point) { return engine::Canvas::LocalToScreen(object, point); };
    return {at(local.Min()), at({local.Max().x, local.y}), at(local.Max()), at({local.x, local.Max().y})};
}

/// What the drawn glyphs cover, in the text's own space.
Rect InkUnion(engine::Text& text) {
    const std::vector<Rect> inks = overlap::GlyphInks(text);
    return inks.empty() ? Rect{} : std::accumulate(inks.begin(), inks.end(), inks.front(), std::mem_fn(&Rect::Union));
}

/// Whether the rectangle of the object that drew a shape holds all of the ink, to a pixel. The world behind the canvas
/// holds all of it.
bool Holds(const Object& owner, const Corners& ink) {
    constexpr float Slack = 1;
    if (!owner.GetInParents<engine::Canvas>())
        return true;
    const Corners rect = OnScreen(owner, owner.LocalRect());
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    // Which way round its corners go on the screen, which a mirrored object turns.
    const float turn = cross(rect[1] - rect[0], rect[2] - rect[1]) < 0 ? -1.f : 1.f;
    for (std::size_t i = 0; i < rect.size(); ++i) {
        const Vec2 edge = rect[(i + 1) % rect.size()] - rect[i];
        const float length = glm::length(edge);
        for (const Vec2 corner : ink)
            if (length > 0 && turn * cross(edge, corner - rect[i]) / length < -Slack)
                return false;
    }
    return true;
}

/// The group in which a text is laid out beside others: its nearest parent that lays out its children, or else its
/// own parent.
const Object* RowOf(const Object& text) {
    for (const Object* above = text.Parent(); above; above = above->Parent())
        if (above->Get<engine::Layout>())
            return above;
    return text.Parent();
}

/// Whether the object draws a picture, as an icon does, rather than a patch of colour.
bool IsPicture(const Object& object) {
    const auto* image = object.Get<engine::Image>();
    return image && image->IsEnabled() && image->GetSprite();
}

/// How near, in pixels, an icon's ink may come to a glyph's without touching it: a pixel between them is not enough.
constexpr float Near = 2;

Rect Grown(const Rect& rect) {
    return Rect::FromCorners(rect.Min() - Near, rect.Max() + Near);
}

/// Where the icon's ink, but for where those hiding it are opaque, comes within `Near` of what the glyphs paint, read
/// from their pictures.
std::optional<Vec2> Touching(const std::vector<const TracedShape*>& glyphs, const TracedShape& icon,
                             std::span<const TracedShape* const> hiding) {
    for (const TracedShape* glyph : glyphs) {
        const auto area = Intersection(Grown(glyph->box), icon.box);
        if (!area)
            continue;
        for (float y = std::floor(area->y) + 0.5f; y < area->Max().y; ++y) {
            for (float x = std::floor(area->x) + 0.5f; x < area->Max().x; ++x) {
                const Vec2 point{x, y};
                if (finger::AlphaAt(icon, point) <= Faint || std::ranges::any_of(hiding, [&](const TracedShape* on) {
                        return finger::AlphaAt(*on, point) > 1 - Faint;
                    }))
                    continue;
                for (float dy = -Near; dy <= Near; ++dy)
                    for (float dx = -Near; dx <= Near; ++dx)
                        if (finger::AlphaAt(*glyph, point + Vec2(dx, dy)) > Faint)
                            return point;
            }
        }
    }
    return {};
}

/// The shapes drawn between two in the order of painting, which may hide the first of them where they are opaque.
std::vector<const TracedShape*> Between(const std::vector<TracedShape>& shapes, std::size_t first, std::size_t last,
                                        const Rect& area) {
    std::vector<const TracedShape*> between;
    for (std::size_t i = first + 1; i < last; ++i)
        if (shapes[i].alpha > 1 - Faint && Intersection(area, shapes[i].box))
            between.push_back(&shapes[i]);
    return between;
}

/// The ink of one text, and what it is looked at against.
struct Inked {
    const Object& object;
    const Reading& reading;
    Rect all;
    /// The corners of its ink, turned with it.
    Corners corners;
    /// The button that it is part of.
    const Object* button = nullptr;
    /// The icon whose count or level it is.
    const Object* icon = nullptr;
    const Object* row = nullptr;
    /// Part of an overlay that lets every touch through, which lies over whatever is under it on purpose.
    bool passing = false;
};

/// Whether the text is meant to lie on, or under, the shape. What it is laid on is drawn before it: the body of its
/// button, on which a caption may hang over the edge, the pictures of the icon whose count or level it shows, and what
/// holds all of its ink, as its plate or the row or panel behind it. A shape that holds less lies beside it and only
/// reaches under a part of it, as a button's own icon. Over it lies only what of its button holds all of it, as the
/// veil of one that charges. An overlay that lets every touch through, as a notice, lies on whatever is under it.
bool IsMeant(const Inked& text, const TracedShape& shape, bool isUnder) {
    if (isUnder)
        return text.passing || shape.owner == text.button || (text.icon && shape.owner->IsInside(*text.icon)) ||
               Holds(*shape.owner, text.corners);
    return text.button && shape.owner->IsInside(*text.button) && Holds(*shape.owner, text.corners);
}

/// What crosses the text's ink: a shape drawn over it or under it that it is not meant to lie on or under, where it
/// shows, and an icon of its row, under or over, that even touches it.
std::string FaultOfInk(const Inked& text, const std::vector<TracedShape>& shapes, std::size_t readable, Owners& owners,
                       const std::unordered_map<const Object*, Reading>& texts) {
    const Reading& reading = text.reading;
    Rect nearAll = Grown(text.all);
    for (const TracedShape* glyph : reading.glyphs)
        nearAll = nearAll.Union(Grown(glyph->box));
    for (std::size_t i = readable; i < shapes.size(); ++i) {
        if (i >= reading.first && i <= reading.last)
            continue;
        const TracedShape& shape = shapes[i];
        const bool isUnder = i < reading.first;
        if (!shape.owner || !Intersection(nearAll, shape.box) || owners.Of(shape.owner).passing ||
            shape.owner->IsInside(text.object))
            continue;
        const auto found = texts.find(shape.owner);
        const Reading* other = found == texts.end() ? nullptr : &found->second;
        // Of two texts that cross, the one under tells.
        if ((isUnder && other) || (!other && IsMeant(text, shape, isUnder)))
            continue;
        const bool isIcon = !other && text.row && shape.owner->IsInside(*text.row) && IsPicture(*shape.owner);
        const std::vector<const TracedShape*> hiding =
            isUnder ? Between(shapes, i, reading.first, nearAll) : std::vector<const TracedShape*>();
        const std::string_view how = isUnder ? "crossed from under by" : "crossed by";
        if (const auto at = Crossing(reading.inks, shape, other, hiding))
            return Fault(how, shape, *at, shapes[reading.first].alpha);
        if (const auto at = isIcon ? Touching(reading.glyphs, shape, hiding) : std::nullopt)
            return Fault("touched by the icon", shape, *at, shapes[reading.first].alpha);
    }
    return "";
}

/// What first, drawn after the text, crosses its ink, an overlay laid over the screen on purpose too, its own button's
/// look aside: what is painted around it is then not what it stands on.
const Object* Overlaid(const Inked& text, const std::vector<TracedShape>& shapes,
                       const std::unordered_map<const Object*, Reading>& texts) {
    const Object& own = text.button ? *text.button : text.object;
    for (std::size_t i = text.reading.last + 1; i < shapes.size(); ++i) {
        const TracedShape& later = shapes[i];
        if (!later.owner || !Intersection(text.all, later.box) || later.owner->IsInside(own))
            continue;
        const auto found = texts.find(later.owner);
        if (Crossing(text.reading.inks, later, found == texts.end() ? nullptr : &found->second, {}))
            return later.owner;
    }
    return nullptr;
}

} // namespace

std::vector<Rect> overlap::GlyphInks(engine::Text& text) {
    std::vector<Rect> inks;
    for (const engine::TextLayout::Glyph& glyph : text.GetLayout().Glyphs()) {
        if (!glyph.drawn)
            continue;
        const Vec2 a = glyph.position + Vec2(0, -0.1f) * glyph.size,
                   b = glyph.position + Vec2(glyph.advance, 0.7f * glyph.size);
        inks.push_back(Rect::FromCorners(glm::min(a, b), glm::max(a, b)));
    }
    return inks;
}

std::vector<Rect> overlap::GlyphInksOnScreen(engine::Text& text) {
    std::vector<Rect> inks = GlyphInks(text);
    const Object& object = text.GetObject();
    // A canvas places its elements on the screen by a map that keeps straight lines, which is cheaper to take once.
    const Vec2 origin = engine::Canvas::LocalToScreen(object, {0, 0}),
               right = engine::Canvas::LocalToScreen(object, {1, 0}) - origin,
               up = engine::Canvas::LocalToScreen(object, {0, 1}) - origin;
    for (Rect& ink : inks) {
        const Vec2 a = ink.Min(), b = ink.Max();
        const Vec2 corners[] = {origin + a.x * right + a.y * up, origin + b.x * right + b.y * up,
                                origin + a.x * right + b.y * up, origin + b.x * right + a.y * up};
        Vec2 low = corners[0], high = corners[0];
        for (const Vec2 corner : corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        ink = Rect::FromCorners(low, high);
    }
    return inks;
}

overlap::Look overlap::Find() {
    Look look;
    std::map<std::string, std::string>& faults = look.faults;
    if (SceneLoader::IsLoading())
        return look;
    const std::vector<TracedShape> shapes = engine::Renderer::Trace(FirstToDrawAText());
    const std::optional<finger::Pointing> pointing = finger::TutorialHand(shapes);
    Owners owners(pointing ? pointing->hand : nullptr);
    const std::size_t readable = UnderBackdrops(shapes, owners);
    const std::unordered_map<const Object*, Reading> texts = TextsAmong(shapes, owners);
    for (const auto& [object, reading] : texts) {
        if (reading.first < readable || reading.inks.empty())
            continue;
        ++look.texts;
        const Object* button = owners.Of(object).button;
        const Object* parent = object->Parent();
        const auto* icon = parent ? parent->Get<IconPanel>() : nullptr;
        Inked text{
            .object = *object,
            .reading = reading,
            .all = std::accumulate(reading.inks.begin(), reading.inks.end(), reading.inks.front(),
                                   std::mem_fn(&Rect::Union)),
            .button = button,
            .icon = icon && icon->caption() && &icon->caption()->GetObject() == object ? parent : nullptr,
            .row = RowOf(*object),
            .passing = owners.Of(object).passing,
        };
        // What a mask hides of the ink need not lie on anything.
        text.corners = OnScreen(*object, InkUnion(*object->Get<engine::Text>()));
        for (Vec2& corner : text.corners)
            corner = glm::clamp(corner, text.all.Min(), text.all.Max());
        if (std::string fault = FaultOfInk(text, shapes, readable, owners, texts); !fault.empty())
            faults.emplace(object->Path(), std::move(fault));
        float alpha = 0;
        for (std::size_t i = reading.first; i <= reading.last; ++i)
            alpha = shapes[i].owner == object ? std::max(alpha, shapes[i].alpha) : alpha;
        look.readable.push_back(
            {object, reading.inks, reading.shown, alpha, Overlaid(text, shapes, texts), reading.whole});
    }

    for (std::size_t i = readable; pointing && i < shapes.size(); ++i) {
        if (!owners.Of(shapes[i].owner).hand)
            continue;
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            const TracedShape& later = shapes[j];
            if (!later.owner || owners.Of(later.owner).hand)
                continue;
            if (const auto area = Intersection(shapes[i].box, later.box)) {
                if (const auto at = Covered(*area, later, &shapes[i])) {
                    faults.emplace(pointing->hand->Path(), Fault("under", later, *at, shapes[i].alpha));
                    break;
                }
            }
        }
    }
    return look;
}

bool overlap::Watch::Look(std::map<std::string, std::string>& findings) {
    if (++m_Asked % 2 != 0)
        return false;
    overlap::Look look = Find();
    m_Readable = std::move(look.readable);
    m_Texts += look.texts;
    for (const auto& [path, fault] : look.faults) {
        if (const auto earlier = m_Earlier.find(path); earlier != m_Earlier.end() && earlier->second == fault)
            findings.emplace(path + " drawn over", fault);
    }
    m_Earlier = std::move(look.faults);
    return true;
}
