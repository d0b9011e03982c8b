#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace ossmark {

/// Components on the root of a pooled object that want to know of each life.
class IPoolable {
public:
    /// After the object is placed and activated.
    virtual void OnSpawn() = 0;

    /// Before it is deactivated.
    virtual void OnDespawn() = 0;

protected:
    ~IPoolable() = default;
};

/// Hands out injected copies of one template and takes them back. The copies are its children.
class ObjectPool final : public Component {
public:
    static void Describe(Type<ObjectPool>& type);

    /// A new child of `parent`, named after the template, with `preload` copies ready. It recycles.
    static ObjectPool& Create(SceneObject& parent, SceneObject& prefab, int preload, int capacity);

    /// Returns an object to whichever pool it came from; one that came from none is destroyed.
    static void Release(SceneObject& object, float delay = 0);

    /// None only when all are out and nothing can be recycled.
    SceneObject* Spawn(const Vec3& position, const Quat& rotation = {1, 0, 0, 0}, SceneObject* parent = nullptr);

    /// `delay` is game time. Does nothing when the object is back already, or was handed out anew meanwhile.
    void Despawn(SceneObject& object, float delay = 0);

    /// Makes copies until there are `preload`.
    void PreloadAll();

    [[nodiscard]] int Spawned() const { return spawned; }
    [[nodiscard]] int Total() const { return spawned + static_cast<int>(resting.size()); }

    Ref<SceneObject> prefab;
    int preload = 0;

    /// 0 is no limit.
    int capacity = 0;

    /// When all are out, the one handed out earliest is taken back and reused.
    bool recycle = true;

private:
    class Member;

    struct Return {
        Ref<Member> member;
        uint64_t life;
        double due;
    };

    void OnCreate() override { PreloadAll(); }
    void OnFrame(float seconds) override;

    void Grow();
    Member* TakeResting();
    void TakeBack(Member& member);
    void Unlink(Member& member);

    std::vector<Ref<Member>> resting;
    std::vector<Return> returns;

    /// The members that are out, linked in the order of their spawning.
    Member* oldest = nullptr;
    Member* newest = nullptr;
    int spawned = 0;
};

}  // namespace ossmark
