#pragma once

#include "stage/scenery/MarkPlacement.h"

#include <filesystem>
#include <optional>

class Session;

/// Watches the numbers and marks of a fight frame by frame: how close the inks of any two on show come, against the
/// gap that they are meant to keep, in canvas units as the player sees them, through the bend of the horizon.
class MarkProbe {
public:
    /// What two marks on show must keep clear between their inks, as a part of the height of a digit of the smaller.
    /// It is stated here apart from the placement, so that a placement that keeps less fails.
    static constexpr float LeastGapOfDigit = 1.f / 3;

    /// Measures the present frame. The first frame that shows more marks than any before is drawn into the picture.
    void Measure(Session& session, const std::optional<std::filesystem::path>& busiestShot = {});

    struct Figures {
        /// The two that came closest against their clearance, over all frames; not seen while no two showed at once.
        marks::Closest closest;
        /// In seconds played.
        double closestAt = 0;
        int mostOnShow = 0;
        /// The first mark seen to leave the screen, in part or whole, and when.
        struct OffScreen {
            double at = 0;
            engine::Rect ink;
        };
        std::optional<OffScreen> offScreen;

        /// The closest gap against the one to keep: below 1 when it falls short, 0 when no two showed at once.
        double GapVsLeast() const;

        /// Why what was seen fails, or nothing when it holds: it fails too when fewer than `least` ever showed at once.
        std::optional<std::string> Fault(int least) const;
    };
    const Figures& Measured() const { return m_Figures; }

private:
    Figures m_Figures;
};
