/*
 * Picks at compile time how a bound member is filled from data or copied from another object.
 * Lists and optionals pass the work on to their element type, and records to the slots that their
 * `Bind` lists, so kinds nest freely. `Fields::Access` wraps the result in functions on untyped
 * pointers, which lets one slot list hold members of different types. What a reference points at
 * is decided by the `FieldContext` handed through the calls.
 */
#pragma once

// How each kind of field is read and copied. Included by Fields.h, and by nothing else.

#include <array>

namespace engine {
namespace detail {

template <class T>
concept BoundRecord = requires(T& record, Fields& fields) { record.Bind(fields); };

template <class T>
struct Field {
    // The first case that fits wins: a class with both `FromData` and `Bind` is read through
    // `FromData`.
    static void Read(T& field, const Value& data, FieldContext& context) {
        if constexpr (requires { T::FromData(data); }) {
            field = T::FromData(data);
        } else if constexpr (BoundRecord<T>) {
            Fields::Of(field).Read(data, context);
        } else if constexpr (std::is_enum_v<T>) {
            // Only the lookup of a name can come out empty, so the data holds text when the error
            // quotes it.
            const auto named = data.IsInteger() ? static_cast<T>(data.AsInt()) : EnumFromName<T>(data.AsString());
            if (!named)
                throw DataError("no such choice: " + data.AsString());
            field = *named;
        } else {
            ReadData(data, field);
        }
    }

    static void Copy(T& field, const T& original, FieldContext& context) {
        // The assignment also carries over members that `Bind` does not list. For a record, the
        // second pass then goes through the bound ones, so that references inside it are remapped
        // to the clone.
        field = original;
        if constexpr (BoundRecord<T>)
            Fields::Of(field).CopyFrom(Fields::Of(const_cast<T&>(original)), context);
    }
};

template <class T>
struct Field<Handle<T>> {
    // The address must be that of a `T`, since `Store` casts it straight back. For an interface it
    // can differ from the address of the component.
    static void* Cast(Object& object) {
        if constexpr (std::same_as<T, Object>)
            return &object;
        else
            return object.Get<T>();
    }

    static ReferenceKind Kind() { return {typeid(Handle<T>), &Cast}; }

    // Answers whether there was a target; without one the handle is emptied.
    static bool Store(Handle<T>& field, FieldContext::Target target) {
        field = {static_cast<T*>(target.address), std::move(target.life)};
        return target.address != nullptr;
    }

    static void Read(Handle<T>& field, const Value& data, FieldContext& context) {
        Store(field, context.Resolve(data, Kind()));
    }

    // An empty reference stays empty and never reaches `Remap`.
    static void Copy(Handle<T>& field, const Handle<T>& original, FieldContext& context) {
        Store(field, original ? context.Remap({original.Get(), original.Token()}) : FieldContext::Target());
    }

    static bool FindByName(void* field, std::string_view name, FieldContext& context) {
        return Store(*static_cast<Handle<T>*>(field), context.FindByName(name, Kind()));
    }
};

template <class List>
struct ListField {
    using Element = Field<typename List::value_type>;

    // A `std::array` cannot be resized, so its data must have exactly N entries.
    static void Resize(List& list, size_t size) {
        if constexpr (requires { list.resize(size); })
            list.resize(size);
        else if (size != list.size())
            throw DataError("expected " + std::to_string(list.size()) + " entries");
    }

    static void Read(List& field, const Value& data, FieldContext& context) {
        Resize(field, data.AsArray().size());
        // Entries that were there before are read over, not replaced: with two default records and
        // data for three, the first two keep the values their data leaves out.
        for (size_t i = 0; i < field.size(); ++i)
            Element::Read(field[i], data.AsArray()[i], context);
    }

    static void Copy(List& field, const List& original, FieldContext& context) {
        Resize(field, original.size());
        for (size_t i = 0; i < field.size(); ++i)
            Element::Copy(field[i], original[i], context);
    }
};

template <class T>
struct Field<std::vector<T>> : ListField<std::vector<T>> {};

template <class T, size_t N>
struct Field<std::array<T, N>> : ListField<std::array<T, N>> {};

template <class T>
struct Field<std::optional<T>> {
    static void Read(std::optional<T>& field, const Value& data, FieldContext& context) {
        // Null leaves the field empty; other data starts from a fresh `T()`, not from the former
        // value.
        field.reset();
        if (!data.IsNull())
            Field<T>::Read(field.emplace(T()), data, context);
    }

    static void Copy(std::optional<T>& field, const std::optional<T>& original, FieldContext& context) {
        field = original;
        if (field)
            Field<T>::Copy(*field, *original, context);
    }
};

// Null tells `Fields::Read` that the field is not searched for by name. That holds for values, and
// also for lists and optionals of references.
template <class T>
constexpr auto NameFinder() -> bool (*)(void*, std::string_view, FieldContext&) {
    if constexpr (requires { Field<T>::FindByName; })
        return &Field<T>::FindByName;
    else
        return nullptr;
}

} // namespace detail

template <class T>
const Fields::Operations Fields::Access = {
    [](void* field, const Value& data, FieldContext& context) {
        detail::Field<T>::Read(*static_cast<T*>(field), data, context);
    },
    [](void* field, const void* original, FieldContext& context) {
        detail::Field<T>::Copy(*static_cast<T*>(field), *static_cast<const T*>(original), context);
    },
    detail::NameFinder<T>(),
};

} // namespace engine
