/*
 * Builds a screen with a safe area, puts an instance of the named template there and switches it
 * on last, once its parent is settled.
 */
#include "debug/developer_tool.h"

#include <fmt/format.h>

#include "core/screen/safe_area_scaler.h"
#include "engine/base/error.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas.h"

void OpenDeveloperTool(std::string_view className) {
  const std::string path = fmt::format("prefab/{}", className);
  const Shared<Template> tool = Resources::Load<Template>(path);
  // Checked before a node is made, so an unknown name leaves no empty screen behind.
  if (!tool) Fail("there is no developers' tool {}", className);
  Node& screen = Node::CreatePanel("DeveloperTool");
  screen.Add<ui::Canvas>();
  Node& area = Node::CreatePanel("SafeArea", screen);
  area.Add<SafeAreaScaler>();
  Node& instance = tool->Instantiate(area);
  // A scene of its own stands in the world's space.
  if (!instance.HasRect()) instance.SetParent(nullptr);
  instance.SetActive(true);
}
