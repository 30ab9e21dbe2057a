// AssetType: how the bytes of one kind of bundle entry become an asset.
#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/base/asset.h"
#include "engine/base/shared.h"
#include "engine/base/value.h"

class Bundle;

// One entry, as its decoder gets it.
struct AssetSource {
  // Reads the bytes as JSON, strictly; an asset field holds a name, which is looked for as `bundle.Resolve` does.
  void ReadInto(Value fields) const;

  std::string_view name;
  std::string_view bytes;
  Bundle& bundle;
};

struct AssetType {
  // An entry is named "<path>.<extension>".
  static const AssetType* Find(std::string_view extension);
  static bool Register(const AssetType& type);

  // The type of an asset class that has a field list and is stored as its JSON.
  template <class T>
  static AssetType WithFields(std::string_view extension) {
    return {extension, &typeid(T),
            [](const AssetSource& source) -> Shared<Asset> {
              const auto asset = MakeShared<T>();
              source.ReadInto(Value::Of(*asset));
              return asset;
            },
            []() -> Shared<Asset> { return MakeShared<T>(); },
            [](Asset& asset) { return Value::Of(static_cast<T&>(asset)); }};
  }
  // The first type with fields whose class is the given one, or null.
  static const AssetType* FindWithFields(const std::type_info& type);

  std::string_view extension;
  // The class that callers ask for. Several extensions may give the same class.
  const std::type_info* info = nullptr;
  // Throws for bytes that it cannot read.
  Shared<Asset> (*decode)(const AssetSource& source) = nullptr;
  // Set for the types with fields, which the packer checks YAML against and which templates may write in place.
  Shared<Asset> (*create)() = nullptr;
  Value (*fields)(Asset& asset) = nullptr;
};

#define QUORREL_JOIN_TOKENS(a, b) a##b
#define QUORREL_REGISTER_ASSET(line, ...) \
  [[maybe_unused]] static const bool QUORREL_JOIN_TOKENS(kAssetIsRegistered, line) = AssetType::Register(__VA_ARGS__)

// In a source file: REGISTER_ASSET(Texture, "texture", &DecodeTexture), with `Shared<Asset> (const AssetSource&)`.
#define REGISTER_ASSET(Class, extension, decode) QUORREL_REGISTER_ASSET(__LINE__, {extension, &typeid(Class), decode})
// For a class derived from Asset that has FIELDS. It is authored as "<name>.<extension>.yaml".
#define REGISTER_ASSET_WITH_FIELDS(Class, extension) \
  QUORREL_REGISTER_ASSET(__LINE__, AssetType::WithFields<Class>(extension))
