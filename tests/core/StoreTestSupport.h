#pragma once
// The fixture of the shared-store tests: the game fixture (fresh stage and in-memory store, fixed
// clock and seed, log lines recorded) with every cached star-joined list forgotten.

#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "src/core/StarList.h"
#include "tests/common/GameTest.h"
#include "tests/engine/storage/StorageTestSupport.h"

#include <map>
#include <string>

namespace store_test
{

class StoreTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        StarList::unloadAll();
    }
    void TearDown() override
    {
        eng::Notifications::instance().removeAllObservers(this);
        StarList::unloadAll();
        GameTest::TearDown();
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
