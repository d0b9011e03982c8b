/*
 * Keeps copies of a template in two places: a stack of resting ones and a linked list of those
 * handed out, oldest first. Spawning pops the stack, after growing the pool or recycling the
 * oldest when it is empty, then places, activates and notifies the copy. A return, immediate or
 * delayed, goes through TakeBack, which puts the copy back on the stack. A component on each copy
 * links it to its pool and counts its lives.
 */
#include "engine/scene/ObjectPool.h"

#include "engine/content/Type.h"
#include "engine/scene/World.h"

namespace ossmark {

/// Marks a pool's copy.
class ObjectPool::Member final : public Component {
public:
    ~Member() override {
        // A copy destroyed while out leaves the list here, or its neighbours would keep dangling
        // pointers.
        if (pool && out) pool->Unlink(*this);
    }

    Ref<ObjectPool> pool;
    std::vector<Ref<IPoolable>> listeners;
    Member* earlier = nullptr;
    Member* later = nullptr;
    uint64_t life = 0;
    bool out = false;
};

void ObjectPool::Describe(Type<ObjectPool>& type) {
    type.Field("prefab", &ObjectPool::prefab)
        .Field("preload", &ObjectPool::preload)
        .Field("capacity", &ObjectPool::capacity)
        .Field("recycle", &ObjectPool::recycle);
}

ObjectPool& ObjectPool::Create(SceneObject& parent, SceneObject& prefab, int preload, int capacity) {
    auto& pool = parent.AddChild(prefab.name).AddComponent<ObjectPool>();
    pool.prefab = &prefab;
    pool.preload = preload;
    pool.capacity = capacity;
    // If OnCreate already ran inside AddComponent, the template was still unset and no copies were
    // made.
    pool.PreloadAll();
    return pool;
}

void ObjectPool::Release(SceneObject& object, float delay) {
    const Member* member = object.GetComponent<Member>();
    if (member && member->pool) {
        member->pool->Despawn(object, delay);
    } else {
        object.Destroy();
    }
}

void ObjectPool::PreloadAll() {
    while (prefab && Total() < preload) Grow();
}

void ObjectPool::Grow() {
    SceneObject& copy = GetWorld().Copy(*prefab, &GetObject());
    auto& member = copy.AddComponent<Member>();
    member.pool = this;
    for (IPoolable* listener : copy.GetComponents<IPoolable>()) member.listeners.emplace_back(listener);
    GetWorld().SceneContainer().Inject(copy);
    resting.emplace_back(&member);
}

ObjectPool::Member* ObjectPool::TakeResting() {
    while (!resting.empty() && !resting.back()) resting.pop_back();
    if (resting.empty()) {
        if (capacity == 0 || Total() < capacity) {
            Grow();
        } else if (recycle) {
            // Puts the oldest on the resting stack, so the lines below pop it like any other.
            TakeBack(*oldest);
        }
    }
    if (resting.empty()) return nullptr;
    Member* member = resting.back().Get();
    resting.pop_back();
    return member;
}

SceneObject* ObjectPool::Spawn(const Vec3& position, const Quat& rotation, SceneObject* parent) {
    Member* member = TakeResting();
    if (!member) return nullptr;
    member->out = true;
    ++member->life;
    member->earlier = std::exchange(newest, member);
    (member->earlier ? member->earlier->later : oldest) = member;
    ++spawned;

    SceneObject& object = member->GetObject();
    // The parent comes first, since the world position is converted through it, and activation
    // last, so hooks see the final pose.
    if (parent) object.SetParent(parent, false);
    object.SetLocalScale(prefab->LocalScale());
    object.SetPositionAndRotation(position, rotation);
    object.SetActive(true);
    for (const Ref<IPoolable>& listener : member->listeners) {
        if (listener) listener->OnSpawn();
    }
    return &object;
}

void ObjectPool::Despawn(SceneObject& object, float delay) {
    Member* member = object.GetComponent<Member>();
    if (!member || member->pool != this || !member->out) return;
    if (delay > 0) {
        // The life tells uses apart: an entry made in life 1 is dropped if the object is in life 2
        // when it falls due.
        returns.push_back({member, member->life, GetTime().now + delay});
    } else {
        TakeBack(*member);
    }
}

// Unlinking first makes a Despawn from within OnDespawn do nothing. Joining the stack last keeps a
// Spawn there from handing out this half-returned object.
void ObjectPool::TakeBack(Member& member) {
    Unlink(member);
    for (const Ref<IPoolable>& listener : member.listeners) {
        if (listener) listener->OnDespawn();
    }
    member.GetObject().SetActive(false);
    member.GetObject().SetParent(&GetObject(), false);
    resting.emplace_back(&member);
}

void ObjectPool::Unlink(Member& member) {
    (member.earlier ? member.earlier->later : oldest) = member.later;
    (member.later ? member.later->earlier : newest) = member.earlier;
    member.earlier = member.later = nullptr;
    member.out = false;
    --spawned;
}

void ObjectPool::OnFrame(float) {
    const double now = GetTime().now;
    for (size_t i = 0; i < returns.size(); ++i) {
        if (returns[i].due > now) continue;
        // Clearing the entry marks it for the erase below. The loop uses an index because
        // OnDespawn may queue more returns and move the list.
        Member* member = std::exchange(returns[i].member, nullptr).Get();
        if (member && member->out && member->life == returns[i].life) TakeBack(*member);
    }
    std::erase_if(returns, [](const Return& entry) { return !entry.member; });
}

}  // namespace ossmark
