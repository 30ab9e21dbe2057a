/*
 * Fills the shared enemy window for one training day and opens it. SetupInfo writes the weekday,
 * picture, attribute and hint. The attribute comes by way of GetBossAttr, which follows the day's
 * quest to its first wave, reduces each enemy to a WaveEnemy, and turns the number that
 * BossAttribute picks into a sprite name. An empty name stands for no attribute all along that
 * path.
 */
#include "ui/training/training_enemy_info.h"

#include <array>
#include <vector>

#include "core/sound/sound_manager.h"
#include "data/battle/enemy_data.h"
#include "data/battle/enemy_static_base.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/quest/data_manager_quest.h"
#include "engine/ui/view.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace TrainingEnemyInfo {

namespace {

constexpr std::array<std::string_view, 7> kWeekNames = {"星期日", "星期一", "星期二", "星期三",
                                                        "星期四", "星期五", "星期六"};
constexpr std::string_view kBossIconFolder = "Texture2D/Icon_Enemy/";
constexpr std::string_view kMusic = "prd_bgm0063";

}  // namespace

// The weekday's number is the index, Sunday being 0; at() throws for a number outside 0 to 6.
std::string_view WeekName(DayOfWeek day) { return kWeekNames.at(ToInt(day)); }

int BossAttribute(std::span<const WaveEnemy> wave) {
  int attribute = 0;
  for (const WaveEnemy& enemy : wave) {
    if (!enemy.known) continue;
    // Zero doubles as "none found yet", so attributes 0, 2, 3 without a boss give 2. A boss later
    // in the wave still overrides this, even with attribute 0.
    if (attribute == 0) attribute = enemy.attribute;
    if (enemy.boss) return enemy.attribute;
  }
  return attribute;
}

std::string_view AttributeSprite(int attribute) {
  constexpr std::array<std::string_view, 7> kSprites = {
      "", "icon_atr_r", "icon_atr_g", "icon_atr_b", "icon_atr_r2", "icon_atr_g2", "icon_atr_b2"};
  // The empty entry at index 0 lets the attribute serve as the index. The range test comes first
  // because at() would throw for 7 or a negative number.
  return attribute >= 1 && attribute < static_cast<int>(kSprites.size()) ? kSprites.at(attribute) : "";
}

std::string_view GetBossAttr(const TrainingStaticData::DayOfWeekData* dowd) {
  if (!dowd) return "";
  const Shared<QuestOnePackData> quest = DataManager::DmQuest().GetQuestOnePackData(dowd->questOneId());
  // The wave list must be checked here, since front() on an empty one is undefined.
  if (!quest || !quest->questOne || quest->questOne->waveData.waveList.empty()) return "";
  std::vector<WaveEnemy> wave;
  for (const QuestStaticWave::EnemyData& enemy : quest->questOne->waveData.waveList.front().enemyList) {
    const Shared<EnemyStaticData> data = DataManager::DmChara().GetEnemyStaticData(enemy.charaId);
    // Guards the reads of baseData below. An enemy without data still joins the wave, but
    // BossAttribute passes over it.
    const bool known = data && data->baseData;
    wave.push_back({.known = known,
                    .attribute = known ? ToInt(data->baseData->attribute) : 0,
                    .boss = known && data->baseData->charaType == CharaDef::Type::BOSS});
  }
  return AttributeSprite(BossAttribute(wave));
}

namespace {

// The window's frame, where the day's boss is shown.
struct EnemyInfoView : View<EnemyInfoView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTraining/GUI/Prefab/Training_EnemyInfo_Window", "Base/Window"}};
  using View::View;

  Ref<CguiTextCtrl> week = Bind<CguiTextCtrl>("Base_Info/txt_Week");
  Ref<CguiRawImageCtrl> icon = Bind<CguiRawImageCtrl>("Base_Info/Img_Enemy/Icon_Enemy");
  Ref<CguiImageCtrl> attribute = Bind<CguiImageCtrl>("Base_Info/Img_Enemy/Atr");
  Ref<CguiTextCtrl> hint = Bind<CguiTextCtrl>("Base_Info/Txt01");
};

}  // namespace

void SetupInfo(const TrainingStaticData::DayOfWeekData* dowd, CguiOpenWindowCtrl::Callback cb) {
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowTrainingEnemyInfo();
  const EnemyInfoView gui(*window.m_WindowRectTransform);
  const DayOfWeek day = dowd ? dowd->dayOfWeek() : DayOfWeek::Sunday;
  gui.week->SetText("【" + std::string(WeekName(day)) + "】");
  // The window is shared, so each part is rewritten or hidden on every call; otherwise the last
  // day's boss would remain.
  gui.icon->GetNode().SetActive(dowd != nullptr);
  if (dowd) gui.icon->SetRawImage(std::string(kBossIconFolder) + dowd->enemyTexturePath());
  const std::string_view attr = GetBossAttr(dowd);
  gui.attribute->GetNode().SetActive(!attr.empty());
  // Skipped for an empty name, when the line above has already hidden the node.
  if (!attr.empty()) gui.attribute->SetImageByName(attr);
  gui.hint->SetText(dowd ? dowd->captureInfoText() : "");
  // Its title is the template's own.
  window.Setup(std::nullopt, std::nullopt, std::nullopt, true, std::move(cb));
  window.ForceOpen();
}

void PlayBGM() { SoundManager::PlayBGM(std::string(kMusic)); }

}  // namespace TrainingEnemyInfo
