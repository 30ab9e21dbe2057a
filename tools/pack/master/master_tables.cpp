/*
 * Gathers the authored master tables of a content folder and writes one JSON file for each table
 * type. The pack step passes each parsed file to Add, which opens a group for each table with the
 * file's defaults. AddGroup descends through nested groups, and AddRow lays a row over what its
 * group inherited and has ExpandMasterRow turn it into JSON. The results collect in rows_, so
 * JsonOf is called after the last Add.
 */
#include "tools/pack/master/master_tables.h"

#include <set>

#include "data/mst/mst_class.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/base/value.h"
#include "tools/pack/converter.h"
#include "tools/pack/master/master_row.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDefaultsKey = "defaults";

void Overlay(Yaml& fields, const Yaml& over) {
  if (!over.Entries().empty()) fields.Merge(over);
}

void PackMasterTables(const fs::path& contentFolder, const fs::path& outputFolder, const Theme&) {
  // The set sorts the paths, as a directory is listed in no fixed order; rows of a table spread
  // over several files thus keep a stable order.
  std::set<fs::path> files;
  // With an error code, a folder that cannot be opened gives no entries instead of an exception,
  // and the tables are written empty.
  std::error_code missing;
  for (const auto& entry : fs::recursive_directory_iterator(contentFolder / "sample/master", missing)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.insert(entry.path());
  }

  MasterTables tables;
  for (const fs::path& file : files) {
    const std::string name = "content" / file.lexically_relative(contentFolder);
    const auto text = ReadFile(file);
    if (!text || file.extension() != ".yaml") Fail("{}: master tables are readable .yaml files", name);
    tables.Add(Yaml::Parse(*text, name));
  }
  for (const MstType type : EnumValues<MstType>()) {
    WriteIfChanged(outputFolder / "server/mst" / (EnumName(type) + ".json"), tables.JsonOf(type));
  }
}

REGISTER_PACK_STEP(&PackMasterTables);

}  // namespace

void MasterTables::Add(const Yaml& file) {
  std::set<std::string> usedDefaults;
  for (const Yaml& table : file.Entries()) {
    if (table.key == kDefaultsKey) continue;
    const auto type = ParseEnum<MstType>(table.key);
    if (!type) table.Fail("there is no master table \"{}\"", table.key);

    // The file's defaults go to whichever of its tables have such a field.
    Group group{*type, table.Emptied(Yaml::Kind::kMap)};
    // Made only to ask which fields this type has.
    const MstClass::AnyRow record = MstClass::NewRow(*type);
    for (const Yaml& value : file[kDefaultsKey].Entries()) {
      if (!record.Fields().FindField(value.key)) continue;
      group.defaults.Set(value.key, value);
      usedDefaults.insert(value.key);
    }
    AddGroup(group, table);
  }
  // Checked after all tables, because a default need only fit one of them.
  for (const Yaml& value : file[kDefaultsKey].Entries()) {
    if (!usedDefaults.contains(value.key)) value.Fail("no table of this file has a field \"{}\"", value.key);
  }
}

// The group comes by value, so what a nested group changes does not reach its siblings.
void MasterTables::AddGroup(Group group, const Yaml& authored) {
  if (authored.IsMap()) {
    authored.RequireOnly({kDefaultsKey, "columns", "rows"});
    Overlay(group.defaults, authored[kDefaultsKey]);
    // Replaces the inherited columns as a whole; without the key they stay.
    if (const Yaml* columns = authored.Find("columns")) group.columns = columns->Words();
  }
  for (const Yaml& item : (authored.IsMap() ? authored.At("rows") : authored).Items()) {
    // A map with "rows" is a nested group; any other item is a row.
    item.IsMap() && item.Find("rows") ? AddGroup(group, item) : AddRow(group, item);
  }
}

void MasterTables::AddRow(const Group& group, const Yaml& authored) {
  Yaml row = group.defaults;
  if (!authored.IsList()) {
    Overlay(row, authored);
  } else {
    const std::vector<Yaml>& cells = authored.children;
    const std::size_t columns = group.columns.size();
    // With three columns, [1, 2, 3, {note: x}] fills them and overlays the map. A map among
    // exactly three cells is the value of its column.
    const bool hasFurtherFields = cells.size() == columns + 1 && cells.back().IsMap();
    if (cells.size() != columns && !hasFurtherFields) authored.Fail("{} values for {} columns", cells.size(), columns);
    for (std::size_t i = 0; i < columns; ++i) row.Set(group.columns[i].Text(), cells[i]);
    if (hasFurtherFields) Overlay(row, cells.back());
  }
  for (std::string& json : ExpandMasterRow(group.type, row)) rows_.at(ToInt(group.type)).push_back(std::move(json));
}

std::string MasterTables::JsonOf(MstType type) const { return "[" + Join(rows_.at(ToInt(type)), ",\n") + "]\n"; }
