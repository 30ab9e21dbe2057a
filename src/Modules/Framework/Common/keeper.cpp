/*
 * Files each node in a map held by the world, under the name it has when its Keeper is created.
 */
#include "Modules/Framework/Common/keeper.h"

#include "engine/base/collections.h"
#include "engine/scene/world.h"

namespace HX::Framework::Common {
namespace {

struct Kept {
  std::map<std::string, Ref<Node>> instances;
};

}  // namespace

REGISTER_COMPONENT(Keeper);

Ref<Node> Keeper::GetInstance(const std::string& name) { return ValueOr(World::System<Kept>().instances, name); }

void Keeper::OnCreate() {
  // emplace leaves an existing entry as it is, so the first node stays findable when a second is
  // refused.
  if (!World::System<Kept>().instances.emplace(GetNode().Name(), GetNode()).second) {
    Fail("a node named {} is kept already", GetNode().Name());
  }
}

}  // namespace HX::Framework::Common
