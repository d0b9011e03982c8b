#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

class btConvexShape;

namespace ossmark {

class Physics;
class Rigidbody;
struct ColliderProxy;

/// A convex volume on its object's layer. It belongs to the nearest Rigidbody at or above its object, and is static
/// when there is none. Queries see it where it stood at the last physics step, or where it was enabled since.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    [[nodiscard]] Rigidbody* AttachedRigidbody() const { return body.Get(); }

    /// Its body's object, or its own when it has no body.
    [[nodiscard]] SceneObject& Owner() const;

    /// The point itself when it lies inside.
    [[nodiscard]] Vec3 ClosestPoint(const Vec3& point);

    Vec3 center{0};

    /// Stops nothing, and tells the ITriggerListeners on its own object and on the other collider's.
    bool isTrigger = false;
    float friction = 0.8f;

    /// Against static colliders, from 0 to 1.
    float bounciness = 0;

private:
    friend class Physics;
    friend struct ColliderProxy;

    /// About `center`, at the object's scale in the world.
    [[nodiscard]] virtual std::unique_ptr<btConvexShape> MakeShape(const Vec3& scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    ColliderProxy& Proxy();

    Ref<Rigidbody> body;
    std::unique_ptr<ColliderProxy> proxy;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 size{1};

private:
    [[nodiscard]] std::unique_ptr<btConvexShape> MakeShape(const Vec3& scale) const override;
};

class SphereCollider final : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float radius = 0.5f;

private:
    [[nodiscard]] std::unique_ptr<btConvexShape> MakeShape(const Vec3& scale) const override;
};

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    static void Describe(Type<CapsuleCollider>& type);

    float radius = 0.5f;

    /// From tip to tip.
    float height = 2;
    Axis axis = Axis::Y;

private:
    [[nodiscard]] std::unique_ptr<btConvexShape> MakeShape(const Vec3& scale) const override;
};

/// The hull of some points: ramps and rocks.
class ConvexCollider final : public Collider {
public:
    static void Describe(Type<ConvexCollider>& type);

    std::vector<Vec3> points;

private:
    void OnCreate() override;
    [[nodiscard]] std::unique_ptr<btConvexShape> MakeShape(const Vec3& scale) const override;
};

}  // namespace ossmark
