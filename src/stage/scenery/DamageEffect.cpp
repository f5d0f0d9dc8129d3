/*
 * Shows a number or mark near a blow, clear of those already on show, then raises and fades it
 * until it hides its object. Damage and cures both go through PrepareAnimation, which measures the
 * ink, has marks::FreePlace choose the spot and starts the rise that Advance then moves on. The
 * ink, start and elapsed time kept from this are given out by Showing in the form that FreePlace
 * takes. The object's active flag is what counts as visible: PrepareAnimation sets it and the end
 * of the rise clears it.
 */
#include "stage/scenery/DamageEffect.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Fields.h"
#include "engine/text/Font.h"
#include "engine/tween/Ease.h"

REGISTER_COMPONENT(DamageEffect);

void DamageEffect::Bind(engine::Fields& fields) {
    BIND(txtDamage, imgCritical, imgMiss, imgDeath);
}

namespace {

/// The sorting order of the text of the newest, and how many steps it goes back at most: all of them lie in front of
/// the figures, and each mark just behind its own text.
constexpr int Deepest = 24, FrontOrder = 2 * Deepest + 2;

} // namespace

void DamageEffect::ShowDamge(engine::Vec2 xy, int damage, State state, const marks::Room& room) {
    // The number keeps its sign, so -12 reads "-12" in the player's colour, while zero takes the
    // enemy's.
    const engine::Color color = damage < 0 ? ColorPlayerDamage : ColorEnemyDamage;
    switch (state) {
    case State::None: return PrepareAnimation(xy, std::to_string(damage), color, nullptr, room);
    case State::Critical: return PrepareAnimation(xy, std::to_string(damage), color, imgCritical, room);
    case State::Miss: return PrepareAnimation(xy, "", color, imgMiss, room);
    case State::Death: return PrepareAnimation(xy, "", color, imgDeath, room);
    }
}

void DamageEffect::ShowCure(engine::Vec2 xy, int cure, const marks::Room& room) {
    PrepareAnimation(xy, "+" + std::to_string(cure), ColorCure, nullptr, room);
}

void DamageEffect::StepBack() {
    if (IsVisible())
        SetBehind(std::min(m_Behind + 1, Deepest));
}

void DamageEffect::SetBehind(int behind) {
    m_Behind = behind;
    // With FrontOrder at 50, the newest has its text at 50 and its mark at 49, one step back gives
    // 48 and 47, and the deepest 2 and 1.
    txtDamage->SetSortingOrder(FrontOrder - 2 * behind);
    // Only the mark that it shows, which a new show sets first: every blow steps back every copy on show.
    if (m_Mark)
        m_Mark->SetSortingOrder(FrontOrder - 2 * behind - 1);
}

void DamageEffect::FinishOnRealTime() {
    // Only the clock changes: the time already elapsed stays, so the rise goes on from where it
    // is.
    if (IsVisible())
        m_Sequence.isRealTime = true;
}

void DamageEffect::Advance(float gameDelta, float realDelta) {
    if (!m_Sequence.isRunning)
        return;
    m_Sequence.elapsed += m_Sequence.isRealTime ? realDelta : gameDelta;
    const bool ended = m_Sequence.elapsed >= TimeShowEffect;
    const float place = ended ? 1 : float(m_Sequence.elapsed) / TimeShowEffect;
    // Each curve ends exactly where it was bound.
    const auto along = [place](engine::Ease ease, auto from, auto to) {
        const float progress = engine::Eased(ease, place);
        return progress == 1 ? to : engine::Lerp(from, to, progress);
    };
    // Half way through its time it has risen 0.875 of the way and its alpha is still 0.875, so
    // most of the fade comes after the rise has slowed.
    GetObject().SetLocalPosition(along(engine::Ease::OutCubic, m_Sequence.from, m_Sequence.to));
    SetAlpha(along(engine::Ease::InCubic, 1.f, 0.f));
    if (ended) {
        m_Sequence.isRunning = false;
        GetObject().SetActive(false);
    }
}

void DamageEffect::SetAlpha(float alpha) {
    txtDamage->SetColor(m_Color.WithAlpha(alpha));
    if (m_Mark)
        m_Mark->SetColor(ColorState.WithAlpha(alpha));
}

// Reads m_Digit as it stands, which holds because PrepareAnimation calls Digit whenever it finds
// ink to keep.
std::optional<marks::Showing> DamageEffect::Showing() const {
    if (!IsVisible() || !m_Ink)
        return {};
    // As far as its rise has gone: one shown late in a frame starts rising a frame after one shown early in it.
    return marks::Showing{m_Start, *m_Ink, m_Digit.y, float(m_Sequence.elapsed) / TimeShowEffect};
}

std::optional<marks::Ink> DamageEffect::InkInWorld() {
    if (!IsVisible() || !m_Ink)
        return {};
    return marks::Ink{m_Ink->Moved(GetObject().Position()), Digit().y, Digit().x};
}

