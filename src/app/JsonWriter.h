#pragma once

#include "app/Base64.h"
#include "app/OptionalList.h"
#include "app/RecordFields.h"

#include <glm/fwd.hpp>

#include <optional>
#include <type_traits>

/// Writes compact JSON straight into a string. The game saves after almost every action, so no tree is built.
class JsonWriter {
public:
    std::string Take() { return std::move(m_Text); }

    /// Adds a member to the object being written. The name must need no escaping.
    template <class T>
    void Member(std::string_view name, const T& value) {
        BeginMember(name);
        Write(value);
    }

    void Write(bool value);
    void Write(int value) { Write(int64_t{value}); }
    void Write(int64_t value);
    /// JSON cannot spell what is not finite: that is written as 0, so that the text can be read back.
    void Write(float value);
    void Write(const std::string& text);
    void Write(const Base64Bytes& value);
    void Write(const glm::ivec2& value);

    template <class Enum>
        requires std::is_enum_v<Enum>
    void Write(Enum value) {
        Write(static_cast<int64_t>(value));
    }

    template <class T>
    void Write(const std::optional<T>& value) {
        value ? Write(*value) : WriteNull();
    }

    template <class T>
    void Write(const OptionalList<T>& list) {
        list.IsMissing() ? WriteNull() : WriteArray(list);
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        WriteArray(list);
    }

    template <JsonRecord Record>
    void Write(const Record& record) {
        m_Text += '{';
        ForEachField(record, [this](std::string_view name, const auto& field) { this->Member(name, field); });
        if constexpr (requires { record.WriteProperties(*this); })
            record.WriteProperties(*this);
        m_Text += '}';
    }

    template <class Range>
    void WriteArray(Range&& elements) {
        m_Text += '[';
        for (const auto& element : elements) {
            if (m_Text.back() != '[')
                m_Text += ',';
            Write(element);
        }
        m_Text += ']';
    }

private:
    void BeginMember(std::string_view name);
    void WriteNull();

    std::string m_Text;
};
