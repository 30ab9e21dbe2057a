// QuestTop, CharaGrow and LocationEvent: the nodes of the quest hub's first panel (the story kinds, the growth,
// character, side, other and training buttons, the two event banners and the list of every open event), of the
// growth event's block beside the chapter select and of the event block that the chapter select shows for an event.
// The templates are "QuestTop", "QuestCharaGrow" and "QuestLocationEvent", which the hub's main screen uses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/animation/ex_animator.h"
#include "data/event/event_data.h"
#include "data/quest/quest_static_data.h"
#include "engine/ui/view.h"
#include "quest/chapters/chapter_select_views.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/text/cgui_nest_prefab.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

inline constexpr std::string_view kQuestTopTemplate = "SceneQuest/GUI/Prefab/QuestTop";
inline constexpr std::string_view kQuestCharaGrowTemplate = "SceneQuest/GUI/Prefab/QuestCharaGrow";
inline constexpr std::string_view kQuestLocationEventTemplate = "SceneQuest/GUI/Prefab/QuestLocationEvent";
inline constexpr std::string_view kQuestEventRowTemplate = "SceneQuest/GUI/Prefab/QuestEventRow";

// The balloon over a quest top button. Its line cycles as the balloon's animation loops (QuestTopCampaign).
struct QuestTopCampaignView : View<QuestTopCampaignView> {
  using View::View;

  Ref<Node> go = Bind("Campaign");
  Ref<Node> popup = Bind("Campaign/Popup_Campaign_Cmn");
  Ref<CguiTextCtrl> text = Bind<CguiTextCtrl>("Campaign/Popup_Campaign_Cmn/Txt_Campaign");
  // Only the training balloon has the dojo's own look.
  Ref<Node> dojoPopup = BindOptional("Campaign/Popup_Campaign_Doujou");
  Ref<CguiTextCtrl> dojoText = BindOptional<CguiTextCtrl>("Campaign/Popup_Campaign_Doujou/Txt_Campaign");
};

// The seen-story switch's two faces.
struct SeenStorySwitchView : View<SeenStorySwitchView> {
  // The chapter list's switch, which the answer to the question of seen stories changes.
  static constexpr ViewPlace kPlaces[] = {{kChapterSelectTemplate, "Right/OffsetGameObject/Btn_SortFilterOnOff"}};
  using View::View;

  Ref<Node> On = Bind("BaseImage/On");
  Ref<Node> Off = Bind("BaseImage/Off");
};

// The switch's face for the option: On while seen stories play again, Off while they are skipped.
void ShowSeenStoryFaces(Node& seenStorySwitch, bool skipsSeenStories);

struct QuestTop : View<QuestTop> {
  static constexpr ViewPlace kPlaces[] = {{kQuestTopTemplate, ""}};
  using Category = QuestStaticChapter::Category;

  // A page dot of the story strip, with the story line whose page it stands for.
  struct PageDot {
    Ref<CguiReplaceSpriteCtrl> pageDot;
    Category category = Category::INVALID;
  };

  // The main story's button with its strip of three pages (arc 1, the Mabrin line, arc 2).
  struct StoryQuestParts : View<StoryQuestParts> {
    using View::View;

