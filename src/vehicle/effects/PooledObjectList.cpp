/*
 * Registers the object list as a field that content can fill.
 */
#include "vehicle/effects/PooledObjectList.h"

#include "engine/content/Type.h"

namespace ossmark {

void PooledObjectList::Describe(Type<PooledObjectList>& type) {
    type.Field("objects", &PooledObjectList::objects);
}

}  // namespace ossmark
