// Resources: the assets that ship with the client, by path ("prefab/CguiCanvas") or bare name ("cmn_btn_all").
#pragma once

#include <filesystem>
#include <string_view>
#include <typeinfo>

#include "engine/base/asset.h"
#include "engine/base/ref.h"
#include "engine/base/shared.h"

class Bundle;
class Node;

namespace Resources {

// Where the packer writes: the folder "content" beside the program.
std::filesystem::path ContentFolder();

// Adds a bundle to this world's resources, ahead of "builtin.zip" in the content folder, which needs no mounting.
void Mount(Shared<Bundle> bundle);
// Makes it the only one, for the packer, which must not see what it wrote before.
void MountAlone(Shared<Bundle> bundle);

// Nothing when there is no such asset, or it has another type.
Shared<Asset> Load(std::string_view path, const std::type_info& type);
template <class T>
Shared<T> Load(std::string_view path) {
  return Load(path, typeid(T)).template As<T>();
}

// As Load, for an asset that the code cannot do without: throws when it is missing.
Shared<Asset> Require(std::string_view path, const std::type_info& type);
template <class T>
Shared<T> Require(std::string_view path) {
  return Require(path, typeid(T)).template As<T>();
}

// An instance of the template at that path, which must exist.
Node& Instantiate(std::string_view path, Ref<Node> parent = nullptr);

// Forgets the decoded assets that nobody holds.
void ReleaseUnused();

}  // namespace Resources
