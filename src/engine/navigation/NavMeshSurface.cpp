/*
 * Ties a surface's life to the world's Navigation: enabling hands it over, the first frame bakes
 * it, and disabling takes it back.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/content/Type.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/World.h"

namespace ossmark {

void NavMeshSurface::Describe(Type<NavMeshSurface>& type) {
    type.Field("size", &NavMeshSurface::size)
        .Field("layers", &NavMeshSurface::layers)
        .Field("cellSize", &NavMeshSurface::cellSize)
        .Field("agentRadius", &NavMeshSurface::agentRadius)
        .Field("agentHeight", &NavMeshSurface::agentHeight)
        .Field("stepHeight", &NavMeshSurface::stepHeight)
        .Field("maxSlope", &NavMeshSurface::maxSlope);
}

void NavMeshSurface::OnEnable() {
    // Filled in before any bake, since GetCrowd picks the static hulls by this mask.
    if (layers == LayerMask()) layers = GetWorld().GetContent().LayerNamed("Environment");
    GetWorld().Get<Navigation>().SetSurface(this);
}

void NavMeshSurface::OnFirstFrame() {
    GetWorld().Get<Navigation>().GetCrowd();
}

void NavMeshSurface::OnDisable() {
    auto& navigation = GetWorld().Get<Navigation>();
    // Another surface may have taken over since; clearing it here would throw away that one's
    // crowd.
    if (navigation.surface == this) navigation.SetSurface(nullptr);
}

}  // namespace ossmark
