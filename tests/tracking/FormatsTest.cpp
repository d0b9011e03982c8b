/*
 * Pins down the bytes and texts that the tracking code stores and sends, and what its readers do
 * with damaged or oversized ones. It goes from the cipher and the blocks of a slot file over the
 * session file and the depot's descriptor to the two event formatters, and then to requests,
 * client IDs, batching and log text. Many expected bytes are spelled out in hex, so that a writer
 * and a reader that err in the same way cannot hide each other's mistake. Tests on files take
 * their folder, clock and context from StorageFixture.
 */
#include <ranges>
#include <sstream>

#include "base/Strings.h"
#include "support/AllocationCount.h"
#include "support/FileLimit.h"
#include "tracking/Fixtures.h"
#include "tracking/core/EpochTime.h"
#include "tracking/core/Hashing.h"
#include "tracking/core/Json.h"
#include "tracking/core/LogFormat.h"
#include "tracking/core/Session.h"
#include "tracking/core/storage/EventStreams.h"
#include "tracking/pipeline/BinaryFormatter.h"
#include "tracking/pipeline/EventBatcher.h"
#include "tracking/pipeline/HttpRequestCreator.h"
#include "tracking/pipeline/PersistentStorageDepot.h"

namespace ossmark::tracking {
namespace {

Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (size_t i = 0; i < hex.size(); i += 2) bytes.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

/// A short text as the binary format writes it.
std::string Text(std::string_view text) {
    // The length fits one byte only below 128, from where the format needs a second. "a" becomes
    // 8b, 01, 61.
    return fmt::format("8b{:02x}{}", text.size(), ToHex(AsBytes(text)));
}

Value Decode(ByteView bytes) {
    std::stringbuf input{std::string(AsText(bytes))};
    return BinaryFormatter().DeserializeValue(input);
}

TEST(XXTEA, MatchesThePublishedVectors) {
    // The first two checks encrypt the same block under different keys, the last two different
    // blocks under the same key, so a mistake in how either enters the cipher shows up.
    const XXTEA::Key key{0x08040201, 0x80402010, 0xf8fcfeff, 0x80c0e0f0};
    EXPECT_EQ(ToHex(XXTEA::EncryptSafe(Bytes(8), {})), "ab043705808c5d57");
    EXPECT_EQ(ToHex(XXTEA::EncryptSafe(Bytes(8), key)), "d1e78be2c746728a");
    EXPECT_EQ(ToHex(XXTEA::EncryptSafe(FromHex("fffefcf8f0e0c080"), key)), "8c3707c01c7fccc4");
}

TEST(XXTEA, PadsWithZerosToWholeWords) {
    const XXTEAEncrypter encrypter(42);
    // Pairs of a length and what it is padded to. A word has four bytes and the cipher needs at
    // least two words, so 0 and 5 bytes become 8 and 9 become 12, while 1024 already fits.
    for (const auto& [size, padded] : {std::pair(0, 8), {5, 8}, {9, 12}, {1024, 1024}}) {
        Bytes plain(size, 'a');
        Bytes bytes = encrypter.Encrypt(plain);
        encrypter.Decrypt(bytes);
        // Decrypt gives the padding back with the text, so the expected bytes grow by the same
        // zeros; the cipher does not restore the true length.
        plain.resize(padded);
        EXPECT_EQ(bytes, plain);
    }
    // Ten bytes are two and a half words, which Encrypt cannot have produced.
    Bytes ragged(10);
    EXPECT_THROW(encrypter.Decrypt(ragged), std::invalid_argument);
}

using SlotFormat = StorageFixture;

TEST_F(SlotFormat, BlocksCarryTheirLengthAndChecksum) {
    // The hash of no bytes is checked on its own, since a block of length 0 is refused as invalid
    // and so cannot show it.
    EXPECT_EQ(Hashing::KnuthHash({}), 715827882u);
    StorageSlot("a.slot", context).Create()->Write(AsBytes("abc"));
    // Ten bytes of header precede the data: four with which the blocks here begin, the length as a
    // little-endian 16-bit number, 0300 for 3, and four of checksum.
    EXPECT_EQ(ToHex(ReadFile(folder.path / "a.slot", testFileLimit)), "01003c0a0300d7fcb048616263");

    context.storageContext.encrypter = std::make_shared<XXTEAEncrypter>(1);
    StorageSlot("a.slot", context).Create()->Write(Bytes(2500));
    const std::string hex = ToHex(ReadFile(folder.path / "a.slot", testFileLimit));
    // 2500 bytes are split into 1024 + 1024 + 452, each with its 10-byte header, which makes 2530.
    // The length is a multiple of four, so the cipher pads nothing.
    EXPECT_EQ(hex.size() / 2, 2530u);
    // The second block begins at 1034 and the third at 2068, doubled here for two hex digits a
    // byte. Their lengths read 0004 for 0x0400, which is 1024, and c401 for 0x01c4, which is 452.
    EXPECT_EQ(hex.substr(2 * 1034, 12), "01003c0a0004");
    EXPECT_EQ(hex.substr(2 * 2068, 12), "01003c0ac401");
}

TEST_F(SlotFormat, EventsOfAnyLengthComeBackThroughBothFormattersAndTheCipher) {
    context.storageContext.encrypter = std::make_shared<XXTEAEncrypter>(1);
    for (const auto format : {SerializationFormat::Json, SerializationFormat::Binary}) {
        context.storageContext.formatter = FormattersFactory::Create(format);
        // Paddings of 0, 2500 and 1 put an event that spans several blocks between two short ones,
        // so the reader has to find where the next begins after a long one.
        std::vector<StandardEvent> events{Stored(1), Stored(2, 2500), Stored(3, 1)};
        events[2].smartBatchProperties = {"a", "b"};
        const StorageSlot slot(context);
        // A writer of its own for each event shows that opening the slot again appends to it.
        for (const StandardEvent& event : events) EventWriter(slot, context.storageContext).Write(event);

        EventReader reader(slot, context.storageContext);
        for (const StandardEvent& event : events) EXPECT_TRUE(reader.Read() == event);
        EXPECT_FALSE(reader.Read());
    }
}

TEST_F(SlotFormat, DamageIsNamedAndBreaksTheReader) {
    const StorageSlot slot("a.slot", context);
    EventWriter(slot, context.storageContext).Write(Stored(1));
    const Bytes sound = ReadFile(folder.path / "a.slot", testFileLimit);
    // The indices follow the block header: byte 2 is part of its fixed start, 4 and 5 are the
    // length. 4 bytes end inside the header and 20 inside the data, hence two different messages;
    // 1 and 4 make a length of 1 + 4 * 256 = 1025, one above the buffer.
    const std::pair<void (*)(Bytes&), std::string> cases[] = {
        {[](Bytes& file) { ++file.back(); }, "Block hashsum check has failed"},
        {[](Bytes& file) { file.resize(4); }, "Stream data is invalid"},
        {[](Bytes& file) { file.resize(20); }, "Block data is invalid"},
        {[](Bytes& file) { ++file[2]; }, "Block data header is invalid"},
        {[](Bytes& file) { file[4] = 1, file[5] = 4; }, "Output buffer is too small (block=1025, buffer=1024)"},
        {[](Bytes& file) { file[4] = 0, file[5] = 0; }, "Block data header is invalid"},
        {[](Bytes& file) { std::fill_n(file.begin(), 10, 0); }, "Block data header is invalid"},
    };
    for (const auto& [damage, message] : cases) {
        Bytes file = sound;
        damage(file);
        WriteBytes(folder.path / "a.slot", file);
        EventReader reader(slot, context.storageContext);
        EXPECT_EQ(FailureOf([&] { (void)reader.Read(); }), "Can't read event from underlying stream <- " + message);
        // After a failure the reader does not try again from where it stopped, but refuses with a
        // message that has no cause.
        EXPECT_EQ(FailureOf([&] { (void)reader.Read(); }), "Stream is broken");
    }
}

// The slot farm drops what these refuse before a reader opens it; each layer refuses it where it stands too.
TEST_F(SlotFormat, ASlotNeitherReadsBeyondItsBoundNorFollowsALink) {
    const StorageSlot slot("a.slot", context);
    EventWriter(slot, context.storageContext).Write(Stored(1));
    // Grows the file to one byte past the bound. The event at its start is still sound, so the
    // refusal comes from the size and not from the data.
    resize_file(folder.path / "a.slot", maxSlotLength + 1);
    EXPECT_EQ(FailureOf([&] { (void)EventReader(slot, context.storageContext).Read(); }),
              "Can't read event from underlying stream <- The file holds more than 8388608 bytes");

    const TemporaryFolder outside;
    WriteBytes(outside.path / "target", AsBytes("kept"));
    remove(folder.path / "a.slot");
    create_symlink(outside.path / "target", folder.path / "a.slot");
    for (const auto mode : {AccessMode::Reading, AccessMode::Writing}) {
        EXPECT_THROW((void)slot.Open(mode), IOException);
        EXPECT_THROW((void)slot.OpenRaw(mode), IOException);
    }
    EXPECT_THROW((void)slot.Create(), IOException);
    // Create, or an open that truncates, would have emptied the target if it had gone through the
    // link.
    EXPECT_EQ(ReadTextFile(outside.path / "target", testFileLimit), "kept");
}

TEST_F(SlotFormat, TheSessionFileHasItsKeysInOrderAndReadsBack) {
    clock.SetUtcNow(*ParseIsoText("2024-05-01T10:20:30.1234567Z"));
    std::optional<Session> session(std::in_place, context, testClientId);
    const uint32_t installId = session->InstallId();
    session->StartSession();
    EXPECT_EQ(session->CreateEventToken(), 1);
    // This is 1 day 2:03:04.5, the running time expected below, and it takes the clock from
    // 10:20:30.1234567 on the first of May to 12:23:34.6234567 on the second.
    clock.Advance(26h + 3min + 4500ms);
    // emplace destroys the old session before it makes the next one, as a restart of the
    // application would.
    session.emplace(context, testClientId);
    // substr drops the 10-byte block header; the text is short enough for a single block, so no
    // other header lies within it.
    EXPECT_EQ(ReadTextFile(folder.path / "tracking.sess.info", testFileLimit).substr(10),
              R"({"id":1,"gameTime":"1.02:03:04.5000000","installTimeStamp":"2024-05-01T10:20:30.1234567Z",)"
              R"("installId":)" +
                  std::to_string(installId) +
                  R"(,"endTime":"2024-05-02T12:23:34.6234567Z",)"
                  R"("runningTime":"1.02:03:04.5000000","token":1,"IsValid":true})");

    clock.Advance(5min);
    // The new session goes on from the file: the counter and the tokens continue, the install ID
    // stays, and the five minutes since the old one's end are the time between the two.
    session->StartSession();
    EXPECT_EQ(session->Counter(), 2);
    EXPECT_EQ(session->CreateEventToken(), 2);
    EXPECT_EQ(session->InstallId(), installId);
    EXPECT_EQ(session->TimeBetweenSessions(), 5min);
    EXPECT_EQ(session->TotalGameTime(), 26h + 3min + 4500ms);
}

// Each field is of fixed size, so the file stays far within its bound; but a time that grows, or a date that its
// offset moves, must still be written as its reader takes it.
TEST_F(SlotFormat, TheLargestSessionFileReadsBackWithItsTimesHeldWhereTheyAreRead) {
    // Values at or near the edges: an id that the next start raises to the largest int32_t,
    // durations beyond a million days, and dates whose offsets move them out of the years 0 to
    // 9999 in UTC.
    StorageSlot("tracking.sess.info", context)
        .ReplaceValue(ValueMap{{"id", 2'147'483'646},
                               {"gameTime", "1000000.23:59:59.9999999"},
                               {"installTimeStamp", "9999-12-31T23:59:59.9999999-14:00"},
                               {"installId", 4'294'967'295u},
                               {"endTime", "0000-01-01T00:00:00+14:00"},
                               {"runningTime", "-1000000.23:59:59.9999999"},
                               {"token", 2'147'483'647}},
                      Session::maxSessionFileLength);
    clock.SetUtcNow(*ParseIsoText("9999-12-31T00:00:00Z"));
    std::optional<Session> session(std::in_place, context, testClientId);
    session->StartSession();
    // Two days take the clock past the last date that can be written, so endTime is held at the
    // end of 9999, while runningTime still counts the full 2 days.
    clock.Advance(48h);
    session.emplace(context, testClientId);
    EXPECT_EQ(ReadTextFile(folder.path / "tracking.sess.info", testFileLimit).substr(10),
              R"({"id":2147483647,"gameTime":"1000000.00:00:00","installTimeStamp":"9999-12-31T23:59:59.9999999Z",)"
              R"("installId":4294967295,"endTime":"9999-12-31T23:59:59.9999999Z","runningTime":"2.00:00:00",)"
              R"("token":2147483647,"IsValid":true})");
    // The extremes are taken as valid values, not reported as damage.
    EXPECT_EQ(reported.Codes(), Numbers());
    EXPECT_EQ(session->InstallId(), 4'294'967'295u);
    EXPECT_EQ(session->TotalGameTime(), std::chrono::days(1'000'000));
}

TEST_F(SlotFormat, TheDepotDescriptorHasItsKeysInOrder) {
    PersistentStorageDepot(context, options).SetEventScope(EventScope(std::make_shared<ValueMap>(ValueMap{{"k", 1}})));
    std::string text = ReadTextFile(folder.path / "storage.desc", testFileLimit).substr(10);
    // The test cannot know the slot names. Each is 12 characters and the 5 of ".slot", so 17 are
    // replaced by a star; as that removes the suffix, find moves on to the next and the loop ends.
    for (size_t end; (end = text.find(".slot")) != std::string::npos;) text.replace(end - 12, 17, "*");
    EXPECT_EQ(text, R"({"DefaultScope":{"Parameters":{"k":1}},"Descriptors":[{"Scope":{"Parameters":{"k":1}},)"
                    R"("Descriptor":{"Normal":{"Active":"*","Buffered":[]},"Batchable":{"Active":"*","Buffered":[]},)"
                    R"("Prioritized":{"Active":"*","Buffered":[]}}}]})");
}

// Past a few dozen keys a map finds them through an index, which must hold every key, the earlier ones too.
TEST(ValueMap, SetsFindsAndWritesEveryKeyOnBothSidesOfItsIndex) {
    for (const int count : {63, 64, 65, 66, 100}) {
        ValueMap map;
        std::string json;
        std::vector<std::string> keys;
        for (int i = 0; i < count; ++i) {
            keys.push_back(fmt::format("k{}", i));
            map.Set(keys.back(), i);
        }
        // The copies are taken before the second round of Set, so they must keep i where map goes
        // on to i + 1000.
        ValueMap copy = map;
        // Assigned over a map with an index of its own, directly and as a set is replaced in a store.
        ValueMap assigned = map;
        Value replaced = map;
        for (int i = 0; i < count; ++i) map.Set(keys[i], i + 1000);
        for (int i = 0; i < count; ++i) json += fmt::format("{}\"k{}\":{}", i == 0 ? "{" : ",", i, i + 1000);
        copy.Set("new", 1);
        // assigned and replaced already hold the old keys; an index left over from them would not
        // find "new".
        assigned = copy;
        replaced = Value(copy);
        for (const auto& [what, checked, first] : {std::tuple("set again", static_cast<const ValueMap*>(&map), 1000),
                                                   {"copied", &copy, 0},
                                                   {"assigned", &assigned, 0},
                                                   {"replaced", &replaced.Get<ValueMap>(), 0}}) {
            const bool added = checked != &map;
            EXPECT_EQ(checked->size(), static_cast<size_t>(count) + added) << what << count;
            EXPECT_EQ(checked->Find("new") != nullptr, added) << what << count;
            for (int i = 0; i < count; ++i) {
                const Value* found = checked->Find(keys[i]);
                ASSERT_TRUE(found) << what << count << keys[i];
                EXPECT_TRUE(*found == i + first) << what << count << keys[i];
            }
            EXPECT_FALSE(checked->Find("k-1")) << what << count;
            // Compares the first count entries alone, as the copies have "new" behind them.
            // Setting a key again must not move it.
            EXPECT_TRUE(std::ranges::equal(*checked | std::views::take(count), keys, {}, &ValueMap::Entry::key))
                << what << count;
        }
        EXPECT_EQ(ToJson(map), json + "}") << count;
        std::string hex = fmt::format("9343{:02x}", count);
        // The first byte of a signed number holds six bits and 0x80 for more to come, the next one
        // the rest: 1000 is 40 + 64 * 15, so a8 0f.
        for (int i = 0; i < count; ++i)
            hex += Text(keys[i]) + fmt::format("3b{:02x}{:02x}", 0x80 | (i + 1000) % 64, (i + 1000) / 64);
        const Bytes binary = BinaryFormatter().SerializeValue(map);
        EXPECT_EQ(ToHex(binary), hex) << count;
        EXPECT_TRUE(Decode(binary) == map) << count;
    }
}

TEST(JsonFormatter, WritesAStoredEventInItsShape) {
    StandardEvent event{{{{"i", 1u}, {"d", 2.0}, {"f", 0.1f}, {"n", {}}, {"t", "\"é"}}, 7, {}, {}, "U", 9}};
    event.eventData.timeStamp = DateTime(1500ms);
    event.eventData.timeStampLocal = LocalDateTime(-500ms);
    // Times are written in whole seconds, cut towards zero: 1500 ms gives 1, and -500 ms gives 0,
    // not -1. A double keeps its .0, and 0.1f is written with the digits of a float, not with
    // those it has as a double.
    EXPECT_EQ(AsText(JsonFormatter().Serialize(event)),
              R"({"EventData":{"data":{"i":1,"d":2.0,"f":0.1,"n":null,"t":"\"é"},"type":7,"ts":1,"ts_local":0,)"
              R"("uuid":"U","token":9},"Priority":0,"BatchSize":0,"SmartBatchProperties":null})");
}

TEST(BinaryFormatter, WritesAndReadsEveryKindOfValue) {
    // The tag tells the type and not the size of a number. -300 is 3b, then ec for 0x80, the sign
    // 0x40 and 44, then 04 for 4 * 64. INT32_MIN has the short form 40 under its own type, but as
    // an int64_t its magnitude is written out.
    const std::pair<Value, std::string_view> cases[] = {
        {0, "3b00"},
        {-1, "3b41"},
        {63, "3b3f"},
        {64, "3b8001"},
        {-64, "3bc001"},
        {-300, "3bec04"},
        {INT32_MAX, "3bbfffffff0f"},
        {INT32_MIN, "3b40"},
        {INT64_MIN, "6f40"},
        {int64_t{INT32_MIN}, "6fc080808010"},
        {128u, "438001"},
        {300u, "43ac02"},
        {UINT64_MAX, "77ffffffffffffffffff01"},
        {uint8_t{200}, "18c8"},
        {true, "2001"},
        {int16_t{-2}, "29fffe"},
        {u'A', "310041"},
        {1.5f, "7b3fc00000"},
        {-2.0, "87c000000000000000"},
        {"", "8b00"},
        {ValueMap{{"a", 1}}, "9343018b01613b01"},
    };
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(ToHex(BinaryFormatter().SerializeValue(value)), hex);
        EXPECT_TRUE(Decode(FromHex(hex)) == value) << hex;
    }
    // A list is written as a map with the keys 0, 1 and on, and null as the text N/A. The bytes do
    // not tell either from a real map or text, so this is checked in one direction.
    EXPECT_EQ(ToHex(BinaryFormatter().SerializeValue(ValueList{{}, true})), "9343023b00" + Text("N/A") + "3b012001");
}

TEST(BinaryFormatter, WritesRecordsWithTheirKeysInOrder) {
    const BinaryFormatter formatter;
    const StandardEvent event{{{}, 7, DateTime(1s), LocalDateTime(2s), "U", 9}, EventPriority::High, 3, {"k"}};
    // The six members of the event data in wire order, which is not the order of the struct's
    // fields; both times are int64_t seconds.
    const std::string data = "13934306" + Text("data") + "934300" + Text("type") + "3b07" + Text("token") + "3b09" +
                             Text("uuid") + Text("U") + Text("ts") + "6f01" + Text("ts_local") + "6f02";
    EXPECT_EQ(ToHex(formatter.Serialize(event)), "fb934304" + Text("edata") + data + Text("prio") + "3b01" +
                                                     Text("batchsize") + "4303" + Text("smartbatch") + "9343013b00" +
                                                     Text("k"));
    // The events are a bare sequence after the count 4301, without the keys that smartbatch has
    // above; ReadEvents in the upload decoder relies on this.
    EXPECT_EQ(ToHex(formatter.Serialize(Package{{event.eventData}, {{"p", 1u}}})),
              "9b934302" + Text("events") + "934301" + data + Text("p") + "4301");
    // Here the keys are the numbers 0 to 6. Key 4 holds "s", the member that DecodeUpload compares
    // with the digest of the package.
    EXPECT_EQ(ToHex(formatter.Serialize(PackageInfo{5, PlatformID::Android, "v", "s", "u", "h", 9})),
              "a39343074300" + Text("u") + "430143054303" + Text("v") + "430243024304" + Text("s") + "4305" +
                  Text("h") + "43064309");
}

TEST(BinaryFormatter, RefusesWhatItCannotOrShouldNotRead) {
    std::string nested;
    // Each round is a map with one member, whose key is 0 and whose value is the next map. The
    // reader has to stop at a depth limit, since following 100,000 levels by recursion could
    // exhaust the stack.
    for (int i = 0; i < 100'000; ++i) nested += "9343013b00";
    // A length is judged before its bytes are read: ffffffff0f is 4,294,967,295, and the message
    // is that the text is too long, not that the stream has ended. 8b05ff claims five bytes and
    // has one. a8 is reported as 21, which is 0xa8 without its lowest three bits.
    const std::pair<std::string, std::string_view> cases[] = {
        {"9b", "Unsupported tag Package encountered while deserializing"},
        {"a8", "Unsupported tag 21 encountered while deserializing"},
        {"933b01", "Expected UInt tag, got Int while deserilalizing"},
        {"8b05ff", "Attempted to read past the end of the stream"},
        {"9343023b0020013b002001", "Map key is repeated"},
        {"9343023b00200143012001", "Map keys differ in type"},
        {"43ffffffffff01", "Number is too long"},
        {"8bffffffff0f", "Text is too long"},
        {"9343ffffffff0f", "Map is too large or too deep"},
        {nested, "Map is too large or too deep"},
    };
    for (const auto& [hex, message] : cases) EXPECT_EQ(FailureOf([&] { Decode(FromHex(hex)); }), message);
    // A list of 4000 is acceptable alone, but three together pass the limit, so the count runs
    // over the whole record and not per map.
    EXPECT_EQ(FailureOf([] { Decode(BinaryFormatter().SerializeValue(ValueList(3, ValueList(4000, 1)))); }),
              "Record holds too many values");
    EXPECT_EQ(FailureOf([] { ParseJson(std::string(100'000, '[')); }), "JSON text is nested too deeply");
    // Makes a list of count zeros; count must be at least 1, as the loop counts down before it
    // compares.
    const auto zeros = [](size_t count) {
        std::string text = "[0";
        while (--count > 0) text += ",0";
        return text + "]";
    };
    // The list is one value too.
    EXPECT_EQ(FailureOf([&] { ParseJson(zeros(maxValueCount - 1)); }), "");
    EXPECT_EQ(FailureOf([&] { ParseJson(zeros(maxValueCount)); }), "JSON text holds too many values");
}

TEST(Formatters, KnowBeforehandWhatTheirReadersRefuse) {
    // Wraps the value in that many lists. With the three containers around it nested(61, 1) lies
    // 64 deep and passes, while nested(62, 1) at 65 does not; a map or pairs as the innermost
    // value count as one more container.
    const auto nested = [](int containers, Value value) {
        while (containers-- > 0) value = ValueList{value};
        return value;
    };
    // 10,001 entries are too many for the binary reader but not for the JSON one, which is part of
    // why the refusals counted below differ.
    ValueMap wide;
    for (int i = 0; i <= 10'000; ++i) wide.Set(std::to_string(i), i);
    // The value lies in three containers: the record, its event data and the data.
    const Value values[] = {
        nested(61, 1),
        nested(62, 1),
        nested(60, ValueMap{{"a", 1}}),
        nested(61, ValueMap{{"a", 1}}),
        ValuePairs{{1, nested(60, 1)}},
        ValuePairs{{1, nested(61, 1)}},
        wide,
        ValueList(10'001, 1),
        ValuePairs{{1, 1}, {2, 2}},
        ValuePairs{{1, 1}, {1, 2}},
        ValuePairs{{1, 1}, {"1", 2}},
        ValuePairs{{Value(), 1}, {"N/A", 2}},
        ValuePairs{{Value(), 1}, {2, 2}},
        ValuePairs{{ValueList{1}, 1}, {ValuePairs{{0, 2}}, 2}},
        ValuePairs{{ValueList{1}, 1}, {ValuePairs{{0, 1}}, 2}},
        ValuePairs{{ValueList{}, 1}, {ValueMap{}, 2}},
        nested(62, "x\\"),
        nested(62, 2.5),
    };
    std::vector<ValueMap> datas;
    for (const Value& value : values) datas.push_back({{"v", value}});
    datas.push_back(wide);
    datas.push_back({{"long", std::string(1000, 'l')}});
    for (const auto format : {SerializationFormat::Json, SerializationFormat::Binary}) {
        const auto formatter = FormattersFactory::Create(format);
        int refused = 0;
        for (const ValueMap& data : datas) {
            StandardEvent event = Stored(1);
            event.eventData.userData = data;
            const std::string text(AsText(formatter->Serialize(event)));
            std::stringbuf input{text};
            // Deserialize sets the measure: CheckReadable has to give the same message for the
            // same event, or none where the reader takes it.
            const std::string refusal = FailureOf([&] { (void)formatter->Deserialize(input); });
            EXPECT_EQ(FailureOf([&] { formatter->CheckReadable(event, maxEventLength); }), refusal)
                << ToJson(data).substr(0, 80);
            refused += !refusal.empty();
            // Refused or not, the record is skipped to where its bytes end, in memory that its values do not take.
            std::stringbuf skipped{text + "next"};
            const uint64_t before = AllocationCount();
            formatter->Skip(skipped);
            EXPECT_EQ(AllocationCount() - before, 0u) << ToJson(data).substr(0, 80);
            // pubseekoff by 0 moves nothing and returns the read position, from which "next" must
            // be what is left.
            EXPECT_EQ(skipped.str().substr(skipped.pubseekoff(0, std::ios::cur, std::ios::in)), "next")
                << ToJson(data).substr(0, 80);
        }
        // Both formats refuse the five values that nest too deep. The binary one also refuses the
        // three with 10,001 entries, and keys that its bytes make equal or of different types: a
        // key that is the list {1} is written like the pairs {0: 1}, but not like {0: 2}.
        EXPECT_EQ(refused, format == SerializationFormat::Json ? 7 : 14);
    }
}

TEST(Formatters, CountTheValuesAroundTheDataAsTheirReadersDo) {
    // The first of each pair makes a record of exactly as many values as the readers take, a batchable key among them.
    const std::tuple<SerializationFormat, size_t, bool, std::string_view> cases[] = {
        {SerializationFormat::Json, 19'988, false, ""},
        {SerializationFormat::Json, 19'989, false, "JSON text holds too many values"},
        {SerializationFormat::Json, 19'987, true, ""},
        {SerializationFormat::Json, 19'988, true, "JSON text holds too many values"},
        {SerializationFormat::Binary, 9'989, false, ""},
        {SerializationFormat::Binary, 9'990, false, "Record holds too many values"},
        {SerializationFormat::Binary, 9'988, true, ""},
        {SerializationFormat::Binary, 9'989, true, "Record holds too many values"},
    };
    // JSON counts twelve values besides the list's elements: the record, its event data, the data
    // and the list, five more fields of the event data and three of the record; 19,988 + 12 =
    // 20,000. The binary reader counts members: four of the record, six of the event data, and v;
    // 9,989 + 11 = 10,000. A batchable key adds one to either.
    for (const auto& [format, count, isBatchable, refusal] : cases) {
        const auto formatter = FormattersFactory::Create(format);
        StandardEvent event = Stored(1);
        event.eventData.userData = {{"v", ValueList(count, 1)}};
        if (isBatchable) event.smartBatchProperties = {"v"};
        std::stringbuf input{std::string(AsText(formatter->Serialize(event)))};
        EXPECT_EQ(FailureOf([&] { (void)formatter->Deserialize(input); }), refusal) << count;
        EXPECT_EQ(FailureOf([&] { formatter->CheckReadable(event, maxEventLength); }), refusal) << count;
    }
}

TEST(Formatters, MeasureAnEventAsTheyWriteIt) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Values whose written length is easy to get wrong: signs and exponents, escapes, replaced
    // bytes, empty and nested containers, and keys that need escaping themselves.
    const Value values[] = {
        {},
        true,
        false,
        uint8_t{200},
        int16_t{-2},
        u'A',
        INT32_MIN,
        UINT32_MAX,
        INT64_MIN,
        UINT64_MAX,
        0.1f,
        -3e38f,
        1e15,
        -0.0,
        1e-7,
        2.5,
        nan,
        inf,
        -inf,
        "",
        "plain",
        "\"\\\b\f\n\r\t/",
        "\x01\x1f\x7f",
        "é€𝄞",
        // What is no UTF-8 the JSON writer replaces: a byte that begins no character, or what it began of one.
        "\xff",
        "a\xc3",
        "\xed\xa0\x80",
        "\xe0\x80\x80",
        "\xf4\x90\x80\x80",
        "é\xff€",
        "\xf0\x90\x80!\xe2\x82",
        "\xc0\x80",
        "\xc1\xbf",
        ValueMap{},
        ValueList{},
        ValueList{1, "a", ValueList{}},
        ValueMap{{"k\n", ValueMap{{"", 1}}}},
        ValueMap{{"k\xff\xc3", 1}},
        ValuePairs{{1, "a"}, {2, 2.0}},
        std::string(1000, '\n'),
        ValueList(1000, -2.2250738585072014e-308),
    };
    for (const auto format : {SerializationFormat::Json, SerializationFormat::Binary}) {
        const auto formatter = FormattersFactory::Create(format);
        for (const bool isBatchable : {false, true}) {
            StandardEvent event = Stored(123'456);
            // The fields around the data vary in length too: a negative time, quotes and a
            // two-byte character in the uuid, and a batch size above INT32_MAX.
            event.eventData.timeStamp = DateTime(-1'700'000'000s);
            event.eventData.uuid = "\"Ü\"";
            event.batchSize = 4'000'000'000u;
            if (isBatchable) event.smartBatchProperties = {"a", "ü\t"};
            for (const Value& value : values) {
                event.eventData.userData.Set("v", value);
                const size_t length = formatter->Serialize(event).size();
                // The exact length passes as the limit and one byte less fails, so the two checks
                // together fix the measured length to the byte.
                EXPECT_EQ(FailureOf([&] { formatter->CheckReadable(event, length); }), "") << ToJson(value);
                EXPECT_EQ(FailureOf([&] { formatter->CheckReadable(event, length - 1); }),
                          fmt::format("Event is longer than {} bytes (length={})", length - 1, length))
                    << ToJson(value);
            }
        }
    }
}

// Each push runs the check, which walks the data where it lies: a copy of it would cost as much as the event.
TEST(Formatters, CheckAnEventWithoutAllocating) {
    for (const auto format : {SerializationFormat::Json, SerializationFormat::Binary}) {
        const auto formatter = FormattersFactory::Create(format);
        for (const int keys : {5, 100, 1000}) {
            StandardEvent event = Stored(1);
            event.eventData.userData.Set("nested", ValueMap{{"list", ValueList{1, "a"}}});
            // Starts at 2, as pad from Stored and nested are there already, which makes exactly
            // keys entries.
            for (int i = 2; i < keys; ++i) event.eventData.userData.Set(fmt::format("k{}", i), i);
            // The event is complete by now, so the difference is what the check alone allocates.
            const uint64_t before = AllocationCount();
            formatter->CheckReadable(event, maxEventLength);
            EXPECT_EQ(AllocationCount() - before, 0u)
                << keys << " keys, " << (format == SerializationFormat::Json ? "JSON" : "binary");
        }
    }
}

TEST_F(SlotFormat, AJsonRequestSaysInItsHeadersWhoSendsIt) {
    PersistentStorageDepot depot(context, options);
    depot.Store(Stored(1));
    const auto creator = HttpRequestFactory(SerializationFormat::Json, clock).Create({});
    creator->Build(OnlineConfiguration(*Url::Parse("https://host:8443/a?b")).CreateOnlineEnvironment(),
                   *depot.GetBatchProvider()->QueryEvents(), Session(context, testClientId));
    const HttpRequest request = creator->CreateRequest();
    EXPECT_EQ(request.url, "https://host:8443/a?b");
    EXPECT_TRUE(request.body.starts_with(R"({"events":[{"data":{"pad":""},"type":7,)")) << request.body;
    // The kri, version and platform are the third, fourth and fifth parts of testClientId; the
    // digest is that of the body as the request carries it.
    EXPECT_EQ(request.headers, (HttpHeaders{{"User-Agent", "ZQOTv3"},
                                            {"X-ZRS-sha1", Hashing::GetSha1(AsBytes(request.body))},
                                            {"X-ZRS-kri", "62918"},
                                            {"X-ZRS-ver", "1.2.3"},
                                            {"X-ZRS-platform", "android"},
                                            {"Content-Type", "application/json"}}));
}

TEST(GameVersion, ParsesIdsWithAndWithoutAGameSpace) {
    // substr(9) cuts off the leading name and its colon, which leaves five parts that begin with
    // 7391.
    for (const std::string_view id : {testClientId, testClientId.substr(9)}) {
        EXPECT_EQ(GameVersion::FromString(id).kri, 62918u);
        EXPECT_EQ(GameVersion::FromString(id).ClientId(), id);
    }
    // The first has too few parts. The second has the five of the short form, but x stands where
    // the number for kri belongs.
    for (const std::string id : {"a:b:c", "1:x:v:p:s"}) {
        EXPECT_EQ(FailureOf([&] { GameVersion::FromString(id); }), "Client ID string is malformed (id=" + id + ")");
    }
}

// Has no sinks, for the tests that do not look at the log.
const Logger silent{LoggerConfiguration()};

TEST(EventBatcher, FillsBatchesUpToTheirSize) {
    struct Case {
        uint32_t batchSize;
        bool isSmart;
        std::vector<uint32_t> counts;
        std::string merged;  // token:count, and for a smart batch :sum
    };
    // A plain batch of 3 is closed by the third event, and the fourth begins another. An event
    // whose own count of 3 exceeds the size of 2 is sent as it is, and size 0 merges nothing. In a
    // smart batch 4 + 7 is above 10, so the larger one goes out first and the smaller follows at
    // the end.
    const Case cases[] = {
        {3, false, {1, 1, 1, 1}, "1:3 4:1 "}, {2, false, {1, 3}, "1:2 2:2 "},
        {0, false, {1, 1}, "1:1 2:1 "},       {10, true, {4, 7}, "2:7:20 1:4:10 "},
        {10, true, {7, 4}, "1:7:10 2:4:20 "}, {10, true, {4, 6, 1}, "1:10:30 3:1:30 "},
    };
    for (const auto& [batchSize, isSmart, counts, expected] : cases) {
        std::vector<StandardEvent> events;
        for (int32_t token = 1; const uint32_t count : counts) {
            // gt differs from event to event and must not keep them apart, as the batching key
            // leaves it out.
            events.push_back({{.userData = {{"gt", token}, {"count", count}, {"count_sb", count}}, .token = token}});
            events.back().batchSize = batchSize;
            if (isSmart) events.back().smartBatchProperties = {"sum"};
            if (isSmart) events.back().eventData.userData.Set("sum", 10 * token);
            ++token;
        }
        std::string merged;
        for (const StandardEvent& event : EventBatcher::Batch(events, silent)) {
            const EventData& data = event.eventData;
            merged += isSmart
                          ? fmt::format("{}:{}:{} ", data.token, data.CountSmartBatch(), data.userData["sum"].ToText())
                          : fmt::format("{}:{} ", data.token, data.Count());
        }
        EXPECT_EQ(merged, expected);
    }
}

TEST(EventBatcher, TakesACountThatIsNoCountForZero) {
    // What does not make a uint32_t counts as 0: null, a negative number, text without a number,
    // 1e10 and a map. The text "4" counts as 4.
    const std::pair<Value, uint32_t> counts[] = {
        {{}, 0}, {int64_t{3}, 3}, {"4", 4}, {-1, 0}, {"many", 0}, {1e10, 0}, {ValueMap{}, 0},
    };
    std::vector<StandardEvent> events;
    for (const auto& [count, expected] : counts) {
        const EventData data{.userData = {{"count", count}, {"count_sb", count}}};
        EXPECT_EQ(data.Count(), expected) << count.ToText();
        EXPECT_EQ(data.CountSmartBatch(), expected) << count.ToText();
        events.push_back({data, {}, 10});
    }
    const std::vector<StandardEvent> merged = EventBatcher::Batch(events, silent);
    ASSERT_EQ(merged.size(), 1u);
    // 3 + 4 and five zeros make 7, below the size of 10, so one batch takes them all.
    EXPECT_EQ(merged[0].eventData.Count(), 7u);
}

TEST(EventBatcher, SendsUnmergedWhatCannotBeSummedAndMergesTheRest) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr uint64_t most = std::numeric_limits<uint64_t>::max();
    const std::optional<Value> missing;
    struct Case {
        std::vector<std::optional<Value>> sums;
        std::string merged;  // token:count_sb:sum
        int unmerged;
    };
    // The storage brings a number back as a signed 64-bit value and a NaN or an infinity as its text.
    const Case cases[] = {
        {{1.5, "2.5"}, "1:2:4 ", 0},
        {{1.5, nan, 2.5}, "2:1:nan 1:2:4 ", 1},
        {{nan, 1.5, 2.5}, "1:1:nan 2:2:4 ", 1},
        {{inf, 1.5, -inf, 2.5}, "1:1:inf 3:1:-inf 2:2:4 ", 2},
        {{"NaN", 1.5, "Infinity", 2.5}, "1:1:NaN 3:1:Infinity 2:2:4 ", 2},
        {{"ten", 1, "ten", 2}, "1:1:ten 3:1:ten 2:2:3 ", 2},
        {{Value(), 1, Value(), 2}, "1:1: 2:3:3 ", 1},
        {{missing, 1, missing, 2}, "1:1: 3:1: 2:2:3 ", 2},
        {{uint64_t{5}, most, uint64_t{3}}, "2:1:18446744073709551615 1:2:8 ", 1},
        {{most, uint64_t{5}, uint64_t{3}}, "1:1:18446744073709551615 2:2:8 ", 1},
        {{int64_t{5}, most, int64_t{3}}, "2:1:18446744073709551615 1:2:8 ", 1},
        {{most, int64_t{5}, int64_t{3}}, "1:1:18446744073709551615 2:2:8 ", 1},
        {{INT32_MAX, 1, 2}, "1:1:2147483647 2:2:3 ", 1},
        {{3e38f, 3e38f}, "1:1:3e+38 2:1:3e+38 ", 1},
    };
    for (const auto& [sums, expected, unmerged] : cases) {
        // One log event is expected for each event sent alone because its sum failed; the batch
        // left at the end goes out without one.
        int logged = 0;
        const Logger logger({.sinks = {{[&](const LogEvent&) { ++logged; }}}});
        std::vector<StandardEvent> events;
        for (int32_t token = 1; const std::optional<Value>& sum : sums) {
            // The second summed field can always be added, and stays as it was when the first cannot.
            events.push_back(
                {{.userData = {{"count", 1}, {"count_sb", 1}, {"n", 1}}, .token = token++}, {}, 10, {"n", "sum"}});
            // A missing sum leaves the field out, which, unlike a later null, keeps the event from
            // being merged.
            if (sum) events.back().eventData.userData.Set("sum", *sum);
        }
        std::string merged;
        for (const StandardEvent& event : EventBatcher::Batch(events, logger)) {
            const EventData& data = event.eventData;
            merged += fmt::format("{}:{}:{} ", data.token, data.CountSmartBatch(), data.userData["sum"].ToText());
            // n is 1 in each event, so it equals the count unless a merge that failed at sum had
            // already added to it.
            EXPECT_EQ(data.userData["n"].As<uint32_t>(), data.CountSmartBatch()) << expected;
        }
        EXPECT_EQ(merged, expected);
        EXPECT_EQ(logged, unmerged) << expected;
    }
}

TEST(EventBatcher, KeysLeaveOutTimesAndSumsKeepTheFirstType) {
    const StandardEvent event{{{{"a", true}, {"gt", 1.5}, {"s", 2}, {"n", {}}, {"ses_id", 4}}, 7}, {}, 2, {"s"}};
    // The key is the type, then the name and text of the fields, then the names of the summed ones
    // after sbp. gt and the value of s are left out, so events that differ just in them share a
    // batch.
    EXPECT_EQ(EventBatcher::ComputeBatchingKey(event), "7 # a # True # n #  # ses_id # 4 # sbp # s # ");
    EXPECT_TRUE(EventBatcher::Sum(int64_t{1}, 2u) == int64_t{3});
    // The result takes the type of the first operand, and -1 does not fit that of 1u, so this is
    // an overflow although the sum would be 0.
    EXPECT_THROW(EventBatcher::Sum(1u, -1), std::overflow_error);
    EXPECT_EQ(FailureOf([] { EventBatcher::Sum(UINT32_MAX, 1); }), "The sum of 4294967295 and 1 does not fit its type");
    EXPECT_EQ(FailureOf([] { EventBatcher::Sum("a", 1); }), "Sum is not supported for string");
}

struct Deep final : TracedException {
    Deep() : TracedException("inner") {}
    // One line ends in a space and another in a carriage return, so the expected trace shows that
    // both are trimmed.
    [[nodiscard]] std::string StackTrace() const override { return "a \nb\r\nc\nd\ne"; }
};

TEST(LogFormat, ShowsAFailureWithItsCausesAndALimitedTrace) {
    LogEvent event{
        LocalDateTime(3h + 4min + 5006ms), LogEventLevel::Warning, "Oops", nullptr, {{"SourceContext", "X"}}};
    const auto format = [&](OutputLimit limit) {
        CompactExceptionEnricher{limit}(event);
        return OutputTemplate(defaultOutputTemplate).Format(event);
    };
    const std::string head = " 03:04:05.006 [Tracking.X] (WRN): Oops\n";
    EXPECT_EQ(format(OutputLimit::Unlimited), head);
    try {
        try {
            throw Deep();
        } catch (const Deep&) {
            std::throw_with_nested(IOException("outer"));
        }
    } catch (const std::exception& failure) {
        // The event holds a bare pointer to the exception, so it is formatted inside this handler,
        // while the object is alive.
        event.exception = &failure;
        // throw_with_nested throws a type of the library's own that is derived from IOException,
        // yet the chain has to show the plain name.
        const std::string chain =
            "ossmark::tracking::IOException: outer\n\t---> ossmark::tracking::(anonymous namespace)::Deep: inner\n";
        EXPECT_EQ(format(OutputLimit::NoOutput), head + chain);
        // Two of the five lines are shown and the dots stand for the rest. The trace is that of
        // the inner exception.
        EXPECT_EQ(format(OutputLimit{2}), head + chain + "Stack Trace:\na\nb\n...\n");
    }
}

}  // namespace

}  // namespace ossmark::tracking
