#include "tracking/core/storage/EventStreams.h"

#include "tracking/core/Exceptions.h"

namespace ossmark::tracking {

std::optional<StandardEvent> EventReader::Read() {
    if (isBroken) throw InvalidOperationException("Stream is broken");
    try {
        if (position == 0) CheckLength(*baseStream, maxSlotLength);
        DiscardableDataBufferedStream input(*baseStream);
        if (input.IsAtEnd()) return std::nullopt;
        StandardEvent event = formatter->Deserialize(input);
        position = baseStream->Position();
        return event;
    } catch (const EndOfStreamException&) {
        return std::nullopt;
    } catch (const std::exception&) {
        isBroken = true;
        std::throw_with_nested(IOException("Can't read event from underlying stream"));
    }
}

}  // namespace ossmark::tracking
