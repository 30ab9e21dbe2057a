// Every view binds the built-in templates that it names, so that a wrong path fails here and not on a player's screen.
#include <gmock/gmock.h>

#include "engine/base/collections.h"
#include "engine/base/files.h"
#include "engine/templates/bundle.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "engine/ui/view.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

class ViewsTest : public WorldTest {};

TEST_F(ViewsTest, EveryBuiltInTemplateDecodes) {
  Bundle builtIn(ReadFile(Resources::ContentFolder() / "builtin.zip").value_or(""));
  std::vector<std::string> failures;
  int templates = 0;
  for (const Bundle::Entry& entry : builtIn.Entries()) {
    if (entry.type != AssetType::Find("template")) continue;
    ++templates;
    try {
      builtIn.Load<Template>(entry.path);
    } catch (const Error& failure) {
      failures.emplace_back(failure.what());
    }
  }
  EXPECT_GT(templates, 100);
  EXPECT_THAT(failures, IsEmpty());
}

TEST_F(ViewsTest, EveryViewBindsItsRequiredNodesInEachOfItsTemplates) {
  // The views list themselves by being constructed somewhere in the program; these stand for the idiom working at all.
  const auto names = Select(views::All(), &ViewKind::name);
  EXPECT_THAT(names, Contains("MenuGui"));
  EXPECT_THAT(names, Contains("SelMissionCtrl::MissionView"));
  for (const char* icon : {"IconCharaCtrl::GUI", "IconItemCtrl::GUI", "IconPhotoCtrl::GUI", "IconAccessoryCtrl::GUI",
                           "IconTreeHouseFurnitureCtrl::GUI"})
    EXPECT_THAT(names, Contains(icon));

  std::vector<std::string> failures;
  for (const ViewKind& kind : views::All()) {
    for (const ViewPlace& place : kind.places) {
      const Shared<Template> source = Resources::Load<Template>(place.templatePath);
      if (!source) {
        failures.push_back(fmt::format("{}: there is no built-in template {}", kind.name, place.templatePath));
        continue;
      }
      try {
        kind.bind(source->Root().At(place.path));
      } catch (const Error& failure) {
        failures.push_back(fmt::format("{}: {}", kind.name, failure.what()));
      }
    }
  }
  EXPECT_THAT(failures, IsEmpty());
}

}  // namespace
