/*
 * Runs the three kinds of row that take over the screen for a while. DoOrder stores what the row
 * names, sets the first phase and raises bAuth, bMovie or bIntroduce. The matching Update then
 * moves through its phases over many frames, and its last phase lowers the flag and calls MoveOn,
 * so the row stays the current one until then. An introduction also saves the member's place and
 * faces before it changes them and puts them back at the end.
 */
#include "story/player/scenario_productions.h"

#include "core/time/time_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "engine/base/collections.h"
#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/render/lighting.h"
#include "engine/ui/raw_image.h"
#include "render/effects/effect_data.h"
#include "render/effects/effect_manager.h"
#include "render/production/auth_player.h"
#include "story/player/scenario_cast.h"
#include "story/player/scenario_dialogue.h"
#include "story/player/scenario_rules.h"
#include "ui/movie/movie_player.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/loading/load_and_tips_ctrl.h"

namespace {

using TYPE = ScenarioDefine::TYPE;

// A load that takes longer than this shows the shared loading mark.
constexpr double kLoadingMarkSeconds = 1;
constexpr float kIntroFade = 0.5F;
constexpr float kIntroPause = 0.5F;
constexpr int kIntroducePosition = static_cast<int>(ScenarioDefine::CHARA_POSITION::INTRODUCE);
// A model's node is named "ModelNN_" and its character's id.
constexpr std::size_t kModelNamePrefix = 8;
const Vec2 kMovieSize{1280, 720};

}  // namespace

ScenarioProductions::ScenarioProductions(ScenarioPlayState& play, ScenarioScreen& screen, ScenarioCast& cast,
                                         ScenarioDialogue& dialogue, Node& player)
    : play_(play), screen_(screen), cast_(cast), dialogue_(dialogue), player_(player) {
  // The list is made once, here; lights added under the player later are not in it and so are not
  // switched with the stage.
  for (const Ref<gfx::Light>& light : player.GetAllInChildren<gfx::Light>(Search::kAll))
    lights_.push_back(&light->GetNode());
}

void ScenarioProductions::DoOrder(const ScenarioRowData& data) {
  switch (data.mType) {
    case TYPE::SPECIAL_AUTH:
      DoOrderSpecialAuth(data);
      break;
    case TYPE::SPECIAL_MOVIE:
      DoOrderSpecialMovie(data);
      break;
    case TYPE::INTRODUCE:
      DoOrderIntroduce(data);
      break;
    default:
      break;
  }
}

void ScenarioProductions::SetLoadingShown(bool shown, double since) {
  if (!CanvasManager::IsInitialized()) return;
  // The mark waits until the load has run for more than a second of real time: a load begun at
  // 20.0 shows it just after 21.0. When hiding, the start time does not matter, so callers pass 0.
  CanvasManager::HdlLoadAndTipsCtrl().SetDispLoading(shown && FrameTime::Real() - since > kLoadingMarkSeconds);
}

void ScenarioProductions::DoOrderSpecialAuth(const ScenarioRowData& data) {
  // This only arms the machine; the production itself is created in the next UpdateAuth.
  authPhase = AUTH_PHASE::INITIALISE;
  authName = data.mStrParams[0];
  play_.bAuth = true;
}

// Takes at most one phase step per call. A phase that has to wait breaks without changing
// authPhase and is asked again in the next call.
void ScenarioProductions::UpdateAuth() {
  switch (authPhase) {
    case AUTH_PHASE::INITIALISE:
      authPlayer = AuthPlayer::InstantiateAuthPlayer(player_, false);
      authLoading = FrameTime::Real();
      authPlayer->Initialize(authName, {}, nullptr, false, false);
      authPhase = AUTH_PHASE::WAIT;
      break;
    case AUTH_PHASE::WAIT:
      if (!authPlayer || !authPlayer->IsFinishInitialize()) {
        SetLoadingShown(true, authLoading);
        break;
      }
      // The stage stays in view while the production loads and goes away only when it is ready to
      // play, so a slow load does not leave the screen empty.
      screen_.stage.root->SetActive(false);
      for (const Ref<Node>& light : lights_) light->SetActive(false);
      authPlayer->PlayAuth(false);
      SetLoadingShown(false, 0);
      authPhase = AUTH_PHASE::PLAY;
      break;
    case AUTH_PHASE::PLAY:
      // A production that no longer exists counts as finished, so the stage and lights still come
      // back.
      if (authPlayer && authPlayer->IsPlaying()) break;
      if (authPlayer) {
        // The production ends its own processing before its node is destroyed; Disable keeps the
        // same order.
        authPlayer->DestroyProcessing();
        authPlayer->GetNode().SetActive(false);
        authPlayer->GetNode().Destroy();
      }
      screen_.stage.root->SetActive(true);
      for (const Ref<Node>& light : lights_) light->SetActive(true);
      authPhase = AUTH_PHASE::MAX;
      break;
    case AUTH_PHASE::MAX:
      play_.bAuth = false;
      play_.MoveOn();
      break;
  }
}

