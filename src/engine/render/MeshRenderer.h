#pragma once

#include <memory>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"

namespace ossmark {

/// Draws a model at its object.
class MeshRenderer final : public Drawable {
public:
    /// Only the renderers whose event has been subscribed to are checked each frame.
    class VisibilityEvent {
    public:
        explicit VisibilityEvent(MeshRenderer& renderer) : renderer(renderer) {}

        Subscription Subscribe(Event<bool>::Listener listener);

        /// Raises the event if the renderer came into view or left it since the last call.
        void Check();

    private:
        MeshRenderer& renderer;
        Event<bool> event;
        bool watched = false;
        bool visible = false;
    };

    static void Describe(Type<MeshRenderer>& type);

    /// Coats the model. Its owner may go on changing the overlay; of several, the strongest shows.
    void AddOverlay(std::shared_ptr<const Material> overlay) { overlays.push_back(std::move(overlay)); }

    /// Removes that very one, as often as it was added; others of the same name stay.
    void RemoveOverlay(const Material& overlay);

    [[nodiscard]] Bounds WorldBounds() const;

    /// Whether its bounds are in the main camera's view, whether or not frames are being drawn.
    [[nodiscard]] bool IsVisible() const;

    void Draw(DrawList& list) const override;

    Asset<Model> model;
    Material material;
    bool shadows = true;
    VisibilityEvent visibilityChanged{*this};

private:
    std::vector<std::shared_ptr<const Material>> overlays;
};

}  // namespace ossmark
