#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/inject/Injector.h"
#include "engine/scene/SceneObject.h"

namespace ossmark {

/// A bound service or component whose Initialize runs once its container is built, in binding order.
class IInitializable {
public:
    virtual void Initialize() = 0;

protected:
    ~IInitializable() = default;
};

/// Single instances by type, with a parent to fall back on. It reads what a class needs from its constructor
/// (references only) and from its public `Construct`. What it created is destroyed in reverse order.
class Container {
public:
    explicit Container(World& world, Container* parent = nullptr);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    /// A plain service that the container creates.
    template <class T>
    void Bind() {
        Add<T>([this] { return Own(std::shared_ptr<T>(New<T>())); });
    }

    /// A copy of a data asset or of any other value, injected.
    template <class T>
    void BindValue(T value) {
        Add<T>([this, owned = std::make_shared<T>(std::move(value))] { return Own(owned); });
    }

    /// Something that exists already, in place of any earlier binding of its type. A component is injected when the
    /// container is built, and its binding ends with it.
    template <class T>
    void BindInstance(T& instance) {
        Binding& binding = Add<T>(nullptr);
        binding.instance = &instance;
        if constexpr (std::derived_from<T, Component>) {
            binding.component = &instance;
        } else {
            binding.injector = nullptr;
        }
    }

    /// The T of a copy of its template.
    template <class T>
    void BindTemplate(const Ref<T>& prefab, SceneObject& parentObject) {
        Add<T>([this, prefab, &parentObject] {
            return &CopyForBinding(prefab->GetObject(), parentObject).template Require<T>();
        });
    }

    /// A new T on a new object that is named after it. The caller includes Type.h.
    template <class T>
    void BindNewObject(SceneObject& parentObject) {
        Add<T>(
            [this, &parentObject] { return &NewForBinding(TypeName<T>(), parentObject).template AddComponent<T>(); });
    }

    /// Creates and injects everything bound, in binding order, but what another needs before that other.
    void Build();
    void Initialize();

    /// Throws when there is no such binding.
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(Find(serviceKey<T>, true));
    }

    template <class T>
    T* TryResolve() {
        return static_cast<T*>(Find(serviceKey<T>, false));
    }

    /// Calls `Construct` on a component, or on all of a tree, unless it has had that call.
    void Inject(Component& component);
    void Inject(SceneObject& object);

    /// World::Instantiate through this container.
    SceneObject& Instantiate(const SceneObject& source, SceneObject* parentObject = nullptr);

    [[nodiscard]] Container* Parent() const { return parent; }

    /// The instance under `key`, or none if that is allowed.
    void* Find(ServiceKey key, bool required);

private:
    struct Binding {
        std::function<void*()> create;
        Component* (*asComponent)(void*) = nullptr;
        void (*initialize)(void*) = nullptr;
        const Injector* injector = nullptr;
        void* instance = nullptr;
        Ref<Component> component;
        bool creating = false;
    };

    /// Turns into whichever service a constructor asks for.
    template <class Owner>
    struct Argument {
        template <class T>
        requires(!std::same_as<std::remove_const_t<T>, Owner>) operator T&() const {
            return container.Resolve<std::remove_const_t<T>>();
        }
        Container& container;
    };

    template <class T, class... Args>
    T* New(Args... args) {
        if constexpr (std::is_constructible_v<T, Args...>) {
            return new T(args...);
        } else {
            static_assert(sizeof...(Args) < 10, "The constructor must be public and take references to services");
            return New<T>(args..., Argument<T>{*this});
        }
    }

    template <class T>
    Binding& Add(std::function<void*()> create) {
        Binding& binding = Add(serviceKey<T>);
        binding.create = std::move(create);
        if constexpr (std::derived_from<T, Component>) {
            binding.asComponent = [](void* self) -> Component* { return static_cast<T*>(self); };
        } else {
            binding.injector = InjectorOf<T>();
        }
        if constexpr (std::derived_from<T, IInitializable>) {
            binding.initialize = [](void* self) { static_cast<IInitializable*>(static_cast<T*>(self))->Initialize(); };
        }
        return binding;
    }

    Binding& Add(ServiceKey key);
    void* Own(std::shared_ptr<void> service);
    SceneObject& CopyForBinding(const SceneObject& source, SceneObject& parentObject);
    SceneObject& NewForBinding(std::string_view name, SceneObject& parentObject);
    void Create(Binding& binding);
    void InjectBound(Binding& binding);
    [[nodiscard]] bool NeedsOneInCreation(const Binding& binding) const;

    World& world;
    Container* parent;
    std::vector<std::unique_ptr<Binding>> bindings;
    std::unordered_map<ServiceKey, Binding*> byKey;
    std::vector<std::shared_ptr<void>> services;
    std::vector<SceneObject*> createdObjects;
};

}  // namespace ossmark
