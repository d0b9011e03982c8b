/*
 * Turns YAML text into a tree of nodes and checks a value's kind when it is asked for. The builder
 * keeps a stack of the lists and maps that are still open: a start event pushes one, its end pops
 * it, and a finished value goes through Add into the one then on top, or becomes the root.
 * Finished children are shared and constant, so a copied node, as an alias makes, costs no copy of
 * what lies below it. Parser errors and wrong values both end as a ContentError with file and
 * line.
 */
#include "engine/content/Node.h"

#include <fmt/format.h>
#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <sstream>
#include <unordered_set>

#include "base/Strings.h"

namespace ossmark {

namespace {

/// How much more than a file holds its aliases may repeat.
constexpr size_t repeatsBeyondFile = 10'000;

}  // namespace

/// Builds nodes straight from the parser's events, which is several times faster than the library's own tree.
/// An alias shares the values of its anchor, and what it repeats is bounded, so that a walk through every value
/// costs in proportion to the file's size.
class NodeBuilder final : public YAML::EventHandler {
public:
    // The bound grows with the file: 500 bytes of text let aliases repeat a total size of 10,500.
    NodeBuilder(std::string file, size_t bytes) : mostRepeated(bytes + repeatsBeyondFile) {
        root.file = std::make_shared<const std::string>(std::move(file));
    }

    Node root;

private:
    using Anchor = YAML::anchor_t;
    using Style = YAML::EmitterStyle::value;

    /// A value with its size: one for itself and for every value in it, and the bytes of their texts and keys.
    struct Sized {
        Node node;
        size_t size = 1;
    };