void ScenarioProductions::DoOrderSpecialMovie(const ScenarioRowData& data) {
  moviePhase = MOVIE_PHASE::INITIALISE;
  movieName = data.mStrParams[0];
  play_.bMovie = true;
}

void ScenarioProductions::UpdateMovie() {
  switch (moviePhase) {
    case MOVIE_PHASE::INITIALISE: {
      Node& movie = Node::CreatePanel("movie", screen_.stage.GUIRoot->GetNode());
      movie.GetRect().SetSize(kMovieSize);
      movie.Add<ui::RawImage>();
      movie.SetActive(true);
      // The panel is kept because each later question to MoviePlayer, and the final removal, goes
      // through it.
      moviePlayer = movie;
      MoviePlayer::Play(moviePlayer, movieName, false);
      movieLoading = FrameTime::Real();
      moviePhase = MOVIE_PHASE::WAIT;
      break;
    }
    case MOVIE_PHASE::WAIT:
      if (MoviePlayer::Loading(moviePlayer)) {
        SetLoadingShown(true, movieLoading);
        break;
      }
      SetLoadingShown(false, 0);
      moviePhase = MOVIE_PHASE::PLAY;
      break;
    case MOVIE_PHASE::PLAY:
      if (MoviePlayer::Playing(moviePlayer)) break;
      if (moviePlayer) {
        moviePlayer->SetActive(false);
        moviePlayer->Destroy();
      }
      moviePhase = MOVIE_PHASE::MAX;
      break;
    case MOVIE_PHASE::MAX:
      play_.bMovie = false;
      // The flag is already down when the story moves on, so the next row does not start with a
      // movie still marked as running.
      play_.MoveOn();
      break;
  }
}

void ScenarioProductions::DoOrderIntroduce(const ScenarioRowData& data) {
  play_.bIntroduce = true;
  introCharaId = data.mSerifCharaID;
  introPhase = INTRODECE_PHASE::CHARA_ALL_HIDE;
  introTime = 0;
  const std::string& both = data.mStrParams[0];
  // The first text can hold a colour and a kind with "::" between them: "red::Guest" gives the
  // colour "red" and the kind "Guest". Without the mark the whole text is the colour, and the kind
  // comes from the character's data.
  const std::size_t split = both.find("::");
  const std::string colourText = split == std::string::npos ? both : both.substr(0, split);
  const std::string kindText = split == std::string::npos ? "" : both.substr(split + 2);

  std::string name;
  std::string nameEn;
  std::string kind;
  const ScenarioCast::Friend* member = cast_.MemberOf(introCharaId);
  Shared<CharaStaticData> chara;
  if (member && member->HasModel() && DataManager::Instance()) {
    const std::string& node = member->obj->Name();
    // The id is what follows the eight-character prefix: "Model01_1234" gives 1234. A name that is
    // too short, or whose rest is not a number, gives 0.
    const int id = node.size() > kModelNamePrefix ? ParseInt(node.substr(kModelNamePrefix)).value_or(0) : 0;
    chara = DataManager::DmChara().GetCharaStaticData(id);
  }
  if (chara) {
    name = chara->baseData.name;
    nameEn = chara->baseData.nameEn;
    kind = chara->baseData.eponymName;
  } else {
    // Without character data the caption falls back on the cast name in brackets. The English name
    // then stays blank, and so does the kind unless the row gave one.
    name = "【" + (member ? member->mName : std::string()) + "】";
  }
  ScenarioTelopView& telop = screen_.telop;
  // A kind written in the row wins over the character's own.
  telop.Txt_CharaKind->SetText(kindText.empty() ? kind : kindText);
  telop.Txt_CharaName->SetText(name);
  telop.Txt_CharaName_Eng->SetText(nameEn);
  screen_.stage.ColorBg->SetColor(ScenarioDefine::GetIntroColor(data.mIntParams[0], colourText));
  const Color text = ScenarioDefine::GetIntroColor(data.mIntParams[1], data.mStrParams[1]);
  for (const Ref<CguiTextCtrl>& label : {telop.Txt_CharaKind, telop.Txt_CharaName, telop.Txt_CharaName_Eng}) {
    label->GetLabel().SetColor(text);
  }
  telop.Img_No->SetColor(ScenarioDefine::GetIntroColor(data.mIntParams[2], data.mStrParams[2]));
}

