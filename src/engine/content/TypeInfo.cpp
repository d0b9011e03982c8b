/*
 * Applies the table of a class to living objects. A member is found by adding its offset to the
 * start of the whole object, and its codec or stored call does the rest.
 */
#include "engine/content/TypeInfo.h"

#include <fmt/format.h>

#include "engine/content/Node.h"
#include "engine/scene/Component.h"

namespace ossmark {

std::any OperationInfo::Invoke(Component& target, const std::any& argument) const {
    // The cast finds the start of the most derived object, and the offset leads from there to the
    // class that named the operation.
    return call(static_cast<char*>(dynamic_cast<void*>(&target)) + offset, argument);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operation) const {
    const auto found = std::ranges::find(operations, operation, &OperationInfo::name);
    return found == operations.end() ? nullptr : &*found;
}

void TypeInfo::ReadField(const Node& entry, void* self, Reader& reader) const {
    const auto field = std::ranges::find(fields, std::string_view(entry.Key()), &FieldInfo::name);
    // `self` must be the start of the whole object, not a pointer to one of its bases.
    if (field != fields.end()) return field->codec->read(entry, static_cast<char*>(self) + field->offset, reader);

    std::vector<std::string_view> names;
    for (const FieldInfo& known : fields) names.push_back(known.name);
    entry.Fail(fmt::format("{} has no field \"{}\"; it has [{}]", name, entry.Key(), fmt::join(names, ", ")));
}

void TypeInfo::ReadFields(const Node& node, void* self, Reader& reader) const {
    for (const Node& entry : node.Entries()) ReadField(entry, self, reader);
}

void TypeInfo::CopyFields(const void* from, void* to) const {
    for (const FieldInfo& field : fields) {
        // The same offset serves both sides, so both objects must be of the class that this table
        // describes.
        field.codec->copy(static_cast<const char*>(from) + field.offset, static_cast<char*>(to) + field.offset);
    }
}

}  // namespace ossmark
