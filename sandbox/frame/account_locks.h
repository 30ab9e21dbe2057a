// AccountLocks: what one call holds while it works, so that calls of different accounts run side by side and calls of
// the same account one after another.
//
// A key is an account id, or a name of something else that calls of several accounts change in turn (a co-op event,
// a store's transaction). A call that holds nothing waits for its first key; any later one it only tries, and a key
// held elsewhere makes the call start again holding all it has learned it needs, taken in order: two calls never
// wait for each other.
#pragma once

#include <condition_variable>
#include <mutex>
#include <set>
#include <string>

namespace sandbox {

class AccountLocks {
 public:
  // Waits until nobody else holds the key.
  void Lock(const std::string& key);
  // False when another holds it.
  bool TryLock(const std::string& key);
  void Unlock(const std::string& key);

 private:
  std::mutex mutex_;
  std::condition_variable freed_;
  std::set<std::string, std::less<>> held_;
};

// A key that another call held when this one tried it: the call starts again, that key among those it takes first.
struct Contended {
  std::string key;
};

// The keys that one call holds, released as it ends.
class HeldKeys {
 public:
  explicit HeldKeys(AccountLocks& locks) : locks_(locks) {}
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;
  ~HeldKeys();

  // Takes the keys in their order, waiting for each: what a call that starts again takes before it begins.
  void TakeInOrder(const std::set<std::string>& keys);
  // Waits for the first key of the call; tries any later one, and throws Contended when another holds it.
  void Take(const std::string& key);
  bool Holds(const std::string& key) const { return held_.contains(key); }
  const std::set<std::string>& Held() const { return held_; }

 private:
  AccountLocks& locks_;
  std::set<std::string> held_;
};

}  // namespace sandbox
