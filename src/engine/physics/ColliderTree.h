/*
 * Finds colliders through a tree of bounding boxes, then tests the exact shape of each candidate.
 * Both searches put a box round their probe and let Walk pick the leaves that meet it and match
 * the mask. They see a collider where it was last placed.
 */
#pragma once

#include "engine/physics/ColliderProxy.h"

namespace ossmark {

/// Finds colliders by their place, for queries, triggers and wheels.
class ColliderTree {
public:
    /// Adds the collider, or takes note of where it is now.
    void Place(ColliderProxy& collider);
    // Must happen before the proxy is destroyed, as its leaf points to it.
    void Remove(ColliderProxy& collider);
    // Reinserts one leaf a call, which spreads the cost of balancing.
    void Rebalance() { tree.optimizeIncremental(1); }

    /// In no useful order.
    template <class Visit>
    void ForEachOverlap(const Convex& probe, LayerMask mask, Visit visit) const {
        Walk(tree.m_root, probe.Bounds(), mask, [&](ColliderProxy& collider) {
            if (collider.convex.Overlaps(probe)) visit(collider);
        });
    }

    /// `direction` is a unit vector.
    template <class Visit>
    void ForEachHit(const Vec3& origin, float radius, const Vec3& direction, float range, LayerMask mask,
                    Visit visit) const {
        const Vec3 end = origin + direction * range;
        // Covers the whole sweep: from x = 0 with radius 1 and range 10 along x, it spans -1 to
        // 11.
        const auto bounds =
            btDbvtVolume::FromMM(ToBullet(glm::min(origin, end) - radius), ToBullet(glm::max(origin, end) + radius));
        Walk(tree.m_root, bounds, mask, [&](ColliderProxy& collider) {
            if (auto hit = collider.convex.Cast(origin, radius, direction, range)) {
                hit->collider = &collider.collider;
                visit(*hit);
            }
        });
    }

private:
    // Layers are known only at the leaves, so the mask cannot prune branches. `visit` runs during
    // the walk and must not change the tree.
    template <class Visit>
    static void Walk(const btDbvtNode* node, const btDbvtVolume& bounds, LayerMask mask, const Visit& visit) {
        if (!node || !Intersect(node->volume, bounds)) return;
        if (node->isinternal()) {
            for (const btDbvtNode* child : node->childs) Walk(child, bounds, mask, visit);
        } else if (auto& collider = *static_cast<ColliderProxy*>(node->data); mask.Contains(collider.GetLayer())) {
            visit(collider);
        }
    }

    btDbvt tree;
};

}  // namespace ossmark
