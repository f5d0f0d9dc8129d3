#pragma once

#include "stage/scenery/MarkPlacement.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

class DamageEffect;
class PlayEffector;
class Session;
namespace engine {
class Camera;
class Texture;
struct TracedShape;
} // namespace engine

/// Watches the numbers and marks of a fight frame by frame, as the frame paints them: how close the inks of any two on
/// show come, against the gap that they are meant to keep, whether any leaves the screen, and whether any lies under a
/// control drawn over the stage after it, in canvas units as the player sees them, through the bend of the horizon.
class MarkProbe {
public:
    /// What two marks on show must keep clear between their inks, as a part of the height of a digit of the smaller.
    /// It is stated here apart from the placement, so that a placement that keeps less fails.
    static constexpr float LeastGapOfDigit = 1.f / 3;

    /// How far from the leader a foe is still on the screen.
    static constexpr float InSight = 2.2f;
    /// Keeps the field of the fight as full as the stage allows and the party on its feet, with the foes in sight or,
    /// with a side, each just within that edge of the screen on its own row, so that the marks of the blows land
    /// against it. Throws without a fight.
    static void KeepFightHeavy(std::optional<bool> right = {});
    /// How long, in seconds played, the camera takes to come to rest once the fight is held at an edge.
    static constexpr double Settling = 2;

    /// Measures the present frame. The first frame that shows more marks than any before is drawn into the picture.
    void Measure(Session& session, const std::optional<std::filesystem::path>& busiestShot = {});

    struct Figures {
        /// The two that came closest against their clearance, over all frames; not seen while no two showed at once.
        marks::Closest closest;
        /// In seconds played.
        double closestAt = 0;
        int mostOnShow = 0;
        /// How many marks left the screen, in part or whole, at any time while they showed.
        int offScreen = 0;
        /// The first seen to, and when; where its ink was, unless it painted nothing.
        struct OffScreen {
            double at = 0;
            std::optional<engine::Rect> ink;
        };
        std::optional<OffScreen> firstOff;
        /// How many marks lay in part under a shape of the interface drawn after them, at any time while they showed.
        int hidden = 0;
        /// The first seen to, and when; where its ink was, and the control that it lay under.
        struct Hidden {
            double at = 0;
            engine::Rect ink, under;
            std::string control;
        };
        std::optional<Hidden> firstHidden;

        /// The closest gap against the one to keep: below 1 when it falls short, 0 when no two showed at once.
        double GapVsLeast() const;

        /// Why what was seen fails, or nothing when it holds: it fails too when fewer than `least` ever showed at once.
        std::optional<std::string> Fault(int least) const;
    };
    const Figures& Measured() const { return m_Figures; }

    /// How the field is kept while the marks are watched.
    enum class Field { AsItIs, Heavy, AtLeft, AtRight };
    /// Plays on for so many seconds, the fight kept so, measuring every frame; held at an edge, only once the camera
    /// has come to rest.
    static Figures Watch(Session& session, double seconds, Field field,
                         const std::optional<std::filesystem::path>& busiestShot = {});

private:
    /// What the frame paints of one number or mark, in pixels of the camera's flat picture.
    struct Painted {
        const DamageEffect* effect = nullptr;
        std::optional<engine::Rect> ink;
        /// Where in the frame's painting order its last shape is.
        size_t last = 0;
        /// The height of a digit of its text.
        float digit = 0;
    };
    std::vector<Painted> PaintedMarks(const PlayEffector& effector, const engine::Camera& camera,
                                      const std::vector<engine::TracedShape>& shapes);
    /// Where the shape's texture is not clear, on the screen; none where it is clear throughout.
    std::optional<engine::Rect> InkOf(const engine::TracedShape& shape);
    /// The alpha of a texture's picture, top row first, kept with the texture.
    struct Alpha {
        std::shared_ptr<void> texture;
        int width = 0, height = 0;
        std::vector<std::uint8_t> values;
    };
    /// Read when first asked or `afresh`; none for a texture that has no single picture.
    const Alpha* AlphaOf(const engine::Texture& texture, bool afresh);

    Figures m_Figures;
    /// Of the marks that left the screen, each with where it began.
    std::set<std::tuple<const DamageEffect*, float, float>> m_Left;
    /// Of the marks that lay under a control, each with where it began.
    std::set<std::tuple<const DamageEffect*, float, float>> m_Hidden;
    std::unordered_map<const void*, Alpha> m_Alphas;
};