// Everything that RestoreIntroduced puts back has to be saved before PlaceAt and SetFace overwrite
// it.
void ScenarioProductions::ShowIntroduced(const ScenarioRowData& data) {
  ScenarioCast::Friend* member = cast_.MemberOf(introCharaId);
  if (!member || !member->HasModel()) return;
  Node& node = *member->obj;
  // A member on its way somewhere comes back to where it was going.
  introCharaPos = node.LocalPosition();
  introCharaRot = node.LocalEuler();
  // A bMove of 3 or more, in either direction, is a vertical move, so its target replaces y. A
  // smaller one is a sideways move with a target for x and for the turn. With bMove -3 and fTagPos
  // 0.2, the saved y becomes 0.2.
  if (std::abs(member->bMove) >= 3) {
    introCharaPos.y = member->fTagPos;
  } else if (member->bMove != 0) {
    introCharaPos.x = member->fTagPos;
    introCharaRot.y = member->fTagRot;
  }
  introCharaScl = node.LocalScale();
  introFaceId = member->faceId;
  introIdleFaceId = member->idleFaceId;
  CharaModelHandle& handle = *member->charaModelHandle;
  handle.FadeIn(kIntroFade);
  // A row without a motion plays the member's present standby motion, which is why that is read
  // before the next statement replaces it. The new standby is not undone afterwards:
  // RestoreIntroduced plays it too.
  const auto key = data.mModelMotion.empty() ? CharaMotionDefine::ActKey::INVALID : data.mModelMotion[0];
  handle.PlayAnimation(key == CharaMotionDefine::ActKey::INVALID ? member->standby : key, false, 1, 0, 0);
  member->standby = ScenarioRules::StandbyMotionOf(key);
  member->standbyCF = 0.5F;
  cast_.PlaceAt(*member, kIntroducePosition);
  // The move, fade and motion that earlier rows began must not go on acting on the member in its
  // new place. bMove is cleared only after its target has been used above.
  member->bMove = 0;
  member->bFade = 0;
  member->bDisappear = false;
  member->bMotion = false;
  member->faceId = data.mModelFaceId.empty() ? ScenarioScriptData::INVALID_FACE : data.mModelFaceId[0];
  cast_.SetFace(*member, member->faceId);
  member->idleFaceId = data.IdleFaceId(0);
}

// Relies on the values saved by ShowIntroduced, and returns early on the same test, so a member
// without a model is neither moved nor restored.
void ScenarioProductions::RestoreIntroduced() {
  ScenarioCast::Friend* member = cast_.MemberOf(introCharaId);
  if (!member || !member->HasModel()) return;
  Node& node = *member->obj;
  node.SetLocalPosition(introCharaPos);
  node.SetLocalEuler(introCharaRot);
  node.SetLocalScale(introCharaScl);
  CharaModelHandle& handle = *member->charaModelHandle;
  handle.PlayAnimation(member->standby, true, 1, 0, 0);
  member->faceId = introFaceId;
  member->idleFaceId = introIdleFaceId;
  cast_.SetFace(*member, member->faceId);
  // The member looks again at whatever its own record says it follows.
  handle.eyeFollowObj = member->follow;
  handle.headFollowObj = member->follow;
}

