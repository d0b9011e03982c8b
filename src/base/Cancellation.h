/*
 * Gives cooperative cancellation its names on top of std::stop_token, with an exception for work
 * that stops because it was asked to.
 */
#pragma once

#include <exception>
#include <stop_token>

namespace ossmark {

using Cancellation = std::stop_token;
using CancellationSource = std::stop_source;

/// Ends work whose cancellation was asked for.
class OperationCanceled final : public std::exception {
public:
    [[nodiscard]] const char* what() const noexcept override { return "The operation was canceled."; }
};

// A default-constructed token has no stop state, so it never makes this throw.
inline void ThrowIfCanceled(const Cancellation& cancellation) {
    if (cancellation.stop_requested()) throw OperationCanceled();
}

}  // namespace ossmark
