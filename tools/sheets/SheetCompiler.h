#pragma once

#include "base/Bytes.h"

namespace ossmark {

/// Turns a sheet's CSV into the file that the game reads. The first line names each column and its kind ("ID:id,
/// HEALTH:int"; also uint, float, text and hash). Blank lines, lines that start with # and blanks around cells do not
/// count; a cell that holds a comma is quoted. A fault is a std::runtime_error that starts with `file` and the line.
Bytes CompileSheet(std::string_view csv, std::string_view file);

}  // namespace ossmark
