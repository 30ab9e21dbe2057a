// AssetManager: the one door to asset files, by logical path and for an owner that holds them.
//
//   AssetManager::LoadAssetData(path, AssetManager::OWNER::HomeStage);
//   co_await Until([&] { return AssetManager::IsLoadFinishAssetData(path); });
//   Ref<Node> stage = AssetManager::InstantiateAssetData(path, parent);
//
// A path that is not in the catalogue counts as loaded and falls back to the built-in resources. A transfer that fails
// asks the player to retry, so a wait for it ends unless the game restarts.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "assets/ab/utility.h"
#include "assets/asset_path_parameter.h"
#include "core/singleton.h"

class CharaModelReferencer;

class AssetManager : public ORVFW::Common::Singleton<AssetManager> {
 public:
  MEMBER_ENUM(OWNER, Invalild, TestViewer, CharaModel, CguiWrapper, Scenario, HomeStage, HomeChara, Sound, AuthGacha,
              EffectManager, Battle, DataManagerChara, DataManagerQuest, AuthPlayer, CanvasBG, MoviePlayer,
              DataInitialize, PicnicStage, NameEntry, QuestSelector, TreeHouseStage);
  MEMBER_ENUM(abCheckType, OFF, LOW, MIDDLE, HIGH);
  MEMBER_ENUM(DownloadType, INVALID, NEED_ONLY, FULL, OP_MOVIE);

  static inline const std::string PREFIX_PATH_TEX2D = "Texture2D/";
  static inline const std::string PREFIX_PATH_EFFECT = "Effects/";
  static inline const std::string PREFIX_PATH_SOUND = "Sounds/";
  static inline const std::string PREFIX_PATH_MOVIE = "Movie/";
  static inline const std::string PREFIX_PATH_CHARA_MODEL = "Charas/Model/";
  static inline const std::string PREFIX_PATH_CHARA_MOTION = "Charas/MotionAssign/";
  static inline const std::string PREFIX_PATH_CHARA_PARAM = "Charas/Parameter/";
  static inline const std::string PREFIX_PATH_QUEST_PARAM = "Quest/Parameter/";
  static inline const std::string PREFIX_PATH_GUI_PARAM = "Gui/Parameter/";
  static inline const std::string PREFIX_PATH_EFFECT_SE_PARAM = "Effects/EffectSeParam";
  static inline const std::string PREFIX_PATH_SCENARIO = "Scenario/";
  static inline const std::string PREFIX_PATH_FACE_PACK = "Charas/FacePackData/";
  static inline const std::string PREFIX_PATH_LIGHT = "Light/";
  static inline const std::string PREFIX_PATH_FURNITURE = "Stage/Furniture/";
  static inline const std::string PREFIX_PATH_TREEHOUSE = "Stage/Captain_furniture/";
  static inline const std::string PREFIX_PATH_GUIBG = "GuiBg/";
  static inline const std::string PREFIX_PATH_GUI = "Gui/";
  static inline const std::string PREFIX_PATH_AUTH = "Auth/";
  static inline const std::string PREFIX_PATH_AUTH_PARAM = "Auth/Parameter/";
  static inline const std::string PREFIX_PATH_STAGE_MODEL = "Stage/Stage/";
  static inline const std::string ASSET_FOLDER_PATH = "Assets/Corvel/Prefabs/";
  static inline const std::string ASSET_FOLDER_PATH_TEX2D = "Assets/DesignBaseData/";
  static inline const std::string ASSET_FOLDER_PATH_SOUND = "Assets/Corvel/";
  static inline const std::string ASSET_FOLDER_PATH_MOVIE = "Assets/Corvel/";
  static inline const std::string ASSET_FOLDER_PATH_FACE_PACK = "Assets/Corvel/Prefabs/Charas/FacePackData/";
  static inline const std::string ASSET_FOLDER_PATH_CAMERA_HOLDER = "Assets/Editor/CameraHolder/";
  static inline const std::string ASSET_CATEGORY_SOUND = "sound";
  static inline const std::string ASSET_CATEGORY_PARAMETER = "parameter";
  static inline const std::string ASSET_CATEGORY_QUESTPARAM = "questparam";
  static inline const std::string ASSET_CATEGORY_FACE_PACK = "facepack";
  static inline const std::string ASSET_CATEGORY_MOVIE = "movie";
  static inline const std::string ASSET_OP_MOVIE = "OpeningMovie_M";
  static inline const std::string ASSET_MOVIE_EXT = ".enc";

