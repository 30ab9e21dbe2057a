/*
 * Expands one authored row into JSON records, one for each combination of the choices its entries
 * offer. ExpandMasterRow separates the variables from the fields, and ForEachCombination puts one
 * choice at a time into both trees, in place. For each combination a RowFiller, which only refers
 * to those trees, writes the fields into a new record. Values may name other entries of the row,
 * so reading one can lead through Find and Follow to reading others first.
 */
#include "tools/pack/master/master_row.h"

#include <cmath>
#include <set>

#include "core/prj_util.h"
#include "data/mst/mst_class.h"
#include "engine/base/collections.h"
#include "engine/base/json.h"
#include "engine/base/numbers.h"
#include "tools/pack/master/formula.h"

namespace {

using Kind = Value::Kind;

constexpr std::string_view kVariablesKey = "for";
constexpr std::int64_t kLongestRange = 100'000;
constexpr std::string_view kForever = "2099-12-31 23:59:59";
// So that a result such as 0.29 * 100 is not rounded down to the number below.
constexpr double kRoundingSlack = 1e-6;

// Only 64-bit integer fields count, by name alone: "endDate" and "openTimeUtc" both match.
// ServerTime still takes plain numbers, so a match does not force a date.
bool IsServerTime(std::string_view name, Value field) {
  const std::string lower = ToLower(name);
  return field.Is<std::int64_t>() && (lower.ends_with("date") || HasText(lower, "time"));
}

// The values that a list or a range "first..last" stands for; nothing for a single value.
std::optional<std::vector<Yaml>> ChoicesOf(const Yaml& value) {
  // A list always means choices, and an empty one offers none, so the row then yields no records
  // at all.
  if (value.IsList()) return value.children;
  const auto ends = SplitViews(value.text, "..");
  const auto first = ParseLong(ends.front());
  const auto last = ParseLong(ends.back());
  // Text without ".." splits into one piece, so "5" stays a single value although it parses. So
  // does "a..b", whose ends are no numbers.
  if (ends.size() != 2 || !first || !last) return std::nullopt;
  // Both ends are included: 1..100000 has a difference of 99,999 and passes, 1..100001 fails.
  if (*last < *first || *last - *first >= kLongestRange) value.Fail("\"{}\" is no usable range", value.text);
  std::vector<Yaml> choices;
  for (std::int64_t number = *first; number <= *last; ++number) choices.push_back(value.WithText(ToJson(number)));
  return choices;
}

// Fills a record from a row that has one value for each field and variable.
class RowFiller {
 public:
  RowFiller(const Yaml& fields, const Yaml& variables) : fields_(fields), variables_(variables) {}

  void Fill(const Yaml& values, Value record) {
    for (const Yaml& value : values.Entries()) {
      const auto field = record.FindField(value.key);
      if (!field) {
        value.Fail("{} has no field \"{}\" (it has: {})", TypeName(*record.Type().info), value.key,
                   fmt::join(Select(record.Fields(), &FieldInfo::name), ", "));
      }
      // A null leaves the field as the new record had it, but its name must still exist.
      if (!value.IsNull()) Store(value, *field);
    }
  }

 private:
  void Store(const Yaml& value, Value field) {
    if (field.GetKind() == Kind::kOptional) {
      // The nested map fills the optional's own record. Its formulas still look names up in the
      // row's top level, and lists inside it are not expanded.
      Fill(value, field.Emplace());
    } else if (field.GetKind() == Kind::kString) {
      field.As<std::string>() = Text(value);
    } else if (field.GetKind() == Kind::kDouble) {
      field.As<double>() = Number(value);
    } else {
      const std::int64_t number = IsServerTime(value.key, field) ? ServerTime(value) : Integer(value);
      // Checked before storing, so a number too large for a narrow field is an error at its place
      // in the file.
      if (!field.Fits(number)) value.Fail("{} does not fit {}", number, value.key);
      field.SetInteger(number);
    }
  }

  std::int64_t ServerTime(const Yaml& value) {
    const std::string text = Text(value);
    if (const auto date = DateTime::Parse(text == "forever" ? kForever : text)) {
      return PrjUtil::ConvertTicksToTime(date->ticks);
    }
    // Formulas and plain numbers go on to Integer; anything else is reported here as a bad date.
    if (!text.starts_with('=') && !ParseLong(text)) value.Fail("\"{}\" is no date", text);
    return Integer(value);
  }

  std::int64_t Integer(const Yaml& value) {
    if (value.Text().starts_with('=')) return RoundedDown(Number(value));
    // Parsed without passing through a double, so a plain number above 2^53 keeps all its digits.
    const auto number = ParseLong(value.text);
    if (!number) value.Fail("\"{}\" is no whole number", value.text);
    return *number;
  }

