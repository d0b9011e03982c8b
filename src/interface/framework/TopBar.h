#pragma once

#include "engine/scene/Component.h"

namespace ossmark {

class Inventory;
class Text;
class UIService;

/// The player's coins and stars.
class TopBar final : public Component {
public:
    static void Describe(Type<TopBar>& type);
    void Construct(Inventory& injected);

    void UpdateCurrencies();
    void UpdateStars();

private:
    void OnFirstFrame() override;
    void OnScChanged(int amount);

    Ref<Text> coins;
    Ref<Text> stars;
    Inventory* inventory = nullptr;
};

/// Borrows the one top bar for its screen.
class TopBarHolder final : public Component {
public:
    void Construct(UIService& service);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<UIService> uiService;
};

}  // namespace ossmark
