#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace ossmark {

class Input;

enum class InputPhase { Started, Performed, Canceled };

struct InputContext {
    InputPhase phase;

    /// A stick's tilt, at most 1 long with y up; a button's press in x. Zero when cancelled.
    Vec2 value;
};

/// One action of an ".input" asset.
struct InputBinding {
    /// Four keys that stand for a stick.
    struct Keys {
        static void Describe(Type<Keys>& type);
        std::string up, down, left, right;
    };

    static void Describe(Type<InputBinding>& type);

    std::string name;

    /// Control paths. The one that is moved furthest gives the value.
    std::vector<std::string> controls;
    std::vector<Keys> keys;

    /// Started when pressed, then performed and cancelled when let go. Otherwise it is started and performed when
    /// moved, performed at each change, and cancelled when let go.
    bool performOnRelease = false;
};

struct InputAsset {
    static void Describe(Type<InputAsset>& type);
    std::vector<InputBinding> actions;
};

class InputAction {
public:
    InputAction(const InputBinding& binding, const Input& input) : binding(binding), input(input) {}

    [[nodiscard]] const std::string& Name() const { return binding.name; }
    [[nodiscard]] const Vec2& Value() const { return value; }
    [[nodiscard]] bool IsEnabled() const { return enabled; }

    /// A stick that is being held starts it again.
    void Enable();

    /// Cancels it if it has started.
    void Disable();

    /// Every phase.
    Event<const InputContext&> changed;

private:
    friend class InputActions;

    [[nodiscard]] Vec2 ReadControls() const;
    void Update(bool interrupted);

    const InputBinding& binding;
    const Input& input;
    Vec2 value{0};
    bool enabled = true;
};

/// The actions of an asset, fed from the Input system.
class InputActions final : public Component {
public:
    static void Describe(Type<InputActions>& type);

    /// Can be used from another component's `Construct`.
    [[nodiscard]] InputAction* Find(std::string_view name);

private:
    void OnCreate() override;
    std::deque<InputAction>& Actions();

    Asset<InputAsset> asset;
    std::deque<InputAction> actions;
};

}  // namespace ossmark
