// GachaAuthCtrl: plays what a pull drew as authored 3D productions: the opening on a day or night stage, each item's
// reveal, a new friend's miracle, the result cards, the greeting of the friends met and the closing wipe. The gacha
// screen keeps one from its first pull until it is disabled; the present box and the story archive make one a use.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/gacha/play_result.h"
#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "gacha/auth/result_rarity.h"
#include "render/chara/chara_model_param.h"
#include "render/production/auth_gacha.h"
#include "ui/auth/chara_join_auth.h"

class AuthPlayer;
class CguiAECtrl;
class CguiButtonCtrl;
class CharaStaticData;
class Node;
class StagePresetCtrl;
struct GUIGachaAuth;
struct GachaAeGreeting;

// The loading screen's gauge, by the seconds since the wait began: from 0 when the screen shows, after two seconds,
// towards its cap over the minute after.
float GachaLoadingGauge(double secondsSinceStart);

// A plain object, not a component: its owner steps the routines it hands out, and calls DestroyAllObject when the
// screen is disabled, which may happen in the middle of any wait.
class GachaAuthCtrl final : public Tracked {
 public:
  using AuthItem = GachaAuthItem;
  using cbDispLoading = Callback<bool()>;
  // Items of one presentation, which a pull never exceeds.
  static constexpr int kMaxItems = 10;
  static constexpr const char* kPremiumSENames[] = {"prd_se_gacha_premium_1", "prd_se_gacha_premium_2",
                                                    "prd_se_gacha_premium_3"};

  GachaAuthCtrl();
  ~GachaAuthCtrl();
  GachaAuthCtrl(const GachaAuthCtrl&) = delete;
  GachaAuthCtrl& operator=(const GachaAuthCtrl&) = delete;

  // Builds the players, the 2D layer and the wipes, all hidden. Once, after construction.
  void Initialize();
  // Tears everything down; a playback that is still stepped ends at its next step.
  void DestroyAllObject();

  // The entry points, each to be stepped until it ends. Only one playback at a time.
  // Presents a pull's characters, photos and furniture.
  Routine SetupPlayAuth(Shared<PlayResult> playResult, bool tutorialFlg);
  Routine PlayCharaPresentAuth(DataManagerPresent::UserPresentData presentData, std::vector<int> haveCharaId,
                               std::vector<ItemData> replaceItemList);
  Routine PlayGreetingByCommunication(std::vector<AuthItem> authItemList);
  // `gachaId` 0: no gacha (the present box, the tutorial's scripted draw), and so no opening production.
  Routine PlayAuth(std::vector<AuthItem> authItemList, int gachaId, bool tutorialFlg);
  Routine PlayGreeting(std::vector<AuthItem> authItemList, bool tutorialFlg, bool isDispLoading, bool clothChange,
                       Ref<Node> bgObj);

  // True while a playback runs.
  bool IsPlaying() const { return playing_; }
  // Set by any touch on the 2D layer; the playback clears it right before each wait that a touch may cut short.
  bool touchByGachaAuth = false;
  // Set by the skip button.
  bool gachaAllSkipFlag = false;
  bool IsDestroy = false;
  // The item shown; once the playback has passed its items, its bitwise complement, which stops the loader.
  int playAuthIdx = 0;

  // The production parameters, from the draw; each lottery seeds its own generator from the clock.
  static AuthGachaParam::Before GetBeforeGachaParam(const std::vector<AuthItem>& authItemList,
                                                    const ResultRarity& resultRarity);
  static AuthGachaParam::Before LotteryBeforeGachaParam(int highRarity, const RarityPercentTable& skyPer,
                                                        const RarityPercentTable& postPer,
                                                        const RarityPercentTable& putPer,
                                                        const RarityPercentTable& effPer);
  // Without a gacha: everything NORMAL, the colour by the first item's rarity. The list holds an item.
  static AuthGachaParam::Before GetBeforeGachaParamByPresentBox(const std::vector<AuthItem>& authItemList);
  static std::string GetPremiumSEName(const std::vector<AuthItem>& authItemList, const ResultRarity& resultRarity);
  std::vector<AuthGachaParam::After> GetAfterGachaParam(const std::vector<AuthItem>& authItemList,
                                                        const AuthGachaParam::Before& beforeGachaParam,
                                                        const ResultRarity& resultRarity) const;
  // Pull results as items: characters, photos and furniture only, in their order.
  static std::vector<AuthItem> AuthItemsOf(const PlayResult& playResult);
  static AuthItem AuthItemOfPresent(int itemId, const std::vector<int>& haveCharaId,
                                    const std::vector<ItemData>& replaceItemList);

