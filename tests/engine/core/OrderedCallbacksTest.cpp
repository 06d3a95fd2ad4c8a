/*
 * Checks the running order of a callback list and what happens when a callback adds or removes
 * entries during a run.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/OrderedCallbacks.h"

using engine::OrderedCallbacks;

// The first run gives a (order 0), then b and c (both 5, in order of addition); d is removed
// before its turn. The second starts with n at order -1 and has lost c.
TEST(OrderedCallbacks, RunsByOrderThenAdditionAndToleratesChangesWhileRunning) {
    OrderedCallbacks<std::string&> list;
    list.Add(1, 5, [](std::string& out) { out += "b"; });
    list.Add(2, 0, [](std::string& out) { out += "a"; });
    list.Add(3, 5, [&](std::string& out) {
        out += "c";
        list.Remove(3);                                    // itself: this call finishes, no more
        list.Remove(4);                                    // a later one: skipped this run already
        list.Add(5, -1, [](std::string& o) { o += "n"; });  // waits for the next run
    });
    list.Add(4, 9, [](std::string& out) { out += "d"; });

    std::string first;
    list.Run(first);
    EXPECT_EQ(first, "abc");
    std::string second;
    list.Run(second);
    EXPECT_EQ(second, "nab");
    EXPECT_FALSE(list.Has(3));
    EXPECT_TRUE(list.Has(5));
    list.Clear();
    std::string third;
    list.Run(third);
    EXPECT_EQ(third, "");
}
