// SelLoginBonus: shows the login bonuses that the home check has granted: the campaign sheets, then the week's sheet.
#pragma once

#include "engine/base/date_time.h"
#include "engine/base/routine.h"
#include "engine/scene/node.h"

struct HomeCheckResult;

// It sends nothing and changes no data. Dropping one of its routines removes what that shows.
class SelLoginBonus {
 public:
  // The week's sheet, one of its day frames, and a column shown in the reward-reached pop-up.
  struct GUI;
  struct GuiView;
  struct GuiFrameOne;
  struct GuiTotalGet;
  // A campaign's sheet and one of its day plates.
  struct GuiCampaign;
  struct GuiCampaignFrameOne;

  static SelLoginBonus& Current();

  static Routine ExeLoginBonus(Ref<Node> parentTr);
  static Routine ExeLoginBonusCampaign(Ref<Node> parentTr, Shared<HomeCheckResult> homeCheckResult);
  static Routine ExeLoginBonusNormal(Ref<Node> parentTr, Shared<HomeCheckResult> homeCheckResult);

  // The skip button of any sheet ends all of them.
  bool allSkip = false;
  // When the login bonus or the roulette last started, even with nothing to show.
  DateTime rcvDate;
};
