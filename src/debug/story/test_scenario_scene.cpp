/*
 * Runs a small loop between a list of scripts and a playing story. The GUI methods only record
 * wishes in mRequest and mReset, and Update acts on them by starting, ending or restarting the
 * player. mPrefabObj tells which half is active: without it mRequest means start the chosen
 * script, with it mRequest means leave. OnStart must have run first, since Update and OnGui do
 * nothing until isInit is set.
 */
#include "debug/story/test_scenario_scene.h"

#include <charconv>

#include <imgui.h>

#include "core/sound/sound_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/user/data_manager_user_info.h"
#include "debug/debug_tool_settings.h"
#include "debug/story/scenario_test_player.h"
#include "engine/platform/screen.h"

REGISTER_COMPONENT(TestScenarioScene);

namespace {

using namespace AssetCheckRules;

constexpr float kCorner = 50;

ScenarioTestPlayer& Player() { return Upcall<ScenarioTestPlayer>::Get(); }

// Black with white letters; chosen or switched on, the other way round.
bool StyledButton(const char* label, ImVec2 at, ImVec2 size, bool chosen) {
  const ImVec4 black(0, 0, 0, 1);
  const ImVec4 white(1, 1, 1, 1);
  ImGui::PushStyleColor(ImGuiCol_Button, chosen ? white : black);
  ImGui::PushStyleColor(ImGuiCol_Text, chosen ? black : white);
  ImGui::SetCursorPos(at);
  const bool pressed = ImGui::Button(label, size);
  ImGui::PopStyleColor(2);
  return pressed;
}

}  // namespace

int TestScenarioScene::MovieModeOf(bool movie, bool autoAdvance) {
  // The automatic advance counts only together with the movie; on its own it still gives 0.
  if (!movie) return 0;
  return autoAdvance ? 2 : 1;
}

int TestScenarioScene::SkipOf(std::string_view typed) {
  int value = 0;
  const char* end = typed.data() + typed.size();
  const auto [stop, error] = std::from_chars(typed.data(), end, value);
  // The whole text has to be one number that fits an int: "12" gives 12, while "12a", " 3" and a
  // number too large give 0. A minus sign is accepted, so "-5" gives -5.
  return typed.empty() || error != std::errc() || stop != end ? 0 : value;
}

std::string TestScenarioScene::ScenarioNameOf(EpisodeType kind, const std::string& fileNumber) {
  // Both tables are indexed by the kind's number, so they must follow the order of EpisodeType.
  return std::string(kDataFolder.at(ToInt(kind))) + "/" + std::string(kPrefix.at(ToInt(kind))) + fileNumber;
}

void TestScenarioScene::OnStart() {
  if (!SoundManager::Instance()) GetNode().Add<SoundManager>().Initialize();
  // Over a started game the player's options take the test's speeds; alone it plays with the player's defaults.
  if (DataManager::Instance()) DataManager::DmUserInfo().UpdateUserOptionByDebug();
  isInit = true;
  episodeType = EpisodeType::MAIN;
  // Reads episodeType, so the kind has to be set before this call.
  MakeFileList();
  fileNumber.clear();
  mRequest = false;
}

void TestScenarioScene::MakeFileList() { mFileList = ScriptNumbers(DebugTools().contentFolder, episodeType); }

void TestScenarioScene::Update() {
  if (!isInit) return;
  if (!mPrefabObj && mRequest) {
    if (DataManager::Instance()) {
      // The speeds are put into the shared options before Play, so they are in place when the
      // story starts.
      UserOptionData& options = *DataManager::DmUserInfo().optionData;
      options.ScenarioSpeed = textSpeed;
      options.autoSpeed = autoSpeed;
    }
    mPrefabObj = Player().Play(ScenarioNameOf(episodeType, fileNumber), MovieModeOf(mMovie, mAuto), mSkip);
    // Cleared before the check below, which would otherwise take the request as a wish to leave
    // and destroy the new player at once. If Play gave no object, the list simply comes back.
    mRequest = false;
  }
  // Taken and cleared in every update, so an old press on RST cannot restart a later story.
  const bool restart = std::exchange(mReset, false);
  if (mPrefabObj && (Player().IsFinished(*mPrefabObj) || mRequest || restart)) {
    mPrefabObj->Destroy();
    mPrefabObj = nullptr;
    // A restart plays the same story again in the next frame; leaving goes back to the list.
    mRequest = restart;
  }
}

void TestScenarioScene::OnGui() {
  // Nothing is drawn while a start or restart is pending, so the list does not flash up between
  // two runs of a story.
  if (!isInit || mRequest || mReset) return;
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::Begin("Scenario Test", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings);
  // Aims at letters of a fortieth of the display's height: at 1080 the scale is 27 / kFontSize.
  ImGui::SetWindowFontScale(ImGui::GetIO().DisplaySize.y / 40 / kFontSize);
  if (mPrefabObj) {
    DrawPlaying();
  } else {
    DrawList();
  }
  ImGui::End();
}

void TestScenarioScene::DrawPlaying() {
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  const std::string count = std::to_string(Player().ScriptCount(*mPrefabObj));
  // In the movie its number is not shown.
  const std::string label = (mMovie ? std::string("##count") : count + "##count");
  // The press only sets a flag; the player is needed until the drawing is over, and Update ends
  // it.
  if (StyledButton(label.c_str(), {screen.x - kCorner, screen.y - kCorner}, {kCorner, kCorner}, false)) mRequest = true;
  ImGui::SetCursorPos({0, screen.y - kCorner});
  if (ImGui::InvisibleButton("RST", {kCorner, kCorner})) mReset = true;
}

void TestScenarioScene::DrawList() {
  for (const EpisodeType kind : EnumValues<EpisodeType>()) {
    const std::string name(EnumName(kind));
    if (StyledButton(name.c_str(), {50 + (110.0F * ToInt(kind)), 50}, {100, 30}, kind == episodeType)) {
      episodeType = kind;
      MakeFileList();
      ImGui::SetScrollY(0);
    }
  }
  ImGui::SetCursorPos({50, 100});
  ImGui::BeginChild("scripts", {430, 520}, true);
  for (const std::string& number : mFileList) {
    // Each row starts at the height that the row before has left the cursor at, counted within the
    // child window.
    if (StyledButton(number.c_str(), {0, ImGui::GetCursorPosY()}, {400, 20}, number == fileNumber)) {
      fileNumber = number;
      mRequest = true;
    }
  }
  ImGui::EndChild();
  if (StyledButton("MOVIE", {50, 650}, {100, 30}, mMovie)) mMovie = !mMovie;
  if (StyledButton("AUTO", {160, 650}, {100, 30}, mAuto)) mAuto = !mAuto;
  ImGui::SetCursorPos({270, 650});
  ImGui::SetNextItemWidth(80);
  char typed[16] = {};
  // At most 15 characters are copied into the zeroed buffer, so the last one stays the terminator.
  skipText_.copy(typed, sizeof(typed) - 1);
  if (ImGui::InputText("##skip", typed, sizeof(typed))) {
    skipText_ = typed;
    mSkip = SkipOf(skipText_);
  }
}
