// Yaml: a plain tree of an authored file, in which every value remembers its file and line.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/shared.h"

// Every reader throws an Error that starts with "file:line: ".
class Yaml {
 public:
  enum class Kind { kNull, kScalar, kList, kMap };

  // `file` is the name that messages show. A key that is given twice is an error.
  static Yaml Parse(const std::string& text, const std::string& file);

  // A value that is placed where this one is.
  Yaml WithText(std::string newText) const;
  Yaml Emptied(Kind newKind) const;

  bool IsNull() const { return kind == Kind::kNull; }
  bool IsScalar() const { return kind == Kind::kScalar; }
  bool IsList() const { return kind == Kind::kList; }
  bool IsMap() const { return kind == Kind::kMap; }

  const std::string& Text() const;
  int Int() const;
  float Float() const;
  bool Bool() const;
  // The items of a list, or the blank-separated words of a scalar; none for null.
  std::vector<Yaml> Words() const;
  std::vector<float> Floats() const;
  // The items of a list, and the values of a map, each of which knows its `key`; none for null.
  const std::vector<Yaml>& Items() const;
  const std::vector<Yaml>& Entries() const;

  const Yaml* Find(std::string_view name) const;
  const Yaml& At(std::string_view name) const;
  // A null value when the key is absent.
  const Yaml& operator[](std::string_view name) const;
  void RequireOnly(std::initializer_list<std::string_view> names) const;

  void Set(std::string name, Yaml value);
  void Erase(std::string_view name);
  // Maps merge key by key, at any depth; anything else is replaced.
  void Merge(const Yaml& over);

  std::string Origin() const;
  template <class... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
    ::Fail("{}: {}", Origin(), fmt::format(format, std::forward<Args>(args)...));
  }

  Kind kind = Kind::kNull;
  std::string key;
  std::string text;
  std::vector<Yaml> children;
  Shared<const std::string> file;
  int line = 0;
};
