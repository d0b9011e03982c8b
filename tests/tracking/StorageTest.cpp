/*
 * Checks how events are written to slot files, read back and purged, from a single storage up to
 * the depot that keeps events apart by scope. A test typically stores numbered events, closes the
 * storage or depot, changes its files or holds them with a lock, a lease or a size limit, opens it
 * again and compares the tokens that come back. The reported codes are compared as well, since
 * damage has to be reported a set number of times. Tests that call Quitting::Begin call
 * Quitting::StartRun afterwards, so that later waits are not given up.
 */
#include <fcntl.h>

#include <bit>

#include "support/FileLimit.h"
#include "support/FolderContents.h"
#include "support/LeaseHolder.h"
#include "tracking/Fixtures.h"
#include "tracking/core/EventConveyorManager.h"
#include "tracking/core/Exceptions.h"
#include "tracking/core/Json.h"
#include "tracking/core/Session.h"
#include "tracking/core/XXTEA.h"
#include "tracking/core/storage/PersistentFileStorage.h"
#include "tracking/pipeline/BinaryFormatter.h"
#include "tracking/pipeline/CategorizedPersistentStorage.h"
#include "tracking/pipeline/EventBatcher.h"
#include "tracking/pipeline/PersistentStorageDepot.h"
#include "tracking/pipeline/PrioritizedDataProvider.h"

namespace ossmark::tracking {
namespace {

class Storage : public StorageFixture {
protected:
    /// Closes the storage, if it is open, lets `meanwhile` happen and opens it from its descriptor.
    void Reopen(const std::function<void()>& meanwhile = [] {}) {
        // The descriptor is taken before the storage goes, as it tells the next one which slots
        // there are. A storage that was not open starts from an empty descriptor, so tests that
        // purge and reset it begin anew.
        const StorageDescriptor descriptor = storage ? Descriptor() : StorageDescriptor();
        storage.reset();
        meanwhile();
        storage.emplace(context, options, descriptor);
    }

    // Stores the tokens from first to last, both included, and opens the storage first if a test
    // has closed it or not opened it yet.
    void Store(int first, int last, size_t padding = 0) {
        if (!storage) Reopen();
        for (int token = first; token <= last; ++token) storage->Store(Stored(token, padding));
    }

    StorageDescriptor Descriptor() { return StorageDescriptor::FromValue(storage->Descriptor()); }
    // The selection holds its slots until it is destroyed, so tests limit its scope where a later
    // read should find them again.
    std::unique_ptr<IEventsSelection> Select() { return storage->GetBatchProvider()->QueryEvents(); }

