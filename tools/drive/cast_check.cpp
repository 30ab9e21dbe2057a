#include "tools/drive/cast_check.h"

#include <algorithm>
#include <functional>

#include "battle/flow/scene_battle.h"
#include "core/scene/scene_manager.h"
#include "engine/platform/screen.h"
#include "engine/render/display.h"
#include "engine/scene/engine_path.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hit_test.h"
#include "render/layers/game_layers.h"
#include "tools/drive/lit_share.h"
#include "tools/drive/sight.h"

namespace drive {
namespace {

// The frame as it stands, drawn again: nothing of the game steps, only its layout and its cameras run.
gfx::Picture DrawAgain() {
  gfx::Display& display = gfx::Display::Get();
  const bool drawing = display.HasTarget();
  display.SetTarget(display.Target()->Size());
  World::Current().On(FramePhase::kLayout)();
  display.Draw();
  gfx::Picture picture = display.ReadPicture();
  if (!drawing) display.ClearTarget();
  return picture;
}

// The frame drawn with the nodes under `hidden` on a layer that no camera draws, and with the graphics see-through;
// everything is put back as it was.
gfx::Picture DrawWithout(const std::vector<Ref<Node>>& hidden, const std::vector<Ref<ui::Graphic>>& clear) {
  std::vector<std::pair<Ref<Node>, int>> layers;
  for (const Ref<Node>& root : hidden) {
    std::function<void(Node&)> hide = [&](Node& node) {
      layers.emplace_back(Ref(&node), node.Layer());
      node.SetLayer(GameLayer::kHidden);
      for (Node* child : node.RawChildren()) hide(*child);
    };
    hide(*root);
  }
  std::vector<std::pair<Ref<ui::Graphic>, Color>> colours;
  for (const Ref<ui::Graphic>& graphic : clear) {
    colours.emplace_back(graphic, graphic->GetColor());
    graphic->SetAlpha(0);
  }
  gfx::Picture picture = DrawAgain();
  for (const auto& [node, layer] : layers) node->SetLayer(layer);
  for (const auto& [graphic, colour] : colours) graphic->SetColor(colour);
  return picture;
}

// A rectangle of the screen as pixels of a shot, from the top left.
gfx::PixelRect OnShot(const Rect& rect) {
  const platform::Screen& screen = platform::Screen::Current();
  const Vec2 corner = screen.ToWindow({rect.x, rect.Max().y});
  const Vec2 far = screen.ToWindow({rect.Max().x, rect.y});
  return {{static_cast<int>(corner.x), static_cast<int>(corner.y)},
          {static_cast<int>(far.x - corner.x), static_cast<int>(far.y - corner.y)}};
}

const battle::SceneBattle* ShownBattle() {
  const Ref<SceneManager> manager = SceneManager::Instance();
  if (!manager || manager->IsSceneChange()) return nullptr;
  const auto* scene = dynamic_cast<const battle::SceneBattle*>(manager->CurrentScene().Get());
  return scene && scene->State().battle ? scene : nullptr;
}

// The fighter's model node while its model is shown: loaded, switched on and not faded out.
Ref<Node> ShownModel(const battle::BattleSceneState& state, const battle::Chara& fighter) {
  const battle::FighterView* view = state.fighters.Find(fighter);
  if (!view || !view->obj || !view->model || !view->obj->IsActiveInHierarchy()) return nullptr;
  const CharaModelHandle& model = *view->model;
  if (!model.IsFinishInitialize() || !model.IsModelActive() || model.GetAlpha() <= 0) return nullptr;
  return view->obj;
}

}  // namespace

int OwnPixels(const gfx::Picture& with, const gfx::Picture& without, const gfx::PixelRect& fromTopLeft) {
  if (with.size != without.size || with.channels != gfx::Picture::kRgba || without.channels != gfx::Picture::kRgba)
    return 0;
  const gfx::PixelRect area = fromTopLeft.Within({{}, with.size});
  int own = 0;
  for (int row = area.min.y; row < area.min.y + area.size.y; ++row) {
    // The pictures' rows run from the bottom up.
    const std::size_t start =
        (static_cast<std::size_t>(with.size.y - 1 - row) * with.size.x + area.min.x) * gfx::Picture::kRgba;
    for (int column = 0; column < area.size.x; ++column) {
      const std::size_t at = start + static_cast<std::size_t>(column) * gfx::Picture::kRgba;
      for (int channel = 0; channel < 3; ++channel) {
        if (std::abs(with.bytes[at + channel] - without.bytes[at + channel]) > kDarkestLit) {
          ++own;
          break;
        }
      }
    }
  }
  return own;
}

std::vector<CastPiece> MeasureCast() {
  const battle::SceneBattle* scene = ShownBattle();
  if (!scene) return {};
  const battle::BattleSceneState& state = scene->State();
  const battle::Battle& b = state.b();
  const gfx::Picture whole = DrawAgain();
  const gfx::PixelRect everywhere{{}, whole.size};
  std::vector<CastPiece> cast;
  const auto measure = [&](const battle::Chara& fighter) {
    if (const Ref<Node> model = ShownModel(state, fighter))
      cast.push_back({model->Name(), OwnPixels(whole, DrawWithout({model}, {}), everywhere)});
  };
  for (const battle::Friends* member : b.player) measure(*member);
  for (const battle::Enemy* enemy : b.emyWave) measure(*enemy);
  for (const battle::Friends* member : b.versus) measure(*member);

  // The cards, while the deck shows: the window of each member's card, without its portrait and its member.
  for (const battle::Friends* member : b.player) {
    const std::string slot = "DeckAll/Chara0" + std::to_string(member->number);
    // The window is the stage's picture behind the member, which gives way to a glow while her arts is ready.
    const std::vector<Ref<Node>> back = ActiveNodesAt("GUI_BattleBack/" + slot);
    const Ref<Node> window = back.empty() ? nullptr : back.front()->Find("Bg"_path);
    if (!window || ActiveNodesAt("GUI_BattleFront/" + slot).empty()) continue;
    std::vector<Ref<ui::Graphic>> portraits;
    for (const Ref<Node>& portrait : ActiveNodesAt("GUI_BattleFront/" + slot + "/Card/Waiting"))
      portraits.push_back(portrait->Get<ui::Graphic>());
    std::erase(portraits, nullptr);
    // Its member, shown or not: a card whose camera draws a member faded out shows no portrait either.
    const battle::FighterView* view = state.fighters.Find(*member);
    std::vector<Ref<Node>> drawn;
    if (view && view->obj) drawn.push_back(view->obj);
    const int own = OwnPixels(whole, DrawWithout(drawn, portraits), OnShot(ui::ScreenRect(*window)));
    cast.push_back({fmt::format("card {}", member->number), own});
  }
  return cast;
}

}  // namespace drive
