#pragma once

#include "foundation/sheets/ODSSheet.h"
#include "foundation/sheets/Sheets.h"

namespace ossmark {

/// All balance numbers: the compiled sheets in the folder "Database" beside the program, read at creation.
class Database {
public:
    Database();

    /// Throws std::out_of_range for a value that is no sheet.
    [[nodiscard]] const ODSSheet& GetSheet(DBList::DB id) const { return databases.at(static_cast<size_t>(id)); }
    [[nodiscard]] const ODSSheet* GetSheet(std::string_view name) const;

private:
    std::vector<ODSSheet> databases;
};

}  // namespace ossmark
