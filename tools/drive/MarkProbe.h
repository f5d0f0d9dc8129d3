#pragma once

#include "stage/scenery/MarkPlacement.h"

#include <filesystem>
#include <optional>

class Session;

/// Watches the numbers and marks of a fight frame by frame: how close the inks of any two on show come, against the
/// clearance that they are meant to keep, in canvas units of the stage camera's picture. The bend of the horizon then
/// warps that picture smoothly and one to one, which moves no ink onto other ink; it only tilts what is near the edges.
class MarkProbe {
public:
    /// Measures the present frame. The first frame that shows more marks than any before is drawn into the picture.
    void Measure(Session& session, const std::optional<std::filesystem::path>& busiestShot = {});

    struct Figures {
        /// The two that came closest against their clearance, over all frames; not seen while no two showed at once.
        marks::Closest closest;
        /// In seconds played.
        double closestAt = 0;
        int mostOnShow = 0;

        /// Why what was seen fails, or nothing when it holds: it fails too when fewer than `least` ever showed at once.
        std::optional<std::string> Fault(int least) const;
    };
    const Figures& Measured() const { return m_Figures; }

private:
    Figures m_Figures;
};
