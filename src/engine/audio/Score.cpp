/*
 * Parses the text notation of a score into notes on a grid of steps. ScoreReader goes through the
 * words in order, and a phrase name sends it back into Read with the phrase's text and an added
 * transposition. All levels append to the same score, whose step count is the write position.
 */
#include "engine/audio/Score.h"

#include <fmt/format.h>

#include <sstream>

#include "base/Strings.h"
#include "engine/content/Node.h"

namespace ossmark {
namespace {

constexpr int maxPhraseDepth = 8;
constexpr float softHit = 0.45f;

/// The note's number of semitones above A4.
std::optional<int> ParseNote(std::string_view name) {
    // A letter's index is its semitone above C, with blanks for the black keys. F#3 gives 5 + 1 -
    // 9 - 12 = -15, and A4 gives 9 - 9 + 0 = 0.
    const size_t letter = name.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(name[0]);
    if (letter == std::string_view::npos) return std::nullopt;
    name.remove_prefix(1);
    const int accidental = name.starts_with('#') - name.starts_with('b');
    const std::optional<int> octave = ParseNumber<int>(name.substr(accidental != 0));
    if (!octave) return std::nullopt;
    return static_cast<int>(letter) + accidental - 9 + (*octave - 4) * 12;
}

class ScoreReader {
public:
    explicit ScoreReader(const Node* phrases) : phrases(phrases) {}

    void Read(const Node& text, int transposition) {
        // The outermost text counts as the first level. The limit is what ends a phrase that leads
        // back to itself.
        if (++depth > maxPhraseDepth) text.Fail("the phrase contains itself");
        std::istringstream words(text.Text());
        for (std::string word; words >> word;) {
            const std::vector<std::string_view> parts = Split(word, '*');
            const std::optional<int> count = parts.size() == 1 ? 1 : ParseNumber<int>(parts[1]);
            if (!count || parts.size() > 2) text.Fail(fmt::format("'{}' has no count after its *", word));
            for (int i = 0; i < *count; ++i) ReadWord(text, parts[0], transposition);
        }
        --depth;
    }

    Score score;

private:
    void ReadWord(const Node& text, std::string_view word, int transposition) {
        // Neither case advances the step here: a bar line takes no time, and a phrase's own words
        // have already advanced it. Phrases are tried first, so one named like a note hides that
        // note.
        if (word == "|" || ReadPhrase(word, transposition)) return;
        if (word == "-") {
            // Only notes that end exactly at this step grow, so a whole chord is held together. In
            // "C4 - -" the note's steps go 1, 2, 3; in "C4 . -" it stays at 1, as the rest broke
            // the contact.
            for (Note& note : score.notes) note.steps += note.step + note.steps == score.steps;
        } else if (word == "x" || word == "o") {
            score.notes.push_back({.step = score.steps, .velocity = word == "x" ? 1 : softHit});
        } else if (word != ".") {
            for (const std::string_view name : Split(word, '/')) {
                const std::optional<int> semitones = ParseNote(name);
                if (!semitones) text.Fail(fmt::format("'{}' is neither a note nor a phrase", word));
                score.notes.push_back(
                    {.step = score.steps, .pitch = 440 * std::exp2((*semitones + transposition) / 12.f)});
            }
        }
        ++score.steps;
    }

    bool ReadPhrase(std::string_view word, int transposition) {
        const std::string_view name = word.substr(0, word.find_first_of("+-"));
        const Node* phrase = phrases ? phrases->Find(name) : nullptr;
        const std::string_view shift = word.substr(name.size());
        // A plus sign is skipped, while a minus stays as part of the number.
        const std::optional<int> semitones = shift.empty() ? 0 : ParseNumber<int>(shift.substr(shift[0] == '+'));
        if (!phrase || !semitones) return false;
        Read(*phrase, transposition + *semitones);
        return true;
    }

    const Node* phrases;
    int depth = 0;
};

}  // namespace

Score Score::Parse(const Node& text, const Node* phrases) {
    ScoreReader reader(phrases);
    reader.Read(text, 0);
    // Having a note also means having at least one step, which ReadLayer relies on when it divides
    // by the step count.
    if (reader.score.notes.empty()) text.Fail("there is no note to play");
    return std::move(reader.score);
}

}  // namespace ossmark
