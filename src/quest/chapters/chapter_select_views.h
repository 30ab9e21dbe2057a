// ChapterSelect, LocationInfo and SideStory: the nodes of the quest hub's chapter-select panel (the quest list with its
// map arrows, difficulty and mission buttons and the speaking character), its location box, and the side story's
// title card beside the list. The templates are "ChapterSelect" and "LocationInfo", which the hub's main screen uses.
#pragma once

#include <vector>

#include "engine/ui/view.h"
#include "quest/chapters/quest_button_group_ctrl.h"
#include "quest/chapters/story_lines.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

inline constexpr std::string_view kChapterSelectTemplate = "SceneQuest/GUI/Prefab/ChapterSelect";
inline constexpr std::string_view kLocationInfoTemplate = "SceneQuest/GUI/Prefab/LocationInfo";

struct ChapterSelect : View<ChapterSelect> {
  static constexpr ViewPlace kPlaces[] = {{kChapterSelectTemplate, ""}};

  // A speech bubble with the speaker's name; one for each story line.
  struct Parts : View<Parts> {
    using View::View;

    Ref<Node> baseObj = Bind("");
    Ref<CguiTextCtrl> Txt_Serif = Bind<CguiTextCtrl>("Txt_Serif");
    Ref<CguiTextCtrl> Txt_CharaName = Bind<CguiTextCtrl>("NameBase/Txt_CharaName");
  };

  using View::View;

  // Hides the three bubbles.
  void InactiveParts() const;
  // Shows the running campaigns of the line and chapter; the hub calls it in every frame while the panel shows.
  void UpdateCampaignInfoCategory(QuestStaticChapter::Category category, int chapterId);
  void ResetCampaignInfoCategory() { campaignInfo.ResetCampaign(); }
  // Moves the list from where it stands by the offset (down for a negative y, beside the co-op event panel), and
  // changes its scroll bar's length by as much.
  void SetupOffset(float x, float y, float z) const;
  Parts& PartsOf(QuestStaticChapter::Category category) { return parts.at(StoryLines::LineIndex(category)); }

  Ref<Node> OffsetGameObject = Bind("Right/OffsetGameObject");
  Ref<CguiButtonCtrl> Btn_SortFilterOnOff = Bind<CguiButtonCtrl>("Right/OffsetGameObject/Btn_SortFilterOnOff");
  Ref<CguiButtonCtrl> Btn_Info = Bind<CguiButtonCtrl>("Right/OffsetGameObject/Btn_Info");
  Ref<QuestButtonGroupCtrl> questButtonGroup =
      Bind<QuestButtonGroupCtrl>("Right/OffsetGameObject/ScrollView/Viewport/Content/Group");
  Ref<Node> scrollbarTr = Bind("Right/OffsetGameObject/ScrollView/Scrollbar_Vertical");
  Ref<Node> ScrollView = Bind("Right/OffsetGameObject/ScrollView");
  Ref<CguiButtonCtrl> Btn_Yaji_Left = Bind<CguiButtonCtrl>("LeftBtn/Btn_Yaji_Left");
  Ref<CguiButtonCtrl> Btn_Yaji_Right = Bind<CguiButtonCtrl>("RightBtn/Btn_Yaji_Right");
  Ref<CguiButtonCtrl> Btn_Sel_Difficult = Bind<CguiButtonCtrl>("Right/Btn_Sel_Difficult");
  Ref<MarkLockCtrl> markLock = Bind<MarkLockCtrl>("Right/Btn_Sel_Difficult/BaseImage/Mark_Lock");
  // Under the difficulty button: the face of each mode.
  Ref<Node> Mode_Normal = BindOptional("Right/Btn_Sel_Difficult/BaseImage/Mode_Normal");
  Ref<Node> Mode_Hard = BindOptional("Right/Btn_Sel_Difficult/BaseImage/Mode_Hard");
  QuestUtil::CampaignInfo campaignInfo = BindView<QuestUtil::CampaignInfo>("Right/Campaign");
  Ref<CguiButtonCtrl> Btn_Mission = Bind<CguiButtonCtrl>("Right/Btn_Mission");
  Ref<Node> Mark_New = Bind("Right/Btn_Mission/BaseImage/Mark_New");
  Ref<Node> Mission_Badges = Bind("Right/Btn_Mission/BaseImage/Badges");
  Ref<CguiTextCtrl> Txt_Mission_Num = Bind<CguiTextCtrl>("Right/Btn_Mission/BaseImage/Badges/Cmn_Badge/Num");
  // Where the hub puts the two characters' render textures.
  Ref<Node> CharaPlace = Bind("Left/CharaPlace");
  std::vector<Parts> parts = {BindView<Parts>("Left/CharSerif"), BindView<Parts>("Left/CharSerif_Mabrinn"),
                              BindView<Parts>("Left/CharSerif02")};
  // The hub creates them.
  Ref<RenderTextureChara> renderTextureChara;
  Ref<RenderTextureChara> renderTextureChara2;
  float DefaultScrollbarHeight = scrollbarTr ? scrollbarTr->GetRect().SizeDelta().y : 0;
  // Where the list stands without an offset.
  Vec3 DefaultOffsetPosition = OffsetGameObject->LocalPosition();
};

struct LocationInfo : View<LocationInfo> {
  static constexpr ViewPlace kPlaces[] = {{kLocationInfoTemplate, ""}};

  // The place name of one story line.
  struct Location : View<Location> {
    using View::View;

    Ref<Node> baseObj = Bind("");
    Ref<CguiTextCtrl> Txt_Location = Bind<CguiTextCtrl>("");
  };

  using View::View;

  Location& LocationOf(QuestStaticChapter::Category category) { return location.at(StoryLines::LineIndex(category)); }

  Ref<Node> All = Bind("All");
  Ref<CguiTextCtrl> Txt_CharaName = Bind<CguiTextCtrl>("All/Txt_CharaName");
  Ref<CguiImageCtrl> Icon_Atr = Bind<CguiImageCtrl>("All/Txt_CharaName/Icon_Atr");
  Ref<CguiButtonCtrl> Btn_MoreInfo = Bind<CguiButtonCtrl>("All/Btn_MoreInfo");
  Ref<Node> Mark_Hard = Bind("All/Mark_Hard");
  std::vector<Location> location = {BindView<Location>("All/Txt_Location"),
                                    BindView<Location>("All/Txt_Location_Mabrinn"),
                                    BindView<Location>("All/Txt_Location02")};
  // The name's pattern, with Param01 for the nickname and Param02 for the name.
  std::string defaultCharaName;
};

struct SideStory : View<SideStory> {
  static constexpr ViewPlace kPlaces[] = {{kChapterSelectTemplate, "Left/BrisaQuest"}};

  using View::View;

  Ref<CguiTextCtrl> Txt_Title = Bind<CguiTextCtrl>("Base/TitleBase/Txt_Title");
  Ref<CguiTextCtrl> Txt_Info = Bind<CguiTextCtrl>("Base/Txt_Info");
};
