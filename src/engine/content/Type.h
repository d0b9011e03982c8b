/*
 * Builds the table by which content reads, copies and calls the members of a class. TypeOf makes a
 * sample object, and the class's Describe names its members on it; each is stored as its distance
 * from the start of that sample, which holds for other objects of the class too. Base classes add
 * to the same table through a Type of their own, with the same start. The class must therefore be
 * default constructible, and its constructor runs once more than objects are asked for.
 */
#pragma once

#include "engine/content/Codec.h"

namespace ossmark {

/// What a class's Describe is given, to name its fields and operations once:
///
///     void Heat::Describe(Type<Heat>& type) {
///         type.Field("coolPerSecond", &Heat::coolPerSecond).Operation("Shoot", &Heat::Shoot);
///     }
///
/// Only named fields are read from content and copied from a template. A class without a Describe has its base's.
template <class T>
class Type {
public:
    Type(TypeInfo& info, T& sample, const void* whole) : info(info), sample(sample), whole(whole) {}

    /// See Codec.h for the kinds of field.
    template <class Value, class Owner>
    Type& Field(std::string_view name, Value Owner::*member) {
        // Measured on the sample, because a pointer to a base's member knows its place in that
        // base alone. With the base 16 bytes into the object and the field 8 bytes into the base,
        // the offset is 24.
        info.fields.push_back({name, OffsetOf(&(sample.*member)), &valueCodec<Value>});
        return *this;
    }

    template <class Method, class Owner>
    Type& Operation(std::string_view name, Method Owner::*method) {
        AddOperation(name, method);
        return *this;
    }

    /// Takes over the fields, the operations and the `Construct` of a base class.
    template <class Parent>
    Type& Base() {
        info.bases.push_back(TypeName<Parent>());
        // `sample` narrows to its Parent part while `whole` stays, so offsets still count from the
        // whole object.
        Type<Parent>(info, sample, whole).Gather();
        return *this;
    }

    void Gather() {
        if constexpr (Described<T>) GatherFrom(&T::Describe);
        // Runs after Describe, so the injections of described bases come before the class's own. A
        // class that merely inherits its `Construct` has the same declaring class as the last
        // entry and adds no second one.
        if constexpr (Injectable<T>) {
            const ServiceKey owner = serviceKey<typename InjectorFor<T>::DeclaringClass>;
            if (info.injections.empty() || info.injections.back().declaringClass != owner) {
                info.injections.push_back({owner, OffsetOf(&sample), InjectorOf<T>()});
            }
        }
    }

private:
    // The type of &T::Describe picks the overload. A Describe of T's own takes a Type<T> and is
    // called here; an inherited one takes its base's Type and goes to the template below, which
    // treats it like a call of Base.
    void GatherFrom(void (*describe)(Type&)) { describe(*this); }

    template <class Parent>
    void GatherFrom(void (*)(Type<Parent>&)) {
        Base<Parent>();
    }

    template <class Result, class Owner, class... Args, bool nothrow>
    void AddOperation(std::string_view name, Result (Owner::*method)(Args...) noexcept(nothrow)) {
        // A std::any holds plain values, so a parameter of const std::string& is looked up as
        // std::string.
        AddCall<Result, std::remove_cvref_t<Args>...>(name, method);
    }

    template <class Result, class Owner, class... Args, bool nothrow>
    void AddOperation(std::string_view name, Result (Owner::*method)(Args...) const noexcept(nothrow)) {
        AddCall<Result, std::remove_cvref_t<Args>...>(name, method);
    }

    template <class Result, class... Args, class Method>
    void AddCall(std::string_view name, Method method) {
        static_assert(sizeof...(Args) <= 1, "An operation takes one value at most");
        // `self` must point to the T part of the object, which is where the stored offset leads.
        // An argument of another type, or an empty one where a value is needed, makes any_cast
        // throw.
        const auto call = [method](void* self, [[maybe_unused]] const std::any& argument) -> std::any {
            if constexpr (std::is_void_v<Result>) {
                (static_cast<T*>(self)->*method)(std::any_cast<const Args&>(argument)...);
                return {};
            } else {
                return (static_cast<T*>(self)->*method)(std::any_cast<const Args&>(argument)...);
            }
        };
        // For an operation without a parameter the last two packs expand to nothing, and
        // `parameter` and `readArgument` stay null.
        info.operations.push_back(
            {name, OffsetOf(&sample), call, &typeid(Result), &typeid(Args)..., &ReadAny<Args>...});
    }

    template <class Value>
    static std::any ReadAny(const Node& node, Reader& reader) {
        return ReadAs<Value>(node, reader);
    }

    ptrdiff_t OffsetOf(const void* part) const {
        return static_cast<const char*>(part) - static_cast<const char*>(whole);
    }

    TypeInfo& info;
    T& sample;
    const void* whole;
};

/// An override that is private cannot be named here, and counts for that very reason.
template <class T>
void DescribeComponent(TypeInfo& info) {
    using Inherited = void (Component::*)(float);
    // An inherited member function keeps the type of the class that declares it. The type is thus
    // still Component's when no class down to T overrides the function, and an override in a class
    // between them counts for T too.
    info.overrides[static_cast<int>(Step::Physics)] = !requires {
        requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>;
    };
    info.overrides[static_cast<int>(Step::Frame)] = !requires {
        requires std::same_as<decltype(&T::OnFrame), Inherited>;
    };
    info.overrides[static_cast<int>(Step::LateFrame)] = !requires {
        requires std::same_as<decltype(&T::OnLateFrame), Inherited>;
    };
    info.executionOrder = T::executionOrder;
    info.create = [] { return std::unique_ptr<Component>(new T()); };
}

template <class T>
const TypeInfo& TypeOf() {
    // Made at the first call and kept to the end of the program, so references and pointers into
    // it stay valid.
    static const TypeInfo described = [] {
        TypeInfo info{TypeName<T>()};
        T sample{};
        Type<T>(info, sample, &sample).Gather();
        if constexpr (std::derived_from<T, Component>) DescribeComponent<T>(info);
        return info;
    }();
    return described;
}

}  // namespace ossmark
