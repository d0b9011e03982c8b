/*
 * Chooses at compile time how a field of each type is read from a node and copied between objects.
 * Codec is the entry point: its general form asks the type itself, then the enum tables, then the
 * ReadValue overloads, while specialisations take references, assets and containers and call Codec
 * again for their items. valueCodec and AssetKindOf wrap the result in plain function pointers, so
 * code that knows only a void pointer can use it. Read works on the value already there, which
 * matters for inheritance: some forms replace what a base gave and others add to it.
 */
#pragma once

#include <array>
#include <map>
#include <optional>

#include "base/Enum.h"
#include "engine/content/BoundEvent.h"
#include "engine/content/Content.h"
#include "engine/content/Reader.h"
#include "engine/math/Curve.h"
#include "engine/scene/SceneObject.h"

// How each kind of field is read and copied. A type of your own takes part by having either
//   static void Describe(Type<T>&)                   a map of its fields, or
//   void Read(const Node& node, Reader& reader)      any form it likes; it is copied by assignment.
namespace ossmark {

// These overloads are the last resort of Codec::Read. A type that has none, and no other way to be
// read, does not compile.
void ReadValue(const Node& node, bool& value, Reader& reader);
void ReadValue(const Node& node, int& value, Reader& reader);
void ReadValue(const Node& node, float& value, Reader& reader);
void ReadValue(const Node& node, double& value, Reader& reader);
void ReadValue(const Node& node, std::string& value, Reader& reader);
void ReadValue(const Node& node, Vec2& value, Reader& reader);
void ReadValue(const Node& node, Vec3& value, Reader& reader);
void ReadValue(const Node& node, Vec4& value, Reader& reader);
void ReadValue(const Node& node, Quat& value, Reader& reader);
void ReadValue(const Node& node, Layer& value, Reader& reader);
void ReadValue(const Node& node, LayerMask& value, Reader& reader);
void ReadValue(const Node& node, AssetRef& value, Reader& reader);
void ReadValue(const Node& node, SceneRef& value, Reader& reader);
void ReadValue(const Node& node, LocalizedString& value, Reader& reader);

/// "ff8800", "ff880080", [r, g, b] or [r, g, b, a], or a name from content/Colors, which may be followed by an alpha:
/// "rust 0.5".
void ReadValue(const Node& node, Color& value, Reader& reader);

/// Fails unless the root of the template that `node` names carries a component of the type or of one derived from it.
void CheckRootCarries(const Node& node, std::string_view type, Reader& reader);

// The result is a position in `names`, so the values that it is used on must be in the same order.
size_t ReadEnumIndex(const Node& node, std::span<const std::string_view> names);
void* ReadReference(const Node& node, Reader& reader, std::string_view type, void* (*cast)(Component*));

/// Reads the fields of the file named by "base", if there is one, and then the node's own.
void ReadDerivedFields(const Node& node, const TypeInfo& type, void* asset, Reader& reader);

// Reading in a type's own way comes before its Describe wherever both exist, for copying and for
// assets too.
template <class T>
concept SelfReading = requires(T value, const Node& node, Reader& reader) {
    value.Read(node, reader);
};

template <class T>
concept Described = requires {
    &T::Describe;
};

template <class T>
struct Codec {
    static void Read(const Node& node, T& value, Reader& reader) {
        if constexpr (SelfReading<T>) {
            value.Read(node, reader);
        } else if constexpr (Described<T>) {
            TypeOf<T>().ReadFields(node, &value, reader);
        } else if constexpr (NamedEnum<T>) {
            // Names and values run side by side: a text found at names[2] gives values[2].
            value = EnumTableOf(value).values[ReadEnumIndex(node, EnumTableOf(value).names)];
        } else {
            ReadValue(node, value, reader);
        }
    }

