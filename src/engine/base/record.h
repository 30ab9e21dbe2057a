// Field lists: the one list that lets JSON, master tables, templates, cloning and animation reach a type's fields.
//
//   struct Item {                        struct ItemResponse : Response {
//     int item_id = 0;                     std::optional<std::vector<Item>> items;
//     int item_num = 0;                    DERIVED_RECORD(Response, items);
//     RECORD(item_id, item_num);         };
//   };
//
// A record is a plain struct that lists all its fields in their order; one that does not fails to compile. A class
// with other state, such as a component, lists what is authored with FIELDS or DERIVED_FIELDS, in a public section.
// A field's outside name drops a trailing underscore (`color_`, `default_`), unless it also begins with one.
//
// A field may be a bool, number, enumeration, std::string, DateTime, vector, Quat, Color, Rect, record, Ref, or Shared
// asset, or a std::vector, std::array, map, std::optional or Shared of these. Use std::optional for a text or list, and
// Shared for a record, wherever absent and empty mean different things. See value.h for reaching the fields.
#pragma once

#include <type_traits>
#include <utility>

#define QUORREL_FIELD_LIST(kind, Base, ...)                                       \
  template <class List>                                                           \
  auto ListFields(List& fieldList) {                                              \
    fieldList.template kind<Base>(this, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    return this;                                                                  \
  }                                                                               \
  static_assert(true)

#define RECORD(...) QUORREL_FIELD_LIST(AddAll, void, __VA_ARGS__)
#define DERIVED_RECORD(Base, ...) QUORREL_FIELD_LIST(AddAll, Base, __VA_ARGS__)
#define FIELDS(...) QUORREL_FIELD_LIST(AddSome, void, __VA_ARGS__)
#define DERIVED_FIELDS(Base, ...) QUORREL_FIELD_LIST(AddSome, Base, __VA_ARGS__)

namespace detail {

// Accepts any field list and does nothing with it.
struct NoFieldList {
  template <class Base, class... Args>
  void AddAll(Args&&...) {}
  template <class Base, class... Args>
  void AddSome(Args&&...) {}
};

// Whether values of these types initialise exactly the members of the aggregate T, with none left over.
template <class T, class... Members>
concept MadeOf = requires { T{std::declval<Members>()...}; } && !requires { T{std::declval<Members>()..., {}}; };

}  // namespace detail

template <class T>
concept HasFields = requires(T& value, detail::NoFieldList& list) { value.ListFields(list); };
