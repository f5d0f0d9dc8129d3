#include "tools/drive/Contrast.h"

#include "engine/render/Pixels.h"
#include "engine/scene/Object.h"
#include "engine/scene/Screen.h"
#include "tools/finding/Finding.h"
#include "ui/base/UIButton.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

using engine::Rect;
using engine::Vec2;

namespace {

/// The surround is this band of pixels, this far outside the text's shapes, which hold its outline and soft edges.
constexpr int Gap = 1, Band = 3;
/// The share of the ink's pixels that must stand out: the fill or the outline alone covers more than that of the
/// glyphs' boxes, and the soft edges of a faint text less.
constexpr double Standing = 0.1;
constexpr int FewestPixels = 20;
/// Drawing a frame costs as much as playing many: the texts that come to stand still in between wait for the next.
constexpr int LooksBetweenDraws = 4;

/// The relative luminance of each byte of an sRGB channel.
const std::array<double, 256>& Linear() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> linear{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            linear[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return linear;
    }();
    return table;
}

double Luminance(std::uint32_t pixel) {
    const auto& linear = Linear();
    return 0.2126 * linear[pixel & 0xff] + 0.7152 * linear[pixel >> 8 & 0xff] + 0.0722 * linear[pixel >> 16 & 0xff];
}

double Ratio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

/// The pixels of the frame whose middles lie in a rectangle of the screen (y up), clipped to the picture.
struct Area {
    int left, top, right, bottom;
};

Area PixelsOf(const Rect& rect, const engine::Pixels& frame) {
    const Vec2 scale = Vec2(frame.width, frame.height) / engine::screen::Size();
    const float height = engine::screen::Size().y;
    return {std::max(0, int(std::lround(rect.x * scale.x))),
            std::max(0, int(std::lround((height - rect.Max().y) * scale.y))),
            std::min(frame.width, int(std::lround(rect.Max().x * scale.x))),
            std::min(frame.height, int(std::lround((height - rect.y) * scale.y)))};
}

Rect Grown(const Rect& rect, float by) {
    return Rect::FromCorners(rect.Min() - by, rect.Max() + by);
}

} // namespace

contrast::Measure contrast::Of(const overlap::Readable& text, const engine::Pixels& frame) {
    Measure measure;
    const Area inner = PixelsOf(Grown(text.shown, Gap), frame), outer = PixelsOf(Grown(text.shown, Gap + Band), frame);
    std::vector<double> around;
    for (int y = outer.top; y < outer.bottom; ++y)
        for (int x = outer.left; x < outer.right; ++x)
            if (y < inner.top || y >= inner.bottom || x < inner.left || x >= inner.right)
                around.push_back(Luminance(frame.At(x, y)));
    std::vector<double> ratios;
    if (!around.empty()) {
        std::ranges::nth_element(around, around.begin() + std::ssize(around) / 2);
        const double surround = around[around.size() / 2];
        for (const Rect& ink : text.inks) {
            const Area area = PixelsOf(ink, frame);
            for (int y = area.top; y < area.bottom; ++y)
                for (int x = area.left; x < area.right; ++x)
                    ratios.push_back(Ratio(Luminance(frame.At(x, y)), surround));
        }
    }
    measure.inked = int(ratios.size());
    measure.around = int(around.size());
    if (ratios.empty())
        return measure;
    const auto standing = ratios.begin() + std::ptrdiff_t(Standing * double(ratios.size()));
    std::ranges::nth_element(ratios, standing, std::greater());
    measure.ratio = *standing;
    return measure;
}

void contrast::Watch::Look(const std::vector<overlap::Readable>& texts, const std::function<engine::Pixels()>& paint,
                           std::map<std::string, std::string>& findings) {
    std::map<const engine::Object*, std::string> places;
    std::optional<engine::Pixels> frame;
    // A text that stands still now will still do so at a later look, if it is there to be read.
    const bool mayDraw = ++m_LooksSinceDrawn >= LooksBetweenDraws;
    for (const overlap::Readable& text : texts) {
        // What lies over it is what it is measured against, and the covers are another rule's. A control that cannot be
        // used is greyed to say so, and its words with it. Only its glyphs that no mask cuts are measured: another rule
        // judges cuts.
        const auto* button = text.object->GetInParents<UIButton>();
        if (text.overlaid || text.whole.empty() || (button && !button->IsInteractable()))
            continue;
        const std::string path = text.object->Path();
        // The place and the alpha, so that a text in motion or in a fade never has the same one twice.
        // Rows of a list share a path, and each is a text of its own.
        std::string& now = places[text.object];
        now = fmt::format("{} {:.2f} {:.2f} {:.3f}", path, text.shown.x, text.shown.y, text.alpha);
        const auto earlier = m_Earlier.find(text.object);
        if (earlier == m_Earlier.end() || earlier->second != now)
            continue;
        // Once it has been measured, it is again only at another alpha, even after it has been away or under a popup:
        // drawing costs, and its words and colours are the same wherever it comes to rest.
        const auto measured = m_Measured.find(text.object);
        if (!mayDraw ||
            (measured != m_Measured.end() && measured->second.first == path && text.alpha == measured->second.second))
            continue;
        m_Measured[text.object] = {path, text.alpha};
        if (!frame) {
            frame = paint();
            m_LooksSinceDrawn = 0;
        }
        overlap::Readable whole = text;
        whole.inks = text.whole;
        const Measure measure = Of(whole, *frame);
        if (measure.inked >= FewestPixels && measure.around >= FewestPixels && measure.ratio < Least)
            findings.emplace(path + " fades",
                             fmt::format("stands out {:.2f}:1 from what is around it, less than {:.0f}:1, with \"{}\"",
                                         measure.ratio, Least, finger::TextOf(*text.object).substr(0, 60)));
    }
    m_Earlier = std::move(places);
}
