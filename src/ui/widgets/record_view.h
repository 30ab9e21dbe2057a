// RecordView: shows a plain record of display values on the nodes of a template that name its fields with `bind:`, so
// that a view of many labels, gauges and pictures is a record and its template, not a line of code for each.
//
//   struct DayValues {
//     std::string count;
//     float progress = 0;
//     bool stamped = false;
//     RECORD(count, progress, stamped);
//   };
//   // Base/Num_Txt: {use: Label, bind: count}    Base/Gauge/Bar: {use: Picture, bind: progress}
//   // Base/Stamp: {use: Picture, bind: stamped}  Num_Days: {use: Label, bind: "days #,0"}
//
//   struct DayFrameView : View<DayFrameView> {
//     using View::View;
//     RecordView<DayValues> values = BindView<RecordView<DayValues>>("");
//   };
//   frame.values.Show({.count = "×3", .progress = 0.5F, .stamped = true});
//
// It binds every node at or below its own that has `bind:`, but not those within the copies of a repeated entry below
// it, which a list of views of their own binds. What a node does with a value of each type is the table in
// record_view.cpp. A bind that names no field of the record, or a value that its node cannot show, or a field that no
// node shows, throws when the view is bound, so the offline check of views catches it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/value.h"
#include "engine/ui/view.h"

// The part of RecordView that does not depend on the record's type.
class RecordBinding {
 public:
  struct Show;

  // `fields` is any value of the record, for its list of fields.
  RecordBinding(Node& root, Value fields);
  void Apply(Value record) const;

 private:
  struct Slot {
    std::size_t field;
    Ref<Node> node;
    const Show* show;
    std::string pattern;
  };

  std::vector<Slot> slots_;
};

template <class R>
class RecordView : public View<RecordView<R>> {
 public:
  explicit RecordView(views::PartNode part) : View<RecordView<R>>(part), binding_(part.node, Value::Of(kFields)) {}

  void Show(const R& values) const { binding_.Apply(Value::Of(values)); }

 private:
  static inline const R kFields{};
  RecordBinding binding_;
};
