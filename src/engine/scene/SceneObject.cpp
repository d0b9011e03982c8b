/*
 * Implements the scene tree: ownership and order of children, the active state, cloning, and
 * poses. Two values are derived from the parent: whether an object is active, pushed down the tree
 * at each switch, and its world pose, marked stale on a change and worked out on the next read.
 * Moving an object therefore renews both. Cloning runs in three passes that share a temporary link
 * from each original to its copy. Moves made in physics steps also remember the earlier pose, for
 * blending when drawn.
 */
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

#include "engine/content/Node.h"
#include "engine/content/TypeInfo.h"
#include "engine/scene/World.h"

namespace ossmark {

// Members die in reverse order of declaration, so children go before this object's components, and
// a child's destructors can still reach those.
SceneObject::~SceneObject() = default;

size_t SceneObject::SiblingIndex() const {
    if (!parent) return 0;
    // From the back, where short-lived objects are.
    size_t index = parent->children.size() - 1;
    while (parent->children[index].get() != this) --index;
    return index;
}

// Needs a parent; an index past the end means the last place. In A B C D, moving A to 2 rotates
// the first three into B C A D, and moving D to 1 gives A D B C.
void SceneObject::SetSiblingIndex(size_t index) {
    auto& siblings = parent->children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::min(index, siblings.size() - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
    if (!newParent) newParent = &world.SceneRoot();
    if (newParent == parent) return;
    if (newParent->IsBelow(*this)) throw std::logic_error(FullName() + " cannot be moved below itself");
    // Taken by value before the move, as the world pose depends on the old parent.
    const Pose before = WorldPose();
    newParent->Adopt(Detach());
    if (keepWorldPose) {
        const Pose& space = newParent->WorldPose();
        // Written directly, without SetLocalPose, because Adopt has just marked the whole subtree
        // stale. A world scale of 6 under a parent of scale 2 becomes a local 3.
        local = {space.InverseTransformPoint(before.position), glm::conjugate(space.rotation) * before.rotation,
                 before.scale / space.scale};
    }
    SkipBlend();
    RefreshActive();
}

SceneObject& SceneObject::AddChild(std::string childName) {
    SceneObject& child = Adopt(std::make_unique<SceneObject>(world, std::move(childName)));
    // Set without RefreshActive, since a new child has no components to tell.
    child.active = active;
    return child;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    child->MarkStale();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    // Ownership leaves the list before the erase, which would otherwise destroy the object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    std::exchange(parent, nullptr)->children.erase(place);
    return self;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // Only the first child with a matching name is followed, even if a later namesake has the
        // rest of the path.
        return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsBelow(ancestor));
}

std::string SceneObject::FullName() const {
    return parent && parent != &world.Root() ? parent->FullName() + "/" + name : name;
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) RefreshActive();
}

void SceneObject::RefreshActive() {
    // The whole tree switches before any hook runs. Hooks that switch other trees stack their work on top.
    std::vector<Component*>& affected = world.refreshing;
    // The shared list works as a stack. With entries 0 to 2 here, a hook that switches two more
    // components uses 3 and 4 and cuts them off again. Indices survive the list's growth;
    // iterators would not.
    const size_t first = affected.size();
    SpreadActive(affected);
    for (size_t i = first, end = affected.size(); i < end; ++i) affected[i]->Refresh();
    affected.resize(first);
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
    // When this object's state holds, so does that of everything below, so the walk can stop. An
    // object without a parent counts as inactive.
    if (active == (activeSelf && parent && parent->active)) return;
    active = !active;
    SkipBlend();
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->SpreadActive(affected);
}

void SceneObject::Destroy() {
    world.doomedObjects.emplace_back(this);
}

void SceneObject::End() {
    // Components are refreshed as inactive before any of them ends.
    SetActive(false);
    // A child that an OnDestroy moves away lives on.
    for (Component* component : GetComponentsInChildren<Component>(true)) {
        if (component->GetObject().IsBelow(*this)) component->End();
    }
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    Component& component = *components.emplace_back(type.create());
    component.object = this;
    component.world = &world;
    component.typeInfo = &type;
    // Comes after the fields above, which hooks may use. On an inactive object this waits until
    // the tree is switched on.
    if (active) component.Refresh();
    return component;
}

