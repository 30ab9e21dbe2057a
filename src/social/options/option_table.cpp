/*
 * Holds the two tables that tie each options box to a field of UserOptionData. ChoiceOption reads
 * and writes its field through a member pointer and then runs its apply function if it has one;
 * VolumeOption goes through a getter and setter instead.
 */
#include "social/options/option_table.h"

#include "engine/platform/services/push_messaging.h"

namespace {

void FollowNews(const UserOptionData& options) {
  const std::string topic = "/topics/all";
  auto& push = platform::Service<platform::PushMessaging>();
  options.PushNotifyInfomation ? push.Subscribe(topic) : push.Unsubscribe(topic);
}

}  // namespace

int ChoiceOption::Get(const UserOptionData& options) const {
  // A bool field comes back as 0 or 1, so it can be compared with the values of onOff, {1, 0}.
  return std::visit([&options](auto member) -> int { return options.*member; }, field);
}

void ChoiceOption::Set(UserOptionData& options, int value) const {
  std::visit([&options, value](auto member) { options.*member = value; }, field);
  // The field is written first because apply reads the options it is given.
  if (apply) apply(options);
}

std::span<const ChoiceOption> ChoiceOptions() {
  using Data = UserOptionData;
  static const std::vector<int> onOff = {true, false};
  // The table is static, so SelOptionCtrl can keep pointers to its entries. Values follow the
  // buttons, not their numbers: the leftmost Quality button stores 2, the next 0.
  static const ChoiceOption options[] = {
      {"Main_Screen/Box01", &Data::DisplayDirection, {0, 1, 2}, [](const Data& data) { data.SetDisplayDirection(); }},
      {"Main_Screen/Box02", &Data::Quality, {2, 0, 1}, [](const Data& data) { data.SetDisplayQuality(); }},
      {"Main_Info/Box01", &Data::PushNotifyStaminaMax, onOff},
      {"Main_Info/Box02", &Data::PushNotifyPvpStaminaMax, onOff},
      {"Main_Info/Box03", &Data::PushNotifyGenkiZero, onOff},
      {"Main_Info/Box04", &Data::PushNotifyInfomation, onOff, FollowNews},
      {"Main_Scenario/Box01", &Data::ScenarioSpeed, {0, 1, 2}},
      {"Main_Scenario/Box02", &Data::autoSpeed, {0, 1, 2}},
      {"Main_Etc/Box01", &Data::ViewPhotoAffect, onOff},
      {"Main_Etc/Box02", &Data::ViewClothesAffect, onOff},
      {"Main_Etc/Box03", &Data::MissionProgressNotify, {0, 1, 2}},
  };
  return options;
}

std::span<const VolumeOption> VolumeOptions() {
  using Data = UserOptionData;
  static constexpr VolumeOption options[] = {
      {"Main_Sound/Box01", &Data::volumeBGM, &Data::SetVolumeBGM},
      {"Main_Sound/Box02", &Data::volumeSE, &Data::SetVolumeSE},
      {"Main_Sound/Box03", &Data::volumeVOICE, &Data::SetVolumeVOICE, true},
  };
  return options;
}
