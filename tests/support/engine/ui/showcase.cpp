/*
 * Builds a scene in three layers that are drawn by camera depth: the sky canvas at 10, the figure
 * and its sparks at 20, the front canvas at 30. The later cameras clear depth alone, so what lies
 * behind stays visible. ExpectDrawn samples fixed pixels of the result, so a change to a place,
 * colour or depth here may need a change there.
 */
#include "tests/support/engine/ui/showcase.h"

#include "engine/render/camera.h"
#include "engine/render/shapes.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "tests/support/engine/ui/looks.h"
#include "tests/support/engine/ui/ui_builders.h"

namespace {

constexpr Color kPaper = Color::FromBytes(0xFF, 0xF9, 0xEC);
constexpr Color kSand = Color::FromBytes(0xF0, 0xE2, 0xC4);
constexpr Color kInk = Color::FromBytes(0x3B, 0x2F, 0x2A);
constexpr Color kTeal = Color::FromBytes(0x1F, 0x6F, 0x78);
constexpr Color kLeaf = Color::FromBytes(0x6C, 0xBF, 0x43);
constexpr Color kAmber = Color::FromBytes(0xFF, 0xAB, 0x2E);
constexpr Color kSky = Color::FromBytes(0x9E, 0xD8, 0xF2);

// A negative turn about z tips the upper half to the right, where ExpectDrawn looks for it.
constexpr float kBentNeck = -35;

Node& AddCanvas(float depth, gfx::ClearMode clear) {
  Node& node = Node::Create("Canvas");
  // Sets the canvases apart, at heights 250 and 750 with the figure near 0, so that a camera with
  // a view of size 100 does not take in another layer. The camera is a child and moves along.
  node.SetPosition({0, depth * 25, 0});
  auto& camera = Node::Create("Camera", node).Add<gfx::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 100;
  camera.depth = depth;
  camera.clear = clear;
  node.Add<ui::Canvas>().camera = camera;
  return node;
}

ui::Label& Text(Node& parent, Rect place, std::string text, float size, ui::Align align = ui::Align::kTopLeft) {
  ui::Label& label = AddLabel(AddBox(parent, place), std::move(text), size);
  label.SetColor(kInk);
  label.SetAlign(align);
  return label;
}

ui::Label& Caption(Node& parent, std::string text, float size) {
  ui::Label& label = AddLabel(Node::CreatePanel("Caption", parent), std::move(text), size);
  label.SetBold(true);
  // The outline grows with the text: size 32 gets 4.
  label.SetOutline(size / 8);
  label.SetOutlineColor(kInk);
  return label;
}

// Each text tries another feature: an outline, wrapping with rich text tags, bold symbols,
// shrinking to fit, and an ellipsis.
void AddTexts(Node& panel) {
  Caption(AddBox(panel, {20, 290, 400, 70}), "鬱鬱蔥蔥 Quorrel", 46).SetColor(kAmber);
  Text(panel, {20, 130, 400, 150},
       "草原上的<color=#e5484d><b>朋友們</b></color>正在等你。「一起出發吧！」"
       "こんにちは、<size=32>ともだち</size>。The quick <i>brown fox</i> jumps over the lazy dog.",
       22);
  Text(panel, {20, 92, 400, 28}, "持有數 21/120　Lv.70　128,400　★★★☆", 18).SetBold(true);
  Text(panel, {20, 56, 400, 28}, "這一行字太長了，所以會自動縮小到剛好放得進框裡為止", 26).SetBestFit(true);
  Text(panel, {20, 20, 400, 28}, "這一行字也太長了，所以會在結尾的地方被省略掉", 22)
      .SetOverflow(ui::Overflow::kEllipsis);
}

}  // namespace

Showcase::Showcase() : rounded_(RoundedSprite(16)) {
  AddImage(Node::CreatePanel("Sky", AddCanvas(10, gfx::ClearMode::kColor)), kSky);
  AddFigure();
  Node& front = AddCanvas(30, gfx::ClearMode::kDepth);
  AddTexts(Panel(front, {24, 320, 440, 376}, kPaper));
  AddWidgets(Panel(front, {24, 24, 440, 272}, kPaper));
  AddList(Panel(front, {880, 24, 376, 672}, kPaper));
  Caption(Panel(front, {540, 150, 260, 64}, kTeal), "畫布在角色前面", 28);
  // Has to follow AddWidgets and AddFigure, which set `button` and `neck`. The handler holds its
  // own copy of the reference, not this Showcase.
  button->onClick.Add(Unowned([neck = neck] { neck->SetLocalEuler({0, 0, kBentNeck}); }));
}

Node& Showcase::Panel(Node& parent, Rect place, Color color) {
  return AddImage(AddBox(parent, place), color, rounded_).GetNode();
}

