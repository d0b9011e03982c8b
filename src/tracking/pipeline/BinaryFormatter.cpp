#include "tracking/pipeline/BinaryFormatter.h"

#include <fmt/core.h>

#include <algorithm>

#include "tracking/core/EpochTime.h"
#include "tracking/pipeline/NetworkByteOrder.h"

namespace ossmark::tracking {
namespace {

using Types = BinaryFormatter::Types;
constexpr int sizeClassBits = 3;

/// Writes into Bytes, or counts them into a ByteCount.
template <class Output>
class TaggedWriter {
public:
    template <class Record>
    static Output BytesOf(const Record& record) {
        Output bytes;
        TaggedWriter(bytes).Write(record);
        return bytes;
    }

private:
    explicit TaggedWriter(Output& bytes) : output(bytes) {}

    NetworkByteOrderBinaryWriter<Output>& Tag(Types type, int sizeClass = 4) {
        output.WriteFixed(static_cast<uint8_t>(static_cast<int>(type) << sizeClassBits | (sizeClass - 1)));
        return output;
    }

    void BeginMap(size_t count) {
        Tag(Types::Map);
        Write(static_cast<uint32_t>(count));
    }

    void BeginRecord(Types type, size_t count) {
        Tag(type);
        BeginMap(count);
    }

    void Entry(const auto& key, const auto& value) {
        Write(key);
        Write(value);
    }

    void Write(std::monostate) { Write("N/A"); }
    void Write(bool value) { Tag(Types::Boolean, 1).WriteUInt64(value); }
    void Write(uint8_t value) { Tag(Types::Byte, 1).WriteFixed(value); }
    void Write(int16_t value) { Tag(Types::Short, 2).WriteFixed(value); }
    void Write(uint16_t value) { Tag(Types::UShort, 2).WriteFixed(value); }
    void Write(int32_t value) { Tag(Types::Int).WriteInt32(value); }
    void Write(uint32_t value) { Tag(Types::UInt).WriteUInt64(value); }
    void Write(int64_t value) { Tag(Types::LLong, 8).WriteInt64(value); }
    void Write(uint64_t value) { Tag(Types::ULLong, 8).WriteUInt64(value); }
    void Write(float value) { Tag(Types::Float).WriteFixed(value); }
    void Write(double value) { Tag(Types::Double, 8).WriteFixed(value); }
    void Write(const char* text) { Tag(Types::String).WriteString(text); }
    void Write(const std::string& text) { Tag(Types::String).WriteString(text); }

    void Write(const Value& value) {
        std::visit([this](const auto& held) { Write(held); }, value.Held());
    }

    void Write(const ValueMap& map) { WriteDictionary(map); }
    void Write(const ValuePairs& pairs) { WriteDictionary(pairs); }

    void WriteDictionary(const auto& map) {
        BeginMap(map.size());
        for (const auto& [key, value] : map) Entry(key, value);
    }

    template <class Item>
    void Write(const std::vector<Item>& list) {
        BeginMap(list.size());
        for (int32_t index = 0; const Item& item : list) Entry(index++, item);
    }

    void Write(const EventData& data) {
        BeginRecord(Types::EventData, 6);
        Entry("data", data.userData);
        Entry("type", data.type);
        Entry("token", data.token);
        Entry("uuid", data.uuid);
        Entry("ts", ToEpochTime(data.timeStamp));
        Entry("ts_local", ToEpochTime(data.timeStampLocal));
    }

    void Write(const StandardEvent& event) {
        BeginRecord(Types::EventInfo, 4);
        Entry("edata", event.eventData);
        Entry("prio", static_cast<int32_t>(event.priority));
        Entry("batchsize", event.batchSize);
        Entry("smartbatch", event.smartBatchProperties);
    }

    void Write(const Package& package) {
        BeginRecord(Types::Package, package.payload.size() + 1);
        Write("events");
        BeginMap(package.events.size());  // Alone among maps, it has no keys.
        for (const EventData& data : package.events) Write(data);
        for (const auto& [key, value] : package.payload) Entry(key, value);
    }

