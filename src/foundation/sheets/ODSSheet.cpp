/*
 * Decodes one sheet file into lists per column and answers lookups from them. The constructor
 * reads header and cells in file order through ReadCell; after that nothing changes, and each
 * getter goes through Find, which turns row and column into a cell or null.
 */
#include "foundation/sheets/ODSSheet.h"

#include <utility>

#include "foundation/sheets/AssetStreamProvider.h"

namespace ossmark {
namespace {

using sheet_format::CellKind;

ByteView ReadText(AssetStreamProvider& stream) {
    return stream.ReadBytes(stream.ReadUInt16());
}

std::optional<StringHash> ReadHash(AssetStreamProvider& stream, bool hashedIds) {
    if (hashedIds) return StringHash(stream.ReadInt32());
    const ByteView text = ReadText(stream);
    // An empty text is no hash at all, so a blank cell reads as none.
    return text.empty() ? std::nullopt : std::optional(StringHash(text));
}

}  // namespace

ODSSheet::ODSSheet(std::string sheetName, AssetStreamProvider& stream) : sheetName(std::move(sheetName)) {
    columns.resize(stream.ReadUInt16());
    numRows = stream.ReadUInt16();
    // One kind byte per column; the view stays valid because `stream` outlives this constructor.
    const ByteView kinds = stream.ReadBytes(columns.size());
    const bool hashedIds = stream.ReadByte() == sheet_format::hashedIds;
    for (int row = 0; row < numRows; ++row) {
        for (size_t column = 0; column < columns.size(); ++column) {
            ReadCell(stream, static_cast<CellKind>(kinds[column]), hashedIds, row, columns[column]);
        }
    }
    stream.ExpectEnd();
}

void ODSSheet::ReadCell(AssetStreamProvider& stream, CellKind kind, bool hashedIds, int row, Cells& cells) {
    switch (kind) {
        case CellKind::Int:
        case CellKind::UInt:
        // Float bits go into the same list, scrambled like the integers.
        case CellKind::Float: cells.data.push_back(stream.ReadUInt32()); break;
        case CellKind::String: cells.strings.emplace_back(AsText(ReadText(stream))); break;
        case CellKind::StringHash: cells.hashes.push_back(ReadHash(stream, hashedIds)); break;
        // Fills no cell list, only the map, so reading this column gives 0, none or the empty
        // text. Of two rows with one id, the later wins.
        case CellKind::HashId: rowIndicesMap[ReadHash(stream, hashedIds).value_or(StringHash(ByteView()))] = row; break;
        default: break;
    }
}

int ODSSheet::IndexOf(Row row) const {
    // A plain index is passed on unchecked; the callers test its range.
    if (!row.id) return row.index;
    const auto found = rowIndicesMap.find(*row.id);
    return found == rowIndicesMap.end() ? -1 : found->second;
}

bool ODSSheet::HasRow(Row row) const {
    const int index = IndexOf(row);
    return index >= 0 && index < numRows;
}

template <class Cell>
const Cell* ODSSheet::Find(Row row, Column column, std::vector<Cell> Cells::*list) const {
    if (column.index < 0 || column.index >= ColumnCount()) return nullptr;
    const std::vector<Cell>& cells = columns[column.index].*list;
    const int index = IndexOf(row);
    // A list of another kind is empty, so asking for the wrong one gives null as well.
    return index >= 0 && std::cmp_less(index, cells.size()) ? &cells[index] : nullptr;
}

uint32_t ODSSheet::GetUIntValue(Row row, Column column) const {
    const uint32_t* cell = Find(row, column, &Cells::data);
    return cell ? sheet_format::Unscramble(*cell) : 0;
}

int32_t ODSSheet::GetIntValue(Row row, Column column) const {
    return static_cast<int32_t>(GetUIntValue(row, column));
}

float ODSSheet::GetFloatValue(Row row, Column column) const {
    // The cell is unscrambled first; only then are the bits those of the float.
    return std::bit_cast<float>(GetUIntValue(row, column));
}

std::optional<StringHash> ODSSheet::GetHStringValue(Row row, Column column) const {
    const auto* cell = Find(row, column, &Cells::hashes);
    return cell ? *cell : std::nullopt;
}

std::string ODSSheet::GetStringValue(Row row, Column column) const {
    const std::string* cell = Find(row, column, &Cells::strings);
    return cell ? *cell : std::string();
}

}  // namespace ossmark
