#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/sheets/SheetFormat.h"
#include "foundation/sheets/StringHash.h"

namespace ossmark {

class AssetStreamProvider;

/// One tuning sheet. A cell that is not there (no such row, column or kind) reads as 0, none or the empty text.
class ODSSheet {
public:
    /// An ID member, a hash, a row's key, or a row's index.
    class Row {
    public:
        Row(int index) : index(index) {}
        Row(const std::convertible_to<StringHash> auto& id) : id(id) {}
        Row(const std::convertible_to<std::string_view> auto& key) : id(StringHash(std::string_view(key))) {}

    private:
        friend ODSSheet;
        std::optional<StringHash> id;
        int index = -1;
    };

    /// A Params member, or a column's index.
    struct Column {
        Column(int index) : index(index) {}

        template <class Params>
        requires std::is_enum_v<Params> Column(Params param) : index(static_cast<int>(param)) {}

        int index;
    };

    ODSSheet(std::string sheetName, AssetStreamProvider& stream);

    [[nodiscard]] const std::string& SheetName() const { return sheetName; }
    [[nodiscard]] int RowCount() const { return numRows; }
    [[nodiscard]] int ColumnCount() const { return static_cast<int>(columns.size()); }
    [[nodiscard]] bool HasRow(Row row) const;

    /// The three read the same 32 bits: ask for the kind that the column has.
    [[nodiscard]] int32_t GetIntValue(Row row, Column column) const;
    [[nodiscard]] uint32_t GetUIntValue(Row row, Column column) const;
    [[nodiscard]] float GetFloatValue(Row row, Column column) const;

    [[nodiscard]] std::optional<StringHash> GetHStringValue(Row row, Column column) const;
    [[nodiscard]] std::string GetStringValue(Row row, Column column) const;

private:
    /// Only the list of the column's kind is filled. Numbers stay scrambled.
    struct Cells {
        std::vector<uint32_t> data;
        std::vector<std::string> strings;
        std::vector<std::optional<StringHash>> hashes;
    };

    void ReadCell(AssetStreamProvider& stream, sheet_format::CellKind kind, bool hashedIds, int row, Cells& cells);
    [[nodiscard]] int IndexOf(Row row) const;

    template <class Cell>
    const Cell* Find(Row row, Column column, std::vector<Cell> Cells::*list) const;

    std::string sheetName;
    int numRows = 0;
    std::vector<Cells> columns;
    std::unordered_map<StringHash, int> rowIndicesMap;
};

}  // namespace ossmark
