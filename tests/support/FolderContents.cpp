/*
 * Walks a folder recursively and reads its regular files into a map keyed by relative path, such
 * as "a/b.txt"; empty directories leave no trace.
 */
#include "FolderContents.h"

#include "FileLimit.h"

namespace ossmark {

std::map<std::string, Bytes> Contents(const Path& folder) {
    std::map<std::string, Bytes> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            contents[entry.path().lexically_relative(folder).string()] = ReadFile(entry.path(), testFileLimit);
        }
    }
    return contents;
}

}  // namespace ossmark
