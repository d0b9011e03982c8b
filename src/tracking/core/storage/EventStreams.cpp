#include "tracking/core/storage/EventStreams.h"

#include "tracking/core/Exceptions.h"

namespace ossmark::tracking {
namespace {

[[noreturn]] void ThrowSkipped(const std::exception_ptr& refusal) {
    try {
        std::rethrow_exception(refusal);
    } catch (const std::exception&) {
        std::throw_with_nested(IOException("Event can't be read and is skipped"));
    }
}

}  // namespace

std::optional<StandardEvent> EventReader::Read() {
    if (isBroken) throw InvalidOperationException("Stream is broken");
    std::exception_ptr refusal;
    try {
        if (position == 0) CheckLength(*baseStream, maxSlotLength);
        {
            DiscardableDataBufferedStream input(*baseStream);
            if (input.IsAtEnd()) return std::nullopt;
            try {
                StandardEvent event = formatter->Deserialize(input);
                position = wholeLength = baseStream->Position();
                return event;
            } catch (const std::exception&) {
                if (input.IsDamaged()) throw;
                refusal = std::current_exception();
            }
        }
        SkipRefused();
    } catch (const std::exception&) {
        isBroken = true;
        std::throw_with_nested(IOException("Can't read event from underlying stream"));
    }
    ThrowSkipped(refusal);
}

/// Its blocks are whole, but they may end in a full block, so that only its own bytes tell where the next event starts.
/// Only where they cannot tell, the first block that is not full ends the write.
void EventReader::SkipRefused() {
    baseStream->Seek(position);
    DiscardableDataBufferedStream input(*baseStream);
    try {
        formatter->Skip(input);
        wholeLength = baseStream->Position();
    } catch (const std::exception&) {
        if (input.IsDamaged()) throw;
        input.SkipRestOfWrite();
    }
    position = baseStream->Position();
}

}  // namespace ossmark::tracking
