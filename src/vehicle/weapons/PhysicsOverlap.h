#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace ossmark {

class Collider;

/// A shape at its object that finds the colliders it touches. The offset is in the world's axes.
class IPhysicsOverlap : public Component {
public:
    [[nodiscard]] bool IsOverlaping(LayerMask mask, const Vec3& offset = Vec3(0)) const {
        return !Overlap(mask, offset).empty();
    }
    [[nodiscard]] std::vector<Collider*> Overlap(LayerMask mask) const { return Overlap(mask, Vec3(0)); }
    [[nodiscard]] virtual std::vector<Collider*> Overlap(LayerMask mask, const Vec3& offset) const = 0;
};

class PhysicsOverlapBox final : public IPhysicsOverlap {
public:
    static void Describe(Type<PhysicsOverlapBox>& type);

    using IPhysicsOverlap::Overlap;
    [[nodiscard]] std::vector<Collider*> Overlap(LayerMask mask, const Vec3& offset) const override;

    /// The full size.
    Vec3 extensionSize{1};
};

class PhysicsOverlapSphere final : public IPhysicsOverlap {
public:
    static void Describe(Type<PhysicsOverlapSphere>& type);

    using IPhysicsOverlap::Overlap;
    [[nodiscard]] std::vector<Collider*> Overlap(LayerMask mask, const Vec3& offset) const override;

    float radius = 1;
};

}  // namespace ossmark
