// The widget side of QuestUtil: the campaign banner, the common part of a quest bar, the owned-item holder of the
// event panels and their coins and banner, the release-condition and banner windows and the quest screens' backgrounds.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/animation/ex_animator.h"
#include "data/event/event_data.h"
#include "data/quest/quest_dynamic_data.h"
#include "data/quest/quest_util.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace QuestUtil {

// The campaign banner of a quest screen: one message with its remaining time, cycling through several by its
// animation. Keep it where it was built: the cycle's callbacks are tied to it.
class CampaignInfo : public View<CampaignInfo>, public Tracked {
 public:
  static constexpr std::string_view DojoText = "可以挑戰！";

  // Where the party screen's deck shows it; the quest screens bind it as a part of theirs.
  static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/GUI_CharaDeck", "DeckSelect/Campaign"}};
  using View::View;

  // Shown only with a message and a time line; a running cycle goes on, no second one starts, and it goes through the
  // lists given last, so that a chapter changed mid-cycle never brings back the lines of the one before.
  void DispCampaign(std::vector<std::string> msgList, std::vector<std::string> timeList);
  // The campaign lines of the category's chapter, with their times.
  void DispCampaignOf(Category category, int chapterId);
  void ResetCampaign();

  Ref<Node> go = Bind("SelCmn_CampaignInfo_Quest");
  Ref<CguiTextCtrl> Txt_Campaign = Bind<CguiTextCtrl>("SelCmn_CampaignInfo_Quest/Txt_Campaign");
  Ref<CguiTextCtrl> Txt_CampaignTime = Bind<CguiTextCtrl>("SelCmn_CampaignInfo_Quest/TimeInfo/Num_Time");
  int count = 0;
  bool start = false;

 private:
  Ref<ExAnimator> Animator() const { return go->Get<ExAnimator>(); }
  void ShowLine();
  void PlayCycle(ExCguiStatus state);

  // The lines shown last, which the cycle goes through.
  std::vector<std::string> msgList_;
  std::vector<std::string> timeList_;
};

// The common part of one bar of a quest list: name, difficulty, stamina or item cost, mission marks, rule marks, the
// complete bonus and today's plays.
class QuestListBarCmnInfo : public View<QuestListBarCmnInfo> {
 public:
  // The mode colour and the stamina discount, alike for all the quests of one selection: finding whether the
  // selection is hard walks every playable map of its category.
  struct ListFacts {
    std::string_view modeColorId;
    int staminaDiscount = -1;
  };
  struct SetupParam {
    Shared<QuestStaticQuestOne> qsqo;
    SelectData selectData;
    QuestOneStatus questOneStatus = QuestOneStatus::INVALID;
    // Negative when the group has no daily limit.
    int restGroupNum = -1;
    bool enableChangeColor = false;
    // What every bar of one list shares; a list works it out once with `ForList`, else each bar does.
    std::optional<ListFacts> listFacts;
  };

  // Hides the rule marks and keeps the bonus icon from catching touches.
  explicit QuestListBarCmnInfo(views::PartNode part);

  static ListFacts ForList(const SelectData& selectData, bool enableChangeColor);
  // With the maps that the player can play in the selection's category, when the list has them already.
  static ListFacts ForList(const SelectData& selectData, bool enableChangeColor,
                           const std::vector<int>& playableMapIds);
  void Setup(const SetupParam& param) const;
  void SetActiveQuestInfo(bool active) const { goQuestInfo->SetActive(active); }
  void SetActiveIconItem(bool active) const { iconItemCtrl->GetNode().SetActive(active); }
  void SetActiveIconPresentBox(bool active) const { Icon_PresentBox->GetNode().SetActive(active); }

