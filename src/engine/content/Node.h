#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace ossmark {

/// A fault in a content or settings file. Its text starts with the file and the line.
class ContentError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value of a YAML file that knows where it was written. Asking it for what it is not throws a ContentError.
class Node {
public:
    /// `file` is the name that errors give. A file whose aliases repeat much more than it holds is refused.
    static Node Parse(const std::string& text, std::string file);

    [[nodiscard]] bool IsNull() const { return kind == Kind::Null; }
    [[nodiscard]] bool IsScalar() const { return kind == Kind::Scalar; }
    [[nodiscard]] bool IsList() const { return kind == Kind::List; }
    [[nodiscard]] bool IsMap() const { return kind == Kind::Map; }

    [[nodiscard]] const std::string& Text() const;
    [[nodiscard]] bool Bool() const;
    [[nodiscard]] int Int() const;
    [[nodiscard]] float Float() const;

    /// [x, y], [x, y, z] and so on, or one number for all.
    [[nodiscard]] Vec2 AsVec2() const;
    [[nodiscard]] Vec3 AsVec3() const;
    [[nodiscard]] Vec4 AsVec4() const;

    /// Euler angles, or one angle about y.
    [[nodiscard]] Quat AsRotation() const;

    /// The items of a list; none for null.
    [[nodiscard]] std::span<const Node> Items() const;

    /// The values of a map in written order, each with its Key(); none for null.
    [[nodiscard]] std::span<const Node> Entries() const;
    [[nodiscard]] const std::string& Key() const { return key; }

    /// This entry's key as a value of its own.
    [[nodiscard]] Node KeyNode() const { return WithText(key); }

    /// Another single value at the same place.
    [[nodiscard]] Node WithText(std::string_view value) const;

    [[nodiscard]] const Node* Find(std::string_view name) const;
    [[nodiscard]] const Node& operator[](std::string_view name) const;

    /// Fails on any other key.
    void AllowKeys(std::initializer_list<std::string_view> names) const;

    /// "Enemies/Hound.prefab:12"
    [[nodiscard]] std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    enum class Kind { Null, Scalar, List, Map };
    friend class NodeBuilder;

    template <class Vector>
    Vector AsVector() const;
    [[nodiscard]] std::span<const Node> Children() const;

    Kind kind = Kind::Null;
    int line = 0;
    std::shared_ptr<const std::string> file;
    std::string key;
    std::string text;
    /// Shared with the aliases of its anchor.
    std::shared_ptr<const std::vector<Node>> children;
};

}  // namespace ossmark
