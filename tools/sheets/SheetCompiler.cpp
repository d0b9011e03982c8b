/*
 * Compiles CSV text into a binary sheet in one pass over its lines. CompileSheet skips blank lines
 * and comments and hands the split cells of the others to a SheetWriter. Its first line fixes the
 * columns; later ones are checked against them and encoded at once. Finish then puts the header in
 * front, as the number of rows is known only at the end. The helpers throw std::invalid_argument,
 * to which CompileSheet adds the file and line.
 */
#include "sheets/SheetCompiler.h"

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "base/Strings.h"
#include "foundation/sheets/SheetFormat.h"
#include "foundation/sheets/StringHash.h"

namespace ossmark {
namespace {

using sheet_format::CellKind;

// Quotes switch a state in which commas are text, and are themselves dropped. For example, 7,"a,
// ""b""" gives the cells 7 and a, "b".
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        // Tested before the single quote, so that a doubled one inside quotes becomes one
        // character. The extra step of i skips its second half.
        if (quoted && line.substr(i).starts_with("\"\"")) {
            cells.back() += line[i++];
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += line[i];
        }
    }
    // The text is cut into lines before this, so a quoted cell cannot run on to the next line.
    if (quoted) throw std::invalid_argument("a quote is not closed");
    // Comes after the quotes are gone, so blanks at the ends of a quoted cell are trimmed as well.
    for (std::string& cell : cells) cell = std::string(Trim(cell));
    return cells;
}

CellKind KindOf(std::string_view heading) {
    static const std::map<std::string_view, CellKind> kinds{{"id", CellKind::HashId},   {"int", CellKind::Int},
                                                            {"uint", CellKind::UInt},   {"float", CellKind::Float},
                                                            {"text", CellKind::String}, {"hash", CellKind::StringHash}};
    // Takes what follows the last colon.
    const auto found = kinds.find(Split(heading, ':').back());
    if (found == kinds.end()) {
        throw std::invalid_argument(
            fmt::format("\"{}\" must end in :id, :int, :uint, :float, :text or :hash", heading));
    }
    return found->second;
}

template <class Number>
uint32_t ScrambledNumber(std::string_view cell, std::string_view heading) {
    const std::optional<Number> number = ParseNumber<Number>(cell);
    if (!number || !std::isfinite(*number)) {
        throw std::invalid_argument(fmt::format("\"{}\" is no value for {}", cell, heading));
    }
    // Keeps the bits and not the value, so that all three kinds fit one 32-bit cell: an int of -1
    // becomes 0xFFFFFFFF before scrambling.
    return sheet_format::Scramble(std::bit_cast<uint32_t>(*number));
}

void Put16(Bytes& bytes, size_t value) {
    if (value > UINT16_MAX) throw std::invalid_argument("a count or a text's length is over 65535");
    // Low byte first: 300 is written as 2C 01.
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(Bytes& bytes, uint32_t value) {
    // Low half first, so 0x12345678 becomes 78 56 34 12. Both halves fit 16 bits and cannot set
    // off the check in Put16.
    Put16(bytes, value & UINT16_MAX);
    Put16(bytes, value >> 16);
}

class SheetWriter {
public:
    void AddLine(std::vector<std::string> line) {
        // Having no headings yet marks the first line. SplitCells returns at least one cell, so
        // this happens once.
        if (headings.empty()) return SetHeadings(std::move(line));
        if (line.size() != headings.size()) {
            throw std::invalid_argument(fmt::format("{} cells for {} columns", line.size(), headings.size()));
        }
        // The set holds hashes in place of texts, so two ids whose hashes are equal are refused
        // too.
        if (!ids.emplace(line.front()).second) throw std::invalid_argument("a second row " + line.front());
        for (size_t column = 0; column < line.size(); ++column) AddCell(line[column], column);
    }

    [[nodiscard]] Bytes Finish() const {
        if (headings.empty()) throw std::invalid_argument("there are no columns");
        Bytes file;
        Put16(file, kinds.size());
        // Each row has added exactly one id, so this is the number of rows. It is 0 for a sheet
        // with headings alone.
        Put16(file, ids.size());
        for (const CellKind kind : kinds) file.push_back(static_cast<uint8_t>(kind));
        file.push_back(sheet_format::hashedIds);
        file.insert(file.end(), cells.begin(), cells.end());
        return file;
    }

private:
    void SetHeadings(std::vector<std::string> line) {
        headings = std::move(line);
        for (const std::string& heading : headings) {
            const CellKind kind = KindOf(heading);
            // No kinds are stored yet at the first column, so there the kind must be id; at any
            // later column it must not be.
            if ((kind == CellKind::HashId) != kinds.empty()) {
                throw std::invalid_argument("the first column, and no other, must be of the kind id");
            }
            kinds.push_back(kind);
        }
    }

    void AddCell(std::string_view cell, size_t column) {
        switch (kinds[column]) {
            case CellKind::Int: return Put32(cells, ScrambledNumber<int32_t>(cell, headings[column]));
            case CellKind::UInt: return Put32(cells, ScrambledNumber<uint32_t>(cell, headings[column]));
            case CellKind::Float: return Put32(cells, ScrambledNumber<float>(cell, headings[column]));
            case CellKind::String:
                // The length in bytes goes first, since text is the only kind of cell whose width
                // varies; the others take four bytes.
                Put16(cells, cell.size());
                cells.insert(cells.end(), cell.begin(), cell.end());
                return;
            // Serves both id and hash cells, whose hashes are written without scrambling.
            default: return Put32(cells, StringHash::CalculateHash(cell));
        }
    }

    std::vector<std::string> headings;
    std::vector<CellKind> kinds;
    std::set<StringHash> ids;
    Bytes cells;
};

}  // namespace

Bytes CompileSheet(std::string_view csv, std::string_view file) {
    SheetWriter writer;
    int lineNumber = 0;
    try {
        for (const std::string_view line : Split(csv, '\n')) {
            // Skipped lines count too, so that the number in a message matches the sheet. A fault
            // found by Finish carries the number of the last line.
            ++lineNumber;
            // The mark is looked for in the untrimmed line, so a line with a blank before the # is
            // read as data.
            if (!Trim(line).empty() && !line.starts_with('#')) writer.AddLine(SplitCells(line));
        }
        return writer.Finish();
    } catch (const std::invalid_argument& fault) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file, lineNumber, fault.what()));
    }
}

}  // namespace ossmark
