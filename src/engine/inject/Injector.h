/*
 * Reduces a class's Construct, at compile time, to a list of needs and one function that takes
 * untyped pointers. Container reads the list from InjectorOf, finds a service for each need in the
 * same order, and passes them to `call` with the object.
 */
#pragma once

#include <array>
#include <span>
#include <type_traits>
#include <utility>

#include "base/TypeName.h"

namespace ossmark {

class Container;

/// One address for each type, with its name behind it. The type may be incomplete.
using ServiceKey = const std::string_view*;

template <class T>
inline constexpr std::string_view serviceName = TypeName<T>();

// An inline variable has the same address in every translation unit, so keys can be compared as
// pointers.
template <class T>
inline constexpr ServiceKey serviceKey = &serviceName<T>;

/// A class's `Construct`, without its types.
struct Injector {
    struct Need {
        ServiceKey key;
        // True for a reference parameter, false for a pointer, which may be given null.
        bool required;
    };

    static constexpr size_t mostNeeds = 16;

    std::span<const Need> needs;
    void (*call)(void* self, void* const* services);
};

template <class T, auto construct = &T::Construct>
struct InjectorFor;

template <class T, class Owner, class... Args, void (Owner::*construct)(Args...)>
struct InjectorFor<T, construct> {
    static_assert(((std::is_reference_v<Args> || std::is_pointer_v<Args>)&&...), "Take services as Foo& or Foo*");
    static_assert(sizeof...(Args) <= Injector::mostNeeds);

    using DeclaringClass = Owner;

    // Foo&, const Foo&, Foo* and const Foo* all come down to Foo, and so to the same key.
    template <class Arg>
    using Service = std::remove_const_t<std::remove_pointer_t<std::remove_reference_t<Arg>>>;

    template <class Arg>
    static Arg Pass(void* service) {
        if constexpr (std::is_pointer_v<Arg>) {
            return static_cast<Arg>(service);
        } else {
            return *static_cast<Service<Arg>*>(service);
        }
    }

    // `self` must point to the T itself, since a cast from void* cannot adjust for a base class.
    static void Call(void* self, [[maybe_unused]] void* const* services) {
        [&]<size_t... i>(std::index_sequence<i...>) {
            (static_cast<T*>(self)->*construct)(Pass<Args>(services[i])...);
        }
        (std::index_sequence_for<Args...>());
    }

    static constexpr std::array<Injector::Need, sizeof...(Args)> needs{
        Injector::Need{serviceKey<Service<Args>>, std::is_reference_v<Args>}...};
    static constexpr Injector injector{needs, &Call};
};

// A class whose Construct is private does not meet this, so InjectorOf gives null for it.
template <class T>
concept Injectable = requires {
    &T::Construct;
};

template <class T>
const Injector* InjectorOf() {
    if constexpr (Injectable<T>) {
        return &InjectorFor<T>::injector;
    } else {
        return nullptr;
    }
}

}  // namespace ossmark
