/*
 * Checks and decodes an upload in layers. DecodeUpload compares the digest of the whole body,
 * reads the info record in front, compares the digest of what remains with the one in that record,
 * and then inflates the remainder and reads the package from it. WireReader takes bytes off the
 * front of one view, so its reads must follow the order on the wire. A failed check leaves through
 * Require as an exception.
 */
#include "support/UploadDecoder.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "base/Crypto.h"

namespace ossmark {
namespace {

constexpr uint8_t mapTag = 0x93;
constexpr uint8_t textTag = 0x8B;
constexpr uint8_t packageTag = 0x9B;

void Require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(std::string("Bad upload: ") + what);
}

class WireReader {
public:
    explicit WireReader(std::string_view bytes) : rest(bytes) {}

    WireValue Read() {
        WireValue value{.tag = Byte()};
        switch (value.tag) {
            case 0x18: value.integer = Byte(); break;
            case 0x29: value.integer = static_cast<int16_t>(BigEndian(2)); break;
            case 0x31: value.integer = static_cast<uint16_t>(BigEndian(2)); break;
            case 0x20:
            case 0x43:
            case 0x77: value.integer = static_cast<int64_t>(Unsigned()); break;
            case 0x3B: value.integer = Signed(INT32_MIN); break;
            case 0x6F: value.integer = Signed(INT64_MIN); break;
            case 0x7B: value.real = std::bit_cast<float>(static_cast<uint32_t>(BigEndian(4))); break;
            case 0x87: value.real = std::bit_cast<double>(BigEndian(8)); break;
            case textTag: value.text = Take(Unsigned()); break;
            case 0x13:
            case packageTag:
            // A record is its own tag, then the map tag, then the members; value.tag keeps the
            // record's own, by which ReadMembers knows a package.
            case 0xA3: Require(Byte() == mapTag, "a record is no map"); [[fallthrough]];
            case mapTag: ReadMembers(value); break;
            default: Require(false, "unknown tag");
        }
        return value;
    }

    std::string_view rest;

private:
    void ReadMembers(WireValue& map) {
        for (uint64_t count = Count(); count > 0; --count) {
            const WireValue key = Read();
            map.keys.push_back(key.tag == textTag ? key.text : std::to_string(key.integer));
            // The events of a package have the map tag and a count but no keys, so Read would take
            // the first event for a key.
            map.values.push_back(map.tag == packageTag && key.text == "events" ? ReadEvents() : Read());
        }
    }

    WireValue ReadEvents() {
        WireValue list{.tag = Byte()};
        Require(list.tag == mapTag, "the events are no list");
        for (uint64_t count = Count(); count > 0; --count) list.values.push_back(Read());
        return list;
    }

    std::string_view Take(size_t count) {
        Require(count <= rest.size(), "it ends inside a value");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    uint8_t Byte() { return Take(1)[0]; }

    uint64_t Count() {
        Require(Byte() == 0x43, "a count is not unsigned");
        return Unsigned();
    }

    uint64_t BigEndian(size_t size) {
        uint64_t number = 0;
        // The uint8_t keeps a byte from 0x80 up from being sign-extended into the number.
        for (const uint8_t byte : Take(size)) number = number << 8 | byte;
        return number;
    }

    // Seven bits a byte, lowest first, where 128 and up means that more follow: ac 02 is 172 - 128
    // + 128 * 2 = 300.
    uint64_t Unsigned() {
        const uint8_t byte = Byte();
        return byte < 128 ? byte : byte - 128 + 128 * Unsigned();
    }

    // The first byte holds six bits, the sign in 0x40 and the continuation in 0x80: ec 04 is 44 +
    // 64 * 4 = 300, negated. A lone 0x40, which would be minus zero, stands for the most negative
    // number, whose magnitude its type cannot hold.
    int64_t Signed(int64_t mostNegative) {
        const uint8_t first = Byte();
        if (first == 0x40) return mostNegative;
        const auto magnitude = static_cast<int64_t>(first % 64 + (first < 128 ? 0 : 64 * Unsigned()));
        return first & 0x40 ? -magnitude : magnitude;
    }
};

/// However much the stream holds, as an upload may hold many events of some MiB each.
std::string Inflate(std::string_view compressed) {
    z_stream stream{};
    Require(inflateInit(&stream) == Z_OK, "a zlib stream");
    stream.next_in = const_cast<Bytef*>(AsBytes(compressed).data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::string plain;
    int result = Z_OK;
    while (result == Z_OK) {
        // Growing may move the text, so next_out is worked out anew from total_out before the next
        // call.
        plain.resize(std::max<size_t>(2 * plain.size(), 1 << 20));
        stream.next_out = reinterpret_cast<Bytef*>(plain.data() + stream.total_out);
        stream.avail_out = static_cast<uInt>(plain.size() - stream.total_out);
        // A stream that is cut short ends the loop too: with no input left inflate makes no
        // progress and returns Z_BUF_ERROR.
        result = inflate(&stream, Z_NO_FLUSH);
    }
    plain.resize(stream.total_out);
    const bool isWhole = stream.avail_in == 0;
    inflateEnd(&stream);
    // The checks wait until inflateEnd has freed the stream's state, as Require throws.
    Require(result == Z_STREAM_END, "no zlib stream");
    Require(isWhole, "bytes follow the zlib stream");
    return plain;
}

}  // namespace

const WireValue& WireValue::operator[](std::string_view key) const {
    // Keys and values run in parallel, so the position of the key is that of its value; of
    // repeated keys the first is found.
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) throw std::out_of_range("The upload has no key " + std::string(key));
    return values[found - keys.begin()];
}

Upload DecodeUpload(const HttpRequest& request) {
    Require(FindHeader(request.headers, "X-ZRS-sha1") == ToHex(Sha1(AsBytes(request.body))), "the body's digest");
    WireReader body(request.body);
    Upload upload{.info = body.Read()};
    // Read has taken the info record off the front, so rest is now the compressed package.
    Require(upload.info["4"].text == ToHex(Sha1(AsBytes(body.rest))), "the package's digest");

    const std::string plain = Inflate(body.rest);
    WireReader package(plain);
    upload.payload = package.Read();
    Require(package.rest.empty(), "bytes follow the package");
    upload.events = upload.payload["events"].values;
    return upload;
}

std::vector<WireValue> UploadedEvents(const std::vector<HttpRequest>& requests) {
    std::vector<WireValue> events;
    for (const HttpRequest& request : requests) {
        if (request.url == "/binary") std::ranges::move(DecodeUpload(request).events, std::back_inserter(events));
    }
    return events;
}

}  // namespace ossmark
