#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace ossmark::tracking {

/// A failure that remembers where it was raised. Its cause, if it has one, is a nested exception.
class TracedException : public std::runtime_error {
public:
    explicit TracedException(const std::string& message);

    /// One line for each frame, innermost first.
    [[nodiscard]] virtual std::string StackTrace() const;

private:
    std::vector<void*> frames;
};

class IOException : public TracedException {
    using TracedException::TracedException;
};

class EndOfStreamException : public IOException {
public:
    EndOfStreamException() : IOException("Attempted to read past the end of the stream") {}
};

class InvalidDataException : public TracedException {
    using TracedException::TracedException;
};

class InvalidOperationException : public TracedException {
    using TracedException::TracedException;
};

class InvalidCastException : public TracedException {
    using TracedException::TracedException;
};

/// The name of the failure's class, with its namespaces.
std::string FullClassName(const std::exception& failure);
std::string ShortClassName(const std::exception& failure);

}  // namespace ossmark::tracking
