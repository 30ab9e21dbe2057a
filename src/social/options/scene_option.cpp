/*
 * Loads the favourite character's voice sheet on entry and names it to the panel; the name is kept
 * so that leaving unloads the same sheet.
 */
#include "social/options/scene_option.h"

#include "core/sound/sound_manager.h"
#include "data/data_manager.h"
#include "data/user/data_manager_user_info.h"

void SceneOption::OnEnter(const Shared<SceneArgs>& /*args*/) {
  voiceSheet_ = SoundManager::CharaIdToSheet(DataManager::DmUserInfo().favoriteCharaId);
  controller().Setup(voiceSheet_);
  Prepare(SoundManager::LoadCueSheetWithDownload(voiceSheet_));
}

void SceneOption::OnLeave() { SoundManager::UnloadCueSheet(voiceSheet_); }
