/*
 * Registers the state machine component and the `.graph` asset it runs, so that content can use
 * both.
 */
#include "engine/behaviour/BehaviourTypes.h"

#include "engine/behaviour/BehaviourGraph.h"
#include "engine/behaviour/StateMachine.h"
#include "engine/content/TypeRegistry.h"

namespace ossmark {

void AddBehaviourTypes(TypeRegistry& types) {
    types.Add<StateMachine>();
    types.AddAsset<BehaviourGraph>(".graph");
}

}  // namespace ossmark