    std::optional<PersistentFileStorage> storage;
};

/// What a slot holds once `events` are stored in it, written at once rather than one synced block at a time.
Bytes SlotOf(const StorageContext& storage, const std::vector<StandardEvent>& events) {
    auto file = std::make_unique<BytesStream>();
    // Refers to the innermost stream after its ownership has passed to the layers, and so is valid
    // only while they live; the content is copied out before they go.
    const BytesStream& bytes = *file;
    // Built from the inside out: an event passes the chunking first, then the cipher if the
    // context has one, and then the blocks. The order must match what a storage of this context
    // reads.
    std::unique_ptr<Stream> layers = std::make_unique<BlockStream>(std::move(file));
    if (storage.encrypter) layers = std::make_unique<EncrypterStream>(std::move(layers), *storage.encrypter);
    layers = std::make_unique<ChunkingStream>(std::move(layers));
    for (const StandardEvent& event : events) layers->Write(storage.formatter->Serialize(event));
    return {bytes.Content().begin(), bytes.Content().end()};
}

TEST_F(Storage, RotatesAfterTheLimitAndSelectsTheTenOldestSlots) {
    // An event is longer than 100 bytes, so each gets a slot of its own: 13 events make 12
    // buffered slots and an active one.
    options.slotSizeLimit = 100;
    Store(1, 13);
    EXPECT_EQ(Descriptor().buffered.size(), 12u);
    EXPECT_EQ(ReadAll(*storage), Range(1, 10));
    {
        const auto selection = Select();
        EXPECT_EQ(ReadAll(*storage), Range(11, 13)) << "lent slots are not offered twice";
        EXPECT_EQ(Read(*selection, 1), Range(1, 1));
        selection->PurgeAll();
    }
    Reopen();
    EXPECT_EQ(ReadAll(*storage), Range(11, 13));
    storage->PurgeEntireStorage();
    EXPECT_TRUE(storage->IsEmpty() && SlotFiles(folder.path).empty());
}

TEST_F(Storage, PurgesExactlyWhatWasCollected) {
    options.slotSizeLimit = 5000;
    Store(1, 10, 1500);
    // Counts of 4, 2 and 4 need not end where a slot does, so a purge may have to keep the rest of
    // a slot, and the next selection must go on at exactly the following event.
    for (const auto& [first, last] : {std::pair(1, 4), {5, 6}, {7, 10}}) {
        const auto selection = Select();
        EXPECT_EQ(Read(*selection, last - first + 1), Range(first, last));
        selection->PurgeOnlyCollected();
    }
    EXPECT_TRUE(SlotFiles(folder.path).empty());
}

TEST_F(Storage, ATornEventOfAnEarlierRunIsCutOffBeforeAppending) {
    // Inside a block, between an event's blocks, and inside a header.
    for (const uintmax_t kept : {500, 1034, 1039}) {
        Store(1, 2);
        const Path file = folder.path / Descriptor().active;
        const uintmax_t whole = file_size(file);
        Store(3, 3, 2000);
        // A full block takes 10 bytes of header and 1024 of content, 1034 in the file. So 500 ends
        // inside the first block of event 3, 1034 right after it, and 1039 five bytes into the
        // next header.
        Reopen([&] { resize_file(file, whole + kept); });
        // Storing comes before reading here, so it is the append that meets the torn end. It cuts
        // it off without a report, unlike a read that runs into one.
        Store(4, 4);
        EXPECT_EQ(ReadAll(*storage), (Numbers{1, 2, 4}));
        storage->PurgeEntireStorage();
    }
    EXPECT_EQ(reported.Codes(), Numbers());
}

TEST_F(Storage, ARotationThatFailsLeavesTheActiveSlotAsItWas) {
    Store(1, 3);
    // The query would have to turn the active slot into a buffered one and start a new file. As
    // that fails, it selects nothing, and the next event is appended to the same slot.
    WithNewFilesUnmeasurable([&] { EXPECT_EQ(Read(*Select()), Numbers()); });
    Store(4, 4);
    EXPECT_EQ(ReadAll(*storage), Range(1, 4));
    EXPECT_EQ(SlotFiles(folder.path).size(), 1u);
}

TEST_F(Storage, EventsBeforeDamageStayUntilTheyAreDelivered) {
    // Where the third event starts, and what the damage leaves of the file.
    const std::pair<std::string, std::function<void(Bytes&, size_t)>> damages[] = {
        {"a torn end", [](Bytes& file, size_t) { file.pop_back(); }},
        {"a header of zeros", [](Bytes& file, size_t third) { file.insert(file.begin() + third, 10, 0); }},
        {"a block of no bytes",
         [](Bytes& file, size_t third) {
             const Bytes empty{1, 0, 0x3c, 0x0a, 0, 0, 0xaa, 0xaa, 0xaa, 0x2a};
             file.insert(file.begin() + third, empty.begin(), empty.end());
         }},
    };
    for (size_t cases = 0; const auto& [damage, make] : damages) {
        Store(1, 2);
        const Path file = folder.path / Descriptor().active;
        const size_t third = file_size(file);
        Store(3, 3);
        Reopen([&] {
            Bytes bytes = ReadFile(file, testFileLimit);
            make(bytes, third);
            WriteBytes(file, bytes);
        });
        // In the two cases with inserted bytes the third event itself is intact, yet it is not
        // read, since reading ends at the damage.
        EXPECT_EQ(ReadAll(*storage), Range(1, 2)) << damage;

        const auto selection = Select();
        EXPECT_EQ(Read(*selection), Range(1, 2)) << damage;
        selection->PurgeOnlyCollected();
        EXPECT_TRUE(storage->IsEmpty()) << damage;
        // Numbers(n, code) holds n copies of the code. Each damage adds one report although the
        // slot is read twice, so the second read must not report it again.
        EXPECT_EQ(reported.Codes(), Numbers(++cases, 210001)) << damage;
    }
}

TEST_F(Storage, AnEventThatTheReaderRefusesIsDroppedAloneAndReported) {
    // As an earlier build stored them, which took more values, or as a library user's push without the check stores
    // them.
    const std::pair<SerializationFormat, Value> cases[] = {
        {SerializationFormat::Json, ValueList(25'000, 1)},
        {SerializationFormat::Binary, ValueList(25'000, 1)},
        {SerializationFormat::Binary, ValuePairs{{1, 1}, {1, 2}}},
        {SerializationFormat::Binary, ValuePairs{{1, 1}, {"a", 2}}},
    };
    context.storageContext.encrypter = std::make_shared<XXTEAEncrypter>(1);
    for (const auto& [format, refused] : cases) {
        const size_t before = reported.Codes().size();
        context.storageContext.formatter = FormattersFactory::Create(format);
        Store(1, 2, 3000);
        StandardEvent event = Stored(3);
        event.eventData.userData.Set("v", refused);
        storage->Store(event);
        Store(4, 5, 3000);
        Reopen();
        EXPECT_EQ(ReadAll(*storage), (Numbers{1, 2, 4, 5})) << ToJson(refused).substr(0, 20);
        EXPECT_EQ(reported.Codes(), Numbers(before + 1, 210001));

        {
            const auto selection = Select();
            EXPECT_EQ(Read(*selection, 3), (Numbers{1, 2, 4}));
            selection->PurgeOnlyCollected();
        }
        EXPECT_EQ(ReadAll(*storage), Range(5, 5)) << "the refused event went with those before it";
        storage->PurgeEntireStorage();
        storage.reset();
    }
}

TEST_F(Storage, TheLongestEventThatAPushTakesIsReadBackFromAFullSlot) {
    options.slotSizeLimit = 0;
    context.storageContext.encrypter = std::make_shared<XXTEAEncrypter>(1);
    for (const auto format : {SerializationFormat::Json, SerializationFormat::Binary}) {
        context.storageContext.formatter = FormattersFactory::Create(format);
        // The fourth event takes the slot to within a few blocks of the most that it holds before it rotates.
        std::vector<StandardEvent> filler{Stored(1, maxSlotLength / 8), Stored(2, maxSlotLength / 8),
                                          Stored(3, maxSlotLength / 8)};
        const size_t frame = context.storageContext.formatter->Serialize(Stored(4)).size();
        const size_t first = SlotOf(context.storageContext, filler).size();
        // Takes the file bytes left up to half the slot's maximum, less a margin of 4096, and
        // turns them into whole blocks: 103,400 bytes left are 100 blocks of 1034, which hold
        // 102,400 bytes of content. The frame is subtracted because the event's other fields take
        // part of them.
        filler.push_back(Stored(4, (maxSlotLength / 2 - first - 4096) / 1034 * 1024 - frame));
        // The first opening only tells the name of the active slot; the second puts the prepared
        // file there while the storage is closed.
        Reopen();
        const Path file = folder.path / Descriptor().active;
        Reopen([&] { WriteBytes(file, SlotOf(context.storageContext, filler)); });
        StandardEvent longest = Stored(5);
        longest.eventData.userData.Set("pad", std::string(maxEventLength - frame, 'x'));
        // The pad's key and length take bytes of their own. The first try shows by how many the
        // event is too long, and the second is shorter by that number, which brings it to the
        // maximum exactly.
        const size_t over = context.storageContext.formatter->Serialize(longest).size() - maxEventLength;
        longest.eventData.userData.Set("pad", std::string(maxEventLength - frame - over, 'x'));
        const auto check = [&](const StandardEvent& event) {
            return FailureOf([&] { context.storageContext.formatter->CheckReadable(event, maxEventLength); });
        };
        EXPECT_EQ(check(longest), "");
        StandardEvent longer = longest;
        longer.eventData.userData.Set("pad", longest.eventData.userData["pad"].Get<std::string>() + 'x');
        EXPECT_EQ(check(longer),
                  fmt::format("Event is longer than {0} bytes (length={1})", maxEventLength, maxEventLength + 1));
        storage->Store(longest);
        EXPECT_GT(file_size(file), maxSlotLength - (32 << 10));
        Reopen();
        EXPECT_EQ(ReadAll(*storage), Range(1, 5));
        EXPECT_EQ(reported.Codes(), Numbers());
        storage->PurgeEntireStorage();
        storage.reset();
    }
}

TEST_F(Storage, ASlotThatCannotBeOpenedSurvivesAPurge) {
    Store(1, 2);
    ReadAll(*storage);
    {
        File holder(SlotFiles(folder.path).at(0), O_RDONLY);
        ASSERT_TRUE(holder.TryLock());
        // Destroyed before the holder, so the selection also ends while the file is still locked.
        const auto selection = Select();
        EXPECT_EQ(Read(*selection), Numbers());
        selection->PurgeAll();
    }
    EXPECT_EQ(ReadAll(*storage), Range(1, 2));
}

TEST_F(Storage, DamageThatAQuitKeepsFromBeingCutOffWaitsForTheNextRun) {
    Store(1, 2);
    const Path file = folder.path / Descriptor().active;
    Reopen([&] {
        Bytes bytes = ReadFile(file, testFileLimit);
        bytes.pop_back();
        WriteBytes(file, bytes);
    });
    std::vector<std::unique_ptr<LeaseHolder>> leases;
    auto selection = Select();
    EXPECT_EQ(Read(*selection), Range(1, 1));
    const std::map<std::string, Bytes> before = Contents(folder.path);
    // The leases are taken after the read, so that only the cut at the end of the selection runs
    // into them. On Linux a read lease is broken by opening the file for writing or truncating it,
    // and whoever does so waits for the holder.
    for (const Path& slot : SlotFiles(folder.path)) {
        leases.push_back(std::make_unique<LeaseHolder>(slot, std::nullopt, LeaseHolder::Kind::Read));
    }
    Quitting::Begin();
    // Its end would cut the slot where the damage starts, and may not throw.
    selection.reset();
    leases.clear();
    Quitting::StartRun();
    EXPECT_TRUE(Contents(folder.path) == before);
    EXPECT_EQ(ReadAll(*storage), Range(1, 1));
    // One report for each of the two reads: the damage is still in the file, as the cut was not
    // made.
    EXPECT_EQ(reported.Codes(), Numbers(2, 210001));
}

TEST_F(Storage, ATruncationThatAQuitGivesUpLeavesTheSlotAndNoOtherFile) {
    Store(1, 2);
    const auto slot = std::make_shared<StorageSlot>(Descriptor().active, context);
    storage.reset();
    // The whole folder is compared, so a file left behind by the given-up truncation would show as
    // well as a change to the slot.
    const std::map<std::string, Bytes> before = Contents(folder.path);
    {
        SlotCollection owner;
        BufferedSlotAdapter adapter(context, owner, slot);
        const LeaseHolder lease(folder.path / slot->Name(), std::nullopt);
        Quitting::Begin();
        EXPECT_THROW(adapter.Truncate(slot->Length() / 2), QuitEndedWait);
        // Called before the block ends, so the adapter is destroyed with quitting over and the
        // lease released.
        Quitting::StartRun();
    }
    EXPECT_TRUE(Contents(folder.path) == before);
}

TEST_F(Storage, ASlotLongerThanItsBoundIsDroppedAsADamagedOne) {
    Store(1, 2);
    const Path file = folder.path / Descriptor().active;
    // Growing the file fills it with zeros. The length alone decides: events 1 and 2 are intact at
    // its start and still are not read.
    Reopen([&] { resize_file(file, maxSlotLength + 1); });
    EXPECT_EQ(ReadAll(*storage), Numbers());
    EXPECT_EQ(file_size(file), 0u) << "the active slot starts anew";
    EXPECT_EQ(reported.Codes(), Numbers{210001});
    Store(3, 3);
    EXPECT_EQ(ReadAll(*storage), Range(3, 3));
}

TEST_F(Storage, ALinkAtASlotsNameIsDroppedAndNeverFollowed) {
    // With one event in each slot, event 1 is in the buffered slot and event 2 in the active one,
    // so the link costs the event whose slot it replaces.
    options.slotSizeLimit = 100;
    const TemporaryFolder outside;
    const Path target = outside.path / "elsewhere.slot";
    // The active slot of the last run, or one that it buffered, leads to a file of events or to nothing.
    size_t cases = 0;
    for (const bool isActive : {true, false}) {
        for (const bool dangles : {false, true}) {
            Store(1, 2);
            const StorageDescriptor descriptor = Descriptor();
            const Path link = folder.path / (isActive ? descriptor.active : descriptor.buffered.at(0));
            Reopen([&] {
                // The slot is moved outside and a link left at its name. Followed, it would lead
                // to a readable event, so the absence of that event below shows that it was not.
                rename(link, target);
                if (dangles) remove(target);
                create_symlink(target, link);
            });
            const Bytes before = dangles ? Bytes() : ReadFile(target, testFileLimit);
            Store(3, 3);
            EXPECT_EQ(ReadAll(*storage), isActive ? (Numbers{1, 3}) : (Numbers{2, 3}));
            EXPECT_FALSE(is_symlink(symlink_status(link)));
            EXPECT_TRUE(dangles ? !exists(target) : ReadFile(target, testFileLimit) == before);
            EXPECT_EQ(reported.Codes(), Numbers(++cases, 210001));
            storage->PurgeEntireStorage();
            remove(target);
        }
    }
}

/// A storage whose selections cannot be read, and whose stores a quit gives up while `givesUp`.
class UnreadableStorage final : public IPersistentStorage {
public:
    // Serves as both the provider and the selection it hands out. Each instance refers to the flag
    // of the storage, so a purge through any of them is seen there, and the storage must outlive
    // them.
    struct Provider final : IEventsProvider, IEventsSelection {
        explicit Provider(bool& wasPurged) : wasPurged(wasPurged) {}
        [[nodiscard]] int64_t TotalSize() const override { return 1; }
        [[nodiscard]] int64_t RawSize() const override { return 1; }
        std::unique_ptr<IEventsSelection> QueryEvents() override { return std::make_unique<Provider>(wasPurged); }
        std::optional<StandardEvent> NextEvent() override { throw IOException("Unreadable"); }
        void PurgeOnlyCollected() override { wasPurged = true; }
        void PurgeAll() override { wasPurged = true; }

        bool& wasPurged;
    };

    [[nodiscard]] bool IsEmpty() const override { return false; }
    [[nodiscard]] Value Descriptor() const override { return {}; }
    void Store(const StandardEvent& event) override {
        ++attempts;
        if (givesUp) throw QuitEndedWait("leased");
        stored.push_back(event.eventData.token);
    }
    std::unique_ptr<IEventsProvider> GetBatchProvider() override { return std::make_unique<Provider>(wasPurged); }
    void PurgeEntireStorage() override {}

    bool wasPurged = false;
    bool givesUp = false;
    int attempts = 0;
    Numbers stored;
};

TEST_F(Storage, ABatchableStorageThatCannotBeReadIsNotPurged) {
    UnreadableStorage unreadable;
    // Each line uses a fresh view. NextEvent gives nothing instead of passing on the exception,
    // and neither purge reaches a storage whose events could not be read.
    EXPECT_FALSE(BatchableEventsSelectionView(context, unreadable).NextEvent());
    BatchableEventsSelectionView(context, unreadable).PurgeOnlyCollected();
    BatchableEventsSelectionView(context, unreadable).PurgeAll();
    EXPECT_FALSE(unreadable.wasPurged);
}

TEST_F(Storage, AStoreBackThatFailsPartWayKeepsEachUndeliveredEventOnce) {
    Reopen();
    std::vector<StandardEvent> events;
    for (int token = 1; token <= 3; ++token) {
        events.push_back(Stored(token, 1000));
        events.back().batchSize = 10;
        events.back().eventData.userData.Set("n", token);
        events.back().eventData.SetCount(1);
        storage->Store(events.back());
    }
    Numbers undelivered;
    // The view hands out events in the order of the batcher, which need not be the order of
    // storing, so the expected tokens come from the same batching.
    for (const StandardEvent& event : EventBatcher::Batch(events, context.logger))
        undelivered.push_back(event.eventData.token);
    {
        BatchableEventsSelectionView view(context, *storage);
        EXPECT_EQ(view.NextEvent()->eventData.token, undelivered.front());
        undelivered.erase(undelivered.begin());
        const FullDisk full(1500);  // One event goes back, and the next does not.
        // The purge has to put the two undelivered events back. When the second does not fit, the
        // one already written must not come out of both its old and its new place.
        view.PurgeOnlyCollected();
    }
    EXPECT_EQ(ReadAll(*storage), undelivered);
}

TEST_F(Storage, TheConveyorStoresOnItsTimerAndWhenItStops) {
    Reopen();
    EventConveyorManager conveyor(context, *storage, {});
    conveyor.Enqueue(Stored(1));
    // A flush before the start stores nothing: the storage is still empty once the conveyor waits
    // on its timer.
    conveyor.Flush();
    conveyor.Start();
    ASSERT_TRUE(clock.AwaitWaiter(30ms));
    EXPECT_TRUE(storage->IsEmpty());
    clock.Advance(30ms);
    ASSERT_TRUE(clock.AwaitWaiter(30ms));
    EXPECT_EQ(ReadAll(*storage), Range(1, 1));
    conveyor.Enqueue(Stored(2));
    // No time passes after the second event is queued, so it is Stop that stores it.
    conveyor.Stop();
    EXPECT_EQ(ReadAll(*storage), Range(1, 2));
}

TEST_F(Storage, TheConveyorStopsAtAStoreThatAQuitGivesUpAndKeepsWhatIsQueued) {
    UnreadableStorage target;
    EventConveyorManager conveyor(context, target, {});
    for (int token = 1; token <= 3; ++token) conveyor.Enqueue(Stored(token));
    target.givesUp = true;
    conveyor.Start();
    conveyor.Stop();
    EXPECT_EQ(target.attempts, 1);
    target.givesUp = false;
    // This run stores all three in order, so the event whose store was given up kept its place at
    // the front of the queue.
    conveyor.Start();
    conveyor.Stop();
    EXPECT_EQ(target.stored, Range(1, 3));
}

using Depot = StorageFixture;

EventScope Scope(ValueMap parameters) {
    return EventScope(std::make_shared<ValueMap>(std::move(parameters)));
}

TEST_F(Depot, KeepsScopesApartAndDeliversTheLastOfTheChainFirst) {
    PersistentStorageDepot depot(context, options);
    depot.Store(Stored(1));
    depot.SetEventScope(Scope({{"a", 1u}, {"b", "x"}, {"c\xff", "y\xfe"}}));
    depot.Store(Stored(2));
    depot.SetEventScope(Scope({{"a", 2u}}));
    depot.Store(Stored(3));
    // Events 1 and 2 come together, because an event stored before a scope is set shares the
    // storage of the first scope. The scope in use is delivered last: 3 waits while its scope is
    // in use, and comes first once the other one is.
    EXPECT_EQ(ReadAll(depot), Range(1, 2));

    depot.Close();
    depot.Open();
    depot.Store(Stored(4));  // The first scope is the default.
    // In another order, and with a key that the file gives back as another.
    depot.SetEventScope(Scope({{"c\xff", "y\xfe"}, {"b", "x"}, {"a", 1u}}));
    depot.Store(Stored(5));
    EXPECT_EQ(ReadAll(depot), Range(3, 3));
    depot.GetBatchProvider()->QueryEvents()->PurgeAll();
    EXPECT_EQ(ReadAll(depot), (Numbers{1, 2, 4, 5}));
    EXPECT_EQ(reported.Codes(), Numbers());
}

// What its reader would refuse, the writer of a one-value file refuses, and leaves the old file whole.
TEST_F(Depot, TheLargestValueFileIsReadBackAndALargerOneIsRefusedByItsWriter) {
    for (const auto& [name, limit] : {std::pair("storage.desc", PersistentStorageDepot::maxDescriptorLength),
                                      {"tracking.sess.info", Session::maxSessionFileLength}}) {
        const StorageSlot slot(name, context);
        const auto filled = [](size_t length) { return Value(ValueMap{{"v", std::string(length, 'v')}}); };
        const auto takes = [&](size_t length) {
            try {
                slot.ReplaceValue(filled(length), limit);
                return true;
            } catch (const InvalidDataException&) {
                return false;
            }
        };
        size_t largest = 0;
        // Finds the greatest length that is taken, trying powers of two from the top. With a limit
        // of 1000 and 700 as the greatest length, 512 is taken, 768 refused, 640 taken, 704
        // refused, and so on until 700 is reached. This relies on each length below a taken one
        // being taken too.
        for (size_t step = std::bit_floor(limit); step != 0; step /= 2) {
            if (takes(largest + step)) largest += step;
        }
        ASSERT_TRUE(takes(largest));
        EXPECT_GT(file_size(folder.path / name), limit - 16) << name << " takes what fits";
        EXPECT_EQ(slot.ReadValue(limit), filled(largest)) << name;

        const Bytes written = ReadFile(folder.path / name, limit);
        EXPECT_FALSE(takes(largest + 1)) << name;
        EXPECT_EQ(ReadFile(folder.path / name, limit), written) << name;
    }
    const StorageSlot slot("storage.desc", context);
    const auto zeros = [](size_t count) { return Value(ValueList(count, Value(0))); };
    // The list counts as a value itself, so maxValueCount - 1 elements make the greatest number
    // allowed, and one more is refused.
    slot.ReplaceValue(zeros(maxValueCount - 1), PersistentStorageDepot::maxDescriptorLength);
    EXPECT_EQ(ToJson(slot.ReadValue(PersistentStorageDepot::maxDescriptorLength)), ToJson(zeros(maxValueCount - 1)));
    EXPECT_THROW(slot.ReplaceValue(zeros(maxValueCount), PersistentStorageDepot::maxDescriptorLength),
                 InvalidDataException);
}

TEST_F(Depot, ADescriptorTooLargeToReadIsNotWrittenAndTheOldOneServes) {
    {
        PersistentStorageDepot depot(context, options);
        depot.Store(Stored(1));
    }
    const Bytes written = ReadFile(folder.path / "storage.desc", PersistentStorageDepot::maxDescriptorLength);
    {
        PersistentStorageDepot depot(context, options);
        depot.SetEventScope(Scope({{"datacenter", std::string(600'000, 'd')}}));
        depot.Store(Stored(2));
    }
    const Numbers refusals(2, 200002);  // When the scope is switched to, and at the close.
    EXPECT_EQ(reported.Codes(), refusals);
    EXPECT_EQ(ReadFile(folder.path / "storage.desc", PersistentStorageDepot::maxDescriptorLength), written);
    PersistentStorageDepot depot(context, options);
    // Event 2 is found although the descriptor was not rewritten after it was stored.
    EXPECT_EQ(ReadAll(depot), Range(1, 2));
    EXPECT_EQ(reported.Codes(), refusals) << "the old descriptor is read";
}

TEST_F(Depot, ABrokenDescriptorIsReportedAndLosesNoEvent) {
    PersistentStorageDepot(context, options).Store(Stored(1));
    // Completes the last three texts into full descriptors, so that only the slot names are wrong
    // in them: a path out of the folder, another ending, and a slot that is both active and
    // buffered.
    const std::string fresh = R"("Batchable":{},"Prioritized":{}}}]})";
    const std::string descriptors[] = {
        "[]",
        R"({"Descriptors":[]})",
        R"({"Descriptors":[{"Descriptor":{"Normal":{}}}]})",
        R"({"Descriptors":[{"Descriptor":{"Normal":{"Active":"../out.slot"},)" + fresh,
        R"({"Descriptors":[{"Descriptor":{"Normal":{"Buffered":["events.bin"]},)" + fresh,
        R"({"Descriptors":[{"Descriptor":{"Normal":{"Active":"a.slot","Buffered":["a.slot"]},)" + fresh,
    };
    for (const std::string& text : descriptors) {
        StorageSlot("storage.desc", context).ReplaceValue(ParseJson(text), PersistentStorageDepot::maxDescriptorLength);
        PersistentStorageDepot depot(context, options);
        // The broken descriptor is of no use, so the event has to come from the slot file in the
        // folder. Reading does not purge it, and the next text finds it again.
        EXPECT_EQ(ReadAll(depot), Range(1, 1)) << text;
    }
    EXPECT_EQ(reported.Codes(), Numbers(std::size(descriptors), 200001));

    context.storageContext.storageFolder /= "missing";
    EXPECT_THROW(PersistentStorageDepot(context, options), IOException);
}

/// Of token 3, refused by the readers for its depth, its bytes `residue` short of the end of its second block.
StandardEvent Refused(const TrackerFormatter& formatter, size_t residue) {
    Value deep = 1;
    for (size_t depth = 0; depth < maxValueDepth; ++depth) deep = ValueList{deep};
    const auto target = static_cast<int64_t>(2 * storageStreamBufferSize - residue);
    for (int64_t padding = 0;;) {
        StandardEvent event = Stored(3, padding);
        event.eventData.userData.Set("v", deep);
        const auto length = static_cast<int64_t>(formatter.Serialize(event).size());
        if (length == target) return event;
        // Corrects the padding by what is missing or too much. With a target of 2048 and 300 bytes
        // unpadded, the next padding is 1748; if a longer length field then makes 2049, it falls
        // to 1747. The lengths are signed for this reason, and the unpadded event has to be
        // shorter than the target.
        padding += target - length;
    }
}

// Its bytes may end with a block that is full, as they do with the cipher's padding up to four bytes short of one; the
// next event still starts after them, at a reader and at the repair of the next store.
TEST_F(Depot, ARecordThatTheReaderRefusesCostsItselfAloneWhereverItsBytesEnd) {
    size_t dropped = 0;
    context.logger = Logger(
        {.minimumLevel = LogEventLevel::Warning,
         .sinks = {{[&](const LogEvent& event) { dropped += event.message == "Event of input slot is dropped"; }}}});
    // Stores 1, 2, the refused record and the followers, and appends 9 in a later run when `isAppended`.
    const auto check = [&](std::string_view layers, size_t residue, int followers, bool isAppended) {
        const TemporaryFolder data;
        context.storageContext.storageFolder = data.path;
        options.SetStorageFolderPath(data.path);
        Numbers expected{1, 2};
        {
            PersistentStorageDepot depot(context, options);
            depot.Store(Stored(1));
            depot.Store(Stored(2));
            depot.Store(Refused(*context.storageContext.formatter, residue));
            for (int token = 4; token < 4 + followers; ++token) {
                depot.Store(Stored(token));
                expected.push_back(token);
            }
        }
        if (isAppended) {
            // A second run, whose store first has to find where the refused record ends in the
            // slot before it appends 9.
            PersistentStorageDepot(context, options).Store(Stored(9));
            expected.push_back(9);
        }
        const size_t reports = reported.Codes().size();
        const size_t logged = dropped;
        PersistentStorageDepot depot(context, options);
        const std::string row =
            fmt::format("{}, residue={}, followers={}{}", layers, residue, followers, isAppended ? ", appended" : "");
        EXPECT_EQ(ReadAll(depot), expected) << row;
        EXPECT_EQ(reported.Codes().size(), reports + 1) << row;
        EXPECT_EQ(dropped, logged + 1) << row;
    };
    for (const auto format : {SerializationFormat::Json, SerializationFormat::Binary}) {
        context.storageContext.formatter = FormattersFactory::Create(format);
        for (const bool isEnciphered : {false, true}) {
            context.storageContext.encrypter = isEnciphered ? std::make_shared<XXTEAEncrypter>(1) : nullptr;
            const std::string layers = fmt::format("{}{}", format == SerializationFormat::Json ? "JSON" : "binary",
                                                   isEnciphered ? " enciphered" : "");
            // Residue 0 ends with a full block even without the cipher, and 5 lies just beyond the
            // four bytes that its padding can fill. Over both formats, with and without the
            // cipher, this makes 2 * 2 * 6 * 3 * 2 = 144 cases.
            for (size_t residue = 0; residue <= 5; ++residue) {
                for (const int followers : {0, 1, 2}) {
                    for (const bool isAppended : {false, true}) check(layers, residue, followers, isAppended);
                }
            }
        }
    }
    EXPECT_EQ(reported.Codes(), Numbers(reported.Codes().size(), 210001));
}

TEST_F(Depot, AFullDiskLosesOnlyTheEventsThatMetIt) {
    PersistentStorageDepot depot(context, options);
    depot.Store(Stored(1));
    {
        const FullDisk full(1500);
        StandardEvent event = Stored(2, 2000);
        depot.Store(event);
        event.priority = EventPriority::High;
        depot.Store(event);
        event.batchSize = 2;
        depot.Store(event);
    }
    depot.Store(Stored(3));
    // One report for each failed store, in order: 2 for the normal event, 0 for the one of high
    // priority, 1 for the one with a batch size.
    EXPECT_EQ(reported.Codes(), (Numbers{2, 0, 1}));
    EXPECT_EQ(reported.Errors().at(0).reason, "IOException: File too large");
    EXPECT_TRUE(reported.Errors().at(0).info == 7);
    EXPECT_EQ(ReadAll(depot), (Numbers{1, 3}));
}

TEST_F(Depot, AFailedRewriteKeepsTheOldFilesWhileABrokenSessionFileStartsAnew) {
    const auto run = [&] {
        // Declared first, so the depot closes, and writes its descriptor, after the session object
        // is gone.
        const PersistentStorageDepot depot(context, options);
        Session session(context, testClientId);
        session.StartSession();
        return std::pair(session.Counter(), session.InstallId());
    };
    const uint32_t installId = run().second;
    {
        const FullDisk full(20);
        run();
    }
    // The run on the full disk could not save its count, so the file still says 1 and this run
    // counts 2, with the same install id.
    EXPECT_EQ(run(), std::pair(2, installId));
    EXPECT_EQ(reported.Codes(), (Numbers{131759, 131759, 200002}));

    WriteBytes(folder.path / "tracking.sess.info", AsBytes("nonsense"));
    EXPECT_EQ(run().first, 1);
    EXPECT_EQ(reported.Codes().back(), 131755);
}

TEST_F(Depot, AFileThatALeaseHoldsUpAsTheApplicationQuitsIsLeftUnreadAndDeliveredLater) {
    const std::pair<std::string, std::function<std::string(const StorageDescriptor&)>> files[] = {
        {"storage.desc", [](const StorageDescriptor&) { return "storage.desc"; }},
        {"the active slot", [](const StorageDescriptor& normal) { return normal.active; }},
        {"a buffered slot", [](const StorageDescriptor& normal) { return normal.buffered.at(0); }},
    };
    for (const auto& [what, nameOf] : files) {
        const TemporaryFolder data;
        context.storageContext.storageFolder = data.path;
        options.SetStorageFolderPath(data.path);
        {
            PersistentStorageDepot depot(context, options);
            depot.Store(Stored(1));
            Read(*depot.GetBatchProvider()->QueryEvents());  // Buffers the active slot.
            depot.Store(Stored(2));
        }
        const Value stored =
            StorageSlot("storage.desc", context).ReadValue(PersistentStorageDepot::maxDescriptorLength);
        const Value& descriptor =
            stored.Get<ValueMap>()["Descriptors"].Get<ValueList>().at(0).Get<ValueMap>()["Descriptor"];
        const std::string leased =
            nameOf(CategoryDescriptors::FromValue(descriptor, context.logger).values.at(StorageCategory::Normal));
        const std::map<std::string, Bytes> before = Contents(data.path);
        {
            // A wait for this lease is given up once quitting has begun. Depending on the file,
            // that may happen as the depot opens or as its events are read, so both stand in the
            // try block.
            const LeaseHolder lease(data.path / leased, std::nullopt);
            Quitting::Begin();
            try {
                PersistentStorageDepot depot(context, options);
                Read(*depot.GetBatchProvider()->QueryEvents());
                ADD_FAILURE() << what << ": nothing gave up";
            } catch (const QuitEndedWait&) {
                // Through every reader, which would otherwise take the file for damaged.
            }
            Quitting::StartRun();
        }
        EXPECT_TRUE(Contents(data.path) == before) << what;
        EXPECT_EQ(reported.Codes(), Numbers()) << what;
        PersistentStorageDepot depot(context, options);
        EXPECT_EQ(ReadAll(depot), Range(1, 2)) << what;
    }
}

/// Opens the depot and starts a session on the folder, and returns the session's counter.
int32_t StartSession(const TrackingContext& context, const StorageOptions& options) {
    const PersistentStorageDepot depot(context, options);
    Session session(context, testClientId);
    session.StartSession();
    return session.Counter();
}

TEST_F(Depot, AFileLongerThanItsBoundIsADamagedOne) {
    const std::tuple<std::string, uint64_t, int64_t> cases[] = {
        {"storage.desc", PersistentStorageDepot::maxDescriptorLength, 200001},
        {"tracking.sess.info", Session::maxSessionFileLength, 131755},
    };
    Numbers codes;
    for (const auto& [name, limit, code] : cases) {
        EXPECT_EQ(StartSession(context, options), 1);
        // Growing the file adds zeros at its end, which the reader accepts up to the limit; one
        // byte more makes the file a damaged one.
        resize_file(folder.path / name, limit);
        EXPECT_EQ(StartSession(context, options), 2) << "a file at its bound is read";
        resize_file(folder.path / name, limit + 1);
        StartSession(context, options);
        codes.push_back(code);
        EXPECT_EQ(reported.Codes(), codes);
        EXPECT_LT(file_size(folder.path / name), limit) << "rewritten";
        remove(folder.path / "tracking.sess.info");
    }
}

TEST_F(Depot, WhatStandsWhereItsFilesAreWrittenNeitherStopsNorLeadsAWrite) {
    const TemporaryFolder outside;
    const Path target = outside.path / "elsewhere";
    const std::pair<std::string, std::function<void(const Path&)>> plants[] = {
        {"a folder", [](const Path& name) { create_directories(name / "inside"); }},
        {"a link", [&](const Path& name) { WriteBytes(target, AsBytes("kept")), create_symlink(target, name); }},
        {"a dangling link", [&](const Path& name) { create_symlink(target, name); }},
    };
    for (const auto& [what, plant] : plants) {
        for (const std::string name : {"storage.desc", "tracking.sess.info"}) {
            for (const std::string suffix : {".new", ""}) {
                const TemporaryFolder data;
                context.storageContext.storageFolder = data.path;
                options.SetStorageFolderPath(data.path);
                EXPECT_EQ(StartSession(context, options), 1);
                // What is there must go first, as neither a folder nor a link can be created at a
                // taken name.
                remove(data.path / (name + suffix));
                plant(data.path / (name + suffix));
                // The counter depends on whether the session file was displaced, so it is not
                // fixed here. The next run must give one more, which shows that this one could
                // write its file.
                const int32_t counter = StartSession(context, options);
                const std::string where = what + " at " + name + suffix;
                EXPECT_EQ(StartSession(context, options), counter + 1) << where;
                EXPECT_TRUE(is_regular_file(symlink_status(data.path / name))) << where;
                EXPECT_FALSE(exists(symlink_status(data.path / (name + ".new")))) << where;
                const std::string left = exists(target) ? ReadTextFile(target, testFileLimit) : "nothing";
                EXPECT_EQ(left, what == "a link" ? "kept" : "nothing") << where;
                remove(target);
            }
        }
    }
    // These two codes are the ones that a failed rewrite of the files gives on a full disk above.
    // Reports about reading what was planted are not ruled out.
    EXPECT_EQ(std::ranges::count(reported.Codes(), 200002) + std::ranges::count(reported.Codes(), 131759), 0);
}

}  // namespace

}  // namespace ossmark::tracking
