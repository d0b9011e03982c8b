#pragma once

#include <string>

// Notes for translators on an entry of a string table.
namespace ossmark {

enum class TranslationUsing { Used, NotUsed };

struct LocalizationStringMetadata {
    TranslationUsing status = TranslationUsing::Used;
    /// The most characters that the text may have.
    unsigned limit = 0;
    std::string comments;
};

struct ToDeleteMetadata {};

}  // namespace ossmark
