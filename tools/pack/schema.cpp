#include "tools/pack/schema.h"

#include <set>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/value.h"
#include "engine/scene/component_names.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/templates/asset_type_list.h"
#include "engine/templates/asset_types.h"

namespace {

using Kind = ValueType::Kind;

constexpr std::string_view KindName(Kind kind) {
  constexpr std::array<std::string_view, 13> kNames = {"bool",   "integer", "float", "double", "string",
                                                       "date",   "floats",  "list",  "map",    "optional",
                                                       "record", "ref",     "asset"};
  return kNames.at(static_cast<std::size_t>(kind));
}

// Walks a scratch value: containers get one element each, so that the records inside them show their fields too.
class TypeWriter {
 public:
  void Write(std::string_view label, Value scratch, int depth) {
    const ValueType& type = scratch.Type();
    const std::string name = TypeName(*type.info);
    text += fmt::format("{:{}}{}: {}", "", depth * 2, label, KindName(type.kind));
    // Enumerations, vectors and records are told apart by name; a container's name repeats what its items say.
    if (type.kind == Kind::kInteger || type.kind == Kind::kFloats || type.kind >= Kind::kRecord) text += " " + name;
    // The size of a number or vector limits what it takes; that of a record or container says nothing about its fields.
    if (type.kind == Kind::kInteger || type.kind == Kind::kFloats) text += fmt::format(" {}", type.size);
    if (type.isSigned) text += " signed";
    if (type.target) text += " of " + TypeName(*type.target);
    if (type.names) {
      for (const EnumTable::Member& member : type.names().Members())
        text += fmt::format(" {}={}", member.name, member.value);
    }
    // A record that was described already, or contains itself, is named only.
    if (type.kind == Kind::kRecord && !described_.insert(name).second) {
      text += " (above)\n";
      return;
    }
    if (type.kind == Kind::kList) {
      const std::size_t count = scratch.Size();
      scratch.Resize(count + 1);
      // A list that keeps its size holds that many items at most.
      if (scratch.Size() == count) text += fmt::format(" at most {}", count);
      if (scratch.Size() == 0) text += " empty";
    }
    text += "\n";
    switch (type.kind) {
      case Kind::kRecord:
        for (const FieldInfo& field : scratch.Fields()) Write(field.name, scratch.Field(field), depth + 1);
        break;
      case Kind::kList:
        if (scratch.Size() > 0) Write("item", scratch.Element(0), depth + 1);
        break;
      case Kind::kOptional:
        Write("value", scratch.Emplace(), depth + 1);
        break;
      case Kind::kMap: {
        void* element = type.insert(scratch.Address(), [&](Value key) { Write("key", key, depth + 1); });
        Write("value", Value(element, type.elementType()), depth + 1);
        break;
      }
      default:
        break;
    }
  }

  std::string text;

 private:
  std::set<std::string> described_;
};

}  // namespace

std::string DescribeType(Value scratch) {
  TypeWriter writer;
  writer.Write("type", scratch, 0);
  return std::move(writer.text);
}

std::string PackSchema() {
  const World world;
  TypeWriter writer;
  for (const std::string_view name : RegisteredComponentNames()) {
    const Shared<Node> scratch = Node::CreatePrototype("scratch");
    writer.Write(fmt::format("component {}", name), scratch->Add(*ComponentType::Find(name)).FieldValues(), 0);
  }
  for (const AssetType* type : RegisteredAssetTypes()) {
    writer.text += fmt::format("asset {} {}\n", type->extension, TypeName(*type->info));
    if (type->fields) writer.Write("fields", type->fields(*type->create()), 1);
  }
  return std::move(writer.text);
}

void WritePackSchema(const std::filesystem::path& file) {
  const std::string schema = PackSchema();
  if (ReadFile(file) != schema) WriteFile(file, schema);
}