void SceneObject::Remove(const Component& component) {
    std::erase_if(components, [&](const auto& other) { return other.get() == &component; });
}

void SceneObject::FailMissing(std::string_view type) const {
    throw ContentError(fmt::format("{} has no {}", FullName(), type));
}

// The whole shape must exist before fields are copied, since a field may refer to an object later
// in the tree. The links are cleared last, or a later copy could relink to this clone.
std::unique_ptr<SceneObject> SceneObject::Clone() const {
    std::unique_ptr<SceneObject> clone = CloneShape();
    CopyFieldsToClone();
    ForgetClone();
    return clone;
}

std::unique_ptr<SceneObject> SceneObject::CloneShape() const {
    auto clone = std::make_unique<SceneObject>(world, name);
    slot->copy = clone.get();
    clone->tag = tag;
    clone->layer = layer;
    clone->local = local;
    clone->activeSelf = activeSelf;
    clone->components.reserve(components.size());
    for (const auto& component : components) {
        // The clone has no parent yet and is inactive, so adding components runs no hooks.
        Component& copy = clone->AddComponent(component->GetType());
        copy.state.enabled = component->state.enabled;
        component->slot->copy = &copy;
    }
    clone->children.reserve(children.size());
    for (const auto& child : children) clone->Adopt(child->CloneShape());
    return clone;
}

void SceneObject::CopyFieldsToClone() const {
    for (const auto& component : components) {
        // The cast to void yields the start of the complete object, which may differ from the
        // address of its Component base.
        component->GetType().CopyFields(dynamic_cast<void*>(component.get()),
                                        dynamic_cast<void*>(component->slot->copy));
    }
    for (const auto& child : children) child->CopyFieldsToClone();
}

void SceneObject::ForgetClone() const {
    slot->copy = nullptr;
    for (const auto& component : components) component->slot->copy = nullptr;
    for (const auto& child : children) child->ForgetClone();
}

void SceneObject::SetLocalPose(const Pose& pose) {
    const Time& time = world.time;
    if (!time.inPhysicsStep) {
        // A turn on the spot is drawn at once and leaves the blend of the position alone.
        if (pose.position != local.position) SkipBlend();
        // Turns the remembered rotation by the same amount, so the blend keeps its width. About
        // one axis, going from 30 to 50 degrees moves a remembered 10 to 30.
        if (blendedStep != 0)
            beforeStep.rotation = pose.rotation * glm::conjugate(local.rotation) * beforeStep.rotation;
    } else if (std::exchange(blendedStep, time.step) != time.step) {
        // Only the first move in a step gets here. Going from 0 to 1 and then to 3 in one step
        // still blends from 0, and is drawn at 1.5 halfway.
        beforeStep = local;
    }
    local = pose;
    MarkStale();
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(parent ? parent->WorldPose().InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    // The conjugate is the inverse only for unit rotations, so normalizing also keeps rounding
    // errors from building up.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void SceneObject::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAlong(const Vec3& direction, const Vec3& up) {
    if (Normalized(direction) != Vec3(0)) SetRotation(LookRotation(direction, up));
}

void SceneObject::MarkStale() {
    // Below a stale object everything is stale already, because reading a child's world pose first
    // refreshes its ancestors.
    if (std::exchange(stale, true)) return;
    for (const auto& child : children) child->MarkStale();
}

void SceneObject::UpdateWorldPose() const {
    worldPose = parent ? parent->WorldPose() * local : local;
    stale = false;
    // Counts recalculations, so several moves between two reads raise it once.
    ++poseVersion;
}

Pose SceneObject::DrawnPose() const {
    const Time& time = world.time;
    if (time.stepBlend >= 1 || !parent) return WorldPose();
    // Not moved in the last step itself, but an ancestor may have been, so the parent's blended
    // pose still applies.
    if (blendedStep != time.step) return parent->DrawnPose() * local;
    return parent->DrawnPose() * Pose{Lerp(beforeStep.position, local.position, time.stepBlend),
                                      Slerp(beforeStep.rotation, local.rotation, time.stepBlend), local.scale};
}

}  // namespace ossmark
