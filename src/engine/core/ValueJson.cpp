#include "engine/core/Value.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

/// Builds a `Value` from the parser's events, without recursion.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Value result;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override {
        return std::in_range<int64_t>(value) ? Put(static_cast<int64_t>(value)) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Value::Map()); }
    bool start_array(size_t) override { return Open(Value::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        m_Open.back().AsMap().emplace_back(name, Value());
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw DataError(fmt::format("malformed JSON at byte {}", position));
    }

private:
    bool Put(Value value) {
        if (m_Open.empty())
            result = std::move(value);
        else if (m_Open.back().IsArray())
            m_Open.back().AsArray().push_back(std::move(value));
        else
            m_Open.back().AsMap().back().second = std::move(value);
        return true;
    }

    bool Open(Value container) {
        if (m_Open.size() >= Value::MaxDepth)
            throw DataError("JSON nested too deeply");
        m_Open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Value finished = std::move(m_Open.back());
        m_Open.pop_back();
        return Put(std::move(finished));
    }

    std::vector<Value> m_Open;
};

void WriteString(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += {'\\', c};
        else if (c == '\n')
            out += "\\n";
        else if (static_cast<unsigned char>(c) < 0x20)
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        else
            out += c;
    }
    out += '"';
}

void Write(std::string& out, const Value& value, int indent, int depth) {
    const auto newLine = [&](int level) {
        if (indent > 0)
            out.append(1, '\n').append(static_cast<size_t>(indent) * level, ' ');
    };
    const auto writeAll = [&](const auto& entries, const char* brackets, auto writeEntry) {
        out += brackets[0];
        for (const auto& entry : entries) {
            if (&entry != entries.data())
                out += ',';
            newLine(depth + 1);
            writeEntry(entry);
        }
        if (!entries.empty())
            newLine(depth);
        out += brackets[1];
    };

    if (value.IsMap()) {
        writeAll(value.AsMap(), "{}", [&](const Value::Member& member) {
            WriteString(out, member.first);
            out += indent > 0 ? ": " : ":";
            Write(out, member.second, indent, depth + 1);
        });
    } else if (value.IsArray()) {
        writeAll(value.AsArray(), "[]", [&](const Value& element) { Write(out, element, indent, depth + 1); });
    } else if (value.IsString()) {
        WriteString(out, value.AsString());
    } else if (value.IsInteger()) {
        out += std::to_string(value.AsInt64());
    } else if (value.IsNumber()) {
        out += fmt::format("{}", value.AsDouble());
    } else if (value.IsBool()) {
        out += value.AsBool() ? "true" : "false";
    } else {
        out += "null";
    }
}

} // namespace

Value Value::Parse(std::string_view json) {
    Builder builder;
    nlohmann::json::sax_parse(json, &builder);
    return std::move(builder.result);
}

std::string Value::ToJson(int indent) const {
    std::string json;
    Write(json, *this, indent, 0);
    return json;
}

} // namespace engine