void Showcase::AddWidgets(Node& panel) {
  button = Panel(panel, {20, 196, 180, 56}, kAmber).Add<ui::Button>();
  Caption(button->GetNode(), "一概領取", 26);
  toggle = Panel(panel, {224, 200, 48, 48}, kSand).Add<ui::Toggle>();
  toggle->mark = Caption(toggle->GetNode(), "✓", 32).GetNode();
  toggle->mark->SetActive(false);
  ui::Image& dial = AddImage(AddBox(panel, {352, 192, 64, 64}), kTeal, RoundedSprite(32));
  dial.SetFillFrom(ui::Image::FillFrom::kClockwise);
  dial.SetFill(0.7F);

  slider = Panel(panel, {36, 132, 368, 16}, kSand).Add<ui::Slider>();
  slider->fill = AddImage(Node::CreatePanel("Fill", slider->GetNode()), kLeaf, rounded_).GetNode();
  // Centred on the slider's left end at half its height: -16 + 32 / 2 = 0 and -8 + 32 / 2 = 8.
  slider->handle = Panel(slider->GetNode(), {-16, -8, 32, 32}, kTeal);
  slider->SetValue(0.25F);

  field = Panel(panel, {20, 32, 400, 56}, kSand).Add<ui::InputField>();
  field->label = Text(field->GetNode(), {16, 0, 368, 56}, "", 24, ui::Align::kLeft);
}

void Showcase::AddList(Node& panel) {
  list = Panel(panel, {16, 16, 328, 640}, kSand).Add<ui::ScrollView>();
  list->GetNode().Add<ui::Mask>();
  list->content = Node::Create("Content", list->GetNode());
  // Spans the list's width and hangs from its top edge. With the pivot at the top, the height that
  // the fitter sets grows downwards.
  list->content->AddRect().SetLayout({.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5F, 1}, .sizeDelta = {}});
  list->content->Add<ui::VerticalLayout>().spacing = 8;
  list->content->Add<ui::SizeFitter>().height = true;
  // Twenty rows of 72 with 19 gaps of 8 come to 1592, well over the list's 640, so there is
  // something to scroll.
  for (int i = 1; i <= 20; ++i)
    Caption(Panel(*list->content, {0, 0, 328, 72}, kLeaf), fmt::format("每日任務 {}", i), 24);
  list->verticalBar = AddBox(panel, {354, 24, 10, 624}).Add<ui::Scrollbar>();
  list->verticalBar->handle =
      AddImage(Node::CreatePanel("Handle", list->verticalBar->GetNode()), kTeal, rounded_).GetNode();
}

// A skittle whose upper half follows a second bone, with sparks around it.
void Showcase::AddFigure() {
  auto& camera = Node::Create("Camera").Add<gfx::Camera>();
  camera.depth = 20;
  camera.clear = gfx::ClearMode::kDepth;
  camera.GetNode().SetPosition({0, 0, -4});

  gfx::MeshData data = gfx::BuildShape(gfx::Shape::kSphere);
  // One for each of the renderer's bones.
  data.bindPoses.resize(2);
  for (gfx::Vertex& vertex : data.vertices) {
    vertex.position.y *= 3;
    // The weight of the second bone rises with height, so the bend is smooth: y = 0.25 gives 0.75
    // / 1.5, half to each bone.
    const float upper = InverseLerp(-0.5F, 1, vertex.position.y);
    data.influences.push_back({{0, 1, 0, 0}, {1 - upper, upper, 0, 0}});
  }
  Node& figure = Node::Create("Figure");
  neck = Node::Create("Neck", figure);
  auto& renderer = figure.Add<gfx::SkinnedMeshRenderer>();
  renderer.mesh = MakeShared<gfx::Mesh>(std::move(data));
  // The order must match the influences above: index 0 is the figure, 1 the neck.
  renderer.bones = {figure, neck};
  renderer.color = kAmber;

  sparks = Node::Create("Sparks").Add<gfx::ParticleSystem>();
  sparks->GetNode().SetPosition({0, 1, -1});
  sparks->loop = true;
  sparks->rate = 40;
  sparks->Play();
}

void Showcase::ExpectDrawn(const gfx::Picture& picture) {
  const auto at = [&](int x, int y) { return picture.At(x, y); };
  EXPECT_THAT(at(500, 60), Looks(kSky));
  // Amber has far more red than blue and the sky has less, so this tells them apart even where
  // shading changes the exact colour.
  EXPECT_GT(at(640, 300).r, at(640, 300).b + 0.2F) << "the figure covers the back canvas";
  EXPECT_GT(at(740, 510).r, at(740, 510).b + 0.2F) << "its bone has bent it";
  EXPECT_THAT(at(640, 156), Looks(kTeal)) << "the front canvas covers the figure";
  // The list spans 40 to 680 in height and the panel reaches 696, so a row that spilled over the
  // mask would show at 684.
  EXPECT_THAT(at(940, 684), Looks(kPaper)) << "the list is cut off at its mask";
  // One pixel in and two down from the list's corner at (896, 680): inside its rectangle, outside
  // its rounding.
  EXPECT_THAT(at(897, 678), Looks(kPaper)) << "and at the mask's round corner";

  float brightestBlue = 0;
  // The lesser of red and blue is low for amber and about 0.62 for the sky, so only something near
  // white passes 0.72.
  for (int x = 560; x < 720; ++x) brightestBlue = std::max(brightestBlue, std::min(at(x, 560).r, at(x, 560).b));
  EXPECT_GT(brightestBlue, kSky.r + 0.1F) << "white sparks show";
}
