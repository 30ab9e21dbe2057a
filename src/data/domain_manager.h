// DomainManager: the base of the data root's managers, each of which holds one domain's tables and player data.
#pragma once

#include "engine/base/ref.h"

class DataManager;
namespace ORVFW::Mst {
class MstManager;
}

// DataManager::Initialize replaces every manager, possibly while commands are queued. Tie callbacks to `this`, so that
// they fall silent then, and reach other managers through the root's accessors each time instead of keeping them.
class DomainManager : public Tracked {
 public:
  explicit DomainManager(DataManager& parent) : parentData(parent) {}
  DomainManager(const DomainManager&) = delete;
  DomainManager& operator=(const DomainManager&) = delete;

 protected:
  using MstManager = ORVFW::Mst::MstManager;

  DataManager& parentData;
};
