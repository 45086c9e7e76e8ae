/*
 * Pins down the order, the limits and the error cases of the pools, queues, sorted list and
 * insertion-ordered dictionary. Where order matters, the contents are read back whole, through
 * Drain() or CopyTo(), so a lost or misplaced element shows. Misuse, such as taking from an empty
 * queue or copying past an array's end, has to throw base::Error.
 */
#include <gmock/gmock.h>

#include <map>

#include "base/text.h"
#include "core/containers/asyn_queue.h"
#include "core/containers/hash_list.h"
#include "core/containers/object_pool.h"
#include "core/containers/ordered_dictionary.h"
#include "core/containers/priority_queue.h"
#include "core/io/file_utils.h"

namespace tz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(ObjectPoolTest, KeepsUpToItsMaximumAndHandsOutTheLatestFirst) {
  // The first function runs on Get() and the second on Release(). With room for two, 1 and 2 are
  // kept as 11 and 12 and the 3 is dropped. Lowering the maximum evicts nothing, so they come out
  // as 112 and 111, and then a new zero as 100.
  ObjectPool<int> pool([](int& n) { n += 100; }, [](int& n) { n += 10; }, 2);
  for (const int n : {1, 2, 3}) pool.Release(std::make_unique<int>(n));
  pool.set_max_count(0);
  EXPECT_EQ(pool.Count(), 2);
  for (const int n : {112, 111, 100}) EXPECT_EQ(*pool.Get(), n);
}

TEST(ObjectPoolTest, ContainersComeBackEmpty) {
  const base::ProcessScope scope;
  auto list = ListPool<int>::Get();
  list->assign(50, 1);
  ListPool<int>::Release(std::move(list));
  list = ListPool<int>::Get();
  EXPECT_THAT(*list, IsEmpty());
  // The capacity shows that the same list came back and not a new one.
  EXPECT_GE(list->capacity(), 50);

  SetPool<int>::Release(std::make_unique<std::unordered_set<int>>(std::unordered_set{1, 2}));
  EXPECT_THAT(*SetPool<int>::Get(), IsEmpty());
}

std::string Drain(PriorityQueue<char>& queue) {
  std::string order;
  while (queue.Count() > 0) order += queue.Dequeue();
  return order;
}

TEST(PriorityQueueTest, ServesTheBestPriorityFirstAndEqualOnesInOrder) {
  for (const bool big_first : {false, true}) {
    PriorityQueue<char> queue(big_first);
    char element = 'a';
    for (const int priority : {5, 5, 3, 4, -1, 0}) queue.Enqueue(element++, priority);
    EXPECT_EQ(queue.Dequeue(), big_first ? 'a' : 'e');
    // Enqueued after a Dequeue(), so the order has to survive a mix of both. Smallest first, that
    // leaves x at -9, f at 0, c at 3, d at 4, then a and b at 5 in the order they came.
    queue.Enqueue('x', big_first ? 9 : -9);
    EXPECT_EQ(Drain(queue), big_first ? "xbdcfe" : "xfcdab");
    EXPECT_THROW(queue.Dequeue(), base::Error);
  }
}

TEST(PriorityQueueTest, FindsAndClearsByPriority) {
  PriorityQueue<char> queue;
  queue.Enqueue('a', 7);
  queue.Enqueue('a', 5);
  queue.Enqueue('b', 2);
  EXPECT_EQ(queue.GetPriority('a'), 7);  // the priority that was used first
  // An element that is not queued gives 0, which looks the same as a real priority of 0.
  EXPECT_EQ(queue.GetPriority('z'), 0);
  EXPECT_TRUE(queue.IsInPriorityQueue(5, 'a'));
  EXPECT_FALSE(queue.IsInPriorityQueue(6, 'a'));
  EXPECT_EQ(std::pair(queue.GetMin(), queue.GetMax()), std::pair(2, 7));

  queue.Clear(2);
  queue.Clear(99);
  EXPECT_FALSE(queue.Contains('b'));
  EXPECT_EQ(Drain(queue), "aa");

  queue.Enqueue('c', 1);
  queue.Clear();
  queue.Enqueue('d', 8);
  EXPECT_EQ(Drain(queue), "d");
}

TEST(AsynQueueTest, ALimitOfZeroLeavesTheItemsQueued) {
  AsynQueue<int> queue;
  queue.AddQueue(1);
  queue.set_max_exe_num(0);
  EXPECT_THAT(queue.DequeueList(), IsEmpty());
  EXPECT_EQ(queue.Dequeue(), 1);
  EXPECT_THROW(queue.Dequeue(), base::Error);
}

TEST(HashListTest, StaysSortedWithoutDuplicates) {
  HashList<int> list;
  for (const int n : {5, 1, 3, 3}) list.Add(n);
  list.AddRange(std::vector{7, 8});
  EXPECT_TRUE(list.Remove(7));
  EXPECT_FALSE(list.Remove(7));
  EXPECT_TRUE(list.Contains(3));
  EXPECT_FALSE(list.Contains(4));
  EXPECT_THROW(list[4], base::Error);

  std::vector<int> array(5);
  // The list is now 1, 3, 5, 8. Four elements from index 2 would need six places, and the array
  // has five.
  EXPECT_THROW(list.CopyTo(array, 2), base::Error);
  list.CopyTo(array, 1);
  EXPECT_THAT(array, ElementsAre(0, 1, 3, 5, 8));
}

TEST(OrderedDictionaryTest, KeysKeepThePlaceOfTheirFirstAdding) {
  OrderedDictionary<char, int> dictionary(std::map<char, int>{{'b', 1}, {'c', 2}}, {});
  dictionary.Add({'a', 3});
  dictionary.Set('b', 4);
  EXPECT_THAT(dictionary.Values(), ElementsAre(4, 2, 3));
  // Given a pair, Remove() wants the value to match as well as the key.
  EXPECT_FALSE(dictionary.Remove({'c', 9}));
  EXPECT_TRUE(dictionary.Remove({'c', 2}));
  dictionary.Set('c', 5);

  std::vector<std::pair<char, int>> array(3);
  dictionary.CopyTo(array, 0);
  EXPECT_THAT(array, ElementsAre(Pair('b', 4), Pair('a', 3), Pair('c', 5)));

  EXPECT_THROW(dictionary.Add('a', 0), base::Error);
  EXPECT_THROW(dictionary['z'], base::Error);
  EXPECT_THROW(dictionary.GetValueByIndex(3), base::Error);
  EXPECT_THROW(for (const auto& entry : dictionary) dictionary.Remove(entry.first), base::Error);
}

TEST(OrderedDictionaryTest, RemovesFromTheOrderByTheMapsEquality) {
  // One and Two are both three letters long and so share a hash, which leaves the decision to the
  // equality. Removing ONE must take the entry spelled One out of the order too, and setting TWO
  // replaces the value but keeps the key's first spelling.
  const auto hash = [](const std::string& key) { return base::ToLower(key).size(); };
  const auto equal = [](auto& a, auto& b) { return base::ToLower(a) == base::ToLower(b); };
  OrderedDictionary<std::string, int, decltype(hash), decltype(equal)> dictionary;
  dictionary.Set("One", 1);
  dictionary.Set("Two", 2);
  dictionary.Set("TWO", 3);
  EXPECT_TRUE(dictionary.Remove("ONE"));
  EXPECT_THAT(FileUtils::ToList(dictionary), ElementsAre(Pair("Two", 3)));
}

}  // namespace
}  // namespace tz
