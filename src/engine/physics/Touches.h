#pragma once

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Listeners.h"

namespace ossmark {

/// Collects the pairs of colliders that meet in a step, and tells their listeners what changed since the last.
class Touches {
public:
    void AddTrigger(ColliderProxy& a, ColliderProxy& b);

    /// `normal` and `impulse` are as `a` feels them.
    void AddContact(ColliderProxy& a, ColliderProxy& b, const Vec3& point, const Vec3& normal, const Vec3& impulse);
    void Notify();

private:
    enum class Phase { Enter, Stay, Exit };

    struct Touch {
        std::pair<uint64_t, uint64_t> ids;
        Ref<Collider> first;
        Ref<Collider> second;
        bool isTrigger;
        Vec3 point;
        Vec3 normal;
        Vec3 impulse;
    };

    void Add(ColliderProxy& a, ColliderProxy& b, Touch touch);
    static void Tell(const Touch& touch, Phase phase);
    static void TellOfTrigger(Collider& own, Collider& other, Phase phase);
    static void TellOfContact(Collider& own, const Collision& collision, Phase phase);

    /// Both sorted by `ids`.
    std::vector<Touch> current;
    std::vector<Touch> previous;
};

}  // namespace ossmark
