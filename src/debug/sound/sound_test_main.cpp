/*
 * Draws a debug window with the cue sheets on top and, when the current sheet has cues, a list of
 * them below. OnStart builds the sheet list; OnGui then redraws both lists each frame and turns a
 * press into SelectSheet or PlayCue. They share the sheet name, which decides what is unloaded,
 * which cues are listed and where a voice is looked up.
 */
#include "debug/sound/sound_test_main.h"

#include <algorithm>

#include <imgui.h>

#include "core/sound/sound_manager.h"
#include "debug/debug_tool_settings.h"
#include "engine/scene/node.h"

REGISTER_COMPONENT(SoundTestMain);

namespace {

constexpr std::string_view kMusicPrefix = "prd_bgm";
constexpr std::string_view kVoicePrefix = "prd_cv_";
constexpr float kRowWidth = 400;
// At least a row of 20, and tall enough that the letters' descenders are not cut.
float RowHeight() { return std::max(20.0F, ImGui::GetFrameHeight()); }
constexpr float kListWidth = 420;
constexpr float kListHeight = 200;

// One button a row in a scrolled box; the pressed name, or none.
const std::string* ButtonList(const char* id, ImVec2 at, const std::vector<std::string>& names) {
  const std::string* pressed = nullptr;
  ImGui::SetCursorPos(at);
  ImGui::BeginChild(id, {kListWidth, kListHeight}, true);
  for (const std::string& name : names) {
    // The loop goes on after a press, so the rows below are still drawn in that frame. The result
    // points into names and is good only while that list lives unchanged.
    if (ImGui::Button(name.c_str(), {kRowWidth, RowHeight()})) pressed = &name;
  }
  ImGui::EndChild();
  return pressed;
}

}  // namespace

std::filesystem::path SoundTestMain::BASE_DIR() { return DebugTools().soundFolder; }

std::vector<std::string> SoundTestMain::MakeCueSheetList(const std::filesystem::path& folder) {
  std::vector<std::string> list = {std::string(SoundManager::secmn), "cv_dojo"};
  std::vector<std::filesystem::path> files;
  // With an error code a missing folder gives an empty walk instead of an exception, and the list
  // keeps just its two fixed names.
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
    if (entry.path().extension() == ".acb") files.push_back(entry.path());
  }
  // Listing orders differ between file systems; by name they read the same everywhere.
  std::ranges::sort(files);
  for (const auto& file : files) list.push_back(file.stem().string());
  return list;
}

SoundTestMain::PlayAs SoundTestMain::PlayKindOf(std::string_view cueName) {
  if (cueName.starts_with(kMusicPrefix)) return PlayAs::Music;
  // "prd_cv_01" is a voice, but "prd_cv" without the last underscore falls through to an effect.
  if (cueName.starts_with(kVoicePrefix)) return PlayAs::Voice;
  return PlayAs::Effect;
}

void SoundTestMain::OnStart() { Initialize(); }

void SoundTestMain::Initialize() {
  if (!SoundManager::Instance()) GetNode().Add<SoundManager>().Initialize();
  CueSheetList = MakeCueSheetList(BASE_DIR());
}

void SoundTestMain::SelectSheet(const std::string& name) {
  // The old sheet has to go while its name is still held. Pressing the current sheet again
  // therefore reloads it.
  SoundManager::UnloadCueSheet(sheet);
  sheet = name;
  SoundManager::LoadCueSheet(sheet);
}

void SoundTestMain::PlayCue(const std::string& name) {
  switch (PlayKindOf(name)) {
    case PlayAs::Music:
      SoundManager::StopBGM();
      SoundManager::PlayBGM(name);
      break;
    case PlayAs::Voice:
      SoundManager::PlayVoice(sheet, name);
      break;
    case PlayAs::Effect:
      SoundManager::Play(name);
      break;
  }
  soundName = name;
}

void SoundTestMain::OnGui() {
  // Read before the sheet buttons are handled, so the cues of a newly pressed sheet appear in the
  // next frame.
  std::vector<std::string> cues = SoundManager::GetCueNameList(sheet);
  std::ranges::sort(cues);
  ImGui::SetNextWindowPos({0, 0});
  ImGui::Begin("Sound Test", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
  if (const std::string* pressed = ButtonList("sheets", {10, 40}, CueSheetList)) SelectSheet(std::string(*pressed));
  if (!cues.empty()) {
    ImGui::SetCursorPos({10, 250});
    ImGui::TextUnformatted(("Sound : " + soundName).c_str());
    if (const std::string* pressed = ButtonList("cues", {10, 270}, cues)) PlayCue(std::string(*pressed));
  }
  ImGui::End();
}