  // Loading. Each call adds one hold, which the same owner releases with the same path.

  // The callback is not called for a path outside the catalogue.
  static void LoadAssetData(const std::string& path, OWNER owner, const ORVFW::Ab::Completed& callback = nullptr);
  // LoadAssetData, and the wait for it.
  static Routine Load(std::string path, OWNER owner);
  // Gives the names of the category's entries. Their holds last until everything is closed.
  static std::vector<std::string> LoadAssetDataByCategory(const std::string& category, OWNER owner,
                                                          const ORVFW::Ab::Completed& callback = nullptr);
  static bool IsLoadFinishAssetData(const std::string& path);
  // Lists the path for the owner without a hold of its own.
  static void AddLoadList(const std::string& path, OWNER owner);

  // An entry that is still on its way keeps its hold.
  static void UnloadAssetData(const std::string& path, OWNER owner);
  static void UnloadAssetData(OWNER owner) { UnLoadByList(owner, "", false); }
  // Releases the owner's paths, but those that contain `ignoreTarget` or, with `useSafeList`, "Effects".
  static void UnLoadByList(OWNER owner, const std::string& ignoreTarget, bool useSafeList);

  // What is loaded. A wrong type gives nothing, and instances outlive the release of their asset.

  static Shared<Asset> GetAssetData(const std::string& path, const std::type_info& type = typeid(Asset));
  template <class T>
  static Shared<T> GetAssetData(const std::string& path) {
    return GetAssetData(path, typeid(T)).template As<T>();
  }
  static Ref<Node> InstantiateAssetData(const std::string& path, Ref<Node> parent = nullptr);
  static std::vector<Shared<Asset>> GetAssetDataByCategory(const std::string& category);
  // Some misses are normal, so a caller that needs the asset says so with this.
  static void ReportMissing(const std::string& path);

  // Files that are only downloaded, such as sounds and movies.

  static void DownloadAssetData(const std::string& path);
  // False for an entry that is loaded.
  static bool IsDownloadFinishAssetData(const std::string& path);
  // Checked against the catalogue: a damaged file is deleted, gives nothing, and needs its download again.
  static std::optional<std::string> ReadDownloadedFile(const std::string& path);

  static bool IsExsistAssetData(const std::string& path);
  static bool IsNeedAssetDownload(const std::string& path);
  static std::string GetAssetDataFullPath(const std::string& path);
  static ORVFW::Ab::Utility::DownloadInfo CreateDownloadInfo(DownloadType type);

  // Fetches the catalogue from the server that ORVFW::Ab::Manager was told of.
  void Initialize();
  static bool IsFinishInitialize() { return Instance() && Instance()->isFinishInitialize_; }
  // Tears the asset layer down, for a new start-up.
  void Destroy();

  // The background check of the cache.
  void SetAbChkType(abCheckType typ) { abChkTyp = typ; }
  bool IsEndAbChek() const { return abCheckList_.empty(); }
  void Update() override;

  // The hidden instance of the motions that all characters share; empty while they are not loaded.
  Ref<Node> DefaultMotionNode();
  // Defined beside CharaModelReferencer.
  Ref<CharaModelReferencer> GetDefaultMotionReferencer();
  Shared<AssetPathParameter> GetAssetPathParameter();

  abCheckType abChkTyp = abCheckType::OFF;

 private:
  Routine LoadInitialize();
  static std::vector<std::string>* ListOf(OWNER owner);

  // A path is listed once for each hold. No owner has a list between the teardown and the next start-up.
  std::map<OWNER, std::vector<std::string>> loadAssetListByOwner_;
  std::deque<Shared<ORVFW::Ab::Data>> abCheckList_;
  bool isFinishInitialize_ = false;
  Ref<Node> defaultMotionNode_;
  Shared<AssetPathParameter> assetPathParameter_;
};
