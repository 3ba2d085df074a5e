#include "library/containers/CircularBuffer.h"

#include <gtest/gtest.h>

namespace Module::General {
namespace {

std::vector<int> Enumerate(const CircularBuffer<int>& b) {
    std::vector<int> out;
    for (int v : b) out.push_back(v);
    return out;
}

TEST(LibraryCircularBuffer, PushesWrapAndOverwrite) {
    CircularBuffer<int> b(3);
    for (int v : {1, 2, 3}) b.PushBack(v);
    EXPECT_EQ(b.ToArray(), (std::vector<int>{1, 2, 3}));  // full, start == end == 0
    b.PushBack(4);
    EXPECT_EQ(b.ToArray(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(Enumerate(b), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(b.Front(), 2);
    EXPECT_EQ(b.Back(), 4);

    CircularBuffer<int> full(3, {1, 2, 3});
    full.PushFront(0);
    EXPECT_EQ(full.ToArray(), (std::vector<int>{0, 1, 2}));

    CircularBuffer<int> four(4);
    for (int v : {1, 2, 3, 4}) four.PushBack(v);
    four.PopFront();
    EXPECT_EQ(four.Back(), 4);  // the slot before end == 0 is the last slot
    EXPECT_EQ(four[2], 4);
    four[2] = 9;
    EXPECT_EQ(four.Back(), 9);

    CircularBuffer<int> one(4);
    one.PushFront(7);
    EXPECT_EQ(one.Front(), 7);
    EXPECT_EQ(one.Back(), 7);

    CircularBuffer<int> drained(4);
    drained.PushBack(1);
    drained.PushBack(2);
    drained.PopFront();
    drained.PopFront();
    EXPECT_TRUE(drained.IsEmpty());
    EXPECT_TRUE(drained.ToArray().empty());
    EXPECT_TRUE(Enumerate(drained).empty());
}

TEST(LibraryCircularBuffer, ThrowsWithFixedMessages) {
    auto message = [](auto&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("no throw");
    };
    CircularBuffer<int> three(3, {1, 2, 3});
    CircularBuffer<int> empty(3);
    EXPECT_EQ(message([&] { (void)three[3]; }), "Cannot access index 3. Buffer size is 3");
    EXPECT_EQ(message([&] { (void)three[-1]; }), "Cannot access index -1. Buffer size is 3");
    EXPECT_EQ(message([&] { (void)empty[0]; }), "Cannot access index 0. Buffer is empty");
    EXPECT_EQ(message([&] { empty.PopBack(); }), "Cannot take elements from an empty buffer.");
    EXPECT_EQ(message([&] { empty.PopFront(); }), "Cannot take elements from an empty buffer.");
    EXPECT_EQ(message([&] { (void)empty.Front(); }), "Cannot access an empty buffer.");
    EXPECT_EQ(message([&] { CircularBuffer<int> b(0); }),
              "Circular buffer cannot have negative or zero capacity.");
    EXPECT_EQ(message([&] {
                  CircularBuffer<int> b(3, {1, 2, 3, 4});
              }),
              "Too many items to fit circular buffer");
    EXPECT_THROW((void)three[3], std::out_of_range);
    EXPECT_THROW(empty.PopBack(), std::logic_error);
    try {
        CircularBuffer<int> b(-1);
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "capacity");
    }
}

}  // namespace
}  // namespace Module::General
