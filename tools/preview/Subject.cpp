/*
 * Flattens a model, a template or a scene into one draw list. A model becomes a single mesh at the
 * origin; otherwise the tree is walked from its root and each enabled drawable adds itself.
 * Measuring, counting and adding to another subject then work on that list alone.
 */
#include "Subject.h"

#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace ossmark {

Subject::Subject(Content& content, const std::string& address) {
    if (address.ends_with(".model")) {
        list.Add(DrawList::Mesh{.model = content.Load<Model>(address).get(), .matrix = Mat4(1), .shadows = true});
        return;
    }
    const SceneObject& root = content.LoadTemplate(address);
    if (const Camera* own = root.GetComponentInChildren<Camera>()) camera = own->GetView();
    // Set before Collect, because the drawables are handed this list. Without a camera the tilt is
    // that of the studio's game view.
    list.camera = camera ? camera->pose : Pose{.rotation = Euler(55, 0, 0)};
    Collect(root);
}

void Subject::Collect(const SceneObject& object) {
    for (const Drawable* drawable : object.GetComponents<Drawable>()) {
        if (drawable->IsEnabled()) drawable->Draw(list);
    }
    for (const auto& child : object.Children()) {
        // An inactive child takes its whole branch with it.
        if (child->IsActiveSelf()) Collect(*child);
    }
}

void Subject::Add(const Subject& other, const Pose& pose) {
    for (DrawList::Mesh mesh : other.list.meshes) {
        // The pose stands on the left, so it moves the mesh after the mesh's own matrix has placed
        // it.
        mesh.matrix = pose.ToMatrix() * mesh.matrix;
        list.Add(mesh);
    }
}

Bounds Subject::Measure() const {
    Bounds solid, all;
    for (const DrawList::Mesh& mesh : list.meshes) {
        const Bounds bounds = mesh.model->bounds.Transformed(mesh.matrix);
        all.Add(bounds);
        if (mesh.blend == Blend::Opaque) solid.Add(bounds);
    }
    return solid.IsEmpty() ? all : solid;
}

size_t Subject::TriangleCount(Model::Layer layer) const {
    size_t count = 0;
    // A model that is drawn twice counts twice.
    for (const DrawList::Mesh& mesh : list.meshes) count += mesh.model->TriangleCount(layer);
    return count;
}

}  // namespace ossmark
