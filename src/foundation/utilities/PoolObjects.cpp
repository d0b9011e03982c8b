/*
 * Keeps copies of a template in one array, split by activeCount into those in use and those free.
 * InstatniatePool must run before GetPooled, and ReleasePool destroys the copies. Taking a copy
 * moves the boundary up and handing one back moves it down, so neither allocates.
 */
#include "foundation/utilities/PoolObjects.h"

#include "engine/content/Type.h"
#include "engine/scene/World.h"

namespace ossmark {

void PoolObjects::Describe(Type<PoolObjects>& type) {
    type.Field("refPrefab", &PoolObjects::refPrefab).Field("poolSize", &PoolObjects::poolSize);
}

void PoolObjects::InstatniatePool(SceneObject& parent) {
    World& world = parent.GetWorld();
    // At least one slot, so that GetPooled has something to return even when poolSize is 0 or
    // less.
    pool.assign(std::max(poolSize, 1), {});
    activeCount = 0;
    for (Slot& slot : pool) {
        slot.object = &world.Copy(*refPrefab, &parent);
        world.SceneContainer().Inject(*slot.object);
    }
}

void PoolObjects::ReleasePool() {
    for (const Slot& slot : pool) {
        if (!slot.object) continue;
        slot.object->SetActive(false);
        slot.object->Destroy();
    }
    pool.clear();
    activeCount = 0;
}

SceneObject& PoolObjects::GetPooled() {
    const bool hasFree = activeCount < std::ssize(pool);
    SceneObject& object = hasFree ? *pool[activeCount].object : GetOldest();
    if (hasFree) pool[activeCount++].activeTime = object.GetWorld().GetTime().now;
    object.SetActive(true);
    return object;
}

SceneObject& PoolObjects::GetOldest() const {
    // Searches by time because ReleasePooled reorders the slots, so position says nothing about
    // age.
    const auto oldest = std::ranges::min_element(pool.begin(), pool.begin() + activeCount, {}, &Slot::activeTime);
    return *pool.at(oldest - pool.begin()).object;
}

void PoolObjects::ReleasePooled(SceneObject& object) {
    for (int i = 0; i < activeCount; ++i) {
        if (pool[i].object != &object) continue;
        // Fills the gap with the last active slot to keep the active ones in front: with three
        // out, releasing slot 0 swaps it with slot 2 and leaves two.
        std::swap(pool[i], pool[--activeCount]);
        return object.SetActive(false);
    }
}

}  // namespace ossmark
