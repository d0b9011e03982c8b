#pragma once

#include <vector>

namespace ossmark {

class Node;

struct Note {
    int step = 0;
    int steps = 1;
    float pitch = 1;  ///< Hz; 1 for a drum hit, whose layer has its own.
    float velocity = 1;
};

/// Notes on a grid of steps, written one word to a step:
///
///     C4 F#3 Bb2   a note          C4/E4/G4   a chord
///     x  o         a hit, a soft hit
///     -            holds the note  .          a rest
///     riff         a phrase by its name, riff+5 or riff-2 transposed by semitones
///     word*4       any of these four times; | marks a bar for the reader
struct Score {
    /// `phrases` maps names to more such texts, and may be null.
    static Score Parse(const Node& text, const Node* phrases);

    std::vector<Note> notes;
    int steps = 0;
};

}  // namespace ossmark