  double Number(const Yaml& value) {
    if (value.Text().starts_with('=')) return Evaluate(std::string_view(value.text).substr(1), value);
    const auto number = ParseDouble(value.text);
    if (!number) value.Fail("\"{}\" is no number", value.text);
    return *number;
  }

  // Replaces each "${name}", "${formula}" or "${formula:0000}".
  std::string Text(const Yaml& value) {
    // The first piece is literal text, and each later one starts inside a placeholder.
    // "card_${id:0000}_b" gives "card_" and "id:0000}_b"; with id 7, the number 7 is formatted by
    // "0000" and "_b" follows.
    const auto pieces = SplitViews(value.Text(), "${");
    std::string text(pieces.front());
    for (const std::string_view piece : std::span(pieces).subspan(1)) {
      const std::size_t end = piece.find('}');
      if (end == std::string_view::npos) value.Fail("\"${{\" needs its \"}}\"");
      const auto parts = SplitViews(piece.substr(0, end), ":");
      const Yaml* named = Find(parts.front());
      // A bare name whose value is no formula is copied as text, so it need not be a number.
      // Everything else is evaluated and rounded down.
      if (parts.size() == 1 && named && !named->text.starts_with('=')) {
        text += Follow(*named, &RowFiller::Text);
      } else {
        text += FormatNumber(RoundedDown(Evaluate(parts.front(), value)), parts.size() > 1 ? parts.back() : "0");
      }
      text += piece.substr(end + 1);
    }
    return text;
  }

  double Evaluate(std::string_view formula, const Yaml& place) {
    return EvaluateFormula(formula, place, [&](std::string_view name) {
      const Yaml* named = Find(name);
      if (!named) place.Fail("this row has no \"{}\"", name);
      const double number = Follow(*named, &RowFiller::Number);
      // A named formula is rounded down before others use it: if a is "=5 * 0.5", then "=a * 2"
      // gives 4, not 5. A plain 2.5 stays 2.5.
      return named->text.starts_with('=') ? static_cast<double>(RoundedDown(number)) : number;
    });
  }

  const Yaml* Find(std::string_view name) const {
    // A variable hides a field of the same name.
    const Yaml* variable = variables_.Find(name);
    return variable ? variable : fields_.Find(name);
  }

  template <class Result>
  Result Follow(const Yaml& named, Result (RowFiller::*read)(const Yaml&)) {
    // A node that is already being read has been reached through itself, as when a is "=b" and b
    // is "=a". Without this the calls would never end.
    if (!following_.insert(&named).second) named.Fail("{} depends on itself", named.key);
    Result result = (this->*read)(named);
    // Only the current chain is remembered, so "=a + a" may read a twice.
    following_.erase(&named);
    return result;
  }

  static std::int64_t RoundedDown(double number) { return FloorToInt<std::int64_t>(number + kRoundingSlack); }

  const Yaml& fields_;
  const Yaml& variables_;
  std::set<const Yaml*> following_;
};

// Calls `visit` with each combination of the choices among the entries from `next` on; the last varies fastest.
void ForEachCombination(Yaml& entries, std::size_t next, const std::function<void()>& visit) {
  if (next == entries.Entries().size()) return visit();
  // Copied because the slot in the tree is overwritten by each choice.
  const Yaml authored = entries.children[next];
  for (Yaml choice : ChoicesOf(authored).value_or(std::vector{authored})) {
    // A choice has to carry the entry's key, or Find and Fill would not know it by its name.
    choice.key = authored.key;
    entries.children[next] = std::move(choice);
    ForEachCombination(entries, next + 1, visit);
  }
  // The list or range goes back, since the next choice of an earlier entry reads this slot again.
  entries.children[next] = authored;
}

}  // namespace

std::vector<std::string> ExpandMasterRow(MstType type, const Yaml& row) {
  Yaml variables = row[kVariablesKey];
  Yaml fields = row;
  // The variables are no fields of the record, and Fill would reject their key.
  fields.Erase(kVariablesKey);
  std::vector<std::string> rows;
  // Variables form the outer loop. With n: 1..2 among them and a field level: [10, 20], the rows
  // come as (1, 10), (1, 20), (2, 10), (2, 20).
  ForEachCombination(variables, 0, [&] {
    ForEachCombination(fields, 0, [&] {
      const MstClass::AnyRow record = MstClass::NewRow(type);
      RowFiller(fields, variables).Fill(fields, record.Fields());
      rows.push_back(WriteJson(record.Fields()));
    });
  });
  return rows;
}
