// MenuStatus: the header's rank, stamina and stones, the stamina details, and the offers that hang below them.
#pragma once

#include "engine/scene/node.h"

class MenuStatus : public Tracked {
 public:
  explicit MenuStatus(Node& infoAll);

  void Reset() { isWinStamina_ = false; }
  void Update() const;
  void UpdateOffers() const;
  void HideOffers() const;

 private:
  void ShowRank() const;
  void ShowStamina() const;
  void SetText(std::string_view path, std::string text) const;

  Ref<Node> root_;
  Ref<Node> Popup_Limited_;
  Ref<Node> Popup_StaminaRecovery_Campaign_;
  // A finger rests on the stamina gauge.
  bool isWinStamina_ = false;
};
