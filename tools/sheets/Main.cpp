/*
 * Compiles one CSV sheet into a binary file, and exits with 2 for a wrong call and 1 for a
 * failure.
 */
#include <fmt/core.h>

#include "base/Files.h"
#include "sheets/SheetCompiler.h"

int main(int count, char** arguments) {
    using namespace ossmark;
    if (count != 3) {
        fmt::print(stderr, "usage: ossmark-sheets SHEET.csv SHEET.bytes\n");
        return 2;
    }
    try {
        // Compiling comes before replacing, so a faulty sheet leaves the old file as it was.
        ReplaceFile(arguments[2], CompileSheet(ReadTextFile(arguments[1], 16 << 20), arguments[1]));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