    Ref<CguiButtonCtrl> Btn_StoryQuest = Bind<CguiButtonCtrl>("Btn_StoryQuest/Base");
    Ref<CguiNestPrefab> StoryQuest_Mark_New = Bind<CguiNestPrefab>("Btn_StoryQuest/Base/BaseImage/Mark_New");
    QuestTopCampaignView CampaignStoryQuest = BindView<QuestTopCampaignView>("Btn_StoryQuest/Base");
    Ref<ExAnimator> Btn_StoryQuestAnim = Bind<ExAnimator>("Btn_StoryQuest");
    Ref<ExAnimator> StoryPhoto_Anim = Bind<ExAnimator>("Btn_StoryQuest/Base/BaseImage/StoryPhoto_Anim");
    Ref<CguiReplaceSpriteCtrl> Fint_Story = Bind<CguiReplaceSpriteCtrl>("Btn_StoryQuest/Base/BaseImage/Fint_Story");
    Ref<CguiButtonCtrl> Btn_StorySelectR = Bind<CguiButtonCtrl>("Btn_StoryQuest/Base/BaseImage/Btn_StorySelectR");
    Ref<CguiButtonCtrl> Btn_StorySelectL = Bind<CguiButtonCtrl>("Btn_StoryQuest/Base/BaseImage/Btn_StorySelectL");
    Ref<Node> Btn_StorySelectR_New = Bind("Btn_StoryQuest/Base/BaseImage/Btn_StorySelectR/Cmn_Mark_New");
    Ref<Node> Btn_StorySelectL_New = Bind("Btn_StoryQuest/Base/BaseImage/Btn_StorySelectL/Cmn_Mark_New");
    // The glow of the arrows while the Mabrin line is newly announced.
    Ref<CguiAECtrl> Btn_StorySelectR_Light =
        Bind<CguiAECtrl>("Btn_StoryQuest/Base/BaseImage/Btn_StorySelectR/AEImage_BtnLight");
    Ref<CguiAECtrl> Btn_StorySelectL_Light =
        Bind<CguiAECtrl>("Btn_StoryQuest/Base/BaseImage/Btn_StorySelectL/AEImage_BtnLight");
    std::vector<PageDot> PageDots = Dots();
    Ref<CguiRawImageCtrl> Texture_StoryPhoto =
        Bind<CguiRawImageCtrl>("Btn_StoryQuest/Base/BaseImage/StoryPhoto_Anim/Texture_StoryPhoto");
    Ref<MarkLockCtrl> markLock = Bind<MarkLockCtrl>("Btn_StoryQuest/Base/Mark_Lock");

   private:
    std::vector<PageDot> Dots() const;
  };

  // One of the two event banners, "Btn_Event01" and "Btn_Event02". The term's node carries the slot's number, so the
  // quest top binds it and hands it over with WithTerm.
  struct EventParts : View<EventParts> {
    using View::View;

    EventParts WithTerm(Ref<Node> base, Ref<CguiTextCtrl> text) && {
      termBase = std::move(base);
      bannerText = std::move(text);
      return std::move(*this);
    }

    Ref<CguiButtonCtrl> button = Bind<CguiButtonCtrl>("");
    Ref<CguiRawImageCtrl> bannerImage = Bind<CguiRawImageCtrl>("BaseImage");
    Ref<Node> termBase;
    Ref<CguiTextCtrl> bannerText;
    Ref<CguiImageCtrl> Mark_EventBefore = Bind<CguiImageCtrl>("Mark_EventBefore");
    Ref<CguiImageCtrl> Mark_EventOpen = Bind<CguiImageCtrl>("Mark_EventOpen");
  };

  using View::View;

