/*
 * Runs the miracle tab from the list of materials to the closed result. The constructor builds the
 * windows and the eight slots, and UpdateMiracle refills those slots whenever the tab is entered
 * or its buttons are asked for, so SetupItemMiracle must have run first. The right button fills
 * and opens the confirmation, whose OK starts MiracleEffect: request, answer, effect, result. The
 * result's close callback and the flow share exStoryMessageOpen_, which keeps the flow waiting
 * while the EX story's message is up.
 */
#include "chara/grow/sel_chara_grow_miracle.h"

#include <fmt/format.h>

#include "chara/grow/chara_grow_rules.h"
#include "chara/grow/grow_flow.h"
#include "chara/grow/miracle_bond_rules.h"
#include "core/prj_util.h"
#include "core/sound/sound_manager.h"
#include "data/chara/chara_dynamic_data.h"
#include "data/chara/chara_static_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "engine/base/waits.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"
#include "ui/widgets/cgui_image_ctrl.h"

namespace {

using chara_grow::EffectStatus;
using chara_grow::GrowButton;
using ActKey = CharaMotionDefine::ActKey;

// The callback index that starts the raise; in the button list of OnClickButton the positive
// button is the second, counted from 0.
constexpr int kConfirm = 1;

DataManagerChara& Charas() { return DataManager::DmChara(); }
using chara_grow::Gold;
using chara_grow::Owned;

// Gives an empty name when the static data or its arts data is absent, so callers can pass the
// result straight to a text.
std::string ArtsName(const CharaPackData& chara) {
  return chara.staticData && chara.staticData->artsData ? chara.staticData->artsData->actionName : "";
}

}  // namespace

SelCharaGrowMiracle::SelCharaGrowMiracle(chara_grow::SelCharaGrowHost& host, Node& content, Node& charaEffect)
    : host_(host), miracleUpTab(content), charaEffect_(charaEffect) {
  // Both windows are placed in this one node, which has to exist before them; that is why they are
  // optionals filled here and not members built in the initialiser list.
  Node& windows = chara_grow::MakeTabWindowsBelowMask(kWindows);
  miracleWindow.emplace(WindowMiracle::PlaceIn(windows));
  miracleResultWindow.emplace(WindowArtsResult::PlaceIn(windows));
  SetupItemMiracle(host_.CurrentCharaId());
}

SelCharaGrowMiracle::~SelCharaGrowMiracle() = default;

// Meant to be called once: it appends an entry per slot and clears nothing. Slot n of the prefab
// becomes entry n, which UpdateMiracle counts on.
void SelCharaGrowMiracle::SetupItemMiracle(int charaId) {
  const Shared<CharaPackData> cpd = Charas().GetUserCharaData(charaId);
  const auto cost = cpd ? cpd->GetNextItemByArtsUp() : std::nullopt;
  for (int slot = 0; slot < MiracleUpTab::COUNT; ++slot) {
    // Throws if the prefab has fewer slots than COUNT, so a wrong prefab shows itself at
    // construction.
    const ArtsSlot& at = miracleUpTab.slots.at(slot);
    IconItemCtrl& icon = IconItemCtrl::Create(*at.Icon_Item);
    // With three materials slots 0 to 2 get an icon and 3 to 7 are cleared; with no pack or no
    // next raise all eight are cleared.
    if (cost && slot < Count(cost->itemList)) {
      icon.Setup(DataManager::DmItem().GetItemStaticBase(cost->itemList.at(slot).id));
    } else {
      icon.Clear();
    }
    miracleUpTab.iconItemList.push_back({.iconItemCtrl = icon, .itemNum = at.Num_Item});
    miracleUpTab.iconBaseList.push_back(icon.GetNode());
  }
}

void SelCharaGrowMiracle::UpdateMiracle(int charaId) {
  const Shared<CharaPackData> cpd = Charas().GetUserCharaData(charaId);
  const auto cost = cpd ? cpd->GetNextItemByArtsUp() : std::nullopt;
  // Zero items sends every slot through the clearing branch below, so cost is not touched when it
  // is empty.
  const int items = cost ? Count(cost->itemList) : 0;
  for (int slot = 0; slot < MiracleUpTab::COUNT; ++slot) {
    const MiracleItem& item = miracleUpTab.iconItemList.at(slot);
    if (slot >= items) {
      item.iconItemCtrl->Clear();
      // The number is hidden as well as the icon cleared, or the count of an earlier character
      // would stay beside an empty slot.
      item.itemNum->GetNode().SetActive(false);
      continue;
    }
    const ItemData& need = cost->itemList.at(slot);
    item.iconItemCtrl->Setup(DataManager::DmItem().GetItemStaticBase(need.id));
    item.itemNum->GetNode().SetActive(true);
    const int owned = Owned(need.id);
    // The label's present colour is handed to CountColour together with both counts, so the colour
    // set in the prefab need not be repeated in code.
    const std::string ownColour = "#" + item.itemNum->GetLabel().GetColor().ToHex();
    item.itemNum->ReplaceTextByDefault({{"Param01", AmountText(owned)},
                                        {"Param02", AmountText(need.num)},
                                        {"Param03", chara_grow::CountColour(owned, need.num, ownColour)}});
  }
  // A cost exists only when the pack does, so the test also guards the reads of dynamicData;
  // otherwise a default note is used.
  const chara_grow::MiracleNote note =
      cost && cpd ? chara_grow::MiracleNoteOf(cpd->dynamicData->artsLevel, cpd->dynamicData->kizunaLevel)
                  : chara_grow::MiracleNote{};
  miracleUpTab.Txt_LvInfo->GetNode().SetActive(note.shown);
  // While the note is hidden its old text and colour stay in place; both are written anew before
  // it is seen again.
  if (note.shown) {
    miracleUpTab.Txt_LvInfo->SetText(note.text);
    chara_grow::ShowColour(*miracleUpTab.Txt_LvInfo, note.caution ? "CAUTION" : "NORMAL");
  }
}

