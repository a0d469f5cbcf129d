// The word store's accessors and their index ranges.
#include "VocabularyFixture.h"
#include "platform/RuntimeError.h"
#include "vocabulary/basCommon.h"

namespace {

using WordStore = VocabularyTest;

TEST_F(WordStore, EntriesOneToThirtyFiveHundredOfListsOneAndTwo) {
    SetWord(1, 1, "first");
    SetWord(3500, 2, "last");
    EXPECT_EQ(GetWord(1, 1), "first");
    EXPECT_EQ(GetWord(3500, 2), "last");
    EXPECT_EQ(GetWord(1, 2), "");

    // Writing to entries 0, 3501 or -1 of lists 1 and 2 must throw. Reading throws only for 3501
    // and -1, because entry 0 reads as "" (see below).
    for (const int16_t index : {0, 3501, -1}) {
        for (const int16_t list : {1, 2}) {
            EXPECT_THROW(SetWord(index, list, "x"), RuntimeError) << index << " " << list;
        }
    }
    for (const int16_t index : {3501, -1}) {
        for (const int16_t list : {1, 2}) {
            EXPECT_THROW(GetWord(index, list), RuntimeError) << index << " " << list;
        }
    }
    // Checks only the message text. If SetWord did not throw here, this block passes silently, but
    // the throw itself is already checked above.
    try {
        SetWord(3501, 1, "x");
    } catch (const RuntimeError& failure) {
        EXPECT_STREQ(failure.what(), "Subscript out of range");
    }
}

TEST_F(WordStore, EntryZeroReadsEmpty) {
    SetWord(1, 1, "one");
    EXPECT_EQ(GetWord(0, 1), "");
    EXPECT_EQ(GetWord(0, 2), "");
}

TEST_F(WordStore, OtherListsDoNothingAndReadEmptyWhateverTheEntry) {
    SetWord(1, 1, "one");
    SetWord(1, 2, "ett");
    // For any list other than 1 and 2, no index is out of range, not even 5000 or -7. Writes
    // change nothing, reads give "", and the words in lists 1 and 2 stay as they were.
    for (const int16_t list : {0, 3, -1}) {
        for (const int16_t index : {1, 5000, -7}) {
            EXPECT_NO_THROW(SetWord(index, list, "changed"));
            EXPECT_EQ(GetWord(index, list), "");
        }
    }
    EXPECT_EQ(GetWord(1, 1), "one");
    EXPECT_EQ(GetWord(1, 2), "ett");
}

} // namespace
