/*
 * Turns authored YAML into JSON text, led by the types of the fields that it is meant for. Encode
 * chooses by the kind of `scratch` and comes back to itself for elements, entries and fields. The
 * scratch value is there to be walked: it is resized or given entries so that there is a typed
 * place to encode against, while the result is only the returned text. Names of assets met on the
 * way gather in namedAssets_, and the theme supplies colours and presets.
 */
#include "tools/pack/field_encoder.h"

#include "engine/base/collections.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/templates/asset_types.h"
#include "tools/pack/scope.h"

namespace {

using Kind = Value::Kind;

std::string Loosely(std::string_view name) {
  // The k goes only before a capital: "kMiddle_Centre" and "middle-center" both become
  // "middlecenter", while "kind" keeps its k.
  if (name.size() > 1 && name[0] == 'k' && std::isupper(name[1])) name.remove_prefix(1);
  return Replace(ToLower(Replace(Replace(name, "-", ""), "_", "")), "centre", "center");
}

std::int64_t MemberValue(const EnumTable& names, std::string_view name, const Yaml& place) {
  // The exact spelling goes first, so that members which are alike when read loosely can still be
  // told apart.
  if (const auto exact = names.ValueOf(name)) return *exact;
  for (const EnumTable::Member& member : names.Members()) {
    if (Loosely(member.name) == Loosely(name)) return member.value;
  }
  constexpr std::size_t kMostShown = 24;
  auto known = Select(names.Members(), &EnumTable::Member::name);
  // The smaller of the two sizes, as resize would otherwise pad a short list with empty names.
  known.resize(std::min(known.size(), kMostShown));
  place.Fail("\"{}\" is none of {}", name, fmt::join(known, ", "));
}

std::string Object(const std::vector<std::string>& members) { return "{" + Join(members, ",") + "}"; }

}  // namespace

std::string FieldEncoder::Encode(const Yaml& yaml, Value scratch) {
  switch (scratch.GetKind()) {
    case Kind::kBool:
      return ToJson(yaml.Bool());
    case Kind::kInteger:
      return EncodeInteger(yaml, scratch);
    case Kind::kFloat:
      return ToJson(yaml.Float());
    case Kind::kDouble:
      return ToJson(ParseDouble(yaml.Text()).value_or(yaml.Float()));
    case Kind::kString:
    case Kind::kRef:
      return QuoteJson(yaml.IsNull() ? "" : yaml.Text());
    case Kind::kDateTime:
      // The date is parsed only as a check; the text is passed on as authored.
      if (!DateTime::Parse(yaml.Text())) yaml.Fail("\"{}\" is no date", yaml.text);
      return QuoteJson(yaml.text);
    case Kind::kFloats:
      return EncodeFloats(yaml, scratch);
    case Kind::kList:
      return EncodeList(yaml, scratch);
    case Kind::kMap:
      return EncodeMap(yaml, scratch);
    case Kind::kOptional:
      // Emplace fills the optional, which gives the recursion a value whose type it can follow.
      return yaml.IsNull() ? "null" : Encode(yaml, scratch.Emplace());
    case Kind::kRecord:
      return EncodeRecord(yaml, scratch);
    case Kind::kAsset:
      return EncodeAsset(yaml, scratch);
  }
  return {};
}

std::string FieldEncoder::EncodeInteger(const Yaml& yaml, Value scratch) const {
  std::optional<std::int64_t> number = ParseLong(yaml.Text());
  if (!number && scratch.Type().names) {
    // Anything but a number is read as names joined by "|": if Left is 1 and Top is 4, "Left |
    // Top" gives 5. A plain number is taken even where there are names. Either way the result must
    // fit the field's type.
    number = 0;
    for (const std::string_view name : SplitViews(yaml.text, "|")) {
      *number |= MemberValue(scratch.Type().names(), Trim(name), yaml);
    }
  }
  if (!number || !scratch.Fits(*number)) yaml.Fail("\"{}\" is no {}", yaml.text, TypeName(*scratch.Type().info));
  return ToJson(*number);
}

