#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Text that is not JSON, or a value of another type than the one asked for.
struct DataError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A JSON value. Members keep their document order (repeated names included), integers are exact to 64 bits, and
/// every `As…` throws `DataError` on the wrong type.
class Value {
public:
    using Array = std::vector<Value>;
    using Member = std::pair<std::string, Value>;
    using Map = std::vector<Member>;

    static constexpr size_t MaxDepth = 128;

    Value();
    Value(bool value);
    Value(int value);
    Value(int64_t value);
    Value(double value);
    Value(const char* value);
    Value(std::string value);
    Value(Array value);
    Value(Map value);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// Throws `DataError` for malformed text or nesting beyond `MaxDepth`.
    static Value Parse(std::string_view json);
    /// Compact, or with one member a line when `indent` is above 0.
    std::string ToJson(int indent = 0) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsMap() const;

    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Map& AsMap() const;
    Map& AsMap();

    /// The first member of that name; none when there is no such member or this is not a map.
    const Value* Find(std::string_view name) const;
    Value* Find(std::string_view name);
    /// The member, or a null value.
    const Value& operator[](std::string_view name) const;
    /// Replaces or appends a member; a null value becomes a map first.
    Value& Set(std::string_view name, Value value);

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Map> m_Data;
};

} // namespace engine
