// Assets that are authored as their own fields: "<name>.<extension>.yaml" for any asset type with a field list.
#pragma once

#include "engine/templates/asset_types.h"
#include "tools/pack/converter.h"

// The file holds one asset's fields, or `assets` with several by name, over optional `defaults`.
void ConvertRecords(Job& job, const AssetType& type);
