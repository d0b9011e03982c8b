#pragma once

#include "interface/framework/UIService.h"

namespace ossmark {

class IUILayer {
public:
    [[nodiscard]] virtual UILayers Layer() const = 0;

protected:
    ~IUILayer() = default;
};

enum class LayerMusic { Unchanged, Menu, Action, Win, Lose };

/// A screen or a popup. A new screen replaces the old one; popups stack, and only the top one shows.
/// A derived class's Describe starts with type.Base<UILayerComponent>().
class UILayerComponent : public Component, public IUILayer {
public:
    static void Describe(Type<UILayerComponent>& type);
    void Construct(UIService& service) { uiService = &service; }

    void Show();
    void Hide();
    void Close();

    /// Whether nothing lies over it.
    [[nodiscard]] bool IsOnTop() const;

    /// What showing it does to the music: Menu for the main menu and the career map, Action for the HUD, and Win or
    /// Lose for a mission's result.
    [[nodiscard]] virtual LayerMusic Music() const { return LayerMusic::Unchanged; }

    static inline Event<UILayerComponent&> OnUILayerShown;
    static inline Event<UILayerComponent&> OnUILayerHide;

protected:
    virtual void OnShown() { OnUILayerShown.Raise(*this); }
    virtual void OnHide() { OnUILayerHide.Raise(*this); }
    virtual void OnClose() {}

    UIService* uiService = nullptr;

private:
    void HidePopups();
    void RemoveScreens();
};

}  // namespace ossmark
