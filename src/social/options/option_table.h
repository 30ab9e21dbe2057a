// The options that the player can change, each with its box on the options screen.
#pragma once

#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "data/user/user_option_data.h"

// A row of radio buttons.
struct ChoiceOption {
  int Get(const UserOptionData& options) const;
  // Also applies what the player should see at once.
  void Set(UserOptionData& options, int value) const;

  std::string_view box;
  std::variant<int UserOptionData::*, bool UserOptionData::*> field;
  // Of each button, from the left.
  std::vector<int> values;
  void (*apply)(const UserOptionData&) = nullptr;
};

// Two arrows around a row of marks.
struct VolumeOption {
  std::string_view box;
  int (UserOptionData::*get)() const;
  void (UserOptionData::*set)(int);
  bool isVoice = false;
};

std::span<const ChoiceOption> ChoiceOptions();
std::span<const VolumeOption> VolumeOptions();
