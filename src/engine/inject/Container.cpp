/*
 * Makes the bound instances, hands them to each other and finds them by type. Build first creates
 * what is missing, then makes the Construct calls still owed, then injects the scene objects made
 * for bindings and only then activates them; Initialize is meant to follow it. Find creates a
 * binding on demand, so a service that a constructor asks for is finished before the one that
 * asked.
 */
#include "engine/inject/Container.h"

#include <fmt/core.h>

#include "engine/content/TypeInfo.h"
#include "engine/scene/World.h"

namespace ossmark {
namespace {

// The array has room for every need because InjectorFor refuses a Construct with more than
// `mostNeeds` parameters. An optional service that is not found is passed as null.
void Call(Container& container, const Injector& injector, void* self) {
    void* services[Injector::mostNeeds];
    for (size_t i = 0; i < injector.needs.size(); ++i) {
        services[i] = container.Find(injector.needs[i].key, injector.needs[i].required);
    }
    injector.call(self, services);
}

}  // namespace

Container::Container(World& world, Container* parent) : world(world), parent(parent) {
    BindInstance(*this);
}

// Popping from the back destroys the newest first. A service is added after its constructor has
// returned, so those that its constructor asked for lie before it and outlive it.
Container::~Container() {
    while (!services.empty()) services.pop_back();
}

Container::Binding& Container::Add(ServiceKey key) {
    // Binding a type again resets the same Binding, which keeps its place in the order and its
    // address. The addresses must hold, since Create works on a Binding while a constructor may
    // cause others to be added.
    if (Binding* earlier = byKey[key]) return *earlier = {};
    return *(byKey[key] = bindings.emplace_back(std::make_unique<Binding>()).get());
}

void* Container::Own(std::shared_ptr<void> service) {
    return services.emplace_back(std::move(service)).get();
}

SceneObject& Container::CopyForBinding(const SceneObject& source, SceneObject& parentObject) {
    return *createdObjects.emplace_back(&world.Copy(source, &parentObject));
}

SceneObject& Container::NewForBinding(std::string_view name, SceneObject& parentObject) {
    return CopyForBinding(SceneObject(world, std::string(name)), parentObject);
}

void Container::Build() {
    // These loops go by index because creating or injecting a service may add bindings and move
    // the vector's storage.
    for (size_t i = 0; i < bindings.size(); ++i) {
        if (!bindings[i]->instance) Create(*bindings[i]);
    }
    for (size_t i = 0; i < bindings.size(); ++i) InjectBound(*bindings[i]);
    for (SceneObject* object : createdObjects) Inject(*object);
    for (SceneObject* object : std::exchange(createdObjects, {})) object->SetActive(true);
}

void Container::Initialize() {
    for (size_t i = 0; i < bindings.size(); ++i) {
        // The function is taken out before it is called, so a second Initialize does not run it
        // again.
        if (const auto initialize = std::exchange(bindings[i]->initialize, nullptr)) initialize(bindings[i]->instance);
    }
}

void* Container::Find(ServiceKey key, bool required) {
    for (Container* container = this; container; container = container->parent) {
        const auto found = container->byKey.find(key);
        if (found == container->byKey.end()) continue;
        Binding& binding = *found->second;
        if (binding.creating) throw std::logic_error(fmt::format("The constructor of {} needs itself", *key));
        if (!binding.instance) container->Create(binding);
        // A component that has been destroyed leaves its reference empty. Its binding then counts
        // as missing, and the search goes on in the parent.
        if (!binding.asComponent || binding.component) return binding.instance;
    }
    if (required) throw std::logic_error(fmt::format("Nothing is bound for {}", *key));
    return nullptr;
}

void Container::Create(Binding& binding) {
    binding.creating = true;
    binding.instance = binding.create();
    binding.creating = false;
    if (binding.asComponent) binding.component = binding.asComponent(binding.instance);
    // Two services may need each other if one takes the other in Construct. That call then waits for Build's last pass.
    if (!NeedsOneInCreation(binding)) InjectBound(binding);
}

// Say A's constructor takes B, and B's Construct takes A. Creating A creates B while A is still
// marked `creating`, so this is true for B and its Construct is put off. Once A exists, Build's
// second pass makes the call.
bool Container::NeedsOneInCreation(const Binding& binding) const {
    const auto waits = [this](const Injector* injector) {
        return injector && std::ranges::any_of(injector->needs, [this](const Injector::Need& need) {
                   const auto found = byKey.find(need.key);
                   return found != byKey.end() && found->second->creating;
               });
    };
    if (!binding.component) return waits(binding.injector);
    return std::ranges::any_of(binding.component->GetType().injections, waits, &TypeInfo::Injection::injector);
}

void Container::InjectBound(Binding& binding) {
    if (binding.component) Inject(*binding.component);
    if (const Injector* injector = std::exchange(binding.injector, nullptr)) Call(*this, *injector, binding.instance);
}

void Container::Inject(Component& component) {
    // Marked before the calls, so that services which lead back to this component do not inject it
    // again.
    if (std::exchange(component.state.injected, true)) return;
    for (const TypeInfo::Injection& injection : component.GetType().injections) {
        // dynamic_cast to void* gives the start of the whole object, whatever its class, and the
        // offset leads from there to the part whose Construct is called.
        Call(*this, *injection.injector, static_cast<char*>(dynamic_cast<void*>(&component)) + injection.offset);
    }
}

void Container::Inject(SceneObject& object) {
    for (size_t i = 0; i < object.Components().size(); ++i) Inject(*object.Components()[i]);
    for (size_t i = 0; i < object.Children().size(); ++i) Inject(*object.Children()[i]);
}

SceneObject& Container::Instantiate(const SceneObject& source, SceneObject* parentObject) {
    SceneObject& copy = world.Copy(source, parentObject);
    Inject(copy);
    // Activated only after injection, so that code run by activation finds its services in place.
    copy.SetActive(source.IsActiveSelf());
    return copy;
}

}  // namespace ossmark
