#pragma once

#include "engine/scene/World.h"

namespace ossmark {

/// The base of a component T of which there is one at a time.
template <class T>
class LazySceneSingleton : public Component {
public:
    /// Empty while no active object carries a T.
    static Ref<T> Instance(World& world) {
        if (obj && &obj->GetWorld() == &world) return obj;
        obj = world.FindComponent<T>();
        if (obj) static_cast<LazySceneSingleton&>(*obj).Init();
        return obj;
    }

protected:
    /// Runs when Instance finds this one.
    virtual void Init() {}

private:
    static inline Ref<T> obj;
};

}  // namespace ossmark