std::string SelCharaGrowMiracle::TabInfoText(const CharaPackData& /*chara*/) const {
  return chara_grow::FixedTabInfoText(TabType::MiracleUp);
}

void SelCharaGrowMiracle::OnSwitch(const CharaPackData& chara) { UpdateMiracle(chara.id); }

chara_grow::StrengthButtons SelCharaGrowMiracle::GetStrengthButtons(const CharaPackData& chara) {
  // Asking for the buttons also redraws the materials, so the counts and the buttons come from the
  // same state.
  UpdateMiracle(chara.id);
  // The left button lists where materials come from, and at the top level there are none to list.
  return {.leftEnabled = chara.dynamicData->artsLevel != chara_grow::kMiracleMax,
          .rightEnabled = chara.EnhanceInfoMiracle()};
}

int SelCharaGrowMiracle::NeedGold(const CharaPackData& chara) const {
  const auto cost = chara.GetNextItemByArtsUp();
  // 0 when there is no further raise.
  return cost ? cost->needGold : 0;
}

std::optional<std::string> SelCharaGrowMiracle::MaxInfo(const CharaPackData& chara) const {
  return chara_grow::MiracleMaxInfo(chara);
}

// `level` is the level after the raise, and the one before is worked out as one less. At level 3
// the confirmation passes 4 and shows 3 and 4. Passing the present level there would show 2 and 3.
void SelCharaGrowMiracle::FillLevels(CguiTextCtrl& before, CguiTextCtrl& after, int level) const {
  const std::string size = std::to_string(ARTS_TEXT_SIZE);
  before.ReplaceTextByDefault({{"Param01", size}, {"Param02", std::to_string(level - 1)}});
  after.ReplaceTextByDefault(
      {{"Param01", size}, {"Param02", std::to_string(level)}, {"Param03", ARTS_HIGHLIGHT_COLOR_CODE}});
}

void SelCharaGrowMiracle::OnClickButton(GrowButton button, const CharaPackData& chara) {
  if (button == GrowButton::kLeft) {
    // Where the materials come from: all of them, the first chosen.
    if (const auto cost = chara.GetNextItemByArtsUp()) {
      std::vector<ItemInput> items;
      for (const ItemData& item : cost->itemList) items.push_back({.itemId = item.id, .num = item.num});
      host_.OpenItemWindow(std::move(items), true, 0);
    }
    return;
  }
  // Any other button is ignored, including the exchange button that the photo pocket tab uses.
  if (button != GrowButton::kRight) return;
  WindowMiracle& window = *miracleWindow;
  window.owCtrl->Setup(std::nullopt, "",
                       CguiOpenWindowCtrl::ButtonList{{CguiOpenWindowCtrl::BTN_TYPE::NEGATIVE, "取消"},
                                                      {CguiOpenWindowCtrl::BTN_TYPE::POSITIVE, "強化"}},
                       true, {this, &SelCharaGrowMiracle::OnSelectArtsWindowButtonCallback});
  const auto cost = chara.GetNextItemByArtsUp();
  // Bounded by COUNT and by the icons really bound, so a prefab with fewer icons is not read past
  // its end.
  for (int slot = 0; slot < WindowMiracle::COUNT && slot < Count(window.iconItemList); ++slot) {
    IconItemCtrl& icon = *window.iconItemList.at(slot);
    if (cost && slot < Count(cost->itemList)) {
      const ItemData& need = cost->itemList.at(slot);
      icon.Setup(DataManager::DmItem().GetItemStaticBase(need.id), need.num);
    } else {
      // The window is used again for each raise, so unused slots must be emptied or they would
      // keep the last materials.
      icon.Setup(nullptr, -1);
    }
  }
  window.owCtrl->Open();
  window.Txt_ArtsName->SetText(ArtsName(chara));
  // The raise has not been sent yet, so the level to come is the present one plus one.
  FillLevels(*window.Num_Lv_Before, *window.Num_Lv_After, chara.dynamicData->artsLevel + 1);
  const int need = cost ? cost->needGold : 0;
  window.ItemUse_Num->SetText(AmountText(need));
  window.ItemOwn_Num->SetText(AmountText(Gold()));
  // Having exactly enough is not a shortage: with a need of 5000, owning 5000 shows NORMAL and
  // 4999 shows CAUTION.
  chara_grow::ShowColour(*window.ItemOwn_Num, Gold() < need ? "CAUTION" : "NORMAL");
  const Shared<CharaPackData> pack = Charas().GetUserCharaData(chara.id);
  window.skillInfoBefore.Setup({.type = CharaUtil::SkillType::PelkanoMiracle, .charaPackData = pack});
  // The same pack is given to both panels; only the offset of 1 makes this one show the next
  // level, so nothing has to be changed to preview it.
  window.skillInfoAfter.Setup(
      {.type = CharaUtil::SkillType::PelkanoMiracle, .charaPackData = pack, .offsetPelkanoMiracleLv = 1});
}