void ScenarioProductions::UpdateIntroduce(const ScenarioRowData& data, float deltaTime) {
  ScenarioTelopView& telop = screen_.telop;
  ExAnimator& back = *screen_.stage.Auth_Telop_Back;
  switch (introPhase) {
    case INTRODECE_PHASE::CHARA_ALL_HIDE:
      // Holds just the members on display at this moment, so that the end of the introduction does
      // not bring back any that were hidden before it.
      introFriends.clear();
      for (ScenarioCast::Friend& member : cast_.mFriendList) {
        if (!member.HasModel() || !member.charaModelHandle->IsDisp()) continue;
        introFriends.push_back(member.charaModelHandle);
        member.charaModelHandle->FadeOut(kIntroFade);
        // The member's effect pointer is emptied in the same step, so it does not go on naming a
        // destroyed effect.
        EffectManager::DestroyEffect(std::exchange(member.mEffData, nullptr));
      }
      dialogue_.ResetGUIShows();
      introPhase = INTRODECE_PHASE::SHOW_INTRODUCE_CHARA;
      break;
    case INTRODECE_PHASE::SHOW_INTRODUCE_CHARA:
      introTime += deltaTime;
      // Gives the fade-outs time to run before the introduced member is moved: the pause and the
      // fade are both 0.5.
      if (introTime < kIntroPause) break;
      ShowIntroduced(data);
      introPhase = INTRODECE_PHASE::SHOW_TELOP;
      break;
    case INTRODECE_PHASE::SHOW_TELOP:
      telop.nameTelop->GetNode().SetActive(true);
      telop.nameTelop->ExInit();
      telop.nameTelop->ExPlayAnimation(ExCguiStatus::START);
      back.GetNode().SetActive(true);
      back.ExInit();
      back.ExPlayAnimation(ExCguiStatus::START);
      screen_.stage.Pattern_No->PlayAnimation(CguiAECtrl::AmimeType::LOOP);
      // Drops a tap made before the caption was up, which would otherwise close it at once.
      play_.bClickScreen = false;
      introPhase = INTRODECE_PHASE::WAIT_USER_CLICK;
      break;
    case INTRODECE_PHASE::WAIT_USER_CLICK:
      if (!play_.bClickScreen) break;
      // The timer still holds the first pause. Without the reset the wait in BACK_ORIGINAL_STATE
      // would be over on its first step.
      introTime = 0;
      introPhase = INTRODECE_PHASE::HIDE_INTRODUCE_CHARA;
      break;
    case INTRODECE_PHASE::HIDE_INTRODUCE_CHARA:
      if (ScenarioCast::Friend* member = cast_.MemberOf(introCharaId); member && member->HasModel()) {
        member->charaModelHandle->FadeOut(kIntroFade);
      }
      introPhase = INTRODECE_PHASE::BACK_ORIGINAL_STATE;
      break;
    case INTRODECE_PHASE::BACK_ORIGINAL_STATE:
      introTime += deltaTime;
      if (introTime < kIntroPause) break;
      // Comes after the pause, when the member has had time to fade, so its return to the old
      // place is not seen.
      RestoreIntroduced();
      telop.nameTelop->ExPlayAnimation(ExCguiStatus::END);
      back.ExPlayAnimation(ExCguiStatus::END);
      // The introduced member is in this list only if it was on display beforehand; otherwise it
      // stays faded out.
      for (const Ref<CharaModelHandle>& handle : introFriends) {
        if (handle) handle->FadeIn(kIntroFade);
      }
      introTime = 0;
      introPhase = INTRODECE_PHASE::NONE;
      break;
    // NONE is the resting value but also the closing step: it gives the END animations their pause
    // before the nodes are switched off and the story moves on.
    case INTRODECE_PHASE::NONE:
      introTime += deltaTime;
      if (introTime <= kIntroPause) break;
      play_.bIntroduce = false;
      introTime = 0;
      back.GetNode().SetActive(false);
      telop.nameTelop->GetNode().SetActive(false);
      play_.MoveOn();
      break;
  }
}

void ScenarioProductions::Disable() {
  if (authPlayer) {
    authPlayer->DestroyProcessing();
    authPlayer->GetNode().Destroy();
  }
  if (moviePlayer) moviePlayer->Destroy();
  // The loading mark is shared with others, so it is taken down only if a production or movie was
  // under way.
  if (play_.bAuth || play_.bMovie) SetLoadingShown(false, 0);
}
