/*
 * Keeps Bullet's dynamics and a separate collider tree in line with the scene. Step prepares the
 * bodies, lets Bullet move them, carries the result to the objects, places the colliders that
 * moved, and only then gathers contacts and triggers for Touches to report. An added collider
 * enters the tree late, at the next Tree call, and firstUnplaced marks where the search for such
 * colliders starts.
 */
#include "engine/physics/Simulation.h"

#include "engine/content/Content.h"
#include "engine/content/Node.h"
#include "engine/physics/BodyProxy.h"

namespace ossmark {
namespace {

/// Metres apart at which a contact counts though it pushes nothing.
constexpr float contactGap = 0.01f;

template <class Proxy>
void Enlist(std::vector<Proxy*>& list, Proxy& proxy) {
    proxy.slot = list.size();
    list.push_back(&proxy);
}

// Fills the hole with the last entry instead of shifting the rest: taking B from A, B, C, D leaves
// A, D, C, and D gets slot 1. The list's order changes, so it says nothing about age.
template <class Proxy>
void Delist(std::vector<Proxy*>& list, Proxy& proxy) {
    list[proxy.slot] = list.back();
    list[proxy.slot]->slot = proxy.slot;
    list.pop_back();
}

// A compound shape holds several colliders, and the contact's index picks the child. The user
// pointer of each such shape must be its proxy.
ColliderProxy& ColliderOf(const btCollisionObject& object, int child) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) shape = static_cast<const btCompoundShape*>(shape)->getChildShape(child);
    return *static_cast<ColliderProxy*>(shape->getUserPointer());
}

}  // namespace

Simulation::Simulation(const Content& content) {
    ReadSettings(content);
    // Bullet now refreshes the bounds of active objects only, which is why PlaceFixture updates
    // those of a moved fixture itself.
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getPairCache()->setOverlapFilterCallback(this);
}

void Simulation::ReadSettings(const Content& content) {
    const Node settings = content.Parse("Physics.yaml");
    settings.AllowKeys({"gravity", "passThrough"});
    dynamics.setGravity({0, -settings["gravity"].Float(), 0});
    meets.fill(allLayers);
    for (const Node& entry : settings["passThrough"].Entries()) {
        const Layer layer = content.LayerNamed(entry.Key(), &entry);
        for (const Node& name : entry.Items()) {
            const Layer other = content.LayerNamed(name.Text(), &name);
            // Cleared both ways, since needBroadphaseCollision tests one direction only and
            // FindTriggers reads just the trigger's entry.
            meets[layer.index].bits &= ~LayerMask(other).bits;
            meets[other.index].bits &= ~LayerMask(layer).bits;
        }
    }
}

void Simulation::Add(ColliderProxy& collider) {
    collider.id = ++lastId;
    Enlist(colliders, collider);
}

void Simulation::Remove(ColliderProxy& collider) {
    tree.Remove(collider);
    if (collider.fixture) Leave(*collider.fixture);
    collider.fixture.reset();
    Delist(colliders, collider);
    // Delist may have moved an unplaced collider into this slot: with five colliders and
    // firstUnplaced at 4, removing slot 1 brings the last one there, so the search must start
    // again at 1.
    firstUnplaced = std::min(firstUnplaced, collider.slot);
}

void Simulation::Add(BodyProxy& body) {
    Enlist(bodies, body);
}

void Simulation::Remove(BodyProxy& body) {
    Delist(bodies, body);
}

void Simulation::Place(ColliderProxy& collider) {
    // Without a leaf this is the first placement, so the listener is looked up then and not at
    // every move.
    if (!collider.leaf) collider.hasCollisionListener = collider.collider.Owner().GetComponent<ICollisionListener>();
    collider.Follow();
    tree.Place(collider);
    if (collider.IsStatic()) PlaceFixture(collider);
}

