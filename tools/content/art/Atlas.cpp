/*
 * Packs pictures onto pages with stb_rect_pack, a page per round, and lets what did not fit wait
 * for the next round. Each page is cut down to the area its rectangles cover, then the pictures
 * are copied in with their edges repeated around them.
 */
#include "tools/content/art/Atlas.h"

#include "tools/content/art/SpriteSheet.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace {

constexpr int Padding = 2;
// 2044 + 2 * 2 = 2048, so the longest picture allowed still fits a fresh page with its padding.
// Each round relies on this to place at least one picture; otherwise the loop would not end.
constexpr int PageSide = SpriteSheet::MaxSide + 2 * Padding;

void CopyExtruded(const engine::Pixels& picture, engine::Pixels& page, const Atlas::Place& place) {
    // Positions outside the picture read its nearest edge: x = -2 takes column 0, x = width + 1
    // takes column width - 1.
    for (int y = -Padding; y < picture.height + Padding; ++y)
        for (int x = -Padding; x < picture.width + Padding; ++x)
            page.At(place.x + x, place.y + y) =
                picture.At(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
}

} // namespace

Atlas::Atlas(std::span<const engine::Pixels> pictures) : places(pictures.size()) {
    std::vector<stbrp_rect> waiting;
    for (const engine::Pixels& picture : pictures)
        waiting.push_back({int(waiting.size()), picture.width + 2 * Padding, picture.height + 2 * Padding, 0, 0, 0});

    std::vector<stbrp_node> nodes(PageSide);
    while (!waiting.empty()) {
        stbrp_context packer;
        stbrp_init_target(&packer, PageSide, PageSide, nodes.data(), PageSide);
        stbrp_pack_rects(&packer, waiting.data(), int(waiting.size()));
        // The packed rectangles end up at the back, and `packed` is that part of `waiting`, so it
        // must be used before the erase below.
        const auto packed = std::ranges::stable_partition(waiting, [](const auto& rect) { return !rect.was_packed; });

        int width = 0, height = 0;
        for (const stbrp_rect& rect : packed) {
            width = std::max(width, rect.x + rect.w);
            height = std::max(height, rect.y + rect.h);
        }
        engine::Pixels& page = pages.emplace_back(width, height);
        for (const stbrp_rect& rect : packed) {
            // `id` is the picture's index, which keeps `places` in the given order whichever page
            // a picture lands on. The place skips the padding and names the picture's own corner.
            places[rect.id] = {int(pages.size()) - 1, rect.x + Padding, rect.y + Padding};
            CopyExtruded(pictures[rect.id], page, places[rect.id]);
        }
        waiting.erase(packed.begin(), packed.end());
    }
}