    static void Copy(const T& from, T& to) {
        // Assigning a described type whole would carry its Refs over without the Relink that their
        // own codec makes.
        if constexpr (Described<T> && !SelfReading<T>) {
            TypeOf<T>().CopyFields(&from, &to);
        } else {
            to = from;
        }
    }
};

// For values with nothing earlier to build on, such as map keys and keyframes; reading starts from
// T{}.
template <class T>
T ReadAs(const Node& node, Reader& reader) {
    T value{};
    Codec<T>::Read(node, value, reader);
    return value;
}

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Node& node, Ref<T>& value, Reader& reader) {
        if (node.IsNull()) {
            value = nullptr;
        } else if constexpr (std::same_as<T, SceneObject>) {
            // Only the object is taken, even if the path names a component on it.
            value = reader.Resolve(node, node.Text()).object;
        } else {
            // dynamic_cast lets a component of a derived type match. It yields a T pointer before
            // that becomes void, so the static_cast below gets back the same address even where T
            // is not the first base.
            const auto cast = [](Component* component) -> void* { return dynamic_cast<T*>(component); };
            value = static_cast<T*>(ReadReference(node, reader, TypeName<T>(), cast));
        }
    }

    static void Copy(const Ref<T>& from, Ref<T>& to) {
        to = from;
        // Comes after the assignment because it acts on the target that `to` has just received.
        to.Relink();
    }
};

template <class T>
struct Codec<AssetRefTo<T>> {
    static void Read(const Node& node, AssetRefTo<T>& value, Reader& reader) {
        // The cast picks the AssetRef overload, which checks that the file exists and stores its
        // address.
        ReadValue(node, static_cast<AssetRef&>(value), reader);
        // A null node leaves the address empty, which is allowed and has no root to check.
        if (value) CheckRootCarries(node, TypeName<T>(), reader);
    }
    static void Copy(const AssetRefTo<T>& from, AssetRefTo<T>& to) { to = from; }
};

template <class T>
const AssetKind& AssetKindOf() {
    // There is one such object for each T, and Content::Load tells kinds apart by its address. It
    // must therefore stay a static that is returned by reference.
    static constexpr AssetKind kind{[]() -> std::shared_ptr<void> { return std::make_shared<T>(); },
                                    [](const Node& node, void* asset, Reader& reader) {
                                        // Only described types understand "base". One that reads
                                        // itself is given the whole node and must deal with such
                                        // an entry on its own.
                                        if constexpr (Described<T> && !SelfReading<T>) {
                                            ReadDerivedFields(node, TypeOf<T>(), asset, reader);
                                        } else {
                                            Codec<T>::Read(node, *static_cast<T*>(asset), reader);
                                        }
                                    }};
    return kind;
}

std::shared_ptr<const void> ReadAsset(const Node& node, const AssetKind& kind, Reader& reader);

template <class T>
struct Codec<Asset<T>> {
    static void Read(const Node& node, Asset<T>& value, Reader& reader) {
        // The cast holds because the kind passed in creates a T, and Content refuses an address
        // that was loaded as another kind.
        value = std::static_pointer_cast<const T>(ReadAsset(node, AssetKindOf<T>(), reader));
    }
    static void Copy(const Asset<T>& from, Asset<T>& to) { to = from; }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Node& node, std::optional<T>& value, Reader& reader) {
        // Clears first, so null takes away a value from a base, and any other node is read into a
        // fresh T.
        value.reset();
        if (!node.IsNull()) Codec<T>::Read(node, value.emplace(), reader);
    }

    static void Copy(const std::optional<T>& from, std::optional<T>& to) {
        to.reset();
        if (from) Codec<T>::Copy(*from, to.emplace());
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Node& node, std::vector<T>& value, Reader& reader) {
        // A list replaces the one before it: [1, 2, 3] in a base and [4] here give [4]. T needs
        // only a default constructor. A vector of bool does not compile, as its items cannot be
        // bound to a bool reference.
        value = std::vector<T>(node.Items().size());
        for (size_t i = 0; i < value.size(); ++i) Codec<T>::Read(node.Items()[i], value[i], reader);
    }

    static void Copy(const std::vector<T>& from, std::vector<T>& to) {
        to = std::vector<T>(from.size());
        for (size_t i = 0; i < to.size(); ++i) Codec<T>::Copy(from[i], to[i]);
    }
};

