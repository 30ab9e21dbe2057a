// Turns one authored row of a master table into the rows that it stands for.
#pragma once

#include <string>
#include <vector>

#include "data/mst/mst_type.h"
#include "tools/pack/yaml.h"

// `row` is a map of fields, with its defaults merged in. Gives each row as JSON with every field of the record.
std::vector<std::string> ExpandMasterRow(MstType type, const Yaml& row);
