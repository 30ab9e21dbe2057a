// Bundle: an archive of named, typed, listable assets, each decoded when it is first asked for.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/templates/asset_types.h"

class ZipArchive;

// A name is an entry's path without its extension, or the last part of that; letter case does not count. Asking for
// another type than the entry has gives nothing. An asset stays usable after its bundle is gone.
class Bundle {
 public:
  static constexpr std::uint64_t kMaxUnpackedSize = std::uint64_t{512} << 20;

  struct Entry {
    std::string path;
    const AssetType* type = nullptr;
  };

  // Throws for bytes that are no bundle. Entries of an unknown type are left out.
  explicit Bundle(std::string bytes);
  // A bundle of the given entries, by "<path>.<extension>".
  static Shared<Bundle> Of(const std::map<std::string, std::string>& entries);
  ~Bundle();

  std::vector<Entry> Entries() const;
  bool Contains(std::string_view name, const std::type_info& type = typeid(Asset)) const;

  // T may be Asset, for whatever the name has. An entry that cannot be decoded throws, naming it.
  template <class T>
  Shared<T> Load(std::string_view name) {
    return Load(name, typeid(T)).template As<T>();
  }
  Shared<Asset> Load(std::string_view name, const std::type_info& type);
  template <class T>
  std::vector<Shared<T>> LoadAll() {
    std::vector<Shared<T>> assets;
    for (const Shared<Asset>& asset : LoadAll(typeid(T))) assets.push_back(asset.As<T>());
    return assets;
  }
  std::vector<Shared<Asset>> LoadAll(const std::type_info& type);

  // For the assets that one asset names: looks here, then in the dependencies, then in the built-in resources.
  template <class T>
  Shared<T> Resolve(std::string_view name) {
    return Resolve(name, typeid(T)).template As<T>();
  }
  Shared<Asset> Resolve(std::string_view name, const std::type_info& type);
  // Held weakly: whoever opened them keeps them open.
  void SetDependencies(const std::vector<Shared<Bundle>>& dependencies);
  // Sets an asset field from a name, or from the JSON of an asset that is written in place. Throws when there is none.
  void Link(Value field, std::string_view link);

  // Forgets the decoded assets that nobody else holds.
  void ReleaseUnused();

 private:
  struct Slot : Entry {
    std::size_t index = 0;
    Shared<Asset> asset;
    bool decoding = false;
  };

  int FindSlot(std::string_view name, const std::type_info& type) const;
  Shared<Asset> Decode(Slot& slot);

  std::unique_ptr<ZipArchive> archive_;
  std::vector<Slot> slots_;
  // By lower-cased path, and by its last part.
  std::unordered_map<std::string, std::vector<int>> slotsByName_;
  std::vector<std::weak_ptr<Bundle>> dependencies_;
};