    void Write(const PackageInfo& info) {
        BeginRecord(Types::PackageInfo, 7);
        Entry(0u, info.userAgent);
        Entry(1u, info.krid);
        Entry(3u, info.version);
        Entry(2u, static_cast<uint32_t>(info.platform));
        Entry(4u, info.sha1);
        Entry(5u, info.host);
        Entry(6u, info.zqotV3Revision);
    }

    NetworkByteOrderBinaryWriter<Output> output;
};

constexpr const char* tooManyValues = "Record holds too many values";

/// What TaggedReader refuses of a map with `count` entries that lies in `enclosing` maps. A list is a map there too.
void CheckEntries(size_t count, size_t enclosing) {
    if (count > maxMapEntries || enclosing == maxValueDepth) throw InvalidDataException("Map is too large or too deep");
}

/// The keys of a map so far, so that a map is read in time of its size. Keys of one type are equal when their texts
/// are.
class KeysSeen {
public:
    /// Refuses a key of another type than the earlier ones, or one of them again. `type` and `text` are those of the
    /// key as it is read.
    void Add(size_t type, std::string text) {
        if (!places.empty() && type != firstType) throw InvalidDataException("Map keys differ in type");
        if (places.empty()) firstType = type;
        if (!places.emplace(std::move(text), places.size()).second) throw InvalidDataException("Map key is repeated");
    }

private:
    size_t firstType = 0;
    KeyPlaces places;
};

std::string NameOf(Types type) {
    const std::string_view name = EnumName(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

class TaggedReader {
public:
    explicit TaggedReader(std::streambuf& stream) : input(stream) {}

    void Expect(Types expected) {
        if (const Types type = ReadTag(); type != expected) {
            throw InvalidDataException(
                fmt::format("Expected {} tag, got {} while deserilalizing", NameOf(expected), NameOf(type)));
        }
    }

    Value ReadObject(size_t depth) {
        CheckValueCount(++counted, tooManyValues);
        switch (const Types type = ReadTag()) {
            case Types::Byte: return input.ReadByte();
            case Types::Boolean: return input.ReadUInt32() != 0;
            case Types::Short: return input.ReadFixed<int16_t>();
            case Types::UShort: return input.ReadFixed<uint16_t>();
            case Types::Int:
            case Types::Long: return input.ReadInt32();
            case Types::UInt:
            case Types::ULong: return input.ReadUInt32();
            case Types::Int64:
            case Types::LLong: return input.ReadInt64();
            case Types::Uint64:
            case Types::ULLong: return input.ReadUInt64();
            case Types::Float: return input.ReadFixed<float>();
            case Types::Double: return input.ReadFixed<double>();
            case Types::String: return input.ReadString();
            case Types::Map: return ReadMapUntagged(depth);
            case Types::EventData:
            case Types::EventInfo: return ReadMap(depth);
            default: throw InvalidDataException("Unsupported tag " + NameOf(type) + " encountered while deserializing");
        }
    }

    Value ReadMap(size_t depth) {
        Expect(Types::Map);
        return ReadMapUntagged(depth);
    }

private:
    Types ReadTag() { return static_cast<Types>(input.ReadByte() >> sizeClassBits); }

    Value ReadMapUntagged(size_t depth) {
        Expect(Types::UInt);
        const uint32_t count = input.ReadUInt32();
        CheckEntries(count, depth);
        ValuePairs pairs;
        KeysSeen keys;
        while (pairs.size() < count) {
            Value key = ReadObject(depth + 1);
            keys.Add(key.Held().index(), key.ToText());
            pairs.push_back({std::move(key), ReadObject(depth + 1)});
        }
        if (!pairs.empty() && !pairs.front().key.If<std::string>()) return pairs;

        ValueMap map;
        for (auto& [key, value] : pairs) map.Set(key.Get<std::string>(), std::move(value));
        return map;
    }

    NetworkByteOrderBinaryReader input;
    size_t counted = 0;
};

/// Reads past one value as TaggedReader reads it, whatever TaggedReader makes of its numbers, keys and counts. In place
/// of the maps that it is in, it keeps the count of the values that are still to come.
class TaggedSkipper {
public:
    explicit TaggedSkipper(std::streambuf& stream) : input(stream) {}

    void Skip() {
        for (uint64_t left = 1; left != 0; --left) {
            const uint64_t parts = SkipValue();
            left = parts > UINT64_MAX - left ? UINT64_MAX : left + parts;
        }
    }

private:
    /// Reads one value, but for the entries of a map; returns the count of their keys and values.
    uint64_t SkipValue() {
        switch (const Types type = ReadTag()) {
            case Types::Byte: return SkipBytes(1);
            case Types::Short:
            case Types::UShort: return SkipBytes(2);
            case Types::Float: return SkipBytes(4);
            case Types::Double: return SkipBytes(8);
            case Types::Boolean:
            case Types::Int:
            case Types::Long:
            case Types::UInt:
            case Types::ULong:
            case Types::Int64:
            case Types::LLong:
            case Types::Uint64:
            case Types::ULLong: ReadNumber(); return 0;
            case Types::String: return SkipBytes(ReadNumber());
            case Types::EventData:
            case Types::EventInfo: Expect(Types::Map); [[fallthrough]];
            case Types::Map: {
                Expect(Types::UInt);
                const uint64_t count = ReadNumber();
                return count > UINT64_MAX / 2 ? UINT64_MAX : 2 * count;
            }
            default: throw InvalidDataException("Unsupported tag " + NameOf(type) + " encountered while skipping");
        }
    }

    Types ReadTag() { return static_cast<Types>(input.ReadByte() >> sizeClassBits); }

    void Expect(Types expected) {
        if (ReadTag() != expected) throw InvalidDataException("Expected " + NameOf(expected) + " tag while skipping");
    }

    /// Of any length, signed or not: what the groups of seven bits hold does not matter here, only where they end.
    uint64_t ReadNumber() {
        uint64_t number = 0;
        for (int shift = 0;; shift = std::min(shift + 7, 64)) {
            const uint8_t byte = input.ReadByte();
            const uint64_t group = byte & 0x7F;
            number = shift >= 64 || group > UINT64_MAX >> shift ? UINT64_MAX : number | group << shift;
            if (!(byte & 0x80)) return number;
        }
    }

    uint64_t SkipBytes(uint64_t count) {
        while (count-- > 0) input.ReadByte();
        return 0;
    }

    NetworkByteOrderBinaryReader input;
};

/// `value` as TaggedReader reads it back: the empty value is written as a text and a list as pairs, and pairs that are
/// keyed by texts, or none, come back as a map.
Value ReadBack(const Value& value) {
    if (value.IsEmpty()) return "N/A";
    ValuePairs pairs;
    if (const auto* list = value.If<ValueList>()) {
        for (int32_t index = 0; const Value& item : *list) pairs.push_back({index++, ReadBack(item)});
    } else if (const auto* read = value.If<ValuePairs>()) {
        for (const auto& [key, member] : *read) pairs.push_back({ReadBack(key), ReadBack(member)});
    } else if (const auto* map = value.If<ValueMap>()) {
        ValueMap members;
        for (const auto& [key, member] : *map) members.Set(key, ReadBack(member));
        return members;
    } else {
        return value;
    }
    if (!pairs.empty() && !pairs.front().key.If<std::string>()) return pairs;
    ValueMap members;
    for (const auto& [key, member] : pairs) members.Set(key.Get<std::string>(), member);
    return members;
}

size_t CheckShape(const Value& value, size_t enclosing);

/// What TaggedReader refuses of a map that lies in `enclosing` maps. The count of the values that it reads for the
/// entries, keys among them.
size_t CheckShape(const ValueMap& map, size_t enclosing) {
    CheckEntries(map.size(), enclosing);
    size_t count = 0;
    for (const auto& [key, member] : map) count += 1 + CheckShape(member, enclosing + 1);
    return count;
}

/// The same of a value, and the count of the values that TaggedReader reads for it.
size_t CheckShape(const Value& value, size_t enclosing) {
    if (const auto* map = value.If<ValueMap>()) return 1 + CheckShape(*map, enclosing);
    size_t count = 1;
    if (const auto* list = value.If<ValueList>()) {
        CheckEntries(list->size(), enclosing);
        for (const Value& item : *list) count += 1 + CheckShape(item, enclosing + 1);
    } else if (const auto* pairs = value.If<ValuePairs>()) {
        CheckEntries(pairs->size(), enclosing);
        KeysSeen keys;
        for (const auto& [key, member] : *pairs) {
            count += CheckShape(key, enclosing + 1);
            const Value read = ReadBack(key);
            keys.Add(read.Held().index(), read.ToText());
            count += CheckShape(member, enclosing + 1);
        }
    }
    return count;
}

EventData ToEventData(const ValueMap& members) {
    const auto* uuid = members["uuid"].If<std::string>();
    return {.userData = members["data"].Get<ValueMap>(),
            .type = members["type"].Get<int32_t>(),
            .timeStamp = DateTimeFromEpochTime<DateTime>(members["ts"].Get<int64_t>()),
            .timeStampLocal = DateTimeFromEpochTime<LocalDateTime>(members["ts_local"].Get<int64_t>()),
            .uuid = uuid ? *uuid : "",
            .token = members["token"].Get<int32_t>()};
}

}  // namespace

Bytes BinaryFormatter::Serialize(const StandardEvent& event) const {
    return TaggedWriter<Bytes>::BytesOf(event);
}

Bytes BinaryFormatter::Serialize(const Package& package) const {
    return TaggedWriter<Bytes>::BytesOf(package);
}

Bytes BinaryFormatter::Serialize(const PackageInfo& info) const {
    return TaggedWriter<Bytes>::BytesOf(info);
}

Bytes BinaryFormatter::SerializeValue(const Value& value) const {
    return TaggedWriter<Bytes>::BytesOf(value);
}

StandardEvent BinaryFormatter::Deserialize(std::streambuf& input) const {
    TaggedReader reader(input);
    reader.Expect(Types::EventInfo);
    const Value record = reader.ReadMap(0);
    const auto& members = record.Get<ValueMap>();
    StandardEvent event{.eventData = ToEventData(members["edata"].Get<ValueMap>()),
                        .priority = static_cast<EventPriority>(members["prio"].Get<int32_t>()),
                        .batchSize = members["batchsize"].Get<uint32_t>()};
    if (const auto* keys = members["smartbatch"].If<ValuePairs>()) {
        for (const auto& [index, key] : *keys) event.smartBatchProperties.push_back(key.Get<std::string>());
    }
    return event;
}

void BinaryFormatter::Skip(std::streambuf& input) const {
    TaggedSkipper(input).Skip();
}

void BinaryFormatter::CheckReadable(const StandardEvent& event, uint64_t maxLength) const {
    // The data lies in the record and in its EventData. Besides the values of its entries, the record holds 19 values,
    // the data's map and two for each batchable key.
    CheckValueCount(20 + 2 * event.smartBatchProperties.size() + CheckShape(event.eventData.userData, 2),
                    tooManyValues);
    CheckEventLength(TaggedWriter<ByteCount>::BytesOf(event).size, maxLength);
}

Value BinaryFormatter::DeserializeValue(std::streambuf& input) const {
    return TaggedReader(input).ReadObject(0);
}

std::unique_ptr<TrackerFormatter> FormattersFactory::Create(SerializationFormat format) {
    switch (format) {
        case SerializationFormat::Json: return std::make_unique<JsonFormatter>();
        case SerializationFormat::Binary: return std::make_unique<BinaryFormatter>();
    }
    return nullptr;
}

}  // namespace ossmark::tracking
