// ServedAssets: the real asset facade over a local server, with the packed sample content or with bundles of one's own.
#pragma once

#include <map>
#include <string>

#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "engine/base/clock.h"
#include "engine/base/codecs.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/base/waits.h"
#include "engine/scene/world.h"
#include "engine/templates/resources.h"
#include "engine/templates/zip_archive.h"
#include "tests/support/engine/platform/local_server.h"

// Needs a world. It serves the sample content unless something has been published before the start, through the
// asset managers of the world if it has them.
class ServedAssets {
 public:
  // A bundle with the template of that path, and further entries by "<path>.<extension>".
  void Publish(const std::string& path, const std::string& templateJson,
               std::map<std::string, std::string> entries = {}) {
    entries[path + ".template"] = templateJson;
    const std::string name = ToLower(Split(path, "/").back()) + ".prefab";
    const std::string& bytes = files_["assets/" + name] = ZipArchive::Write(entries);
    files_["ab_list.txt"] += fmt::format("{}\t1\tAsset\t\t\t{}\t{:X}\n", name, bytes.size(), Crc32Of(bytes));
  }

  // The same, beside the sample content rather than in its place.
  void PublishBeside(const std::string& path, const std::string& templateJson,
                     std::map<std::string, std::string> entries = {}) {
    beside_ = true;
    Publish(path, templateJson, std::move(entries));
  }

  // Runs frames until the catalogue, the shared motions and the face packs are there, as after the game's start-up.
  void Start(SteppedClock& clock) {
    if (beside_) {
      std::string sample = SampleFile("ab_list.txt");
      sample.insert(sample.rfind("[EOF]"), files_["ab_list.txt"]);
      files_["ab_list.txt"] = sample;
    } else if (!files_.empty()) {
      files_["ab_list.txt"] = "1\n" + files_["ab_list.txt"] + "[EOF]\n";
    }
    // A fixture of the shell has its asset managers already: a second of a kind would take its node with it.
    if (!ORVFW::Ab::Manager::Instance()) Node::Create("Assets").Add<ORVFW::Ab::Manager>();
    if (!AssetManager::Instance()) Node::Create("Assets").Add<AssetManager>();
    AssetManager& facade = *AssetManager::Instance();
    ORVFW::Ab::Manager::Initialize(server_.Url("/AssetBundles"), "1", ORVFW::Ab::Define::Language::ja);
    facade.Initialize();
    const RoutineHandle loading = facade.StartRoutine(LoadCommon());
    for (int frame = 0; loading; ++frame) {
      if (frame > kMostFrames) Fail("the assets do not arrive");
      clock.AdvanceFrame();
      World::Current().RunFrame();
    }
  }

 private:
  static constexpr int kMostFrames = 3000;

  static Routine LoadCommon() {
    constexpr auto kOwner = AssetManager::OWNER::DataInitialize;
    co_await Until(&AssetManager::IsFinishInitialize);
    AssetManager::LoadAssetData(AssetManager::PREFIX_PATH_CHARA_MOTION + "ch_1000_a_mot", kOwner);
    AssetManager::LoadAssetDataByCategory(AssetManager::ASSET_CATEGORY_FACE_PACK, kOwner);
    co_await Until(&ORVFW::Ab::Manager::IsDone);
  }

  LocalServer::Answer Serve(const LocalServer::Request& request) const {
    const std::string file = Split(request.target, "/ja/").back();
    if (!files_.empty() && !beside_) return {files_.at(file)};
    if (const auto published = files_.find(file); published != files_.end()) return {published->second};
    return {SampleFile(file)};
  }
  static std::string SampleFile(const std::string& file) {
    return ReadFile(Resources::ContentFolder() / "server/assets" / file).value_or("");
  }

  std::map<std::string, std::string> files_;
  bool beside_ = false;
  LocalServer server_{[this](const LocalServer::Request& request) { return Serve(request); }};
};
