// PhotoGrowAuth: the presentation of a photo growth. It lives on its own template instance from the screen's entry
// into GROW_EFFECT to its leaving: the card, a cue and a caption by the server's grade, the experience gauge filling
// level by level, the result, then the window of unused materials and the first-time rewards, and a touch to return.
// The screen's frame step runs one phase a frame; the phase itself is the screen's GrowEffectPahse.
#pragma once

#include <vector>

#include "chara/photo_grow/photo_grow_auth_host.h"
#include "chara/photo_grow/sel_photo_grow_ctrl.h"
#include "data/photo/photo_levelup_result.h"
#include "engine/base/routine_host.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/icons/info_photo_item_effect_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

struct PhotoGrowAuthView : View<PhotoGrowAuthView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneCharaEdit/GUI/Prefab/PhotoGrowAuth_Normal", ""},
                                          {"SceneCharaEdit/GUI/Prefab/PhotoGrowAuth_Special", ""}};
  using View::View;

  Ref<Node> touchPanel = Bind("TouchPanel");
  Ref<CguiTextCtrl> Num_Lv_After = Bind<CguiTextCtrl>("ResultWindow/Base/Num_Lv_After");
  std::vector<Ref<CguiTextCtrl>> Num_After = {Bind<CguiTextCtrl>("ResultWindow/Base/Contents01/Num_After"),
                                              Bind<CguiTextCtrl>("ResultWindow/Base/Contents02/Num_After"),
                                              Bind<CguiTextCtrl>("ResultWindow/Base/Contents03/Num_After")};
  Ref<CguiAECtrl> AEImage_Front = Bind<CguiAECtrl>("AEImage_Front");
  Ref<CguiAECtrl> AEImage_Back = Bind<CguiAECtrl>("AEImage_Back");
  Ref<CguiAECtrl> AEImage_LevelUp = Bind<CguiAECtrl>("ResultWindow/Base/ExpGage/AEImage_LevelUp");
  Ref<CguiAECtrl> AEImage_Result = Bind<CguiAECtrl>("Result/AEImage_Result");
  Ref<CguiReplaceAECtrl> resultClips = Bind<CguiReplaceAECtrl>("Result/AEImage_Result");
  Ref<CguiTextCtrl> resultText = Bind<CguiTextCtrl>("Result/AEImage_Result/Content/Text");
  Ref<Node> cardHolder = Bind("Card_Photo");
  Ref<Node> rebirthHolder = Bind("ResultWindow/Base/RebirthIcon");
  Ref<ui::Image> Gage = Bind<ui::Image>("ResultWindow/Base/ExpGage/Gage");
  Ref<InfoPhotoItemEffectCtrl> infoPhotoItemEffectCtrl =
      Bind<InfoPhotoItemEffectCtrl>("ResultWindow/Base/ItemEffect/Info_PhotoItemEffect");
  std::vector<Ref<CguiTextCtrl>> Num_Percents =
      BindList<CguiTextCtrl>("ResultWindow/Base/ItemEffect/UpInfo/Num_Percent");
};

class PhotoGrowAuth final : public Component {
 public:
  using Phase = SelPhotoGrowCtrl::PhotoGrowEffectPahse;
  using PhotoList = SelPhotoGrowCtrl::PhotoList;

  // The growth raised the level rank of a card whose picture changes at the top one, and the base shows it.
  static bool ChangesPicture(const PhotoLevelupResult& plr);
  // The template for a growth that changes the card's picture, or for any other.
  static const char* TemplateOf(bool effectChangeAction);

  // The opening: `phase` is the screen's, which the presentation sets from here on. It keeps the growth's hold on the
  // mission notices until it shows the result.
  void Open(PhotoGrowAuthHost& host, Phase& phase, Shared<PhotoPackData> base, PhotoList optionPhotoPacks,
            MissionNoticeHold notices);
  // One phase, once a frame.
  void StepPhase();
  // A touch: the final values at once during the gauge run, and the way back once the presentation waits for it.
  void OnClickPanel();

  // For tests: the result that the presentation shows, and whether the card's picture changes.
  const PhotoLevelupResult& Result() const { return plr_; }

 private:
  void SettingGrowGageEffectParam(int befLevel, int befLevelRank, int befLimitLevel, int aftLevel, int aftLevelRank,
                                  int aftLimitLevel) const;
  Routine GrowGageEffect();
  void OpenItemWindow(const std::vector<ItemData>& getItem, const std::string& message, Callback<> closeCallback);
  bool HasReward(PhotoLevelupResult::GrowRewardInfo::GET_TYPE type) const;
  void OpenRewards(PhotoLevelupResult::GrowRewardInfo::GET_TYPE type, const std::string& heading, Phase next);
  // What follows a window, or the result: the first of the reward windows that applies, else the touch wait.
  Phase AfterUnused() const;
  Phase AfterRankReward() const;
  float NeedFill(std::int64_t exp, int level, int levelRank) const;

  PhotoGrowAuthHost* host_ = nullptr;
  Phase* phase_ = nullptr;
  std::optional<PhotoGrowAuthView> view_;
  Shared<PhotoPackData> base_;
  PhotoLevelupResult plr_;
  bool effectChangeAction = false;
  Ref<IconPhotoCtrl> iconPhoto;
  std::vector<Ref<Node>> RebirthIcon_After;
  RoutineHandle growGageEffect;
  MissionNoticeHold notices_;
};
