#pragma once

#include <array>

#include "engine/physics/ColliderTree.h"
#include "engine/physics/Touches.h"

namespace ossmark {

class BodyProxy;
class Content;

/// Bullet's world with the enabled bodies and colliders. Only what can push or be pushed is in the dynamics; every
/// collider is in the tree.
class Simulation final : private btOverlapFilterCallback {
public:
    explicit Simulation(const Content& content);

    void Add(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    void Add(BodyProxy& body);
    void Remove(BodyProxy& body);

    /// Takes note of where a collider's object is now.
    void Place(ColliderProxy& collider);
    void Join(btRigidBody& rigid, Layer layer);
    void Leave(btCollisionObject& object);

    void Step(float seconds);

    /// With every enabled collider in it.
    const ColliderTree& Tree();
    [[nodiscard]] const std::vector<ColliderProxy*>& Colliders() const { return colliders; }
    btDiscreteDynamicsWorld& Dynamics() { return dynamics; }

private:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    void ReadSettings(const Content& content);
    void PlaceFixture(ColliderProxy& collider);
    void MoveObjects();
    void FindContacts();
    void FindTriggers();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

    /// For each layer, the layers that it meets.
    std::array<LayerMask, 32> meets;
    ColliderTree tree;
    Touches touches;
    std::vector<ColliderProxy*> colliders;
    std::vector<BodyProxy*> bodies;
    std::vector<BodyProxy*> moved;
    uint64_t lastId = 0;

    /// The colliders from this index on may not be in the tree yet: an object is often posed just after it is enabled.
    size_t firstUnplaced = 0;
};

}  // namespace ossmark