  Ref<Node> baseObj = Bind("");
  StoryQuestParts storyQuestParts = BindView<StoryQuestParts>("");
  Ref<CguiButtonCtrl> Btn_GrowQuest = Bind<CguiButtonCtrl>("Btn_GrowQuest/Base");
  Ref<CguiNestPrefab> GrowQuest_Mark_New = Bind<CguiNestPrefab>("Btn_GrowQuest/Base/BaseImage/Mark_New");
  QuestTopCampaignView CampaignGrowQuest = BindView<QuestTopCampaignView>("Btn_GrowQuest/Base");
  Ref<ExAnimator> Btn_GrowQuestAnim = Bind<ExAnimator>("Btn_GrowQuest");
  Ref<MarkLockCtrl> markLockGrowQuest = Bind<MarkLockCtrl>("Btn_GrowQuest/Base/Mark_Lock_New");
  Ref<CguiButtonCtrl> Btn_CharQuest = Bind<CguiButtonCtrl>("Btn_CharQuest");
  Ref<CguiNestPrefab> CharQuest_Mark_New = Bind<CguiNestPrefab>("Btn_CharQuest/BaseImage/Mark_New");
  QuestTopCampaignView CampaignCharQuest = BindView<QuestTopCampaignView>("Btn_CharQuest");
  Ref<MarkLockCtrl> markLockCharaQuest = Bind<MarkLockCtrl>("Btn_CharQuest/Mark_Lock_New");
  Ref<CguiButtonCtrl> Btn_AnotherStory = Bind<CguiButtonCtrl>("Btn_AnotherStory");
  Ref<CguiNestPrefab> AnotherStory_Mark_New = Bind<CguiNestPrefab>("Btn_AnotherStory/BaseImage/Mark_New");
  QuestTopCampaignView CampaignAnotherStory = BindView<QuestTopCampaignView>("Btn_AnotherStory");
  Ref<MarkLockCtrl> markLockAnotherStoryQuest = Bind<MarkLockCtrl>("Btn_AnotherStory/Mark_Lock_New");
  Ref<CguiButtonCtrl> Btn_Training = Bind<CguiButtonCtrl>("Btn_Training");
  Ref<CguiNestPrefab> Training_Mark_New = Bind<CguiNestPrefab>("Btn_Training/BaseImage/Mark_New");
  QuestTopCampaignView CampaignTraining = BindView<QuestTopCampaignView>("Btn_Training");
  Ref<MarkLockCtrl> markLockTrainingQuest = Bind<MarkLockCtrl>("Btn_Training/Mark_Lock_New");
  Ref<CguiButtonCtrl> Btn_EventAll = Bind<CguiButtonCtrl>("EventGroup/Btn_EventAll");
  Ref<CguiImageCtrl> Img_Yaji_Down = Bind<CguiImageCtrl>("EventGroup/Btn_EventAll/BaseImage/Img_Yaji_Down");
  Ref<CguiImageCtrl> Img_Yaji_Up = Bind<CguiImageCtrl>("EventGroup/Btn_EventAll/BaseImage/Img_Yaji_Up");
  Ref<ORVFW::uGUI::ReuseScroll> ScrollView = Bind<ORVFW::uGUI::ReuseScroll>("EventGroup/Window_EventAll/ScrollView");
  Ref<Node> EventGroup = Bind("EventGroup");
  // The guide character; the hub creates and destroys it.
  Ref<RenderTextureChara> renderTextureChara;
  Ref<ExAnimator> Window_EventAll = Bind<ExAnimator>("EventGroup/Window_EventAll");
  std::vector<EventParts> eventPartsList = {
      BindView<EventParts>("EventGroup/Btn_Event01")
          .WithTerm(Bind("EventGroup/Btn_Event01/EventTerm01"),
                    Bind<CguiTextCtrl>("EventGroup/Btn_Event01/EventTerm01/Num_Term01")),
      BindView<EventParts>("EventGroup/Btn_Event02")
          .WithTerm(Bind("EventGroup/Btn_Event02/EventTerm02"),
                    Bind<CguiTextCtrl>("EventGroup/Btn_Event02/EventTerm02/Num_Term01")),
  };
  std::vector<Ref<CguiButtonCtrl>> eventButton = {Bind<CguiButtonCtrl>("EventGroup/Btn_Event01"),
                                                  Bind<CguiButtonCtrl>("EventGroup/Btn_Event02")};
  // The buttons of the list's rows, as the list makes them.
  std::vector<Ref<CguiButtonCtrl>> eventBannerButton;
  Ref<ExAnimator> ladyBugAnim = Bind<ExAnimator>("BgObj_Ladybug");
  Ref<ExAnimator> pallAnim = Bind<ExAnimator>("BgObjl_Pall");
  Ref<CguiButtonCtrl> Btn_EtceteraQuest = Bind<CguiButtonCtrl>("Btn_EtceteraQuest/Base");
  Ref<CguiNestPrefab> EtceteraQuest_Mark_New = Bind<CguiNestPrefab>("Btn_EtceteraQuest/Base/BaseImage/Mark_New");
  QuestTopCampaignView CampaignEtceteraQuest = BindView<QuestTopCampaignView>("Btn_EtceteraQuest/Base");
  Ref<ExAnimator> Btn_EtceteraQuestAnim = Bind<ExAnimator>("Btn_EtceteraQuest");
  Ref<MarkLockCtrl> markLockEtceteraQuest = Bind<MarkLockCtrl>("Btn_EtceteraQuest/Base/Mark_Lock_New");
};