 private:
  // The miracle production of a friend: her arts' production.
  static std::string MiracleAuthName(int charaId);
  // Who plays it: her own production holds her; the shared one, which any friend can play, is given her.
  static std::vector<CharaModelParam> MiracleCast(int charaId);
  Routine PlayAuthInternal(std::vector<AuthItem> authItemList, int gachaId, bool tutorialFlg);
  // The steps of a playback: the stages, the gacha's own opening, each item in turn, and the close.
  Routine LoadStages(std::string stagePath, std::string miraclePath);
  Routine PlayGachaOpening(AuthGachaParam::Before before, std::vector<AuthItem> authItemList, bool furnitureOnly);
  // False when the player skipped the rest.
  Task<bool> PlayAuthItem(AuthItem item, int i, bool tutorialFlg);
  Task<bool> RevealChara(int i, bool isNew);
  void CloseAuth();
  void ShowStage(bool miracle);
  // A touch or the skip button ends the production under way.
  bool Cut() const;
  // The playback and the loader beside it: the playback asks for the items to be loaded once it knows them, and the
  // loader takes them up in the same frame.
  Routine Playback(std::vector<AuthItem> authItemList, int gachaId, bool tutorialFlg);
  void StartLoad(std::vector<AuthItem> authItem, std::vector<AuthGachaParam::After> afterParam);
  Routine LoadWhenAsked();
  Routine LoadAuth(std::vector<AuthItem> authItem, std::vector<AuthGachaParam::After> afterParam);
  Routine DispLoading(cbDispLoading cbEnd);
  // The wipe between two greetings, closed over the one that ends; it opens by itself over the next while that one
  // sets up.
  Routine CloseChangeWipe(Ref<CguiAECtrl> greeting);
  Routine OpenGreetings(int authCount, bool isDispLoading, Ref<Node> bgObj);
  void ShowGreetingCard(const CharaStaticData& chara);
  void OnClickButton(CguiButtonCtrl& button);

 public:
  std::unique_ptr<GUIGachaAuth> guiDataGachaAuth;
  Ref<AuthPlayer> gachaAuth_common;
  std::vector<Ref<AuthPlayer>> gachaAuthFirstList;
  std::vector<Ref<AuthPlayer>> gachaAuthSecondList;
  std::vector<Ref<AuthPlayer>> gachaAuth_miracle;
  std::unique_ptr<GachaAeGreeting> gachaAeGreeting;
  Ref<Node> gachaWipe_Top;
  Ref<Node> gachaWipe_Change;
  Ref<Node> gachaWipe_End;
  Ref<CguiAECtrl> AEImage_Wipe_Top;
  Ref<CguiAECtrl> AEImage_Wipe_Change;
  Ref<CguiAECtrl> AEImage_Wipe_End;
  Ref<StagePresetCtrl> gachaAuthStage;
  Ref<StagePresetCtrl> miracleStage;
  // True while the loader runs, from the playback's asking until it has loaded what it was asked for.
  bool loadData = false;
  Ref<Node> MainFieldGachaAuth;

 private:
  struct LoadOrder {
    std::vector<AuthItem> items;
    std::vector<AuthGachaParam::After> after;
  };

  // What the playback has asked the loader for and the loader has not taken up yet.
  std::optional<LoadOrder> loadOrder_;
  bool playbackOver_ = false;
  bool playing_ = false;
};
