#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Value.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

/// Inside `Bind(engine::Fields& fields)`, names members as they are called in the code:
///
///     BIND(lblQuestion, btnYes, m_Speed);   // a reference that nothing fills fails the bake; a value keeps its
///     default BIND_OPTIONAL(m_Icon);                // this reference may stay empty fields.Bind("sprite", m_Sprite);
///     // under another name
#define BIND(...) ENGINE_BIND_ALL(Bind, __VA_ARGS__)
#define BIND_OPTIONAL(...) ENGINE_BIND_ALL(BindOptional, __VA_ARGS__)
#define ENGINE_BIND_ALL(how, ...) fields.how##All(#__VA_ARGS__, __VA_ARGS__)

namespace engine {

/// What a reference field can point at: `cast` answers the address to store for an object, or none.
struct ReferenceKind {
    const std::type_info& handleType;
    void* (*cast)(Object& object);
};

/// Gives fields their meaning while a scene, template or clone is put together.
class FieldContext {
public:
    struct Target {
        void* address = nullptr;
        LifeToken life;
    };

    /// The target that the data names; throws `DataError` when there is none.
    virtual Target Resolve(const Value& reference, const ReferenceKind& kind) = 0;
    /// The nearest descendant called `name`, if any.
    virtual Target FindByName(std::string_view name, const ReferenceKind& kind) = 0;
    /// The same target within a clone.
    virtual Target Remap(Target original) = 0;

protected:
    ~FieldContext() = default;
};

/// The settings of one component or nested record, as its `Bind` lists them. A field can be a truth value, number,
/// text, scoped enumeration, `Vec2`/`Vec3`/`Vec4`, `Color`, `Rect`, a type with `static T FromData(const Value&)`, a
/// record with a `Bind` of its own, a `Handle`, or a `std::vector`, `std::array` or `std::optional` of those.
class Fields {
public:
    template <class T>
    void Bind(std::string_view name, T& field) {
        m_Slots.push_back({name, &field, &Access<T>, false});
    }
    template <class T>
    void BindOptional(std::string_view name, T& field) {
        m_Slots.push_back({name, &field, &Access<T>, true});
    }
    template <class... T>
    void BindAll(std::string_view names, T&... all) {
        (Bind(TakeName(names), all), ...);
    }
    template <class... T>
    void BindOptionalAll(std::string_view names, T&... all) {
        (BindOptional(TakeName(names), all), ...);
    }

    template <class Record>
    static Fields Of(Record& record) {
        Fields fields;
        record.Bind(fields);
        return fields;
    }

    bool Has(std::string_view name) const;
    /// Throws `DataError`, naming the field, for an unknown name, a wrong value or a reference left unbound.
    void Read(const Value& settings, FieldContext& context) const;
    void CopyFrom(const Fields& original, FieldContext& context) const;

private:
    struct Operations {
        void (*read)(void* field, const Value& data, FieldContext& context);
        void (*copy)(void* field, const void* original, FieldContext& context);
        /// Only references have it.
        bool (*findByName)(void* field, std::string_view name, FieldContext& context);
    };

    struct Slot {
        std::string_view name;
        void* field;
        const Operations* operations;
        bool optional;
    };

    template <class T>
    static const Operations Access;

    static std::string_view TakeName(std::string_view& names);

    std::vector<Slot> m_Slots;
};

/// One number stands for the same on every axis.
void ReadData(const Value& data, Vec2& out);
/// Two numbers leave z as it is.
void ReadData(const Value& data, Vec3& out);
void ReadData(const Value& data, Vec4& out);
/// "#rrggbb", "#rrggbbaa", or a list of three or four channels.
void ReadData(const Value& data, Color& out);
/// [x, y, width, height]
void ReadData(const Value& data, Rect& out);
void ReadData(const Value& data, bool& out);
void ReadData(const Value& data, int& out);
void ReadData(const Value& data, int64_t& out);
void ReadData(const Value& data, float& out);
/// Also takes a number.
void ReadData(const Value& data, std::string& out);

} // namespace engine

#include "engine/scene/FieldAccess.h"
