#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/inject/Injector.h"

namespace ossmark {

class Component;
class Node;
class Reader;

enum class Step { Physics, Frame, LateFrame };
inline constexpr int stepCount = 3;

/// How a value of some type is read from content and copied from a template.
struct ValueCodec {
    void (*read)(const Node& node, void* value, Reader& reader);
    void (*copy)(const void* from, void* to);
};

/// Offsets, here and below, count from the start of the whole object.
struct FieldInfo {
    std::string_view name;
    ptrdiff_t offset;
    const ValueCodec* codec;
};

/// A member function that content can call: it takes nothing or one value, and may give one.
struct OperationInfo {
    /// An empty `argument` stands for none, and so does an empty result.
    std::any Invoke(Component& target, const std::any& argument = {}) const;

    std::string_view name;
    ptrdiff_t offset;
    std::function<std::any(void* self, const std::any& argument)> call;
    const std::type_info* result;

    /// Both none when it takes nothing.
    const std::type_info* parameter = nullptr;
    std::any (*readArgument)(const Node& node, Reader& reader) = nullptr;
};

/// What a class said of itself in its Describe, for loading, copying, binding and checking.
struct TypeInfo {
    struct Injection {
        ServiceKey declaringClass;
        ptrdiff_t offset;
        const Injector* injector;
    };

    [[nodiscard]] const OperationInfo* FindOperation(std::string_view operation) const;

    /// Reads one entry of a map into the field of its key.
    void ReadField(const Node& entry, void* self, Reader& reader) const;
    void ReadFields(const Node& node, void* self, Reader& reader) const;
    void CopyFields(const void* from, void* to) const;

    std::string_view name;

    /// The names of the base classes whose fields and operations it took over.
    std::vector<std::string_view> bases;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    // For components only.
    std::vector<Injection> injections;
    std::unique_ptr<Component> (*create)() = nullptr;
    bool overrides[stepCount] = {};
    int executionOrder = 0;
};

}  // namespace ossmark
