#pragma once
// The fixture of the shared-store tests: the common stage fixture (fixed clock and seed, log
// lines recorded) with a fresh in-memory store and every cached star-joined list forgotten.

#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "src/core/StarList.h"
#include "tests/common/StageTest.h"
#include "tests/engine/storage/StorageTestSupport.h"

#include <map>
#include <string>

namespace store_test
{

class StoreTest : public testing_support::StageTest
{
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        eng::KeyValueStore::shared().openInMemory();
        StarList::unloadAll();
    }
    void TearDown() override
    {
        eng::Notifications::instance().removeAllObservers(this);
        eng::KeyValueStore::shared().openInMemory();
        StarList::unloadAll();
        StageTest::TearDown();
    }

    eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }

    /// Counts the posts of a notification from now on.
    void countPosts(const std::string& name)
    {
        posts_[name] = 0;
        eng::Notifications::instance().addObserver(this, name, [this, name] { ++posts_[name]; });
    }
    int posts(const std::string& name) { return posts_[name]; }

private:
    std::map<std::string, int> posts_;
};

} // namespace store_test
