// ScenarioProductions: the rows that hand the screen to something larger: an authored production in place of the
// stage, a movie over the interface, and the introduction of a cast member with its name caption. Each is a small
// machine of phases that the player core steps once a frame.
#pragma once

#include <string>
#include <vector>

#include "story/player/scenario_part.h"
#include "story/player/scenario_play_state.h"
#include "story/player/scenario_screen.h"

class AuthPlayer;
class CharaModelHandle;
class ScenarioCast;
class ScenarioDialogue;

class ScenarioProductions final : public ScenarioPart {
 public:
  MEMBER_ENUM(AUTH_PHASE, INITIALISE, WAIT, PLAY, MAX);
  MEMBER_ENUM(MOVIE_PHASE, INITIALISE, WAIT, PLAY, MAX);
  MEMBER_ENUM(INTRODECE_PHASE, CHARA_ALL_HIDE, SHOW_INTRODUCE_CHARA, SHOW_TELOP, WAIT_USER_CLICK, HIDE_INTRODUCE_CHARA,
              BACK_ORIGINAL_STATE, NONE);

  // `lights` are the player's, hidden while a production shows.
  ScenarioProductions(ScenarioPlayState& play, ScenarioScreen& screen, ScenarioCast& cast, ScenarioDialogue& dialogue,
                      Node& player);

  void DoOrder(const ScenarioRowData& data) override;
  void Disable() override;

  void DoOrderSpecialAuth(const ScenarioRowData& data);
  void DoOrderSpecialMovie(const ScenarioRowData& data);
  void DoOrderIntroduce(const ScenarioRowData& data);
  void UpdateAuth();
  void UpdateMovie();
  void UpdateIntroduce(const ScenarioRowData& data, float deltaTime);

  std::string authName;
  AUTH_PHASE authPhase = AUTH_PHASE::INITIALISE;
  Ref<AuthPlayer> authPlayer;
  double authLoading = 0;
  std::string movieName;
  MOVIE_PHASE moviePhase = MOVIE_PHASE::INITIALISE;
  Ref<Node> moviePlayer;
  double movieLoading = 0;
  int introCharaId = -1;
  INTRODECE_PHASE introPhase = INTRODECE_PHASE::NONE;
  float introTime = 0;
  std::vector<Ref<CharaModelHandle>> introFriends;
  Vec3 introCharaPos;
  Vec3 introCharaRot;
  Vec3 introCharaScl{1};
  std::string introFaceId;
  std::string introIdleFaceId;

 private:
  void SetLoadingShown(bool shown, double since);
  void ShowIntroduced(const ScenarioRowData& data);
  void RestoreIntroduced();

  ScenarioPlayState& play_;
  ScenarioScreen& screen_;
  ScenarioCast& cast_;
  ScenarioDialogue& dialogue_;
  Node& player_;
  std::vector<Ref<Node>> lights_;
};
