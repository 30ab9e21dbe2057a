// HomeCharaCtrl: fills the home room with the player's characters. A resident (or a group) stays, walkers come in to
// use the furniture and leave, and at most one flyer crosses the room; in the view mode one character stands alone.
// It also picks the character under a tap and turns a finger's drag over the view character into stroking.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/touch/touch_manager.h"
#include "data/chara/chara_contact_static.h"
#include "data/chara/chara_pack_data.h"
#include "data/home/home_furniture.h"
#include "home/chara/camera_turn.h"
#include "home/chara/chara_ctrl.h"
#include "home/chara/room_routes.h"
#include "home/home_state.h"
#include "render/chara/chara_model_handle.h"
#include "render/chara/field_figure.h"

class BehaviourWalk;
class CharaLane;
class HomeFurnitureCtrl;
class RandomSource;

class HomeCharaCtrl final : public Component {
 public:
  using ActKey = CharaMotionDefine::ActKey;
  using Situation = CharaContactStatic::Situation;
  using Contact = Shared<CharaContactStatic>;

  static inline const std::string& charaLayer = FieldFigure::kLayer;
  static inline const std::array<std::string, 4> emotionIcon{"Ef_info_home_happy", "Ef_info_home_supprise",
                                                             "Ef_info_home_question", "Ef_info_home_inspiration"};
  static constexpr std::array emotionAct{ActKey::JOY, ActKey::SURPRISE, ActKey::DENIAL, ActKey::POSITIVE};
  static inline const std::string strokeEffName = "Ef_info_home_stroke";
  static inline const std::array<std::string, 3> ViewTouchSlp{"SLP01", "SLP02", "SLP03"};
  static inline const std::array<std::string, 3> ViewTouchsit{"HOM02", "HOM03", "HOM04"};
  static constexpr std::array ViewTouchMot{ActKey::POSITIVE, ActKey::JOY, ActKey::SURPRISE};

  // Keeps the stage, the room's camera and the furniture for every visit, and puts the rows of the room's frame on this
  // node after it (chara_lane.h).
  void Init(Node& stage, gfx::Camera& camera, HomeFurnitureCtrl& furniture);
  // Builds the room for a visit: with a character to view, the view mode. The map is the scene's working copy, which
  // the furniture's edit mode changes while the room is shown.
  void Setup(const std::vector<HomeFurnitureMapping>& map, Shared<CharaPackData> view, bool night, int stayFriendsId);
  void TearDown();
  void SetNight(bool night) { nightTime = night; }
  // The room's frame begins: the clocks, and what the rows' work reads of the room.
  void Update() override;
  // A behaviour holds its record, so the records' behaviours go first.
  void OnDestroy() override;

  // Gives the id of the character that the tap touched (negative while she is busy), or 0. A character farther than
  // `dist` is not picked; with `outchk` a miss counts as a tap beside the view character.
  int OnTap(Vec2 tap, float dist, bool outchk);
  bool OnTouchStart(const ORVFW::Touch::Info& info);
  bool OnTouchMove(const ORVFW::Touch::Info& info);
  bool OnTouchEnd(const ORVFW::Touch::Info& info);
  // The drag as it would be on a screen of 1280 by 720.
  static Vec2 deltaPosition(Vec2 delta, Vec2 screen);

  // A resident standing or sitting stays, a walker or the flyer moves.
  CharaStat GetCharaStat(int charaId) const;
  void SetViewPos(Ref<Node> vp);
  void SetOpe() { noOpeTim = 0; }
  void CancelContact() { contactId = 0; }
  bool isSetup() const { return isSetup_; }
  const gfx::Camera& FieldCamera() const { return *fieldCamera; }
  int ContactId() const { return contactId; }
  // The characters in the room, residents first.
  std::vector<Shared<CharaCtrl>> Characters() const;
  Shared<CharaCtrl> ViewCharacter() const { return viewChara; }
  // Some character shows see-through: she fades in, or stands close to the camera.
  bool IsFading() const;

  // For tests: where the random decisions come from.
  void SetRandom(RandomSource& random) { random_ = &random; }

  // The stand and face points of a place, in `cp` and `tp`; gives the yaw.
  float GetPlacePos(int place, Vec3& cp, Vec3& tp) const;
  int ChangePlace(int place, std::vector<int>& free);
  // Whether the next walker or flyer comes in on her own rather than standing at once among the first population: once
  // the room is set up, or once three residents and walkers stand (a flyer crossing the room is not one of them).
  static bool ComesInOnHerOwn(bool isSetup, const std::vector<Shared<CharaCtrl>>& residents,
                              const std::vector<Shared<CharaCtrl>>& movers);

 private:
  friend class HomeCharaBehaviours;

  Shared<CharaCtrl> NewRecord(int id, CharaCtrl::Kind typ, int place) const;
  Ref<CharaModelHandle> MakeChara(int id, int dress, bool longSkirt, const Shared<OwnedAccessory>& accessory);
  void SetVoiceSheet(CharaCtrl& cc);
  float PlayVoice(CharaCtrl& cc, const std::string& type);
  void DestChara(CharaCtrl& cc);
  void SetAlpha(CharaModelHandle& model) const;
  // Takes up her owner's new costume; false when she wears it.
  bool TakeDress(CharaCtrl& cc) const;
  bool IsLoaded(const CharaCtrl& cc) const;
  void CheckCrowding();
  // The rows' work, after their characters' frame: the view character's, then the residents', then the walkers'.
  void AfterView();
  void AfterResidents();
  void AfterWalkers();
  // After the residents' or the walkers' frame: keeps their places and removes those whose behaviour has ended.
  void SettleList(std::vector<Shared<CharaCtrl>>& list, bool isWalkers);
  // Who comes, goes or moves on, once every character has had her frame.
  void Arrivals();

