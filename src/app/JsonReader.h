#pragma once

#include "app/Base64.h"
#include "app/OptionalList.h"
#include "app/RecordFields.h"
#include "engine/core/Value.h"

#include <glm/fwd.hpp>

#include <optional>

/// Fills records from parsed JSON. A value of the wrong type, or a number out of range, throws `engine::DataError`.
class JsonReader {
public:
    /// Allows NULs and white space after the value, as decryption leaves them, and nothing else. `null` is refused.
    static engine::Value Parse(std::string_view json);

    template <class T>
    static T As(const engine::Value& value) {
        T result{};
        Read(value, result);
        return result;
    }

    static void Read(const engine::Value& value, bool& out) { out = value.AsBool(); }
    static void Read(const engine::Value& value, int& out) { out = value.AsInt(); }
    static void Read(const engine::Value& value, int64_t& out) { out = value.AsInt64(); }
    static void Read(const engine::Value& value, float& out);
    /// `null` reads as empty text.
    static void Read(const engine::Value& value, std::string& out);
    static void Read(const engine::Value& value, Base64Bytes& out) { out.bytes = Base64::Decode(value.AsString()); }
    static void Read(const engine::Value& value, glm::ivec2& out);

    template <class T>
    static void Read(const engine::Value& value, std::optional<T>& out) {
        out = value.IsNull() ? std::nullopt : std::optional(As<T>(value));
    }

    template <class T>
    static void Read(const engine::Value& value, OptionalList<T>& out) {
        out = value.IsNull() ? OptionalList<T>() : OptionalList<T>(As<std::vector<T>>(value));
    }

    /// `null` reads as an empty list.
    template <class T>
    static void Read(const engine::Value& value, std::vector<T>& out) {
        out.clear();
        if (value.IsNull())
            return;
        for (const engine::Value& element : value.AsArray())
            Read(element, out.emplace_back());
    }

    /// Members apply in document order, so of a field and the property that sets it the later one wins.
    template <JsonRecord Record>
    static void Read(const engine::Value& value, Record& out) {
        for (const engine::Value::Member& member : value.AsMap()) {
            ForEachField(out, [&member](std::string_view name, auto& field) {
                if (name == member.first)
                    Read(member.second, field);
            });
            if constexpr (requires { out.ReadProperty(member.first, member.second); })
                out.ReadProperty(member.first, member.second);
        }
    }
};
