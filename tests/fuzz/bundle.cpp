// Bundles as the asset host serves them: an archive whose entries are decoded into textures, meshes, models,
// templates, sprites, clips, materials and the game's parameters.
//
// Input: the bytes of a bundle. The mutator mostly changes what lies inside the archive, since a changed byte of the
// archive itself would mostly break its checksums.

#include "engine/templates/bundle.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/scene/world.h"
#include "engine/templates/zip_archive.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// How much an entry may grow in one mutation.
constexpr std::size_t kRoomToGrow = 256;

std::map<std::string, std::string> Unpack(std::string_view bytes) {
  std::map<std::string, std::string> files;
  try {
    const ZipArchive archive{std::string(bytes), Bundle::kMaxUnpackedSize};
    for (std::size_t index = 0; index < archive.Names().size(); ++index) {
      files[archive.Names()[index]] = archive.Read(index);
    }
  } catch (const std::exception&) {
    files.clear();
  }
  return files;
}

void Mutate(std::string& bytes) {
  const std::size_t size = bytes.size();
  bytes.resize(size + kRoomToGrow);
  bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  // Now and then the archive itself, for its reader; now and then an entry's name, which picks its decoder.
  constexpr unsigned kArchiveEvery = 16;
  constexpr unsigned kNameEvery = 8;
  std::map<std::string, std::string> files = Unpack({reinterpret_cast<const char*>(data), size});
  if (files.empty() || seed % kArchiveEvery == 0) return LLVMFuzzerMutate(data, size, maxSize);
  seed /= kArchiveEvery;
  auto entry = std::next(files.begin(), static_cast<std::ptrdiff_t>(seed % files.size()));
  if (seed / files.size() % kNameEvery == 0) {
    std::string name = entry->first;
    Mutate(name);
    auto node = files.extract(entry);
    node.key() = name;
    files.insert(std::move(node));
  } else {
    Mutate(entry->second);
  }
  std::string packed;
  try {
    packed = ZipArchive::Write(files);
  } catch (const std::exception&) {
    // A name that no archive can hold.
    return LLVMFuzzerMutate(data, size, maxSize);
  }
  if (packed.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::ranges::copy(packed, data);
  return packed.size();
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Templates are made of nodes, which live in a world.
  StartQuietWorld();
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
  // What does not decode is reported to whoever asked; only a crash, a leak or a broken rule is a finding.
  for (const Bundle::Entry& entry : bundle->Entries()) {
    Guarded(
        [&] {
          const Shared<Asset> asset = bundle->Load(entry.path, *entry.type->info);
          FuzzExpect(static_cast<bool>(asset), "an entry that the bundle lists does not load");
        },
        [&] { return entry.path; });
  }
  bundle->ReleaseUnused();
  return 0;
}
