// MasterTables: gathers the rows of every master table from authored files (docs/content-master.md).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/mst/mst_type.h"
#include "tools/pack/yaml.h"

class MasterTables {
 public:
  // Appends the file's rows to their tables.
  void Add(const Yaml& file);
  // An array with one row on each line.
  std::string JsonOf(MstType type) const;

 private:
  // What a group of rows takes over from the groups around it.
  struct Group {
    MstType type;
    Yaml defaults;
    std::vector<Yaml> columns;
  };

  void AddGroup(Group group, const Yaml& authored);
  void AddRow(const Group& group, const Yaml& authored);

  std::array<std::vector<std::string>, kMstTypeCount> rows_;
};
