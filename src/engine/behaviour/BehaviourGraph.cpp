/*
 * Reads a graph file and the files it is based on into one flat state machine. Gather first
 * collects the states of the whole chain, base before derived; ReadState then turns each into
 * actions and rules. Calls found on the way are checked against the registered component types and
 * appended to `calls`, and everything else refers to them by index. Mistakes in the text fail at
 * the node where they stand, before any state machine runs the graph.
 */
#include "engine/behaviour/BehaviourGraph.h"

#include <fmt/core.h>

#include <deque>

#include "base/Strings.h"
#include "engine/content/Content.h"
#include "engine/content/Reader.h"
#include "engine/content/TypeRegistry.h"

namespace ossmark {
namespace {

// Loops among bases aren't tracked; a chain that needs a 17th base is taken for one.
constexpr size_t deepestBase = 16;

using Graph = BehaviourGraph;

// Lets a key hold a single entry or a list, and a missing key count as an empty list. The span
// points into the node, which must outlive it.
std::span<const Node> OneOrMany(const Node* node) {
    if (!node) return {};
    return node->IsList() ? node->Items() : std::span(node, 1);
}

class GraphReader {
public:
    GraphReader(Graph& graph, Reader& reader) : graph(graph), reader(reader) {}

    void Read(const Node& file) {
        Gather(file);
        if (states.empty()) file.Fail("a graph needs a state");
        // Starts only when every state name is known, since a rule may lead to a state that is
        // read later.
        for (const Layers& state : states) graph.states.push_back(ReadState(state));
    }

private:
    /// What each file says of one state, the most derived first.
    using Layers = std::vector<const Node*>;

    // Gives `states.size()` for an unknown name. Read appends to `graph.states` in the same order,
    // so the index is valid there too.
    [[nodiscard]] size_t IndexOf(const std::string& name) const {
        return std::ranges::find(states, name, [](const Layers& layers) { return layers[0]->Key(); }) - states.begin();
    }

    void Gather(const Node& file) {
        file.AllowKeys({"base", "events", "any", "states"});
        if (const Node* base = file.Find("base")) {
            if (bases.size() == deepestBase) base->Fail("the graph is its own base");
            // `layers` and `any` point into these nodes, so they are kept in a deque, whose
            // elements stay where they are as it grows. Going into the base first puts its states
            // ahead of new ones.
            Gather(bases.emplace_back(reader.content.Parse(base->Text(), base)));
        }
        for (const Node& event : OneOrMany(file.Find("events"))) graph.events.push_back(event.Text());
        // Replaces the base's whole `any`, unlike states, which are merged.
        if (file.Find("any")) any = file.Find("any");
        if (!file.Find("states")) return;
        for (const Node& state : file["states"].Entries()) {
            const size_t index = IndexOf(state.Key());
            Layers& layers = index == states.size() ? states.emplace_back() : states[index];
            // If the base has idle and chase, and the derived file chase and flee, the order is
            // idle, chase, flee. Chase then has two layers, the derived one in front, so that its
            // rules are tried first.
            layers.insert(layers.begin(), &state);
        }
    }

    Graph::State ReadState(const Layers& layers) {
        Graph::State state{layers[0]->Key(), {}, {}, {}};
        for (const Node* layer : layers) {
            for (const Node& entry : layer->Entries()) {
                if (entry.Key() == "enter" || entry.Key() == "exit") {
                    // Layers add up: the derived file's actions run first, then those of its base.
                    std::ranges::copy(ReadActions(&entry),
                                      std::back_inserter(entry.Key() == "enter" ? state.enter : state.exit));
                } else {
                    ReadRules(entry, state.rules);
                }
            }
        }
        if (any) {
            // Appended last, because the first matching rule wins and a state's own rules should
            // come before the common ones.
            for (const Node& entry : any->Entries()) ReadRules(entry, state.rules);
        }
        return state;
    }

    void ReadRules(const Node& entry, std::vector<Graph::Rule>& rules) {
        const size_t event = std::ranges::find(graph.events, entry.Key()) - graph.events.begin();
        if (event == graph.events.size()) entry.Fail(fmt::format("unknown event \"{}\"", entry.Key()));
        for (const Node& node : OneOrMany(&entry)) {
            node.AllowKeys({"if", "do", "to"});
            // The reference holds while conditions are read, as that adds to `graph.calls` but not
            // to `rules`.
            Graph::Rule& rule = rules.emplace_back(Graph::Rule{event, {}, ReadActions(node.Find("do")), {}});
            for (const Node& condition : OneOrMany(node.Find("if")))
                rule.conditions.push_back(ReadCondition(condition));
            if (const Node* to = node.Find("to")) {
                rule.to = IndexOf(to->Text());
                if (rule.to == states.size()) to->Fail(fmt::format("unknown state \"{}\"", to->Text()));
            }
        }
    }