// A row of the list of every open event.
struct QuestEventRow : View<QuestEventRow> {
  static constexpr ViewPlace kPlaces[] = {{kQuestEventRowTemplate, ""}};
  using View::View;

  Ref<CguiButtonCtrl> button = Bind<CguiButtonCtrl>("");
  Ref<Node> EventTerm = Bind("EventTerm");
  Ref<CguiTextCtrl> Num_Term01 = BindOptional<CguiTextCtrl>("EventTerm/Num_Term01");
  Ref<Node> BaseImage = Bind("BaseImage");
  Ref<CguiRawImageCtrl> ChangeTexture = BindOptional<CguiRawImageCtrl>("BaseImage/ChangeTexture");
  Ref<Node> Mark_EventBefore = Bind("Mark_EventBefore");
  Ref<Node> Mark_EventOpen = Bind("Mark_EventOpen");
};

// The growth event's block: its schedule button and the items that loop past.
struct CharaGrow : View<CharaGrow> {
  static constexpr ViewPlace kPlaces[] = {{kQuestCharaGrowTemplate, ""}};
  using View::View;

  Ref<Node> baseObj = Bind("");
  Ref<CguiButtonCtrl> Btn_Schedule = Bind<CguiButtonCtrl>("Btn_Schedule");
  std::vector<Ref<IconItemCtrl>> Icon_Item = BindList<IconItemCtrl>("ItemLoop/Icon_Item");
  Ref<CguiAECtrl> ItemLoop = Bind<CguiAECtrl>("ItemLoop");
};

// The event block beside the chapter select: the event's banner, its speaking character, its shop and coins.
struct LocationEvent : View<LocationEvent> {
  static constexpr ViewPlace kPlaces[] = {{kQuestLocationEventTemplate, ""}};

  struct ItemOwnBase : View<ItemOwnBase> {
    using View::View;

    Ref<Node> baseObj = Bind("");
    Ref<CguiRawImageCtrl> Icon_Img = Bind<CguiRawImageCtrl>("Icon_Img");
    Ref<CguiTextCtrl> Num_Own = Bind<CguiTextCtrl>("Num_Own");
  };

  using View::View;

  // The shop button's words and their size: a tower's button invites to the event's gacha instead.
  struct ShopLabel {
    std::string_view text;
    float fontSize = 0;
    friend bool operator==(const ShopLabel&, const ShopLabel&) = default;
  };
  static ShopLabel ShopLabelOf(EventCategory category);

  Ref<Node> baseObj = Bind("");
  Ref<CguiButtonCtrl> Btn_ShopEvent = Bind<CguiButtonCtrl>("ItemInfo/Btn_ShopEvent");
  Ref<CguiTextCtrl> Txt_ShopEvent = Bind<CguiTextCtrl>("ItemInfo/Btn_ShopEvent/BaseImage/Txt");
  Ref<CguiRawImageCtrl> Banner = Bind<CguiRawImageCtrl>("Banner");
  Ref<CguiTextCtrl> Txt_CharaName = Bind<CguiTextCtrl>("CharSerif/NameBase/Txt_CharaName");
  Ref<CguiTextCtrl> Txt_Serif = Bind<CguiTextCtrl>("CharSerif/Txt_Serif");
  std::vector<ItemOwnBase> itemOwnBases = BindViews<ItemOwnBase>("ItemInfo/Grid/ItemOwnBase");

  // The names and lines are the event's; they start empty.
  void Clear() const;
  // Shows the box for an event: its banner of the event pages, the player's count and icon of each of its coins (a
  // block beyond its coins hidden) and the shop button's label.
  void Show(const EventData& event) const;
};
