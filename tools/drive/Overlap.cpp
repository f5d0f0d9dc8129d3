#include "tools/drive/Overlap.h"

#include "app/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Pixels.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/widget/AlphaGroup.h"
#include "engine/widget/Canvas.h"
#include "engine/widget/Text.h"
#include "tools/finding/Finding.h"
#include "ui/base/UIBasePopup.h"
#include "ui/base/UIButton.h"

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <numeric>
#include <set>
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

/// The pictures of the textures drawn, read once: art does not change while the game runs.
const engine::Pixels* PictureOf(const engine::Texture& texture) {
    static std::unordered_map<const void*, std::pair<std::shared_ptr<void>, engine::Pixels>> pictures;
    if (!texture)
        return nullptr;
    auto [found, isNew] = pictures.try_emplace(texture.Shared().get());
    if (isNew)
        found->second = {texture.Shared(), texture.Read()};
    return &found->second.second;
}

/// How opaque the shape is at a point of the screen.
float AlphaAt(const TracedShape& shape, Vec2 point) {
    for (std::size_t i = 0; i + 2 < shape.corners.size(); i += 3) {
        const Vec2 a = shape.corners[i], b = shape.corners[i + 1], c = shape.corners[i + 2];
        const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::abs(area) < 1e-6f)
            continue;
        const float u = ((b.x - point.x) * (c.y - point.y) - (c.x - point.x) * (b.y - point.y)) / area,
                    v = ((c.x - point.x) * (a.y - point.y) - (a.x - point.x) * (c.y - point.y)) / area, w = 1 - u - v;
        if (u < 0 || v < 0 || w < 0)
            continue;
        const engine::Pixels* picture = PictureOf(shape.texture);
        // A texture of layers has no single picture to look in; an empty one draws plain white.
        if (!picture || picture->height != shape.texture.Height() || picture->data.empty())
            return shape.alpha;
        const Vec2 uv = glm::fract(u * shape.uvs[i] + v * shape.uvs[i + 1] + w * shape.uvs[i + 2]);
        const int x = std::min(int(uv.x * float(picture->width)), picture->width - 1),
                  y = std::min(int(uv.y * float(picture->height)), picture->height - 1);
        return shape.alpha * float(picture->At(x, y) >> 24) / 255;
    }
    return 0;
}

/// The middle of a pixel in the area where both shapes show, if there is one. A few points a row are enough for ink.
std::optional<Vec2> Covered(const Rect& area, const TracedShape& over, const TracedShape* under = nullptr) {
    const Vec2 step = glm::max(area.Size() / 8.f, Vec2(1));
    for (float y = std::floor(area.y) + 0.5f; y < area.Max().y; y += step.y) {
        for (float x = std::floor(area.x) + 0.5f; x < area.Max().x; x += step.x) {
            const Vec2 point{x, y};
            if (area.Contains(point) && AlphaAt(over, point) > Faint && (!under || AlphaAt(*under, point) > Faint))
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
    /// What its shapes cover.
    Rect shown;
};

/// The texts among the shapes, each with the run of its shapes and the ink of its glyphs.
std::unordered_map<const Object*, Reading> TextsAmong(const std::vector<TracedShape>& shapes, Owners& owners) {
    std::unordered_map<const Object*, Reading> texts;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        engine::Text* text = owners.Of(shapes[i].owner).text;
        if (!text)
            continue;
        auto [reading, isNew] = texts.try_emplace(shapes[i].owner, Reading{i, i, {}, shapes[i].box});
        reading->second.last = i;
        reading->second.shown = reading->second.shown.Union(shapes[i].box);
        if (isNew)
            reading->second.inks = overlap::GlyphInksOnScreen(*text);
    }
    // A mask cuts the glyphs' shapes, and what it hides of the ink is not there to be crossed.
    for (auto& [object, reading] : texts) {
        std::vector<Rect> shown;
        for (const Rect& ink : reading.inks)
            if (const auto part = Intersection(ink, reading.shown))
                shown.push_back(*part);
        reading.inks = std::move(shown);
    }
    return texts;
}

/// Where the later shape shows over any of the ink. A text crosses another only with its own ink.
std::optional<Vec2> Crossing(const std::vector<Rect>& inks, const TracedShape& later, const Reading* laterText) {
    for (const Rect& ink : inks) {
        if (laterText) {
            for (const Rect& other : laterText->inks)
                if (const auto area = Intersection(ink, other))
                    return area->Center();
        } else if (const auto area = Intersection(ink, later.box)) {
            if (const auto point = Covered(*area, later))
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
    const std::optional<finger::Pointing> pointing = finger::TutorialHand();
    Owners owners(pointing ? pointing->hand : nullptr);
    const std::size_t readable = UnderBackdrops(shapes, owners);
    const std::unordered_map<const Object*, Reading> texts = TextsAmong(shapes, owners);
    for (const auto& [object, reading] : texts) {
        if (reading.first < readable || reading.inks.empty())
            continue;
        ++look.texts;
        float alpha = 0;
        for (std::size_t i = reading.first; i <= reading.last; ++i)
            alpha = shapes[i].owner == object ? std::max(alpha, shapes[i].alpha) : alpha;
        look.readable.push_back({object, reading.inks, reading.shown, alpha});
        const Rect all =
            std::accumulate(reading.inks.begin(), reading.inks.end(), reading.inks.front(), std::mem_fn(&Rect::Union));
        // A caption's button draws its own look over it, as the veil of one that charges.
        const Object* button = owners.Of(object).button;
        const Object& own = button ? *button : *object;
        for (std::size_t i = reading.last + 1; i < shapes.size(); ++i) {
            const TracedShape& later = shapes[i];
            if (!later.owner || !Intersection(all, later.box) || later.owner->IsInside(own))
                continue;
            const bool passing = owners.Of(later.owner).passing;
            if (passing && look.readable.back().overlaid)
                continue;
            const auto text = texts.find(later.owner);
            if (const auto at = Crossing(reading.inks, later, text == texts.end() ? nullptr : &text->second)) {
                look.readable.back().overlaid = true;
                if (passing)
                    continue;
                faults.emplace(object->Path(), Fault("crossed by", later, *at, shapes[reading.first].alpha));
                break;
            }
        }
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
