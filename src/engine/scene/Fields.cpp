/*
 * Turns the settings of a component or record into member values, and copies them between two
 * instances. `Read` first checks all names, then walks the slots in the order of `Bind`, and falls
 * back on a search by name for references that the data leaves out. The `ReadData` overloads at
 * the end convert the plain value types.
 */
#include "engine/scene/Fields.h"

#include <charconv>

namespace engine {
namespace {

/// Reads a list of `least` to `most` numbers into `out`.
void ReadNumbers(const Value& data, float* out, size_t least, size_t most) {
    const Value::Array& numbers = data.AsArray();
    if (numbers.size() < least || numbers.size() > most)
        throw DataError("expected " + std::to_string(most) + " numbers");
    // With fewer than `most` numbers, the rest of `out` keeps its values.
    for (const Value& number : numbers)
        *out++ = number.AsFloat();
}

template <class Vector>
void ReadVector(const Value& data, Vector& out, size_t least) {
    if (data.IsNumber())
        out = Vector(data.AsFloat());
    else
        ReadNumbers(data, &out[0], least, Vector::length());
}

} // namespace

// Cuts the next name off the text of the macro's arguments: "lblQuestion, btnYes" gives
// "lblQuestion" and leaves ", btnYes", whose comma and space the next call skips.
std::string_view Fields::TakeName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(name.size());
    return name;
}

bool Fields::Has(std::string_view name) const {
    return std::ranges::find(m_Slots, name, &Slot::name) != m_Slots.end();
}

void Fields::Read(const Value& settings, FieldContext& context) const {
    // Unknown names are refused before a field is written.
    for (const auto& [name, value] : settings.AsMap()) {
        if (!Has(name))
            throw DataError(name + ": no such field");
    }
    for (const Slot& slot : m_Slots) {
        try {
            // An optional reference is searched for as well; the last condition only forgives that
            // nothing was found. Plain values have no `findByName` and keep their default.
            if (const Value* value = settings.Find(slot.name))
                slot.operations->read(slot.field, *value, context);
            else if (const auto find = slot.operations->findByName;
                     find && !find(slot.field, slot.name, context) && !slot.optional)
                throw DataError("not set, and no object below has this name and the right component");
        } catch (const std::exception& error) {
            // Each level puts its name in front, so an error in a nested record reads "outer:
            // inner: reason".
            throw DataError(std::string(slot.name) + ": " + error.what());
        }
    }
}

void Fields::CopyFrom(const Fields& original, FieldContext& context) const {
    // Slots are paired by position, so both lists must come from the same `Bind`, listing the same
    // fields in the same order.
    for (size_t i = 0; i < m_Slots.size(); ++i)
        m_Slots[i].operations->copy(m_Slots[i].field, original.m_Slots[i].field, context);
}

void ReadData(const Value& data, Vec2& out) {
    ReadVector(data, out, 2);
}
void ReadData(const Value& data, Vec3& out) {
    ReadVector(data, out, 2);
}
void ReadData(const Value& data, Vec4& out) {
    ReadVector(data, out, 4);
}

void ReadData(const Value& data, Color& out) {
    // Alpha stays 1 when a list gives only three channels.
    Vec4 channels(1);
    if (data.IsString()) {
        const std::string& text = data.AsString();
        const char* end = text.data() + text.size();
        uint32_t hex = 0;
        // `from_chars` stops at the first character that is not a hex digit, so the whole text is
        // valid only if it got to the end. Eight digits just fill the 32 bits.
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
            std::from_chars(&text[1], end, hex, 16).ptr != end)
            throw DataError("not a colour: " + text);
        // "#ff8000" becomes 0xFF8000FF, which gives 1, 0.502, 0 and an alpha of 1.
        if (text.size() == 7)
            hex = hex << 8 | 0xFF;
        channels = Vec4(hex >> 24, hex >> 16 & 0xFF, hex >> 8 & 0xFF, hex & 0xFF) / 255.0f;
    } else {
        ReadNumbers(data, &channels[0], 3, 4);
    }
    out = {channels.x, channels.y, channels.z, channels.w};
}

void ReadData(const Value& data, Rect& out) {
    Vec4 numbers;
    // Fills all four or throws, so `numbers` needs no starting value.
    ReadNumbers(data, &numbers[0], 4, 4);
    out = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadData(const Value& data, bool& out) {
    out = data.AsBool();
}
void ReadData(const Value& data, int& out) {
    out = data.AsInt();
}
void ReadData(const Value& data, int64_t& out) {
    out = data.AsInt64();
}
void ReadData(const Value& data, float& out) {
    out = data.AsFloat();
}
void ReadData(const Value& data, std::string& out) {
    // The number 12 becomes the text "12".
    out = data.IsNumber() ? data.ToJson() : data.AsString();
}

} // namespace engine
