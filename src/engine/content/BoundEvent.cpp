/*
 * Turns a call written as text into a target, an operation and an argument, and makes that call
 * later. Reading splits the text, has the Reader resolve the path, and settles on the object
 * itself or on a component that has the operation. Argument types are checked at that point, which
 * is what lets Invoke cast without asking again.
 */
#include "engine/content/BoundEvent.h"

#include <fmt/core.h>

#include "engine/content/Reader.h"
#include "engine/content/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace ossmark {
namespace {

struct CallText {
    std::string_view path;
    std::string_view operation;
    std::optional<Node> argument;
};

CallText SplitCall(const Node& node) {
    const std::string_view text = node.Text();
    const size_t open = text.find('(');
    // The dot is sought backwards from the bracket, so an argument may hold dots. In
    // "@/SoundEmitter.Play(click)" the dot is at 14 and the bracket at 19, which gives Play and
    // the five characters of click.
    const size_t dot = text.rfind('.', open);
    if (!text.starts_with('@') || dot == text.npos || (open != text.npos && !text.ends_with(')'))) {
        node.Fail("expected a call such as \"@/Panel.SetActive(true)\"");
    }
    CallText call{text.substr(0, dot), text.substr(dot + 1, open - dot - 1)};
    if (open != text.npos) call.argument = node.WithText(text.substr(open + 1, text.size() - open - 2));
    return call;
}

Component& FindPerformer(const Node& node, const Reader::Target& target, std::string_view operation) {
    for (const auto& component : target.object->Components()) {
        // A path that names a component allows only that one; otherwise the first on the object
        // with the operation wins.
        if (target.component && target.component != component.get()) continue;
        if (component->GetType().FindOperation(operation)) return *component;
    }
    node.Fail(fmt::format("no operation \"{}\" at \"{}\"", operation, node.Text()));
}

}  // namespace

BoundCall BoundCall::Read(const Node& node, Reader& reader, const std::type_info& passed) {
    const CallText text = SplitCall(node);
    const Reader::Target target = reader.Resolve(node, text.path);
    const std::type_info* parameter = &typeid(bool);
    BoundCall call;
    if (text.operation == "SetActive" && !target.component) {
        call.target = target.object;
        if (text.argument) call.argument = text.argument->Bool();
    } else {
        Component& performer = FindPerformer(node, target, text.operation);
        call.target = &performer;
        call.operation = performer.GetType().FindOperation(text.operation);
        parameter = call.operation->parameter;
        // Empty brackets count as an argument too, so they fail here.
        if (text.argument && !parameter) node.Fail(fmt::format("{} takes no argument", text.operation));
        if (text.argument) call.argument = call.operation->readArgument(*text.argument, reader);
    }
    // The types must be the same, with no conversion: an event of bool can drive a bare SetActive,
    // one without a value cannot.
    if (parameter && !text.argument && *parameter != passed)
        node.Fail(fmt::format("{} needs an argument", text.operation));
    return call;
}

void BoundCall::Invoke(const std::any& passed) const {
    if (!target) return;
    const std::any& value = argument.has_value() ? argument : passed;
    if (operation) {
        operation->Invoke(static_cast<Component&>(*target), value);
    } else {
        static_cast<SceneObject&>(*target).SetActive(std::any_cast<bool>(value));
    }
}

}  // namespace ossmark
