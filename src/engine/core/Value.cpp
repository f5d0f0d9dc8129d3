#include "engine/core/Value.h"

#include <limits>

namespace engine {
namespace {

template <class T, class Data>
auto& Expect(Data& data, const char* expected) {
    auto* held = std::get_if<T>(&data);
    if (!held)
        throw DataError(std::string("expected ") + expected);
    return *held;
}

} // namespace

Value::Value() = default;
Value::Value(bool value) : m_Data(value) {}
Value::Value(int value) : m_Data(int64_t{value}) {}
Value::Value(int64_t value) : m_Data(value) {}
Value::Value(double value) : m_Data(value) {}
Value::Value(const char* value) : m_Data(std::string(value)) {}
Value::Value(std::string value) : m_Data(std::move(value)) {}
Value::Value(Array value) : m_Data(std::move(value)) {}
Value::Value(Map value) : m_Data(std::move(value)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::IsNull() const {
    return std::holds_alternative<std::monostate>(m_Data);
}
bool Value::IsBool() const {
    return std::holds_alternative<bool>(m_Data);
}
bool Value::IsInteger() const {
    return std::holds_alternative<int64_t>(m_Data);
}
bool Value::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(m_Data);
}
bool Value::IsString() const {
    return std::holds_alternative<std::string>(m_Data);
}
bool Value::IsArray() const {
    return std::holds_alternative<Array>(m_Data);
}
bool Value::IsMap() const {
    return std::holds_alternative<Map>(m_Data);
}

bool Value::AsBool() const {
    return Expect<bool>(m_Data, "true or false");
}
int64_t Value::AsInt64() const {
    return Expect<int64_t>(m_Data, "a whole number");
}
const std::string& Value::AsString() const {
    return Expect<std::string>(m_Data, "a text");
}
const Value::Array& Value::AsArray() const {
    return Expect<Array>(m_Data, "a list");
}
Value::Array& Value::AsArray() {
    return Expect<Array>(m_Data, "a list");
}
const Value::Map& Value::AsMap() const {
    return Expect<Map>(m_Data, "a map");
}
Value::Map& Value::AsMap() {
    return Expect<Map>(m_Data, "a map");
}

int Value::AsInt() const {
    const int64_t value = AsInt64();
    if (!std::in_range<int>(value))
        throw DataError("number out of range");
    return static_cast<int>(value);
}

double Value::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsInt64()) : Expect<double>(m_Data, "a number");
}

const Value* Value::Find(std::string_view name) const {
    if (const Map* members = std::get_if<Map>(&m_Data)) {
        for (const auto& [key, value] : *members) {
            if (key == name)
                return &value;
        }
    }
    return nullptr;
}

Value* Value::Find(std::string_view name) {
    return const_cast<Value*>(std::as_const(*this).Find(name));
}

const Value& Value::operator[](std::string_view name) const {
    static const Value null;
    const Value* member = Find(name);
    return member ? *member : null;
}

Value& Value::Set(std::string_view name, Value value) {
    if (IsNull())
        m_Data = Map();
    if (Value* member = Find(name))
        return *member = std::move(value);
    return AsMap().emplace_back(std::string(name), std::move(value)).second;
}

bool Value::operator==(const Value& other) const {
    return m_Data == other.m_Data;
}

} // namespace engine