template <class T, size_t count>
struct Codec<std::array<T, count>> {
    static void Read(const Node& node, std::array<T, count>& value, Reader& reader) {
        // The size is fixed, so too few items fail just as too many do. The items are read in
        // place, over what they held.
        if (node.Items().size() != count) node.Fail("expected " + std::to_string(count) + " items");
        for (size_t i = 0; i < count; ++i) Codec<T>::Read(node.Items()[i], value[i], reader);
    }

    static void Copy(const std::array<T, count>& from, std::array<T, count>& to) {
        for (size_t i = 0; i < count; ++i) Codec<T>::Copy(from[i], to[i]);
    }
};

/// Adds to the entries that a base gave.
template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
    static void Read(const Node& node, std::map<Key, T, Less>& value, Reader& reader) {
        // An existing key is read over its present item and a new one starts from a default: {a:
        // 1, b: 2} in a base and {b: 3, c: 4} here give {a: 1, b: 3, c: 4}.
        for (const Node& entry : node.Entries())
            Codec<T>::Read(entry, value[ReadAs<Key>(entry.KeyNode(), reader)], reader);
    }

    static void Copy(const std::map<Key, T, Less>& from, std::map<Key, T, Less>& to) {
        // Unlike Read, a copy drops the keys that `from` lacks.
        to.clear();
        for (const auto& [key, item] : from) Codec<T>::Copy(item, to[key]);
    }
};

template <class T>
struct Codec<Keyframes<T>> {
    static void Read(const Node& node, Keyframes<T>& value, Reader& reader) {
        value.keys.clear();
        // A lone value becomes one key at time 0. A list is always taken as keys, so a constant
        // that is itself a list has to be written as [[0, [1, 2, 3]]].
        if (node.IsScalar()) return value.keys.push_back({0, ReadAs<T>(node, reader)});
        for (const Node& key : node.Items()) {
            if (key.Items().size() != 2) key.Fail("expected [time, value]");
            const float time = key.Items()[0].Float();
            // Only a step back in time fails. Two keys at the same time are accepted, which allows
            // a jump.
            if (!value.keys.empty() && time < value.EndTime()) key.Fail("the times must rise");
            value.keys.push_back({time, ReadAs<T>(key.Items()[1], reader)});
        }
    }
    static void Copy(const Keyframes<T>& from, Keyframes<T>& to) { to = from; }
};

void ReadCalls(const Node& node, std::vector<BoundCall>& calls, Reader& reader,
               const std::type_info& passed = typeid(void));

template <class... Args>
struct Codec<BoundEvent<Args...>> {
    static void Read(const Node& node, BoundEvent<Args...>& value, Reader& reader) {
        // The pack gives one type or nothing; with nothing, the default typeid(void) says that no
        // value is passed.
        ReadCalls(node, value.calls, reader, typeid(Args)...);
    }

    static void Copy(const BoundEvent<Args...>& from, BoundEvent<Args...>& to) {
        // Copies only the calls set in content. Listeners that code subscribed stay with the
        // object they were added to.
        to.calls = from.calls;
        for (BoundCall& call : to.calls) call.Relink();
    }
};

// Nothing checks the void pointers, so both functions must be given the address of a T, the very
// type this was made for.
template <class T>
inline constexpr ValueCodec valueCodec{
    [](const Node& node, void* value, Reader& reader) { Codec<T>::Read(node, *static_cast<T*>(value), reader); },
    [](const void* from, void* to) { Codec<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to)); }};

}  // namespace ossmark
