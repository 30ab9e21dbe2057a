// A screen of icons, the heaviest thing that the UI shows: 60 cells of 16 small images and 3 short labels each.
#include <benchmark/benchmark.h>

#include "engine/render/display.h"
#include "engine/scene/world.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {

constexpr int kColumns = 10;
constexpr int kCells = 60;
constexpr int kImages = 16;
constexpr int kImagesPerRow = 4;
constexpr float kImageSide = 24;
// Ten columns of 124 make 1240 and six rows of 116 make 696, so the whole grid fits the 1280x720
// target that Frame sets.
const Vec2 kPitch(124, 116);

Node& AddBox(Node& parent, std::string name, Vec2 position, Vec2 size) {
  Node& node = Node::Create(std::move(name), parent);
  node.AddRect().SetLayout({.anchoredPosition = position, .sizeDelta = size});
  return node;
}

Template MakeCell() {
  const Shared<Node> root = Node::CreatePrototype("Cell");
  root->AddRect().SetSizeDelta(kPitch);
  // Each image gets a picture and a texture of its own, in a shade that no other image of the cell
  // has.
  for (int i = 0; i < kImages; ++i) {
    const float shade = static_cast<float>(i) / kImages;
    const auto picture = gfx::Picture::Filled(Vec2(kImageSide * 2), {shade, 1 - shade, 0.5F, 0.9F});
    // The division is of integers, so i / kImagesPerRow is the whole row. Taking off 1.5 centres
    // the four by four block on the cell: image 0 lands at (-39, -39) and image 15 at (39, 39).
    const Vec2 place = (Vec2(i % kImagesPerRow, i / kImagesPerRow) - 1.5F) * (kImageSide + 2);
    AddBox(*root, fmt::format("Image{}", i), place, Vec2(kImageSide))
        .Add<ui::Image>()
        .SetSprite(MakeShared<ui::Sprite>(MakeShared<gfx::Texture>(picture), 2));
  }
  for (float y = -36; const char* text : {"Lv.70", "朋友", "×128"}) {
    auto& label = AddBox(*root, "Label", {0, y}, {100, 24}).Add<ui::Label>();
    label.SetText(text);
    label.SetFontSize(18);
    y += 36;
  }
  return Template(root);
}

// The pointers belong to the parent's children and must not be used once the parent has destroyed
// them.
std::vector<Node*> FillGrid(const Template& cell, Node& parent) {
  std::vector<Node*> cells;
  for (int i = 0; i < kCells; ++i) {
    cells.push_back(&cell.Instantiate(parent));
    // Half of the last column and row is taken off to centre the grid: cell 0 stands at (-558,
    // -290), cell 59 at (558, 290).
    cells.back()->GetRect().SetAnchoredPosition((Vec2(i % kColumns, i / kColumns) - Vec2(4.5F, 2.5F)) * kPitch);
  }
  return cells;
}

Node& MakeCanvas() { return Node::Create("Canvas").Add<ui::Canvas>().GetNode(); }

void Instantiate(benchmark::State& state) {
  World world;
  const Template cell = MakeCell();
  Node& canvas = MakeCanvas();
  for ([[maybe_unused]] auto iteration : state) {
    benchmark::DoNotOptimize(FillGrid(cell, canvas));
    // Emptying the canvas stays out of the time, yet has to happen in each pass, or the cells
    // would pile up.
    state.PauseTiming();
    canvas.DestroyChildren();
    world.RunFrame();
    state.ResumeTiming();
  }
}

void Frame(benchmark::State& state) {
  World world;
  gfx::Display::Get().SetTarget({1280, 720});
  const std::vector<Node*> cells = FillGrid(MakeCell(), MakeCanvas());
  const auto drawFrame = [&] {
    world.RunFrame();
    gfx::Display::Get().Finish();
  };
  drawFrame();
  Vec2 step(0, 1.5F);
  for ([[maybe_unused]] auto iteration : state) {
    // The sign flips before each move, so the cells swing between two positions 1.5 apart and do
    // not drift away, however many iterations run.
    step = -step;
    for (Node* cell : cells) cell->GetRect().SetAnchoredPosition(cell->GetRect().AnchoredPosition() + step);
    drawFrame();
  }
}

BENCHMARK(Instantiate)->Name("IconGrid/Instantiate")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Frame)->Name("IconGrid/Frame")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
