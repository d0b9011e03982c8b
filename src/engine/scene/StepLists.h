#pragma once

#include <map>
#include <vector>

#include "engine/content/TypeInfo.h"
#include "engine/scene/Component.h"

namespace ossmark {

/// The enabled components that override each step, by execution order and then in the order of their enabling.
class StepLists {
public:
    void Add(Component& component);
    void Remove(Component& component);

    /// Also of the components that these calls create.
    void RunFirstFrames();

    /// A component that has not had its first frame yet is passed over.
    void Run(Step step, float seconds);

private:
    using List = std::vector<Component*>;

    static void CloseGaps(List& list, Step step);

    std::map<int, List> lists[stepCount];
    std::vector<Ref<Component>> newcomers;
};

}  // namespace ossmark