  // Her routines on her row, her behaviour's first step at once: side by side in each later frame, in this order, her
  // costume changes, her behaviours and her voices' loads.
  void Start(CharaLane& lane, const Shared<CharaCtrl>& cc, Routine behaviour);
  Routine DressUps(Shared<CharaCtrl> cc);
  Routine Behaviours(Shared<CharaCtrl> cc, Routine behaviour);
  Routine VoiceLoads(Shared<CharaCtrl> cc);
  static Routine VoiceLoad(Shared<CharaCtrl> cc, std::size_t index);
  void SetupResident(std::vector<int>& candidates, std::vector<int>& free);
  void EnterWalker(std::vector<int>& candidates, std::vector<int>& free, bool hasFlyer, bool& ready);
  void Forget(std::vector<int>& candidates, int id) const;
  int Pick(const std::vector<int>& list);
  Contact GetViewContact(Situation st);
  bool IsOwned(int id) const { return charaList && charaList->contains(id); }
  // The owned character, or empty.
  Shared<CharaPackData> OwnedChara(int id) const { return charaList ? ValueOr(*charaList, id) : nullptr; }

  // The behaviours (home_chara_behaviours.cpp).
  Routine StayChara(Shared<CharaCtrl> cc);
  Routine MoveChara(Shared<CharaCtrl> cc);
  Routine FlyChara(Shared<CharaCtrl> cc);
  // Her walk to a place, or out from it below 0.
  std::unique_ptr<BehaviourWalk> CharaMove(Shared<CharaCtrl> cc, int place);
  Routine CharaTouch(Shared<CharaCtrl> cc, bool mov);
  // Turns her to the camera and greets with the motion; gives the turn motion that was played.
  Task<CameraTurn::Turn> TurnToCamera(Shared<CharaCtrl> cc, ActKey greeting, bool loop, bool flying);
  Routine FlyCharaTouch(Shared<CharaCtrl> cc);
  Routine DressUp(Shared<CharaCtrl> cc);
  void ShowEmotion(CharaCtrl& cc, int index);
  // The first steps of a resident and of a walker: the model made and put at her spot; true on a seat spot.
  bool PlaceResident(CharaCtrl& cc);
  void PlaceWalker(CharaCtrl& cc);

  // The view character (home_view_chara.cpp).
  Routine ViewChara(Shared<CharaCtrl> cc);
  // Side by side in each frame, in this order: her reactions, one at a time, and the player's stroking.
  Routine ViewCharaReactions(Shared<CharaCtrl> cc);
  Routine ViewCharaStrokes(Shared<CharaCtrl> cc);
  // The reaction that the player has asked for, or being left alone; none while she is left in peace.
  Routine ChooseViewReaction(const Shared<CharaCtrl>& cc);
  Routine ViewCharaVoice(Shared<CharaCtrl> cc, std::string vt);
  // The reactions share one shape, told apart by a row of their table.
  struct Reaction;
  Routine ViewCharaReaction(Shared<CharaCtrl> cc, Reaction reaction);
  Routine ViewCharaSleep(Shared<CharaCtrl> cc);
  Routine ViewCharaSitdown(Shared<CharaCtrl> cc);
  Routine ViewCharaTouch(Shared<CharaCtrl> cc);
  Routine ViewCharaOut(Shared<CharaCtrl> cc);
  Routine ViewCharaStroke(Shared<CharaCtrl> cc);
  Routine ViewCharaTurn(Shared<CharaCtrl> cc);
  std::string ViewPosName() const;

  Ref<Node> fieldStage;
  Ref<gfx::Camera> fieldCamera;
  Ref<HomeFurnitureCtrl> furnitureCtrl;
  const std::vector<HomeFurnitureMapping>* furnitureMap = nullptr;
  // The owned characters, as the data manager keeps them up to date; empty between visits.
  const OrderedMap<int, Shared<CharaPackData>>* charaList = nullptr;
  std::vector<Contact> contactList;
  std::vector<Shared<CharaCtrl>> stayChara;
  std::vector<Shared<CharaCtrl>> moveChara;
  Shared<CharaCtrl> viewChara;
  std::map<Situation, int> viewContact;
  Ref<Node> viewPos;
  bool viewChg = false;
  float moveInterval = -1;
  int stayFriends = 0;
  float stayTime = 0;
  RoomRoutes routes;
  int touchId = 0;
  bool touchOut = false;
  float noOpeTim = 0;
  float strokeAmount = -1;
  float strokeEff = -1;
  Vec2 strokePos{0};
  bool strokeOk = false;
  int contactId = 0;
  bool nightTime = false;
  bool isIcon = false;
  bool isSetup_ = false;
  RandomSource* random_ = nullptr;
  Ref<CharaLane> viewLane;
  Ref<CharaLane> stayLane;
  Ref<CharaLane> moveLane;
  // What the frame reads of the room as it begins, for the rows' work: the owned characters not in the room yet, the
  // places whose furniture is free, and whether every model has loaded.
  std::vector<int> candidates;
  std::vector<int> freePlaces;
  bool ready = true;
};
