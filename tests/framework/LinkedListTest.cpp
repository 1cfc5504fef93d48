/*
 * Checks that a list keeps its order, count, first and last element in step while elements are
 * added, popped and removed, and that it can be filled again once emptied.
 */
#include "base/LinkedList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Values(const LinkedList<int>& list)
{
    std::vector<int> out;
    for (Traverser<int> t(list); t.Valid(); t.Next()) out.push_back(t.Value());
    return out;
}

}  // namespace

TEST(LinkedList, PushFrontAppendAndPopKeepOrderAndCount)
{
    LinkedList<int> list;
    // An empty list answers false, and the pointer for the value may be left out.
    EXPECT_FALSE(list.PopFirst());
    list.Append(2);
    list.PushFront(1);
    list.Append(3);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.Count(), 3);

    int first = 0;
    EXPECT_TRUE(list.PopFirst(&first));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Last(), 3);
}

TEST(LinkedList, RemoveTakesOnlyTheFirstMatchAndMendsTheTail)
{
    LinkedList<int> list;
    for (int v : {4, 2, 4, 1}) list.Append(v);
    EXPECT_TRUE(list.Remove(4));
    EXPECT_EQ(Values(list), (std::vector<int>{2, 4, 1}));
    EXPECT_TRUE(list.Remove(1));
    EXPECT_EQ(list.Last(), 4);
    list.Append(9);  // must land after the new tail, not the removed one
    EXPECT_EQ(Values(list), (std::vector<int>{2, 4, 9}));
    EXPECT_FALSE(list.Remove(7));
    EXPECT_EQ(list.Count(), 3);
}

TEST(LinkedList, EmptyingTheListResetsHeadAndTail)
{
    LinkedList<int> list;
    list.Append(1);
    EXPECT_TRUE(list.Remove(1));
    EXPECT_TRUE(list.IsEmpty());
    // A tail still pointing at the removed node would attach this element there, out of the list's
    // reach.
    list.Append(5);
    EXPECT_EQ(list.First(), 5);
    EXPECT_EQ(list.Last(), 5);
    list.Clear();
    EXPECT_EQ(list.Head(), nullptr);
    EXPECT_EQ(list.At(0), nullptr);
}

TEST(LinkedList, OwnsNodesNotThePointedObjects)
{
    // Both live on the stack, so a list that deleted its elements would fail at the end of the
    // block. At(1) points to the stored pointer, hence the second step to reach b.
    int a = 1, b = 2;
    {
        LinkedList<int*> list;
        list.Append(&a);
        list.Append(&b);
        *list.At(1)[0] = 20;
    }
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 20);
}
