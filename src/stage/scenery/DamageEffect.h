#pragma once

#include "engine/scene/Component.h"
#include "stage/scenery/DamageState.h"
#include "stage/scenery/MarkPlacement.h"

#include <array>
#include <string_view>

namespace engine {
class SpriteRenderer;
class WorldText;
} // namespace engine

/// A number or a mark that floats up from a hit or a cure, fades, and hides itself.
class DamageEffect : public engine::Component {
public:
    using State = DamageState;

    static constexpr engine::Color ColorPlayerDamage{1, 0.3f, 0.4f, 1};
    static constexpr engine::Color ColorEnemyDamage = engine::White;
    static constexpr engine::Color ColorCure{0, 0.8f, 0.6f, 1};
    static constexpr engine::Color ColorState = engine::White;
    static constexpr engine::Vec3 MoveUp{0, 0.3f, 0};
    static constexpr float TimeShowEffect = 1.0f;

    void Bind(engine::Fields& fields) override;
    bool IsVisible() const { return GetObject().IsActive(); }
    /// Damage to the player's side is negative. Each shows at once, near xy, where it stays in sight and keeps clear of
    /// those on show where it can; drawn in front of them.
    void ShowDamge(engine::Vec2 xy, int damage, State state, const marks::Room& room = {});
    void ShowCure(engine::Vec2 xy, int cure, const marks::Room& room = {});
    /// Goes back behind one shown after it.
    void StepBack();
    /// Rises and fades on real time to its end, for when game time stops while it shows.
    void FinishOnRealTime();
    /// Moves its rise on by a frame, on game time or, once it finishes on real time, on real time, and hides it at the
    /// end. Its effector calls it once a frame, where the tweens play: one shown earlier in the frame rises in it, one
    /// shown later from the next frame on.
    void Advance(float gameDelta, float realDelta);
    /// While it is visible.
    std::optional<marks::Showing> Showing() const;
    /// Where the ink of what it draws is now in the world, while it is visible.
    std::optional<marks::Ink> InkInWorld();

private:
    /// An empty text is not shown.
    void PrepareAnimation(engine::Vec2 xy, std::string text, engine::Color color, engine::SpriteRenderer* mark,
                          const marks::Room& room);
    /// About its place, of that text and mark as it would draw them.
    std::optional<engine::Rect> InkOf(const std::string& text, const engine::SpriteRenderer* mark);
    /// What the glyphs of that text cover with their outline and rim, about its text's object.
    std::optional<engine::Rect> TextInk(std::string_view text);
    /// The width and height of a digit "0" of its text, at the size that it is drawn: how far apart it keeps from
    /// others is set by the height, how far from its blow it may go by the width.
    engine::Vec2 Digit();
    void SetAlpha(float alpha);
    /// Puts its text and mark as far back as so many shown after it, each a step in front of the one before.
    void SetBehind(int behind);

    engine::Handle<engine::WorldText> txtDamage;
    engine::Handle<engine::SpriteRenderer> imgCritical;
    engine::Handle<engine::SpriteRenderer> imgMiss;
    engine::Handle<engine::SpriteRenderer> imgDeath;
    /// Its running rise, in its parent's space: a plain record that its effector moves on, since a tween sequence of
    /// its own for each number on show was among the dearest work of a heavy fight.
    struct Rise {
        engine::Vec3 from{0}, to{0};
        /// On its clock.
        double elapsed = 0;
        bool isRunning = false, isRealTime = false;
    } m_Sequence;
    engine::Vec2 m_Start{0};
    /// About its place, of what it shows.
    std::optional<engine::Rect> m_Ink;
    /// Measured when first needed: the style of its text does not change.
    engine::Vec2 m_Digit{0};
    /// What a digit or sign of its text covers from its pen, and how far it moves the pen on, in its text's style and
    /// as measured when first needed: its numbers are laid out from them, for the ink of every blow's number would
    /// otherwise take laying it out in full. Those of the glyphs of another region are measured anew.
    struct Glyph {
        std::optional<engine::Rect> ink;
        float advance = 0;
        bool isMeasured = false;
    };
    static constexpr std::string_view Signs = "0123456789+-";
    std::array<Glyph, Signs.size()> m_Glyphs{};
    int m_GlyphsRegion = -1;
    engine::Color m_Color = engine::White;
    engine::SpriteRenderer* m_Mark = nullptr;
    int m_Behind = 0;
};