    Graph::Actions ReadActions(const Node* node) {
        Graph::Actions actions;
        // Only operations without a result can serve as actions.
        for (const Node& action : OneOrMany(node)) actions.push_back(ReadCall(action, action.Text(), typeid(void)));
        return actions;
    }

    Graph::Condition ReadCondition(const Node& node) {
        std::string_view text = node.Text();
        const bool negated = text.starts_with("not ");
        if (negated) text.remove_prefix(4);
        const size_t sign = text.find_first_of("<>");
        // A plain predicate is compared with a default value, the constant 0, so true counts as 1
        // > 0.
        if (sign == text.npos) return {{Graph::Value::Kind::Call, 0, ReadCall(node, text, typeid(bool))}, {}, negated};
        const Graph::Value left = ReadValue(node, Trim(text.substr(0, sign)));
        const Graph::Value right = ReadValue(node, Trim(text.substr(sign + 1)));
        // Only "greater than" is stored, so "seconds < 2" becomes 2 > seconds. With "not" in front
        // it holds from exactly 2 seconds on.
        return text[sign] == '>' ? Graph::Condition{left, right, negated} : Graph::Condition{right, left, negated};
    }

    Graph::Value ReadValue(const Node& node, std::string_view text) {
        if (text == "seconds") return {Graph::Value::Kind::SecondsInState};
        if (const auto number = ParseNumber<float>(text)) return {Graph::Value::Kind::Constant, *number};
        return {Graph::Value::Kind::Call, 0, ReadCall(node, text, typeid(float))};
    }

    /// "Type.Operation" or "Type.Operation(argument)"
    size_t ReadCall(const Node& node, std::string_view text, const std::type_info& result) {
        const size_t dot = text.find('.'), open = text.find('(');
        // A missing parenthesis is `npos`, larger than any position, so one test covers both
        // forms. "Stop(1.5)" fails, because its only dot comes after the parenthesis.
        if (dot >= open || (open != text.npos && !text.ends_with(')'))) {
            node.Fail(fmt::format("expected a call such as Type.Operation(1), not \"{}\"", text));
        }
        Graph::Call call{reader.content.Types().FindComponent(text.substr(0, dot)), nullptr, {}, {}, node.Place()};
        if (!call.type) node.Fail(fmt::format("unknown component type \"{}\"", text.substr(0, dot)));
        // Without a parenthesis the count is far too large, and `substr` cuts it off at the end of
        // the text.
        call.operation = call.type->FindOperation(text.substr(dot + 1, open - dot - 1));
        if (!call.operation) node.Fail(fmt::format("unknown operation \"{}\"", text.substr(0, open)));
        if (*call.operation->result != result) node.Fail(fmt::format("{} does not give what is needed here", text));
        if ((open != text.npos) != (call.operation->parameter != nullptr)) {
            node.Fail(fmt::format("{} takes {} argument", call.operation->name, open == text.npos ? "an" : "no"));
        }
        // Has to come before the push: a call in the argument is stored first, so "A.Set(B.Get)"
        // puts B.Get at index 0 and A.Set at 1.
        if (open != text.npos) ReadArgument(node, std::string(text.substr(open + 1, text.size() - open - 2)), call);
        graph.calls.push_back(std::move(call));
        return graph.calls.size() - 1;
    }

    void ReadArgument(const Node& node, const std::string& text, Graph::Call& call) {
        // A capital at the start and a dot anywhere mark a nested call, which must give exactly
        // the parameter's type. "1.5" or "Idle" is a constant. Empty text is one too, as `text[0]`
        // is then the terminating null.
        if (std::isupper(static_cast<unsigned char>(text[0])) && text.find('.') != text.npos) {
            call.argumentCall = ReadCall(node, text, *call.operation->parameter);
        } else {
            const Node constant = text.starts_with('[') ? Node::Parse(text, node.Place()) : node.WithText(text);
            call.argument = call.operation->readArgument(constant, reader);
        }
    }

    Graph& graph;
    Reader& reader;
    std::deque<Node> bases;
    std::vector<Layers> states;
    const Node* any = nullptr;
};

}  // namespace

void BehaviourGraph::Read(const Node& node, Reader& reader) {
    // The base files' nodes die with this temporary reader, which is why the graph stores names as
    // strings and links as indices.
    GraphReader(*this, reader).Read(node);
}

}  // namespace ossmark
