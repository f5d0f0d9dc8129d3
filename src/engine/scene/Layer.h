#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class Value;

/// A named group of objects, by which cameras and physics choose what they see. Up to 32 names come into being as
/// they are first used; objects start on "Default".
class Layer {
public:
    Layer() = default;
    explicit Layer(std::string_view name);
    static Layer FromData(const Value& name);

    std::string_view Name() const;
    uint32_t Bit() const { return 1u << m_Index; }
    bool operator==(const Layer&) const = default;

private:
    uint8_t m_Index = 0;
};

struct LayerMask {
    uint32_t bits = 1;

    /// One name or a list of names.
    static LayerMask FromData(const Value& names);
    bool Has(Layer layer) const { return (bits & layer.Bit()) != 0; }
};

} // namespace engine
