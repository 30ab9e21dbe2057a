#include "engine/templates/asset_types.h"

#include <map>

#include "engine/base/json.h"
#include "engine/templates/asset_type_list.h"
#include "engine/templates/bundle.h"
#include "engine/templates/record_asset.h"

namespace {

std::map<std::string_view, AssetType>& RegisteredTypes() {
  static std::map<std::string_view, AssetType> types;
  return types;
}

Shared<Asset> DecodeBytes(const AssetSource& source) {
  const auto asset = MakeShared<BytesAsset>();
  asset->bytes = source.bytes;
  return asset;
}

REGISTER_ASSET(BytesAsset, "bytes", &DecodeBytes);

}  // namespace

void AssetSource::ReadInto(Value fields) const {
  ReadJson(bytes, fields, UnknownKeys::kFail, [this](Value field, std::string_view link) { bundle.Link(field, link); });
}

const AssetType* AssetType::Find(std::string_view extension) {
  const auto found = RegisteredTypes().find(extension);
  return found == RegisteredTypes().end() ? nullptr : &found->second;
}

std::vector<const AssetType*> RegisteredAssetTypes() {
  std::vector<const AssetType*> types;
  for (const auto& [extension, type] : RegisteredTypes()) types.push_back(&type);
  return types;
}

const AssetType* AssetType::FindWithFields(const std::type_info& type) {
  for (const auto& [extension, candidate] : RegisteredTypes()) {
    if (*candidate.info == type && candidate.fields) return &candidate;
  }
  return nullptr;
}

bool AssetType::Register(const AssetType& type) {
  if (!RegisteredTypes().emplace(type.extension, type).second) Fail("two asset types are called {}", type.extension);
  return true;
}
