// A star list loaded again (after unloadAll, as a launch does) reads what its key holds at that
// moment, whether the string is the one it read before or not, and complains at every load of a
// string that does not read cleanly.

#include "src/core/StarList.h"
#include "tests/core/StoreTestSupport.h"

#include <string>
#include <vector>

using store_test::StoreTest;

TEST_F(StoreTest, StarListLoadedAgainReadsWhatItsKeyHoldsThen)
{
    struct Step
    {
        const char* stored;
        std::vector<int> values;
        bool logged;
    };
    const Step steps[] = {
        {"1*2*3", {1, 2, 3}, false},
        {"1*2*3", {1, 2, 3}, false}, // the string it read last time
        {"4*5*6", {4, 5, 6}, false}, // as long, other digits
        {"7*x*9", {7, 0, 9}, true},
        {"7*x*9", {7, 0, 9}, true}, // read again, logged again
        {"1*2*3", {1, 2, 3}, false}, // an earlier string back
        {"", {0, 0, 0}, false},
    };
    StarList list("probe_reload", 3);
    for (const Step& step : steps)
    {
        SCOPED_TRACE(std::string("stored \"") + step.stored + "\"");
        store().setString("probe_reload", step.stored);
        StarList::unloadAll();
        const size_t linesBefore = logLines().size();
        EXPECT_EQ(list.values(), step.values);
        EXPECT_EQ(logLines().size() > linesBefore, step.logged);
    }
    // Its own save is what the next load reads.
    list.set(1, 8);
    StarList::unloadAll();
    EXPECT_EQ(list.values(), (std::vector<int>{0, 8, 0}));
    EXPECT_EQ(store().getString("probe_reload"), "0*8*0");
}
