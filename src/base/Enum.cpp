/*
 * Cuts a comma-separated list of enumeration members into names without the spaces around them.
 */
#include "base/Enum.h"

#include "base/Strings.h"

namespace ossmark {

std::vector<std::string_view> SplitEnumNames(std::string_view list) {
    std::vector<std::string_view> names = Split(list, ',');
    for (std::string_view& name : names) name = Trim(name);
    return names;
}

}  // namespace ossmark
