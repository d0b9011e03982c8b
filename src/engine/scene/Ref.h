#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "base/TypeName.h"

namespace ossmark {

/// Something that a Ref can point to. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

private:
    friend class AnyRef;
    friend class SceneObject;

    /// Outlives its owner and goes to another with the next generation.
    struct Slot {
        uint32_t generation = 0;
        Tracked* owner = nullptr;
        Tracked* copy = nullptr;  // Set while the owner's tree is being copied.
        Slot* nextFree = nullptr;
    };

    static inline Slot* firstFree = nullptr;
    Slot* slot;
};

/// What every Ref is, whatever its type.
class AnyRef {
public:
    explicit operator bool() const { return slot && slot->generation == generation; }

    /// While a tree is being copied, moves a reference into it to the same place in the copy.
    void Relink();

protected:
    AnyRef() = default;
    AnyRef(void* target, const Tracked* owner)
        : target(target), slot(owner ? owner->slot : nullptr), generation(owner ? slot->generation : 0) {}

    [[noreturn]] static void FailEmpty(std::string_view type);

    void* target = nullptr;

private:
    Tracked::Slot* slot = nullptr;
    uint32_t generation = 0;
};

/// A handle to an object, a component or one of a component's interfaces, which reads as empty once that is destroyed.
/// T may be only declared where the Ref is a field.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : AnyRef(pointer, OwnerOf(pointer)) {}

    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    [[nodiscard]] T* Get() const { return *this ? static_cast<T*>(target) : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) FailEmpty(TypeName<T>());
        return *static_cast<T*>(target);
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static const Tracked* OwnerOf(T* pointer) {
        if constexpr (std::derived_from<T, Tracked>) {
            return pointer;
        } else {
            return dynamic_cast<const Tracked*>(pointer);
        }
    }
};

}  // namespace ossmark
