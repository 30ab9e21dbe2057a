// A grid of icons that scrolls: the cost of a frame must not depend on how many entries it has.
#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "ui/scroll/typed_grid.h"

namespace {

const Vec2 kView(1200, 520);
const Vec2 kCell(140, 140);

// `stride` is the share of the whole list that a frame passes, as when the scroll bar is dragged; 0 for a steady flick.
void Scroll(benchmark::State& state, float stride) {
  constexpr float kFlick = 60;
  World world;
  // On a canvas, so that every frame lays the rows out and fills their labels as on the screen; nothing is drawn, so
  // no label's mesh is built.
  Node& list = Node::Create("List", Node::Create("Canvas").Add<ui::Canvas>().GetNode());
  list.AddRect().SetSizeDelta(kView);
  Node& content = Node::CreatePanel("Content", list);
  list.Add<ui::ScrollView>().content = content;
  list.Add<GridColumns>();
  const Shared<Node> cell = Node::CreatePrototype("Cell");
  cell->AddRect().SetSizeDelta(kCell);
  cell->Add<ui::Label>();
  ReuseScroll& scroll = list.Add<ReuseScroll>();
  scroll.itemTemplate = MakeShared<Template>(cell);

  TypedGrid<ui::Label> grid;
  grid.Attach(list, [](ui::Label& label, int index) { label.SetText(std::to_string(index)); });
  grid.Show(static_cast<int>(state.range(0)));
  const float range = content.GetRect().Size().y - kView.y;
  float scrolled = 0;
  for ([[maybe_unused]] auto iteration : state) {
    scrolled = Repeat(scrolled + (stride > 0 ? stride * range : kFlick), 2 * range);
    scroll.SetAnchoredPosition(std::abs(scrolled - range) - range);
    world.RunFrame();
  }
}

BENCHMARK_CAPTURE(Scroll, flick, 0)->Name("RecyclingList/Flick")->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Scroll, jump, 1)->Name("RecyclingList/Jump")->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
