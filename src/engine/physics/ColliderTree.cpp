#include "engine/physics/ColliderTree.h"

namespace ossmark {
namespace {

/// Metres that a collider can move before the tree has to change.
constexpr float slack = 0.4f;

}  // namespace

void ColliderTree::Place(ColliderProxy& collider) {
    btDbvtVolume bounds = collider.convex.Bounds();
    if (collider.leaf) {
        tree.update(collider.leaf, bounds, slack);
    } else {
        collider.leaf = tree.insert(bounds, &collider);
    }
}

void ColliderTree::Remove(ColliderProxy& collider) {
    if (collider.leaf) tree.remove(std::exchange(collider.leaf, nullptr));
}

}  // namespace ossmark
