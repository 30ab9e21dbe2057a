// Every registered asset type, for tools that describe all that a bundle may hold.
#pragma once

#include <vector>

struct AssetType;

// In the order of their extensions. See REGISTER_ASSET.
std::vector<const AssetType*> RegisteredAssetTypes();
