#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Value;

/// A named picture with a size in game units. Cheap to copy; an empty sprite has no name and no size.
class Sprite {
public:
    struct Data;

    Sprite() = default;
    /// A whole texture, pivoted at its centre.
    Sprite(const Texture& texture, float pixelsPerUnit);

    /// By full name, "Images/itemIcons/coin". Empty when there is none.
    static Sprite Find(std::string_view name);
    /// The sprites of a sheet, "Images/itemIcons", by name.
    static std::vector<Sprite> InSheet(std::string_view sheet);
    /// A full name; null or "" is the empty sprite. Throws for an unknown name.
    static Sprite FromData(const Value& data);

    explicit operator bool() const { return m_Data != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// The name without its sheet.
    std::string_view Id() const;
    /// In units.
    Vec2 Size() const;
    /// From (0, 0) at the bottom left to (1, 1).
    Vec2 Pivot() const;
    /// The rectangle it covers with its pivot at the origin.
    Rect Bounds() const;
    /// The nine-slice border in units: left, top, right, bottom.
    Vec4 Border() const;

    const Texture& GetTexture() const;
    /// Where it lies in its texture, in texels from the top left.
    Rect Texels() const;
    /// The texture coordinate of a point given from (0, 0) at the sprite's bottom left to (1, 1).
    Vec2 Uv(Vec2 fraction) const;
    /// The corners of `Bounds` and their texture coordinates: top left, top right, bottom left, bottom right.
    std::array<Vec2, 4> Corners() const;
    std::array<Vec2, 4> CornerUvs() const;
    /// The part that is not transparent, as fractions of the sprite.
    Rect VisiblePart() const;
    /// Whether nothing shows through anywhere.
    bool IsOpaque() const;

private:
    explicit Sprite(std::shared_ptr<const Data> data) : m_Data(std::move(data)) {}
    const Data& Get() const;

    std::shared_ptr<const Data> m_Data;
};

} // namespace engine
