#pragma once

#include "engine/render/Pixels.h"

#include <span>

/// Pictures packed onto as few pages as hold them. Each is ringed by copies of its edge, so that filtering never
/// picks up a neighbour and tiles meet without a seam.
struct Atlas {
    struct Place {
        int page = 0;
        int x = 0;
        int y = 0;
    };

    /// No picture may be longer than `SpriteSheet::MaxSide`.
    explicit Atlas(std::span<const engine::Pixels> pictures);

    std::vector<engine::Pixels> pages;
    /// The top left corner of each picture, in the order given.
    std::vector<Place> places;
};
