/*
 * Loads each sheet of DBList::DB from its own file, named after the enumerator, and finds sheets
 * by that name.
 */
#include "foundation/sheets/Database.h"

#include <algorithm>

#include "foundation/sheets/AssetStreamProvider.h"

namespace ossmark {

Database::Database() {
    const Path folder = ExecutableFolder() / "Database";
    for (const DBList::DB id : EnumValues<DBList::DB>()) {
        const std::string name(EnumName(id));
        AssetStreamProvider stream(folder / (name + ".bytes"));
        // Appended in EnumValues order, which the lookup by id relies on as its index.
        databases.emplace_back(name, stream);
    }
}

const ODSSheet* Database::GetSheet(std::string_view name) const {
    const auto found = std::ranges::find(databases, name, &ODSSheet::SheetName);
    return found == databases.end() ? nullptr : &*found;
}

}  // namespace ossmark