std::string FieldEncoder::EncodeFloats(const Yaml& yaml, Value scratch) const {
  if (scratch.Is<Color>()) return ToJson(theme_.ReadColor(yaml));
  std::vector<float> numbers = yaml.Floats();
  // Three numbers for a rotation are Euler angles; four go through as they stand.
  if (scratch.Is<Quat>() && numbers.size() == 3) return ToJson(FromEuler({numbers[0], numbers[1], numbers[2]}));
  // One number fills the whole value, so that "2" for three floats gives 2, 2, 2. The braces make
  // a copy, since assign must not be given a reference into the vector that it overwrites.
  if (numbers.size() == 1) numbers.assign(scratch.Floats().size(), float{numbers[0]});
  if (numbers.size() != scratch.Floats().size()) yaml.Fail("{} needs {} numbers", yaml.key, scratch.Floats().size());
  return ToJson(numbers);
}

std::string FieldEncoder::EncodeList(const Yaml& yaml, Value scratch) {
  const Kind element = scratch.Type().elementType().kind;
  const bool numbers = element == Kind::kInteger || element == Kind::kFloat || element == Kind::kDouble;
  // Numbers are taken word by word, other elements item by item.
  const std::vector<Yaml> items = numbers ? yaml.Words() : yaml.Items();
  scratch.Resize(items.size());
  // A list that cannot grow so far stays shorter than asked for, which shows only after the
  // resize. Without this check Element would be asked for a place that does not exist.
  if (scratch.Size() < items.size()) yaml.Fail("{} takes at most {} items", yaml.key, scratch.Size());
  std::vector<std::string> encoded;
  for (const Yaml& item : items) encoded.push_back(Encode(item, scratch.Element(encoded.size())));
  return "[" + Join(encoded, ",") + "]";
}

std::string FieldEncoder::EncodeMap(const Yaml& yaml, Value scratch) {
  std::vector<std::string> members;
  for (const Yaml& entry : yaml.Entries()) {
    std::optional<Value> slot;
    try {
      slot = scratch.Entry(entry.key);
    } catch (const Error& failure) {
      // The key's failure is raised again from the entry, so that the message tells where it
      // stands in the file.
      entry.Fail("{}", failure.what());
    }
    members.push_back(QuoteJson(entry.key) + ":" + Encode(entry, *slot));
  }
  return Object(members);
}

// A list gives the fields in their order, which keeps keys of clips and rows of tables to one line each.
std::string FieldEncoder::EncodeRecord(const Yaml& yaml, Value scratch) {
  const std::vector<FieldInfo>& fields = scratch.Fields();
  // This must come before the loop, where a list's items pick their field by position. With the
  // fields time and value, [0.5, 1] becomes {"time":0.5,"value":1}. Fields that are not given are
  // left out of the result.
  if (yaml.IsList() && yaml.children.size() > fields.size()) yaml.Fail("this takes at most {} items", fields.size());
  std::vector<std::string> members;
  for (const Yaml& entry : yaml.IsList() ? yaml.Items() : yaml.Entries()) {
    const std::string_view name = yaml.IsList() ? fields[members.size()].name : std::string_view(entry.key);
    const std::optional<Value> field = scratch.FindField(name);
    if (!field) {
      entry.Fail("{} has no field \"{}\" (it has: {})", TypeName(*scratch.Type().info), name,
                 fmt::join(Select(fields, &FieldInfo::name), ", "));
    }
    members.push_back(QuoteJson(name) + ":" + Encode(entry, *field));
  }
  return Object(members);
}

// An asset is given as nothing, as the name of a preset, as a map that describes it on the spot,
// or as the name of another asset. The first three add no name of their own, but names inside a
// described asset are still gathered, as the same encoder goes through it.
std::string FieldEncoder::EncodeAsset(const Yaml& yaml, Value scratch) {
  if (yaml.IsNull()) return "null";
  const AssetType* type = AssetType::FindWithFields(*scratch.Type().target);
  if (type && yaml.IsScalar() && theme_.Preset(yaml.text)) {
    // A preset's bare name is rewritten as a map with "use", the form that Scope expands, and the
    // expanded result goes through this method again.
    Yaml call = yaml.Emptied(Yaml::Kind::kMap);
    call.Set("use", yaml);
    return EncodeAsset(Scope(theme_).Expand(call), scratch);
  }
  // The described asset is encoded against the fields of a newly created one, then quoted: the
  // field holds JSON as a string, not as an object.
  if (type && yaml.IsMap()) return QuoteJson(Encode(yaml, type->fields(*type->create())));
  namedAssets_.insert(yaml.Text());
  return QuoteJson(yaml.text);
}