  Ref<Node> baseObj = root;
  Ref<Node> goQuestInfo = Bind("QuestImfo");
  Ref<CguiImageCtrl> Icon_PresentBox = Bind<CguiImageCtrl>("Icon_PresentBox");
  Ref<CguiImageCtrl> Mark_Complete = Bind<CguiImageCtrl>("Mark_Complete");
  Ref<Node> DifficultInfo = Bind("ModeInfo/DifficultInfo");
  // The words beside the two numbers, which some bars leave out.
  Ref<Node> difficultLabel = BindOptional("ModeInfo/DifficultInfo/Txt_Difficult");
  Ref<Node> staminaLabel = BindOptional("ModeInfo/StaminaInfo/Txt_Stamina");
  Ref<CguiTextCtrl> numDifficult = Bind<CguiTextCtrl>("ModeInfo/DifficultInfo/Num_Difficult");
  Ref<CguiColorCtrl> colorDifficult = Bind<CguiColorCtrl>("ModeInfo/DifficultInfo/BaseImage");
  Ref<Node> StaminaInfo = Bind("ModeInfo/StaminaInfo");
  Ref<CguiTextCtrl> numStamina = Bind<CguiTextCtrl>("ModeInfo/StaminaInfo/Num_Stamina");
  Ref<CguiColorCtrl> colorStamina = Bind<CguiColorCtrl>("ModeInfo/StaminaInfo/BaseImage");
  Ref<CguiRawImageCtrl> Icon_Item = Bind<CguiRawImageCtrl>("ModeInfo/StaminaInfo/Icon_Item");
  Ref<CguiTextCtrl> Item_Num_Use = Bind<CguiTextCtrl>("ModeInfo/StaminaInfo/Icon_Item/Num_Use");
  Ref<CguiTextCtrl> textQuestName = Bind<CguiTextCtrl>("QuestImfo/Txt_QuestName");
  Ref<CguiTextCtrl> Num_Count = Bind<CguiTextCtrl>("QuestImfo/Num_Count");
  Ref<CguiImageCtrl> Mark_NumPlus = Bind<CguiImageCtrl>("QuestImfo/Num_Count/Mark_NumPlus");
  Ref<CguiImageCtrl> Mark_NotContinue = Bind<CguiImageCtrl>("QuestImfo/Mark_NotContinue");
  Ref<CguiImageCtrl> Mark_Story = Bind<CguiImageCtrl>("QuestImfo/Mark_Story");
  Ref<CguiImageCtrl> Mark_NotTavi = Bind<CguiImageCtrl>("QuestImfo/Mark_NotTavi");
  Ref<CguiImageCtrl> Mark_NotLeader = Bind<CguiImageCtrl>("QuestImfo/Mark_NotLeader");
  std::array<Ref<CguiImageCtrl>, 3> goMissionFlagSub = {Bind<CguiImageCtrl>("Memori_Mission/Memori_Mission01"),
                                                        Bind<CguiImageCtrl>("Memori_Mission/Memori_Mission02"),
                                                        Bind<CguiImageCtrl>("Memori_Mission/Memori_Mission03")};
  Ref<IconItemCtrl> iconItemCtrl = Bind<IconItemCtrl>("Icon_Item");

 private:
  void SetupColors(std::string_view modeId, bool colorDifficulty, int discount) const;
};

// The owned count of an item, as the event panels show it beside their buttons.
struct ItemOwnBase : View<ItemOwnBase> {
  using View::View;

  Ref<Node> baseObj = root;
  Ref<CguiTextCtrl> Num_Txt = Bind<CguiTextCtrl>("Num_Txt");
  Ref<CguiRawImageCtrl> Icon_Stone = Bind<CguiRawImageCtrl>("Icon_Stone");
};

// Coin block `slot` of an event: shown while the event has that many coins, with the player's count of the coin and
// its icon.
void ShowEventCoin(Node& block, CguiTextCtrl& count, CguiRawImageCtrl& icon, const EventData& event, int slot);
// Block i shows the player's count and icon of the event's coin i, hidden beyond its coins.
void ShowEventCoins(std::span<const ItemOwnBase> blocks, const EventData& event);
// The event's banner of the hub in `banner`, a tap on it opening the banner's web page; nothing without a banner.
void ShowBanner(CguiRawImageCtrl& banner, const EventData& event);

// Lists what opens the map in the shared release-condition window; `openTime` (of a map still locked by time) adds
// the line of its opening, met once the hub's `timeStampInScene` has reached it.
void OpenReleaseConditionWindow(int mapId, bool needTime, std::optional<DateTime> openTime, DateTime timeStampInScene);
// The event's home banner page, when the event and its banner exist.
void OpenBannerWebViewWindow(int eventId);
void SetupBG(int selectQuestId, Category category, int selectEventId);
// Places a map's background page and shows its texture.
// A page of a map's background: the right half, which keeps its place as the page moves, and the picture.
struct MapPageView : View<MapPageView> {
  // The pages of the story lines' maps, which the sample content serves.
  static constexpr ViewPlace kPlaces[] = {{"Gui/QuestMap/GUI_Map_StoryQuest", "Bg"},
                                          {"Gui/QuestMap/GUI_Map_MabrinQuest", "Bg"},
                                          {"Gui/QuestMap/GUI_Map_StoryQuest2", "Bg"}};
  using View::View;

  Ref<Node> right = BindOptional("OffsetObj/Right");
  Ref<Node> texture = BindOptional("Tex_Bg");
};
void UpdateBG(Node& bgTr, int index, int count, std::string_view mapFolder, std::string_view mapPrefix);

}  // namespace QuestUtil
