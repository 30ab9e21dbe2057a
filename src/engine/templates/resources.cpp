/*
 * Looks assets up in the bundles mounted in the current world, front to back; the first bundle
 * that yields the asset wins. Load answers null when none does, Require turns that into an error,
 * and Instantiate goes through Require.
 */
#include "engine/templates/resources.h"

#include "engine/base/files.h"
#include "engine/scene/world.h"
#include "engine/templates/bundle.h"
#include "engine/templates/template.h"

namespace Resources {
namespace {

struct Mounts {
  Mounts() {
    // If the file cannot be read, that is no error here: the list just starts empty.
    if (auto bytes = ReadFile(ContentFolder() / "builtin.zip"))
      bundles.push_back(MakeShared<Bundle>(std::move(*bytes)));
  }

  std::vector<Shared<Bundle>> bundles;
};

}  // namespace

std::filesystem::path ContentFolder() { return ProgramFolder() / "content"; }

void Mount(Shared<Bundle> bundle) {
  auto& bundles = World::System<Mounts>().bundles;
  // At the front, so that the bundle mounted last is asked first and wins where two hold the same
  // path.
  bundles.insert(bundles.begin(), std::move(bundle));
}

void MountAlone(Shared<Bundle> bundle) { World::System<Mounts>().bundles = {std::move(bundle)}; }

Shared<Asset> Load(std::string_view path, const std::type_info& type) {
  for (const Shared<Bundle>& bundle : World::System<Mounts>().bundles) {
    if (auto asset = bundle->Load(path, type)) return asset;
  }
  return nullptr;
}

Shared<Asset> Require(std::string_view path, const std::type_info& type) {
  Shared<Asset> asset = Load(path, type);
  if (!asset) Fail("there is no built-in {} \"{}\"", TypeName(type), path);
  return asset;
}

Node& Instantiate(std::string_view path, Ref<Node> parent) {
  return Require<Template>(path)->Instantiate(std::move(parent));
}

void ReleaseUnused() {
  for (const Shared<Bundle>& bundle : World::System<Mounts>().bundles) bundle->ReleaseUnused();
}

}  // namespace Resources
