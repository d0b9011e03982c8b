/*
 * Runs once, at creation, and takes the boxes from the model of the object's MeshRenderer; without
 * a model it adds nothing.
 */
#include "engine/physics/ModelColliders.h"

#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace ossmark {

void ModelColliders::OnCreate() {
    const Asset<Model>& model = GetObject().Require<MeshRenderer>().model;
    if (!model) return;
    for (const Pose& box : model->colliders) {
        SceneObject& solid = GetObject().AddChild("Solid");
        // Inactive until layer, pose and size are set, so that the collider is first enabled with
        // its final values.
        solid.SetActive(false);
        solid.layer = GetObject().layer;
        solid.SetLocalPose({box.position, box.rotation});
        solid.AddComponent<BoxCollider>().size = box.scale;
        solid.SetActive(true);
    }
}

}  // namespace ossmark
