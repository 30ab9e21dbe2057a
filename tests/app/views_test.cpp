// Every view binds the built-in templates that it names, so that a wrong path fails here and not on a player's screen.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "assets/ab/catalogue.h"
#include "assets/asset_paths.h"
#include "engine/base/collections.h"
#include "engine/base/files.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/bundle.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "engine/ui/view.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

class ViewsTest : public WorldTest {};

// The sample content as the sandbox serves it: a template's file opens with the files of what it names, as the client
// opens them.
class SampleContent {
 public:
  SampleContent() {
    const std::optional<std::string> catalogue = ReadFile(Folder() / "ab_list.txt");
    if (catalogue) pack_.ReadCatalogue(*catalogue, "1");
  }

  // The template of that path, or none when the sample content has no file for it.
  Shared<Template> Load(std::string_view path) {
    const auto entry = pack_.dataDic.find(AssetPaths::CatalogueName(path));
    if (entry == pack_.dataDic.end()) return nullptr;
    std::vector<Shared<Bundle>> dependencies;
    for (const int index : entry->second->dependencies) {
      const ORVFW::Ab::Data& named = *pack_.dataList.at(index);
      if (named.IsAsset()) dependencies.push_back(Open(named.name));
    }
    const Shared<Bundle> bundle = Open(entry->second->name);
    bundle->SetDependencies(dependencies);
    return bundle->Load<Template>(path);
  }

 private:
  static std::filesystem::path Folder() { return Resources::ContentFolder() / "server/assets"; }
  Shared<Bundle> Open(const std::string& file) {
    Shared<Bundle>& bundle = open_[file];
    if (!bundle) bundle = MakeShared<Bundle>(ReadFile(Folder() / "assets" / file).value_or(""));
    return bundle;
  }

  ORVFW::Ab::Pack pack_;
  std::map<std::string, Shared<Bundle>> open_;
};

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
  // One whose template is the sample content's.
  EXPECT_THAT(names, Contains("name_entry::SheetsView"));
  for (const char* icon : {"IconCharaCtrl::GUI", "IconItemCtrl::GUI", "IconPhotoCtrl::GUI", "IconAccessoryCtrl::GUI",
                           "IconTreeHouseFurnitureCtrl::GUI"})
    EXPECT_THAT(names, Contains(icon));

  // A place in a template that is not built in is one of the sample content's (a map that data names).
  SampleContent sample;
  std::vector<std::string> failures;
  for (const ViewKind& kind : views::All()) {
    for (const ViewPlace& place : kind.places) {
      Shared<Template> source = Resources::Load<Template>(place.templatePath);
      if (!source) source = sample.Load(place.templatePath);
      if (!source) {
        failures.push_back(fmt::format("{}: there is no template {}", kind.name, place.templatePath));
        continue;
      }
      try {
        kind.bind(source->Root().At(EnginePath(place.path)));
      } catch (const Error& failure) {
        failures.push_back(fmt::format("{}: {}", kind.name, failure.what()));
      }
    }
  }
  EXPECT_THAT(failures, IsEmpty());
}

// The kind's own name, without its namespaces, enclosing classes and template arguments.
std::string OwnName(std::string_view name) {
  name = name.substr(0, name.find('<'));
  const std::size_t colons = name.rfind("::");
  return std::string(colons == std::string_view::npos ? name : name.substr(colons + 2));
}

TEST_F(ViewsTest, EveryViewThatNamesItsTemplatesListsItself) {
  // The build lists the views of the sources that have places; each must be among those that the program lists as it
  // loads, or the binding above never sees it.
  const std::optional<std::string> inSources = ReadFile(ProgramFolder() / "views-in-sources.txt");
  ASSERT_TRUE(inSources) << "no list of the views of the sources";
  std::map<std::string, int> loaded;
  for (const ViewKind& kind : views::All()) ++loaded[OwnName(kind.name)];
  std::map<std::string, std::vector<std::string>> defined;
  std::istringstream lines(*inSources);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t tab = line.find('\t');
    if (tab != std::string::npos) defined[line.substr(0, tab)].push_back(line.substr(tab + 1));
  }
  EXPECT_GT(defined.size(), 100U);
  std::vector<std::string> unlisted;
  for (const auto& [name, files] : defined) {
    if (loaded[name] < static_cast<int>(files.size()))
      unlisted.push_back(fmt::format("{} ({}): nothing constructs it", name, fmt::join(files, ", ")));
  }
  EXPECT_THAT(unlisted, IsEmpty());
}

}  // namespace
