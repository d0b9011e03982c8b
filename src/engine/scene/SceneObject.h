#pragma once

#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace ossmark {

/// Defined in Type.h.
template <class T>
const TypeInfo& TypeOf();

/// A named place in the scene's tree that owns its components and its children. A template is such a tree too, one
/// that is never active. Adding, moving and destroying are safe in the middle of any step or event.
class SceneObject final : public Tracked {
public:
    SceneObject(World& world, std::string name) : name(std::move(name)), world(world) {}
    ~SceneObject() override;

    [[nodiscard]] World& GetWorld() const { return world; }

    // The tree

    [[nodiscard]] SceneObject* Parent() const { return parent; }
    [[nodiscard]] std::span<const std::unique_ptr<SceneObject>> Children() const { return children; }
    [[nodiscard]] size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);

    /// No parent means the scene's root.
    void SetParent(SceneObject* newParent, bool keepWorldPose = true);
    SceneObject& AddChild(std::string childName);

    /// "Turret/Barrel"
    [[nodiscard]] SceneObject* Find(std::string_view path) const;

    /// True for `ancestor` itself as well.
    [[nodiscard]] bool IsBelow(const SceneObject& ancestor) const;
    [[nodiscard]] std::string FullName() const;

    [[nodiscard]] bool IsActiveSelf() const { return activeSelf; }
    [[nodiscard]] bool IsActive() const { return active; }
    void SetActive(bool value);

    /// Takes effect at the frame's end.
    void Destroy();

    // Components. T may be a base class or an interface.

    [[nodiscard]] std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// Not injected. The caller includes Type.h.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& component : components) {
            if (T* found = As<T>(*component)) return found;
        }
        return nullptr;
    }

    /// Throws a ContentError that names the object when there is none.
    template <class T>
    [[nodiscard]] T& Require() const {
        if (T* found = GetComponent<T>()) return *found;
        FailMissing(TypeName<T>());
    }

    /// This object first, then its ancestors.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !parent ? found : parent->GetComponentInParent<T>();
    }

    /// This object first, then depth first. Children that are switched off are passed over unless asked for.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = GetComponent<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) {
            if (includeInactive || children[i]->activeSelf)
                found = children[i]->GetComponentInChildren<T>(includeInactive);
        }
        return found;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found, false, false);
        return found;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Collect(found, true, includeInactive);
        return found;
    }

    // The pose. Without "Local" it is in the world's space.

    [[nodiscard]] const Pose& LocalPose() const { return local; }
    [[nodiscard]] const Vec3& LocalPosition() const { return local.position; }
    [[nodiscard]] const Quat& LocalRotation() const { return local.rotation; }
    [[nodiscard]] const Vec3& LocalScale() const { return local.scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(const Vec3& position) { SetLocalPose({position, local.rotation, local.scale}); }
    void SetLocalRotation(const Quat& rotation) { SetLocalPose({local.position, rotation, local.scale}); }
    void SetLocalScale(const Vec3& scale) { SetLocalPose({local.position, local.rotation, scale}); }

    [[nodiscard]] const Pose& WorldPose() const {
        if (stale) UpdateWorldPose();
        return worldPose;
    }
    [[nodiscard]] Vec3 Position() const { return WorldPose().position; }
    [[nodiscard]] Quat Rotation() const { return WorldPose().rotation; }
    [[nodiscard]] Vec3 Forward() const { return Rotation() * worldForward; }
    [[nodiscard]] Vec3 Right() const { return Rotation() * worldRight; }
    [[nodiscard]] Vec3 Up() const { return Rotation() * worldUp; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);

    /// A zero direction keeps the rotation.
    void LookAlong(const Vec3& direction, const Vec3& up = worldUp);
    void LookAt(const Vec3& point, const Vec3& up = worldUp) { LookAlong(point - Position(), up); }

    /// Changes whenever the world pose may have.
    [[nodiscard]] uint32_t PoseVersion() const {
        if (stale) UpdateWorldPose();
        return poseVersion;
    }

    /// The world pose, with what the last physics step moved placed between its last two states.
    [[nodiscard]] Pose DrawnPose() const;

    /// After a jump made inside a physics step: draws it there at once.
    void SkipBlend() { blendedStep = 0; }

    std::string name;
    std::string tag;
    Layer layer;

private:
    friend class TemplateLoader;
    friend class World;

    template <class T>
    static T* As(Component& component) {
        if constexpr (std::is_final_v<T>) {
            return &typeid(component) == &typeid(T) ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    template <class T>
    void Collect(std::vector<T*>& found, bool deep, bool includeInactive) const {
        for (const auto& component : components) {
            if (T* match = As<T>(*component)) found.push_back(match);
        }
        if (!deep) return;
        for (const auto& child : children) {
            if (includeInactive || child->activeSelf) child->Collect(found, true, includeInactive);
        }
    }

    [[noreturn]] void FailMissing(std::string_view type) const;

    /// An inactive copy of the tree, with the references inside it pointing into the copy.
    [[nodiscard]] std::unique_ptr<SceneObject> Clone() const;
    [[nodiscard]] std::unique_ptr<SceneObject> CloneShape() const;
    void CopyFieldsToClone() const;
    void ForgetClone() const;

    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void Remove(const Component& component);
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void End();

    void MarkStale();
    void UpdateWorldPose() const;

    World& world;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
    bool activeSelf = true;
    bool active = false;
    mutable bool stale = true;
    mutable uint32_t poseVersion = 0;
    Pose local;
    mutable Pose worldPose;
    Pose beforeStep;
    uint64_t blendedStep = 0;
};

}  // namespace ossmark