bool SelCharaGrowMiracle::OnSelectArtsWindowButtonCallback(int index) {
  // Any other index just lets the window go, without a request.
  if (index == kConfirm) {
    host_.StartSequence(TabType::MiracleUp, MiracleEffect(MissionNoticeHold(NoticeHoldKind::MiracleUp)));
  }
  return true;
}

Routine SelCharaGrowMiracle::MiracleEffect(MissionNoticeHold notices) {
  // Kept in a local because the flow is suspended several times and has to go on with the
  // character it began with.
  const int charaId = host_.CurrentCharaId();
  const Shared<CharaPackData> cpd = Charas().GetUserCharaData(charaId);
  if (!cpd) co_return;
  // Sends the level to reach, not the present one: from 3 it asks for 4.
  Charas().RequestActionCharaArtsUp(charaId, cpd->dynamicData->artsLevel + 1);
  // The mission notices wait until the result, and at level 5 the EX story's message, is closed.
  chara_grow::GrowRequestHold hold(host_, std::move(notices));
  // A refused raise leaves the miracle as it was: no effect and no result.
  if (!co_await chara_grow::GrowAnswered(&host_, charaId)) co_return;

  // The screen is set up again only after an accepted answer, before the effect starts.
  host_.CharaGrowSetup(charaId, false);
  host_.SetEffectStatus(EffectStatus::Execute);
  charaEffect_->SetActive(true);
  SoundManager::Play("prd_se_friends_arts_levelup");
  if (cpd->staticData) SoundManager::PlayVoice(cpd->staticData->cueSheetName(), VOICE_TYPE::AUP01);
  // Started on a host of its own, so the motion runs beside the flow and neither waits for the
  // other.
  motionHost_.Start(chara_grow::FinalMotion(host_.Figure(), ActKey::POSITIVE));
  // Without the effect component there is nothing to wait for, and the flow goes straight to the
  // result.
  if (CguiAECtrl* effect = charaEffect_->Peek<CguiAECtrl>()) {
    chara_grow::PlayOnce(*effect);
    // The pointer is captured by value, since the condition is checked again on later frames.
    co_await While([effect] { return effect->IsPlaying(); });
  }
  charaEffect_->SetActive(false);

  WindowArtsResult& result = *miracleResultWindow;
  result.owCtrl->Setup(std::nullopt, "", PresetType::CLOSE, true,
                       {this, &SelCharaGrowMiracle::OnResultArtsWindowButtonCallback});
  result.owCtrl->Open();
  result.Txt_ArtsName->SetText(ArtsName(*cpd));
  // No plus one here, in contrast to the confirmation: the raise has been answered by now.
  FillLevels(*result.Num_Lv_Before, *result.Num_Lv_After, cpd->dynamicData->artsLevel);
  // Comes after the result is opened, so there is no moment between the effect and the window in
  // which the screen below could be touched.
  hold.ReleaseMask();
  exStoryMessageOpen_ = false;
  // Both halves are needed. Closing the result at level 5 raises the flag, so the window alone
  // going idle would end the flow, and free the mission notices, with the message still open.
  co_await Until([this, &result] { return result.owCtrl->IsIdle() && !exStoryMessageOpen_; });
}

bool SelCharaGrowMiracle::OnResultArtsWindowButtonCallback(int /*index*/) {
  const Shared<CharaPackData> cpd = Charas().GetUserCharaData(host_.CurrentCharaId());
  // Below the top level, or without a pack, the window simply closes.
  if (!cpd || cpd->dynamicData->artsLevel != chara_grow::kMiracleMax) return true;
  // Raised before the message is opened, while the result is still closing, so the waiting flow
  // finds no gap between the two windows.
  exStoryMessageOpen_ = true;
  CguiOpenWindowCtrl& message = CanvasManager::HdlOpenWindowBasic();
  message.Setup("", PrjUtil::MakeMessage("朋友劇情EX已經解放"), PresetType::CLOSE, true, {this, [this](int) {
                                                                                            exStoryMessageOpen_ = false;
                                                                                            return true;
                                                                                          }});
  message.Open();
  return true;
}
