#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "base/Event.h"
#include "engine/math/Random.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace ossmark {

class SceneObject;
class World;
struct TypeInfo;
template <class T>
class Type;

/// A part of a scene object. A derived class is default-constructible without side effects, and may have, all public:
///   static void Describe(Type<T>&);        its fields and operations (see Type.h), defined in its .cpp
///   void Construct(Foo& foo, Bar* bar);    services from the container, before OnCreate; a pointer is optional
///   static constexpr int executionOrder;   lower ones step first
class Component : public Tracked {
public:
    static constexpr int executionOrder = 0;

    [[nodiscard]] SceneObject& GetObject() const { return *object; }
    [[nodiscard]] World& GetWorld() const { return *world; }
    [[nodiscard]] Time& GetTime() const;
    [[nodiscard]] Random& GetRandom() const;
    [[nodiscard]] const TypeInfo& GetType() const { return *typeInfo; }

    [[nodiscard]] bool IsEnabled() const { return state.enabled; }
    [[nodiscard]] bool IsActiveAndEnabled() const { return state.live; }
    /// Whether its OnFirstFrame has run.
    [[nodiscard]] bool HasStarted() const { return state.started; }
    void SetEnabled(bool enabled);

    /// Runs at once up to its first wait, and stops when the object is deactivated. Does nothing on an inactive object.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    [[nodiscard]] bool IsRunning(RoutineId id) const;

    /// Counts real time, goes on while the object is inactive, and is dropped with this component.
    void Delay(float realSeconds, std::function<void()> action);

    /// Subscribes a function, or a member function of this component, until the component is destroyed.
    template <class AnyEvent, class Listener>
    void Listen(AnyEvent& event, Listener listener) {
        subscriptions.push_back(event.Subscribe(Bound(std::move(listener))));
    }

    /// The same until the component is next disabled: for OnEnable.
    template <class AnyEvent, class Listener>
    void ListenWhileEnabled(AnyEvent& event, Listener listener) {
        enabledSubscriptions.push_back(event.Subscribe(Bound(std::move(listener))));
    }

    /// Once, when the object is first active in the hierarchy, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    /// Once, before the first step in which it is enabled; not again for a new life in a pool.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep(float /*seconds*/) {}
    virtual void OnFrame(float /*seconds*/) {}
    virtual void OnLateFrame(float /*seconds*/) {}

    /// Only after OnCreate.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Container;
    friend class SceneObject;
    friend class Scheduler;
    friend class StepLists;
    friend class World;

    template <class Listener>
    static Listener Bound(Listener listener) {
        return listener;
    }

    template <class Self, class Method>
    auto Bound(Method Self::*method) {
        return [self = static_cast<Self*>(this), method](auto&&... args) { (self->*method)(args...); };
    }

    /// Calls the hooks that bring the component in line with its own and its object's switches.
    void Refresh();
    void End();

    struct State {
        bool enabled = true;
        bool injected = false;
        bool created = false;
        bool live = false;
        bool started = false;
        bool ended = false;
        int routines = 0;
        uint32_t stepSlots[3] = {};
    };

    SceneObject* object = nullptr;
    World* world = nullptr;
    const TypeInfo* typeInfo = nullptr;
    State state;
    std::vector<Subscription> subscriptions;
    std::vector<Subscription> enabledSubscriptions;
};

}  // namespace ossmark