engine::Vec2 DamageEffect::Digit() {
    // Zero stands for not yet measured, so a "0" without ink is tried again at the next call.
    if (m_Digit.y <= 0)
        m_Digit = txtDamage->InkOf("0").value_or(engine::Rect{}).Size() * engine::Vec2(txtDamage->GetObject().Scale());
    return m_Digit;
}

std::optional<engine::Rect> DamageEffect::TextInk(std::string_view text) {
    // The new region is stored as it is compared, so the glyphs are dropped once at a change and
    // then kept.
    if (const int region = int(engine::Font::CurrentRegion()); std::exchange(m_GlyphsRegion, region) != region)
        m_Glyphs = {};
    const engine::TextStyle& style = txtDamage->Style();
    float width = 0;
    for (const char sign : text) {
        const size_t index = Signs.find(sign);
        // A sign that has no entry in Signs sends the whole text to a full measurement.
        if (index == Signs.npos)
            return txtDamage->InkOf(text, true);
        Glyph& glyph = m_Glyphs[index];
        if (!std::exchange(glyph.isMeasured, true)) {
            const std::string_view alone = Signs.substr(index, 1);
            const engine::TextLayout layout(alone, style, engine::Rect{});
            const engine::TextLayout::Glyph& laid = layout.Glyphs().front();
            const std::optional<engine::Rect> ink = txtDamage->InkOf(alone, true);
            // Taking off where the layout put the lone glyph leaves its ink as seen from the pen.
            // One without ink still keeps its advance, so it takes up room.
            glyph = {ink ? std::optional(ink->Moved({-laid.position.x, 0})) : std::nullopt, laid.advance, true};
        }
        width += glyph.advance;
    }
    // Side by side on one line, as a layout puts them, which moves each by its pen alone.
    std::optional<engine::Rect> ink;
    // Three glyphs of advance 2 with align.x at 0.5 have their pens at -3, -1 and 1.
    float pen = (0 - width) * style.align.x;
    for (const char sign : text) {
        const Glyph& glyph = m_Glyphs[Signs.find(sign)];
        if (glyph.ink) {
            const engine::Rect placed = glyph.ink->Moved({pen, 0});
            ink = ink ? ink->Union(placed) : placed;
        }
        pen += glyph.advance;
    }
    return ink;
}

std::optional<engine::Rect> DamageEffect::InkOf(const std::string& text, const engine::SpriteRenderer* mark) {
    std::optional<engine::Rect> ink;
    // Taken off every corner below, so the result is the same wherever an earlier showing left the
    // object.
    const engine::Vec3 origin = GetObject().Position();
    const auto add = [&](const engine::Object& part, std::optional<engine::Rect> own) {
        if (!own)
            return;
        // At the size that it is drawn.
        const engine::Vec2 a(part.LocalToWorld({own->Min(), 0}) - origin),
            b(part.LocalToWorld({own->Max(), 0}) - origin);
        const engine::Rect placed = engine::Rect::FromCorners(glm::min(a, b), glm::max(a, b));
        ink = ink ? ink->Union(placed) : placed;
    };
    if (!text.empty())
        add(txtDamage->GetObject(), TextInk(text));
    if (mark)
        add(mark->GetObject(), mark->Ink());
    return ink;
}

void DamageEffect::PrepareAnimation(engine::Vec2 xy, std::string text, engine::Color color,
                                    engine::SpriteRenderer* mark, const marks::Room& room) {
    const std::optional<engine::Rect> ink = InkOf(text, mark);
    // Without ink, xy stays as given, and Showing and InkInWorld return nothing for this showing.
    if (ink)
        xy = marks::FreePlace(xy, *ink, Digit(), room.showing, room.view).at;
    m_Ink = ink;
    engine::Object& object = GetObject();
    object.SetActive(true);
    // Asks whether the text is empty before the next line moves it away.
    txtDamage->GetObject().SetActive(!text.empty());
    txtDamage->SetText(std::move(text));
    for (engine::SpriteRenderer* each : {imgCritical.Get(), imgMiss.Get(), imgDeath.Get()})
        each->GetObject().SetActive(each == mark);
    m_Mark = mark;
    SetBehind(0);
    m_Start = xy;
    object.SetPosition({xy, object.Position().z});

    m_Color = color;
    SetAlpha(1);
    // Both ends are taken once the object stands at its new place. MoveUp is in world units, so
    // the top is brought into the parent's space, which the local position needs.
    const engine::Vec3 from = object.LocalPosition(), top = object.Position() + MoveUp;
    // The fields not named fall back to their defaults, so an effect shown again starts from zero
    // and on game time.
    m_Sequence = {.from = from, .to = object.Parent() ? object.Parent()->WorldToLocal(top) : top, .isRunning = true};
}
