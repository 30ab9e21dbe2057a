/*
 * Tests what handles, callbacks and events do when the objects behind them die, change or are
 * replaced, even in the middle of a call. Counter is the listener: being Tracked, it lets a handle
 * or callback notice its end, and its total shows which calls arrived.
 */
#include <gmock/gmock.h>

#include "engine/base/event.h"
#include "engine/base/shared.h"

namespace {

struct Counter : Tracked {
  void Add(int amount) { total += amount; }
  void Subtract(int amount) { total -= amount; }
  int total = 0;
};

TEST(Handles, ARefEmptiesWithItsTargetAndEmptyHandlesThrow) {
  auto counter = std::make_unique<Counter>();
  const Ref<Counter> ref = *counter;
  const Counter copy = *counter;
  EXPECT_FALSE(ref == Ref(const_cast<Counter&>(copy)));
  counter.reset();
  EXPECT_EQ(ref, nullptr);
  EXPECT_THAT([&] { ref->Add(1); }, testing::ThrowsMessage<Error>(testing::HasSubstr("Counter>")));
  EXPECT_THROW(*Shared<int>(), Error);
  EXPECT_FALSE(Share(1) == Share(1));
}

TEST(Callback, IsSilentAfterItsOwnersDeath) {
  auto counter = std::make_unique<Counter>();
  // After the reset the raw pointer dangles, so the lambda must not be entered: the callback looks
  // at its owner first and gives 0.
  const Callback<int()> callback(counter.get(), [raw = counter.get()] { return ++raw->total; });
  EXPECT_EQ(callback(), 1);
  counter.reset();
  EXPECT_FALSE(callback);
  EXPECT_EQ(callback(), 0);
}

TEST(Callback, MayReplaceItselfWhileItRuns) {
  Callback<std::string()> callback;
  // A text of 100 characters lies on the heap, so reading it after the assignment shows whether
  // the running closure is still alive.
  callback = Unowned([&callback, text = std::string(100, 'a')] {
    callback = [] { return std::string("second"); };
    return text;
  });
  EXPECT_EQ(callback(), std::string(100, 'a'));
  EXPECT_EQ(callback(), "second");
}

TEST(Event, RemovesByOwnerAndMethod) {
  Counter first;
  Counter second;
  Event<int> event;
  event.Add(&first, &Counter::Add);
  event.Add(&second, &Counter::Add);
  // This pair was never added, so nothing goes and first still receives the 3.
  event.Remove(&first, &Counter::Subtract);
  event.Remove(&second, &Counter::Add);
  event(3);
  EXPECT_EQ(first.total, 3);
  EXPECT_EQ(second.total, 0);
  event.RemoveAll(&first);
  EXPECT_TRUE(event.Empty());
}

TEST(Event, DeliversFromASnapshotEvenWhenAListenerDestroysIt) {
  Counter kept;
  Counter late;
  auto doomed = std::make_unique<Counter>();
  auto event = std::make_unique<Event<int>>();
  event->Add(&kept, [&](int) {
    event->Add(&late, &Counter::Add);
    event.reset();
    doomed.reset();
  });
  event->Add(doomed.get(), &Counter::Add);
  event->Add(&kept, &Counter::Add);
  (*event)(2);
  EXPECT_EQ(kept.total, 2);
  EXPECT_EQ(late.total, 0);
}

}  // namespace
