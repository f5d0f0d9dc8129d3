#pragma once

#include <filesystem>
#include <optional>

class Session;

/// Watches the numbers and marks of a fight frame by frame: how much of its ink any one on show covers of another's,
/// in the pixels of the stage camera's picture. The bend of the horizon then warps that picture smoothly and one to
/// one, which moves no ink onto other ink; it only tilts what is near the edges.
class MarkProbe {
public:
    /// Marks may cover this part of the smaller one's ink.
    static constexpr float MostOverlap = 0.25f;

    /// Measures the present frame. The first frame that shows more marks than any before is drawn into the picture.
    void Measure(Session& session, const std::optional<std::filesystem::path>& busiestShot = {});

    struct Figures {
        float worstOverlap = 0;
        /// In seconds played.
        double worstAt = 0;
        int mostOnShow = 0;
    };
    const Figures& Measured() const { return m_Figures; }

private:
    Figures m_Figures;
};
