#pragma once

#include <any>
#include <typeinfo>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Ref.h"

namespace ossmark {

class Node;
class Reader;
struct OperationInfo;

/// A call written in content: "@/PopupPause.Close", "@/SoundEmitter.Play(click)" or "@/Panel.SetActive(false)".
class BoundCall {
public:
    /// With no argument written, an operation that takes a `passed` gets the one given to Invoke.
    static BoundCall Read(const Node& node, Reader& reader, const std::type_info& passed = typeid(void));

    /// Does nothing once the target is gone.
    void Invoke(const std::any& passed = {}) const;
    void Relink() { target.Relink(); }

private:
    Ref<Tracked> target;
    const OperationInfo* operation = nullptr;  // None for an object's SetActive.
    std::any argument;
};

/// An event with one value or none, whose listeners can also be set in content, as a call or a list of calls. Those
/// come before the ones that code subscribed.
template <class... Args>
class BoundEvent : private Event<Args...> {
public:
    static_assert(sizeof...(Args) <= 1);

    using Event<Args...>::Subscribe;

    void Raise(Args... args) const {
        for (const BoundCall& call : calls) call.Invoke(args...);
        Event<Args...>::Raise(args...);
    }

    std::vector<BoundCall> calls;
};

}  // namespace ossmark
