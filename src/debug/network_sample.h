// NetworkSample: a developers' screen that logs in and sends the server's commands, without the game around it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/enums.h"
#include "engine/ui/dev_gui.h"

class NetworkSample final : public ui::DevGui {
 public:
  MEMBER_ENUM(State, SelectServer, GetUrl, Login, GetMstDataWait, AccountTransfer, AccountTransferPass, Menu);

  void OnStart() override;
  void OnGui() override;

 private:
  void DrawServers();
  void DrawLogin();
  void DrawTransfer();
  void DrawTransferPassword();
  void DrawMenu();
  void LeaveForm(State next);

  State state_ = State::SelectServer;
  std::string stateStr_;
  std::string account_;
  std::string transferId_;
  std::string password_;
  // The battle that "QuestStart" has begun.
  std::int64_t questStartHash_ = 0;
};
