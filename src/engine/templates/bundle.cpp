#include "engine/templates/bundle.h"

#include "engine/base/collections.h"
#include "engine/base/scope_guard.h"
#include "engine/base/text.h"
#include "engine/scene/world.h"
#include "engine/templates/resources.h"
#include "engine/templates/zip_archive.h"

namespace {

std::string_view LastPart(std::string_view path) { return path.substr(path.rfind('/') + 1); }

bool Serves(const AssetType& offered, const std::type_info& wanted) {
  return wanted == typeid(Asset) || wanted == *offered.info;
}

}  // namespace

Bundle::Bundle(std::string bytes) : archive_(std::make_unique<ZipArchive>(std::move(bytes), kMaxUnpackedSize)) {
  for (std::size_t index = 0; index < archive_->Names().size(); ++index) {
    const std::string& name = archive_->Names()[index];
    const std::size_t dot = name.rfind('.');
    const AssetType* type = dot == std::string::npos ? nullptr : AssetType::Find(name.substr(dot + 1));
    if (!type) continue;
    slotsByName_[ToLower(name.substr(0, dot))].push_back(Count(slots_));
    slots_.push_back({{name.substr(0, dot), type}, index});
  }
  // After every path, so that a path wins over another entry's last part.
  for (int slot = 0; slot < Count(slots_); ++slot) slotsByName_[ToLower(LastPart(slots_[slot].path))].push_back(slot);
}

Bundle::~Bundle() = default;

Shared<Bundle> Bundle::Of(const std::map<std::string, std::string>& entries) {
  return MakeShared<Bundle>(ZipArchive::Write(entries));
}

std::vector<Bundle::Entry> Bundle::Entries() const { return {slots_.begin(), slots_.end()}; }

bool Bundle::Contains(std::string_view name, const std::type_info& type) const { return FindSlot(name, type) >= 0; }

Shared<Asset> Bundle::Load(std::string_view name, const std::type_info& type) {
  const int slot = FindSlot(name, type);
  return slot < 0 ? nullptr : Decode(slots_[slot]);
}

std::vector<Shared<Asset>> Bundle::LoadAll(const std::type_info& type) {
  std::vector<Shared<Asset>> assets;
  for (Slot& slot : slots_) {
    if (Serves(*slot.type, type)) assets.push_back(Decode(slot));
  }
  return assets;
}

Shared<Asset> Bundle::Resolve(std::string_view name, const std::type_info& type) {
  if (auto asset = Load(name, type)) return asset;
  for (const auto& held : dependencies_) {
    const std::shared_ptr<Bundle> dependency = held.lock();
    if (dependency && dependency->Contains(name, type)) return dependency->Load(name, type);
  }
  return World::Exists() ? Resources::Load(name, type) : nullptr;
}

void Bundle::SetDependencies(const std::vector<Shared<Bundle>>& dependencies) {
  dependencies_ = Select(dependencies, [](const Shared<Bundle>& bundle) { return std::weak_ptr(bundle.Pointer()); });
}

void Bundle::Link(Value field, std::string_view link) {
  if (field.GetKind() != Value::Kind::kAsset) Fail("only a component can refer to the node \"{}\"", link);
  const std::type_info& wanted = *field.Type().target;
  const AssetType* inPlace = link.starts_with('{') ? AssetType::FindWithFields(wanted) : nullptr;
  const Shared<Asset> asset = link.empty() ? nullptr
                              : inPlace    ? inPlace->decode({"", link, *this})
                                           : Resolve(link, wanted);
  if (!asset && !link.empty()) Fail("there is no {} \"{}\"", TypeName(wanted), link);
  field.SetAsset(asset);
}

void Bundle::ReleaseUnused() {
  // Releasing one asset may free those that it names.
  for (bool released = true; std::exchange(released, false);) {
    for (Slot& slot : slots_) {
      if (slot.asset.Pointer().use_count() != 1) continue;
      slot.asset = nullptr;
      released = true;
    }
  }
}

int Bundle::FindSlot(std::string_view name, const std::type_info& type) const {
  const auto named = slotsByName_.find(ToLower(name));
  if (named == slotsByName_.end()) return -1;
  const int* slot = FindWhere(named->second, [&](int candidate) { return Serves(*slots_[candidate].type, type); });
  return slot ? *slot : -1;
}

Shared<Asset> Bundle::Decode(Slot& slot) {
  if (slot.asset) return slot.asset;
  if (std::exchange(slot.decoding, true)) Fail("{} refers to itself", slot.path);
  const ScopeGuard done([&slot] { slot.decoding = false; });
  try {
    const Shared<Asset> asset = slot.type->decode({LastPart(slot.path), archive_->Read(slot.index), *this});
    asset->name = LastPart(slot.path);
    return slot.asset = asset;
  } catch (const std::exception& failure) {
    Fail("{}.{}: {}", slot.path, slot.type->extension, failure.what());
  }
}
