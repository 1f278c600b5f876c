// Launches that each write one set and are killed (no clean close): the WAL is folded into the
// database file once per WAL length, by the open, not by the launches' sets as well.

#include "engine/storage/KeyValueStore.h"

#include "StorageTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using eng::KeyValueStore;
using storage_test::TempDir;

TEST(KeyValueStoreCheckpoint, LaunchesThatWriteOnceFoldTheWalOncePerLength)
{
    TempDir dir;
    const std::string path = dir.file("store.db");
    KeyValueStore store;
    constexpr int kLaunches = 400;
    int folds = 0; // launches after which the database file holds other bytes
    std::string file;
    for (int launch = 1; launch <= kLaunches; ++launch)
    {
        ASSERT_TRUE(store.open(path));
        ASSERT_EQ(store.getInt("launches"), launch - 1);
        ASSERT_TRUE(store.setInt("launches", launch));
        store.openInMemory();
        std::string now = storage_test::readFile(path);
        if (launch > 1 && now != file)
            ++folds;
        file = std::move(now);
    }
    // The WAL holds up to 128 frames; each launch adds one.
    EXPECT_LE(folds, kLaunches / 127 + 1);
    EXPECT_GE(folds, 1);
}