    // A list or map whose end has not come yet. In a map, `key` is the key that waits for its
    // value; while it is unset, the next value is taken as a key. `keys` holds all keys so far, to
    // find duplicates.
    struct Open {
        Sized value;
        Anchor anchor;
        std::vector<Node> children;
        std::optional<std::string> key;
        std::unordered_set<std::string> keys;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, Anchor anchor) override { Add({Make(Node::Kind::Null, mark)}, anchor); }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    // An anchor is recorded when its value is finished, so in "&x [*x]" the alias finds nothing
    // and fails. What an alias repeats counts in full, nested aliases too: a list of ten aliases
    // to a value of size 10 has size 101, and an alias to that list adds 101 to `repeated`. The
    // anchor 0 passed on means none, as the value is recorded already.
    void OnAlias(const YAML::Mark& mark, Anchor anchor) override {
        const auto found = anchored.find(anchor);
        if (found == anchored.end()) Make(Node::Kind::Null, mark).Fail("an alias lies inside its own anchor");
        repeated += found->second.size;
        if (repeated > mostRepeated) Make(Node::Kind::Null, mark).Fail("its aliases repeat too much");
        Add(found->second, 0);
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, Anchor anchor, const std::string& text) override {
        Sized value{Make(Node::Kind::Scalar, mark), 1 + text.size()};
        value.node.text = text;
        Add(std::move(value), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, Anchor anchor, Style) override {
        open.push_back({{Make(Node::Kind::List, mark)}, anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, Anchor anchor, Style) override {
        open.push_back({{Make(Node::Kind::Map, mark)}, anchor});
    }

    [[nodiscard]] Node Make(Node::Kind kind, const YAML::Mark& mark) const {
        Node node;
        node.kind = kind;
        node.line = mark.line + 1;
        node.file = root.file;
        return node;
    }

    // The collection leaves the stack before Add is called, because Add puts a value into whatever
    // is on top.
    void Close() {
        Open closed = std::move(open.back());
        open.pop_back();
        closed.value.node.children = std::make_shared<const std::vector<Node>>(std::move(closed.children));
        Add(std::move(closed.value), closed.anchor);
    }

    void Add(Sized value, Anchor anchor) {
        // Recorded before the moves below empty the value, and before it gets a key, so that an
        // alias takes the key of its own place.
        if (anchor) anchored.insert_or_assign(anchor, value);
        if (open.empty()) {
            root = std::move(value.node);
            return;
        }
        Open& parent = open.back();
        parent.value.size += value.size;
        Node& node = value.node;
        // Keys and values of a map arrive by turns. Text() makes a list or map as a key fail.
        if (parent.value.node.IsMap() && !parent.key) {
            if (!parent.keys.insert(node.Text()).second) node.Fail(fmt::format("\"{}\" is given twice", node.text));
            parent.key = std::move(node.text);
            return;
        }
        // Taking the key out makes the next value of a map a key again. Items of a list get an
        // empty key.
        node.key = std::exchange(parent.key, std::nullopt).value_or("");
        parent.children.push_back(std::move(node));
    }

    std::vector<Open> open;
    std::map<Anchor, Sized> anchored;
    size_t repeated = 0;
    const size_t mostRepeated;
};

// Reads the first document of the text; an empty text gives a null node. `file` is copied into the
// builder because the handlers below still need it. DeepRecursion derives from YAML::Exception, so
// it must be caught first. A ContentError from the builder passes through both handlers.
Node Node::Parse(const std::string& text, std::string file) {
    std::istringstream stream(text);
    NodeBuilder builder(file, text.size());
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::DeepRecursion& error) {
        throw ContentError(fmt::format("{}:{}: it nests values too deeply", file, error.mark.line + 1));
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
    return std::move(builder.root);
}

const std::string& Node::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return text;
}

bool Node::Bool() const {
    // Text() has checked the kind, so `text` can be used directly after it. Other spellings, such
    // as "yes" or "True", fail.
    if (Text() != "true" && text != "false") Fail(fmt::format("expected true or false, not \"{}\"", text));
    return text == "true";
}

int Node::Int() const {
    if (const auto number = ParseNumber<int>(Text())) return *number;
    Fail(fmt::format("expected a whole number, not \"{}\"", text));
}

float Node::Float() const {
    if (const auto number = ParseNumber<float>(Text()); number && !std::isnan(*number)) return *number;
    Fail(fmt::format("expected a number, not \"{}\"", text));
}

template <class Vector>
Vector Node::AsVector() const {
    // The number 2 as a Vec3 is (2, 2, 2). A null has no items and so fails on the count.
    if (IsScalar()) return Vector(Float());
    if (std::ssize(Items()) != Vector::length()) Fail(fmt::format("expected {} numbers", Vector::length()));
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = Items()[i].Float();
    return vector;
}

Vec2 Node::AsVec2() const {
    return AsVector<Vec2>();
}

Vec3 Node::AsVec3() const {
    return AsVector<Vec3>();
}

Vec4 Node::AsVec4() const {
    return AsVector<Vec4>();
}

Quat Node::AsRotation() const {
    return IsScalar() ? Euler(0, Float(), 0) : Euler(AsVec3());
}

std::span<const Node> Node::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return Children();
}

std::span<const Node> Node::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return Children();
}

std::span<const Node> Node::Children() const {
    // The span points into the shared vector, so it is valid as long as some node holds that
    // vector.
    return children ? std::span(*children) : std::span<const Node>();
}

Node Node::WithText(std::string_view value) const {
    Node node;
    node.kind = Kind::Scalar;
    node.line = line;
    node.file = file;
    node.text = value;
    return node;
}

const Node* Node::Find(std::string_view name) const {
    for (const Node& entry : Entries()) {
        if (entry.key == name) return &entry;
    }
    return nullptr;
}

const Node& Node::operator[](std::string_view name) const {
    if (const Node* entry = Find(name)) return *entry;
    Fail(fmt::format("\"{}\" is missing", name));
}

void Node::AllowKeys(std::initializer_list<std::string_view> names) const {
    for (const Node& entry : Entries()) {
        if (std::ranges::find(names, entry.key) != names.end()) continue;
        entry.Fail(fmt::format("unknown key \"{}\"; expected one of {}", entry.key, fmt::join(names, ", ")));
    }
}

std::string Node::Place() const {
    // A node that was not parsed may have no file; a default one gives ":0".
    return fmt::format("{}:{}", file ? *file : "", line);
}

void Node::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", Place(), problem));
}

}  // namespace ossmark
