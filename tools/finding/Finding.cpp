/*
 * Turns names into objects on the screen, and objects into rectangles, texts and the point the
 * tutorial's hand shows. FindAll walks the active scene tree one path step at a time; Find and
 * Require narrow its result to the frontmost match. TutorialHand combines two sources: the
 * sprite's pixels tell where the fingertip lies within the picture, and the renderer's trace tells
 * where that spot is painted and how opaquely. The measured fingertips are kept for the whole run,
 * keyed by sprite name.
 */
#include "tools/finding/Finding.h"

#include "engine/render/Pixels.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/widget/Canvas.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "tools/finding/Painted.h"

#include <fmt/format.h>

#include <map>

using engine::Object;
using engine::Vec2;

namespace {

bool IsCalled(const Object& object, std::string_view name) {
    if (!name.starts_with('='))
        return object.Name() == name;
    const auto* text = object.Get<engine::Text>();
    // The lengths must agree as well. "=Daily_Quest" matches both "Daily Quest" and "Daily_Quest",
    // since an underscore also stands for itself.
    return text && std::ranges::equal(text->GetText(), name.substr(1),
                                      [](char a, char b) { return a == b || (a == ' ' && b == '_'); });
}

void Collect(Object& object, std::string_view name, std::vector<Object*>& found) {
    // An inactive object hides its whole subtree, so an active child below it is not found either.
    if (!object.IsActive() || object.IsBeingDestroyed())
        return;
    // Scopes can be nested: with one "a" inside another, both reach the same "b", which must count
    // once or indices such as "b[1]" would shift.
    if (IsCalled(object, name) && std::ranges::count(found, &object) == 0)
        found.push_back(&object);
    // Parents are added before their children and siblings in order, which gives the back to front
    // order that Find relies on.
    for (Object* child : object.Children())
        Collect(*child, name, found);
}

/// Where the ink of a picture that points up reaches furthest: the middle of what it draws half an outline below its
/// top, as a fraction of the sprite from its bottom left. Measured once for each sprite.
Vec2 TipOfInk(const engine::Sprite& sprite) {
    constexpr float HalfOutline = 0.5f;
    static std::map<std::string, Vec2, std::less<>> measured;
    // The name alone is the key, so two different sprites must not share one.
    if (const auto known = measured.find(sprite.Name()); known != measured.end())
        return known->second;
    const engine::Pixels page = sprite.GetTexture().Read();
    const engine::Rect texels = sprite.Texels();
    const int left = int(texels.x), top = int(texels.y), width = int(texels.width), height = int(texels.height);
    // Ink is a texel whose alpha, the top byte, is at least 128. Rows count downwards from the top
    // of the sprite.
    const auto isInk = [&](int x, int y) { return (page.At(left + x, top + y) >> 24) >= 0x80; };
    const auto inked = [&](int y) {
        return std::ranges::any_of(std::views::iota(0, width), [&](int x) { return isInk(x, y); });
    };
    const auto rows = std::views::iota(0, height);
    const auto first = std::ranges::find_if(rows, inked);
    if (first == rows.end())
        throw std::runtime_error(sprite.Name() + " draws nothing");
    // Lower down, where the outline of a pointed tip has closed, unless it is too thin to have any ink there.
    int row = std::min(height - 1, *first + int(std::lround(HalfOutline * float(height) / sprite.Size().y)));
    // For a sprite 64 texels high and 32 units tall, the row chosen above lies 1 texel below the
    // first inked one. A `to` of -1 means that no ink has been met yet.
    int from = width, to = -1;
    // Climbs until a row has ink. It must end, because the first inked row is at or above the
    // start.
    for (; to < 0; --row) {
        for (int x = 0; x < width; ++x) {
            if (isInk(x, row))
                from = std::min(from, x), to = x;
        }
    }
    // Takes back the step that the loop made after the row with ink.
    ++row;
    // The halves aim at texel centres. Ink from 4 to 5 in a width of 10 gives 0.5; row 0 of 10
    // gives 0.95, as the height is flipped to count from the bottom.
    const Vec2 tip((float(from + to) / 2 + 0.5f) / float(width), 1 - (float(row) + 0.5f) / float(height));
    return measured[sprite.Name()] = tip;
}

/// The picture of the tutorial's hand on show, if any. Throws when more than one shows.
const Object* HandOnShow() {
    const Object* pointer = finger::Find("tutorialPopup/rtAction");
    if (!pointer)
        return nullptr;
    const auto isHand = [](const Object* child) { return child->IsActive() && child->Name().starts_with("hand"); };
    const auto hand = std::ranges::find_if(pointer->Children(), isHand);
    if (hand == pointer->Children().end())
        return nullptr;
    if (const auto hands = std::ranges::count_if(pointer->Children(), isHand); hands > 1)
        throw std::runtime_error(fmt::format("{} hands of the tutorial show at once", hands));
    return *hand;
}

} // namespace