void Simulation::PlaceFixture(ColliderProxy& collider) {
    if (collider.fixture) {
        collider.fixture->setWorldTransform(collider.convex.transform);
        dynamics.updateSingleAabb(collider.fixture.get());
        return;
    }
    btCollisionObject& fixture = *(collider.fixture = std::make_unique<btCollisionObject>());
    fixture.setCollisionShape(collider.shape.get());
    fixture.setWorldTransform(collider.convex.transform);
    fixture.setFriction(collider.collider.friction);
    fixture.setRestitution(1);  // Bullet multiplies the two.
    fixture.setActivationState(ISLAND_SLEEPING);
    const Layer layer = collider.GetLayer();
    dynamics.addCollisionObject(&fixture, LayerMask(layer).bits, meets[layer.index].bits);
}

void Simulation::Join(btRigidBody& rigid, Layer layer) {
    dynamics.addRigidBody(&rigid, LayerMask(layer).bits, meets[layer.index].bits);
}

void Simulation::Leave(btCollisionObject& object) {
    // What rests on it must not go on sleeping in the air.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        if (manifold.getBody0() == &object) manifold.getBody1()->activate();
        if (manifold.getBody1() == &object) manifold.getBody0()->activate();
    }
    // Comes last, as it discards the contact manifolds that the loop reads.
    dynamics.removeCollisionObject(&object);
}

const ColliderTree& Simulation::Tree() {
    for (; firstUnplaced < colliders.size(); ++firstUnplaced) {
        // Remove can set the start back to before colliders that are in the tree already.
        if (!colliders[firstUnplaced]->leaf) Place(*colliders[firstUnplaced]);
    }
    return tree;
}

void Simulation::Step(float seconds) {
    Tree();
    for (BodyProxy* body : bodies) body->Prepare();
    for (BodyProxy* body : bodies) body->RollWheels(seconds);
    // With 0 substeps Bullet takes one step of exactly this length and carries no time over.
    dynamics.stepSimulation(seconds, 0);
    MoveObjects();
    for (ColliderProxy* collider : colliders) {
        if (collider->HasMoved()) Place(*collider);
    }
    tree.Rebalance();
    FindContacts();
    FindTriggers();
    // Runs after the walks over colliders and manifolds, so that a listener cannot change them
    // midway.
    touches.Notify();
}

bool Simulation::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto isDynamic = [](const btBroadphaseProxy* proxy) {
        return !static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
    };
    // One of the two must be dynamic, as static and kinematic objects do not push each other.
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) && (isDynamic(a) || isDynamic(b));
}

void Simulation::MoveObjects() {
    moved.clear();
    std::ranges::copy_if(bodies, std::back_inserter(moved), &BodyProxy::IsMoving);

    // Parents first, as they carry their children along.
    std::ranges::sort(moved, {}, [](const BodyProxy* body) { return std::pair(body->depth, body->slot); });
    for (BodyProxy* body : moved) body->MoveObject();
    for (BodyProxy* body : moved) body->AcceptPose();
}

void Simulation::FindContacts() {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet also keeps points for pairs that are merely near: 0.02 apart without an
            // impulse is skipped, 0.005 counts.
            if (point.getDistance() > contactGap && point.getAppliedImpulse() == 0) continue;
            ColliderProxy& a = ColliderOf(*manifold.getBody0(), point.m_index0);
            ColliderProxy& b = ColliderOf(*manifold.getBody1(), point.m_index1);
            if (!a.hasCollisionListener && !b.hasCollisionListener) continue;
            // It points from b to a, so the normal and the impulse are given as a feels them.
            const Vec3 normal = FromBullet(point.m_normalWorldOnB);
            touches.AddContact(a, b, FromBullet(point.getPositionWorldOnB()), normal,
                               normal * point.getAppliedImpulse());
        }
    }
}

void Simulation::FindTriggers() {
    for (ColliderProxy* trigger : colliders) {
        if (!trigger->collider.isTrigger) continue;
        const Rigidbody* body = trigger->collider.AttachedRigidbody();
        tree.ForEachOverlap(trigger->convex, meets[trigger->GetLayer().index], [&](ColliderProxy& other) {
            // Skips the trigger itself and the other colliders of its body. Two colliders without
            // a body also compare equal, as both are null, so they are not reported.
            if (other.collider.AttachedRigidbody() != body) touches.AddTrigger(*trigger, other);
        });
    }
}

}  // namespace ossmark
