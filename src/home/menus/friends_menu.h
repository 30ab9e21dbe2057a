// FriendsMenu: what a character says when she is touched in the room, and what can be done with her.
#pragma once

#include <string>

#include "core/scene/scene_name.h"
#include "home/home_state.h"
#include "home/menus/mode_panel.h"

class CharaPackData;

class FriendsMenu : public ModePanel {
 public:
  static constexpr float kLongestSeconds = 60;

  explicit FriendsMenu(Node& root);

  // 0 while nobody is selected.
  int friendsId() const;
  // She speaks at once; `stat` is HomeRoom::GetCharaStat.
  void Select(Shared<CharaPackData> chara, CharaStat stat);
  void Deselect();
  // When somebody is still selected.
  void Open();
  void Update();

 private:
  void Speak(CharaStat stat);
  void AddButton(std::string_view path, void (FriendsMenu::*action)());
  void Leave(SceneName scene, Shared<SceneArgs> args);
  void OnClickFriendsCloset();
  void OnClickFriendsFriends();
  void OnClickFriendsDetail();
  void OnClickFriendsGlow();

  Shared<CharaPackData> friendsData_;
  float friendsMenuTime_ = 0;
  std::string voiceSheet_;
};