std::vector<Object*> finger::FindAll(std::string_view name) {
    std::vector<Object*> found = engine::scenes::All();
    for (const auto part : std::views::split(name, '/')) {
        const std::string_view step(part.begin(), part.end());
        const size_t bracket = step.find('[');
        // `found` is emptied as its old content becomes the scopes, so it collects only the
        // matches of this step.
        for (Object* scope : std::exchange(found, {}))
            Collect(*scope, step.substr(0, bracket), found);
        if (bracket == step.npos)
            continue;
        // The index counts over the matches of all scopes together, not within each one. With 3
        // matches, -1 becomes 2 and picks the last; 3 or -4 is out of range and leaves nothing for
        // later steps to search. Text without a number in the brackets makes std::stoi throw.
        const auto count = static_cast<int>(found.size());
        const int given = std::stoi(std::string(step.substr(bracket + 1)));
        const int index = given < 0 ? count + given : given;
        found = index >= 0 && index < count ? std::vector{found[index]} : std::vector<Object*>();
    }
    return found;
}

Object* finger::Find(std::string_view name) {
    const std::vector<Object*> found = FindAll(name);
    return found.empty() ? nullptr : found.back();
}

Object& finger::Require(std::string_view name) {
    Object* object = Find(name);
    if (!object)
        throw std::runtime_error(fmt::format("nothing called {} is on screen", name));
    return *object;
}

engine::Rect finger::ScreenRect(const Object& element) {
    return ScreenRect(element, element.LocalRect());
}

engine::Rect finger::ScreenRect(const Object& element, const engine::Rect& local) {
    if (!element.GetInParents<engine::Canvas>())
        throw std::runtime_error(element.Path() + " is not on a canvas");
    const Vec2 a = engine::Canvas::LocalToScreen(element, local.Min());
    const Vec2 b = engine::Canvas::LocalToScreen(element, local.Max());
    // A mirrored or turned element can swap the corners, so they are sorted again.
    return engine::Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

std::string finger::TextOf(const Object& object) {
    std::string joined;
    for (const engine::Text* text : object.GetAllInChildren<engine::Text>())
        joined += (joined.empty() ? "" : " ") + text->GetText();
    std::ranges::replace(joined, '\n', ' ');
    return joined;
}

std::optional<finger::Pointing> finger::TutorialHand(std::vector<engine::TracedShape>* traced) {
    // Tracing a frame costs as much as drawing one, and is not needed while no hand shows.
    if (!HandOnShow())
        return {};
    std::vector<engine::TracedShape> frame = engine::Renderer::Trace();
    const std::optional<Pointing> pointing = TutorialHand(frame);
    // Handed over only after the hand has been located in it. Without a hand, `traced` is left
    // untouched.
    if (traced)
        *traced = std::move(frame);
    return pointing;
}

std::optional<finger::Pointing> finger::TutorialHand(const std::vector<engine::TracedShape>& frame) {
    const Object* hand = HandOnShow();
    if (!hand)
        return {};
    // The picture, not its pivot, shows where the finger is.
    const auto* image = hand->Get<engine::Image>();
    if (!image || !image->GetSprite())
        throw std::runtime_error(hand->Path() + " shows no picture of a hand");
    const engine::Sprite& sprite = image->GetSprite();
    const Vec2 tip = TipOfInk(sprite);
    const engine::Rect picture = image->PictureRect();
    // The pulse is the origin of the hand's parent. The fingertip starts where the layout puts it,
    // with alpha and size 0, and keeps those values if the trace has nothing of the hand.
    Pointing pointing{engine::Canvas::LocalToScreen(*hand->Parent(), {0, 0}),
                      engine::Canvas::LocalToScreen(*hand, picture.Min() + tip * picture.Size()), 0, 0, hand};
    // Where the renderer paints it, and how plainly: a hand that paints nothing at its fingertip points at nothing.
    std::optional<engine::Rect> painted;
    for (const engine::TracedShape& shape : frame) {
        if (shape.owner != hand)
            continue;
        // The hand may be painted in several shapes; the box grows to cover them all.
        painted = painted ? painted->Union(shape.box) : shape.box;
        // The first shape that paints the tip with some opacity settles it. One that paints it
        // fully transparent still moves the fingertip, but leaves later shapes free to replace it.
        if (const auto at = PointOfUv(shape, sprite.Uv(tip)); at && pointing.alpha == 0) {
            pointing.fingertip = *at;
            pointing.alpha = AlphaAt(shape, *at);
        }
    }
    if (painted)
        pointing.size = std::max(painted->width, painted->height);
    return pointing;
}
