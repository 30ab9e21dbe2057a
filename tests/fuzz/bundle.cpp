// Bundles as the asset host serves them: an archive whose entries are decoded into textures, meshes, models,
// templates, sprites, clips and materials.
//
// Input: the bytes of a bundle.

#include "engine/templates/bundle.h"

#include "engine/scene/world.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Templates are made of nodes, which live in a world.
  static World world;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::optional<Bundle> bundle;
  try {
    bundle.emplace(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;
  }
  // Each entry on its own, as a screen asks for them, so that one that does not decode leaves the others to be tried.
  for (const Bundle::Entry& entry : bundle->Entries()) {
    try {
      const Shared<Asset> asset = bundle->Load(entry.path, *entry.type->info);
      FuzzExpect(static_cast<bool>(asset), "an entry that the bundle lists does not load");
    } catch (const std::exception&) {
      // What does not decode is reported to whoever asked; only a crash or a leak is a finding.
    }
  }
  bundle->ReleaseUnused();
  return 0;
}
