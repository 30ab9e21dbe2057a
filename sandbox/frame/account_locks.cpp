#include "sandbox/frame/account_locks.h"

namespace sandbox {

void AccountLocks::Lock(const std::string& key) {
  std::unique_lock lock(mutex_);
  freed_.wait(lock, [&] { return !held_.contains(key); });
  held_.insert(key);
}

bool AccountLocks::TryLock(const std::string& key) {
  const std::scoped_lock lock(mutex_);
  return held_.insert(key).second;
}

void AccountLocks::Unlock(const std::string& key) {
  {
    const std::scoped_lock lock(mutex_);
    held_.erase(key);
  }
  freed_.notify_all();
}

HeldKeys::~HeldKeys() {
  for (const std::string& key : held_) locks_.Unlock(key);
}

void HeldKeys::TakeInOrder(const std::set<std::string>& keys) {
  // Each wait is for a key greater than every key held, so no two calls wait for each other in a ring.
  for (const std::string& key : keys) {
    if (held_.contains(key)) continue;
    if (!held_.empty() && key < *held_.rbegin()) {
      if (!locks_.TryLock(key)) throw Contended{key};
    } else {
      locks_.Lock(key);
    }
    held_.insert(key);
  }
}

void HeldKeys::Take(const std::string& key) {
  if (held_.contains(key)) return;
  if (held_.empty()) {
    locks_.Lock(key);
  } else if (!locks_.TryLock(key)) {
    throw Contended{key};
  }
  held_.insert(key);
}

}  // namespace sandbox
