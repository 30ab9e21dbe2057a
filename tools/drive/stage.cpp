#include "tools/drive/stage.h"

#include "core/screen/safe_area_scaler.h"
#include "engine/base/files.h"
#include "engine/scene/engine_path.h"
#include "engine/scene/world.h"
#include "engine/templates/bundle.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace drive {
namespace {

constexpr const char* kStageName = "Stage";
// Where a template of a scene of its own stands, at the world's origin.
constexpr const char* kSceneStageName = "SceneStage";
// Above every canvas of the game.
constexpr int kTopmost = 30'000;
// Unlike any panel, so that edges and shadows show.
const Color kBackdrop{0.55F, 0.68F, 0.7F, 1};

// The server's bundles, opened without the game's loader.
struct ServerBundles {
  ServerBundles() {
    std::error_code missing;
    std::set<std::filesystem::path> files;
    for (const auto& file :
         std::filesystem::directory_iterator(Resources::ContentFolder() / "server/assets/assets", missing)) {
      files.insert(file);
    }
    for (const std::filesystem::path& file : files) {
      std::string bytes = ReadFile(file).value_or("");
      if (bytes.starts_with("PK")) all.push_back(MakeShared<Bundle>(std::move(bytes)));
    }
    for (const Shared<Bundle>& bundle : all) bundle->SetDependencies(all);
  }

  std::vector<Shared<Bundle>> all;
};

Shared<Template> FindTemplate(std::string_view path) {
  if (const auto builtIn = Resources::Load<Template>(path)) return builtIn;
  for (const Shared<Bundle>& bundle : World::System<ServerBundles>().all) {
    if (const auto served = bundle->Load<Template>(path)) return served;
  }
  Fail("there is no such template");
}

}  // namespace

void ShowTemplate(std::string_view path, bool backdrop) {
  const Shared<Template> shown = FindTemplate(path);
  for (const char* name : {kStageName, kSceneStageName}) {
    if (const Ref<Node> earlier = World::Current().Find(EnginePath(name))) earlier->DestroyNow();
  }
  Node& stage = Node::CreatePanel(kStageName);
  stage.Add<ui::Canvas>().order = kTopmost;
  Node& cover = Node::CreatePanel("Backdrop", stage);
  cover.Add<ui::Graphic>().SetColor(kBackdrop);
  Node& area = Node::CreatePanel("SafeArea", stage);
  area.Add<SafeAreaScaler>();
  Node& instance = shown->Instantiate(area);
  // A scene of its own, as a developers' tool may bring, stands in the world's space and shows through.
  if (!instance.HasRect()) instance.SetParent(&Node::Create(kSceneStageName));
  if (!backdrop || !instance.HasRect()) cover.DestroyNow();
  instance.SetActive(true);
  if (auto* window = instance.Peek<CguiOpenWindowCtrl>()) window->ForceOpen();
}

}  // namespace drive
