/*
 * Runs the mirror window: it fills the costume list for one character, draws her through a render
 * texture and carries out a costume change. A tap on a costume writes the new outfit into her data
 * and sends the request at once; then two routines run side by side, one playing the wipe and
 * dressing her, the other waiting for the answer and putting the old outfit back on a refusal.
 * Init has to run before anything touches guiData, and Open has to supply a character before taps
 * arrive. Closing destroys the render texture but keeps the character and the parameters, so the
 * window can come back to her.
 */
#include "chara/window/dress_up_window_ctrl.h"

#include "chara/window/dress_up_rules.h"
#include "chara/window/dress_up_wipe_ctrl.h"
#include "core/animation/ex_animator.h"
#include "core/prj_util.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_def.h"
#include "core/sound/sound_manager.h"
#include "core/upcall.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/quest/quest_static_data.h"
#include "data/scene_args/scene_battle_selector_args.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "data/scene_args/scene_home_args.h"
#include "data/scene_args/scene_quest_args.h"
#include "engine/base/random.h"
#include "engine/base/waits.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_behaviour.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/chara/chara_window_ctrl.h"

namespace {

using ActKey = RenderTextureChara::ActKey;
using SoundType = CguiButtonCtrl::SoundType;

constexpr int kMirrorLayer = 2;
constexpr float kMirrorFieldOfView = 30;
// The mirror's own wipe covers her by then.
constexpr float kChangeSeconds = 0.5F;

// Costume items held in a number above zero, whichever character they belong to.
std::vector<int> OwnedClothesIds() {
  std::vector<int> ids;
  for (const ItemData& item : DataManager::DmItem().GetUserItemListByKind(ItemDef::Kind::CLOTHES)) {
    if (item.num > 0) ids.push_back(item.id);
  }
  return ids;
}

std::vector<Shared<CharaClothStatic>> OwnedClothes() {
  std::vector<Shared<CharaClothStatic>> clothes;
  for (const ItemData& item : DataManager::DmItem().GetUserItemListByKind(ItemDef::Kind::CLOTHES)) {
    // An item whose static data is not a CharaClothStatic gives null and is left out, as is one
    // with a count of 0.
    if (const auto costume = item.staticData.As<CharaClothStatic>(); costume && item.num > 0) {
      clothes.push_back(costume);
    }
  }
  return clothes;
}

}  // namespace

DressUpWindowCtrl& CanvasManager::HdlDressUpWindowCtrl() {
  return Windows().Get(WindowId::DressUp, &DressUpWindowCtrl::Init);
}

// The base view is built first, so Texture_Chara is already bound when colorChange is looked up on
// its node.
DressUpWindowCtrl::DressRow::DressRow(Node& row)
    : DressRowView(row),
      colorChange(Texture_Chara->GetNode().Get<CguiColorChangeCtrl>()),
      holder(row.GetOrAdd<CguiDataHolder>()) {}

void DressUpWindowCtrl::Init() {
  if (guiData) return;
  guiData = std::make_unique<GUI>(GetNode());
  for (const Ref<CguiButtonCtrl>& button :
       {guiData->Btn_OK, guiData->Btn_View, guiData->Btn_Yaji_Left, guiData->Btn_Yaji_Right, guiData->Btn_InfoChange}) {
    button->AddOnClickListener(CguiButtonCtrl::OnClick{this, &DressUpWindowCtrl::OnClickButton}, SoundType::DEFAULT);
  }
  guiData->Btn_OK->androidBackKeyTarget = true;
  guiData->Btn_Accessory->AddOnClickListener(Callback<>{this, &DressUpWindowCtrl::OnClickAccessoryButton});
  guiData->Btn_Display->AddOnClickListener(Callback<>{this, &DressUpWindowCtrl::OnClickDisplayButton});
  guiData->Txt_Class->GetNode().SetActive(false);
  dressList_.onCreate = {this, &DressUpWindowCtrl::OnStartDressup};
  dressList_.Attach(*guiData->ScrollView, {this, &DressUpWindowCtrl::OnUpdateDressup});
  GetNode().SetActive(false);
}

void DressUpWindowCtrl::Open(const Shared<CharaPackData>& cpd, const OpenParameter& param) {
  openParam = param;
  currentCharaPackData = cpd;
  dispCharaPackList = param.cpdList;
  GetNode().SetActive(true);
  // The arrows need both the caller's leave and a list to page through.
  const bool paging = param.change && dispCharaPackList.has_value();
  guiData->Btn_Yaji_Left->GetNode().SetActive(paging);
  guiData->Btn_Yaji_Right->GetNode().SetActive(paging);
  guiData->Btn_View->GetNode().SetActive(param.camera);
  ChangeChara(cpd);
}

// Leaves the arrows and Btn_View as the last Open set them, and does nothing if no character was
// shown before.
void DressUpWindowCtrl::OpenPrev() {
  if (!currentCharaPackData) return;
  GetNode().SetActive(true);
  ChangeChara(currentCharaPackData);
}

void DressUpWindowCtrl::Close() {
  GetNode().SetActive(false);
  guiData->AEImage_Wipe->GetNode().SetActive(false);
  if (renderTextureChara) renderTextureChara->GetNode().Destroy();
  // ChangeClothes and KeepOrRestore test for this null after their waits, and ChangeChara makes a
  // new render texture when it finds it.
  renderTextureChara = nullptr;
}

void DressUpWindowCtrl::DismissWindow() {
  // Stopped first, so that the routine does not go on to use the render texture that Close
  // destroys. answers_ keeps running, so a refusal still restores her data.
  changeClothes.Stop();
  if (IsActive()) Close();
}

bool DressUpWindowCtrl::IsActive() const { return GetNode().IsActive(); }

void DressUpWindowCtrl::ChangeChara(const Shared<CharaPackData>& cpd) {
  currentCharaPackData = cpd;
  // The worn mark and the tap check go by this copy, so whatever changes the outfit in her data
  // has to change it here too.
  currenEquipClothId = cpd->dynamicData->equipClothesId;
  countInfoChange = 0;
  const CharaStaticBase& base = cpd->staticData->baseData;
  guiData->Txt_Name->SetText(base.name);
  guiData->Txt_WName->SetText(base.NickName);
  guiData->Txt_Name_EG->SetText(base.nameEn);
  ChangeDispButton(cpd->dynamicData->dispAccessoryEffect);

  const dress_up::ClothesList list =
      dress_up::ListClothes(cpd->id, cpd->dynamicData->haveClothesIdList, OwnedClothes(),
                            DataManager::DmChara().GetClothListByChara(cpd->id), base.rankHigh);
  haveClothes = list.rows;
  totalHpBonus = list.hpBonus;
  totalAtkBonus = list.atkBonus;
  totalDefBonus = list.defBonus;
  guiData->Num_Param01->SetText(PrjUtil::MakeMessage(dress_up::BonusText(totalHpBonus)));
  guiData->Num_Param02->SetText(PrjUtil::MakeMessage(dress_up::BonusText(totalAtkBonus)));
  guiData->Num_Param03->SetText(PrjUtil::MakeMessage(dress_up::BonusText(totalDefBonus)));

  ShowParamInfo();
  dressList_.Show(Count(haveClothes));
  // The callback counts haveClothes when it runs, not now, so the size fits whichever character is
  // shown by then.
  guiData->DressListAnim->ExPlayAnimation(ExCguiStatus::START,
                                          {this, [this] { dressList_.Resize(Count(haveClothes)); }});
  // Reused while paging from one character to the next; after Close it has to be made again.
  if (!renderTextureChara) {
    RenderTextureChara& chara = RenderTextureChara::Create(guiData->Texture_Render);
    chara.fieldOfView = kMirrorFieldOfView;
    renderTextureChara = chara;
  }
  SetupRender();
}

// Works from her data, so equipClothesId must already hold the outfit to show when this is called.
void DressUpWindowCtrl::SetupRender() {
  renderTextureChara->Setup(*currentCharaPackData, kMirrorLayer, ActKey::SCENARIO_STAND_BY, true, nullptr, false);
}

void DressUpWindowCtrl::ChangeDispButton(bool flag) const {
  guiData->Display_On->SetActive(flag);
  guiData->Display_Off->SetActive(!flag);
}

// Goes by the player's items, not by her haveClothesIdList, and gathers them anew at each call, so
// a costume gained meanwhile counts.
bool DressUpWindowCtrl::HaveCloth(int id) { return dress_up::HaveCloth(id, OwnedClothesIds()); }
bool DressUpWindowCtrl::HaveCloth(const CharaClothStatic& ccs) { return HaveCloth(ccs.Id); }

// The parity of the count is the switch: 0 hides the bonuses, 1 shows them, 2 hides them again.
// OnUpdateDressup applies the same test to the rows, so both have to change together.
void DressUpWindowCtrl::ShowParamInfo() const { guiData->ParamInfo->SetActive(countInfoChange % 2 == 1); }

void DressUpWindowCtrl::OnStartDressup(DressRow& row) {
  // The handler belongs to the row, not to a costume: a tap reads the id that OnUpdateDressup last
  // put in the holder.
  row.button->AddOnClickListener(CguiButtonCtrl::OnClick{this, &DressUpWindowCtrl::OnClickDressButton},
                                 SoundType::DEFAULT);
  row.Mark_Wear->SetActive(false);
}

void DressUpWindowCtrl::OnUpdateDressup(DressRow& row, int index) {
  // Cleared before the range check, so that a row past the end does not keep the id of a costume
  // it showed earlier.
  row.holder->id = 0;
  if (!HasIndex(haveClothes, index)) return;
  const CharaClothStatic& clothes = *haveClothes[index];
  row.Texture_Bg->SetRawImage(clothes.displayBgTexturePath);
  row.Texture_Chara->SetRawImage(clothes.displayTexturePath());
  row.holder->id = clothes.Id;
  row.Mark_Wear->SetActive(clothes.Id == currenEquipClothId);
  if (row.Txt_Name) row.Txt_Name->SetText(clothes.Name);
  if (row.Txt_Info) row.Txt_Info->SetText(clothes.FlavorText);
  row.ParamInfo->SetActive(countInfoChange % 2 == 1);
  for (const auto& [text, bonus] :
       {std::pair{row.Num_Param[0], clothes.HpBonus}, std::pair{row.Num_Param[1], clothes.AtkBonus},
        std::pair{row.Num_Param[2], clothes.DefBonus}}) {
    text->SetText(PrjUtil::MakeMessage(dress_up::BonusText(bonus)));
  }
  const bool owned = HaveCloth(clothes);
  // Set both ways, since the same row can be filled again with another costume. An unowned costume
  // of rank 3 gets the tint and three stars, an owned one neither.
  if (row.colorChange) row.colorChange->SetEnable(!owned);
  const std::optional<std::string> stars = dress_up::StarsOf(clothes, owned);
  row.Num_Star->GetNode().SetActive(stars.has_value());
  if (stars) row.Num_Star->SetText(PrjUtil::MakeMessage(*stars));
}

bool DressUpWindowCtrl::IsWiping() const {
  // A null here, when there is no shared wipe, counts as not playing.
  const Ref<DressUpWipeCtrl> wipe = CanvasManager::Windows().Find<DressUpWipeCtrl>(WindowId::DressUpWipe);
  return (wipe && wipe->IsActive()) || IsMirrorWiping();
}

bool DressUpWindowCtrl::IsMirrorWiping() const {
  // Hiding the node is enough to end the wipe for the tap checks and for the wait in
  // ChangeClothes, even if the animation has not run out.
  return guiData->AEImage_Wipe->GetNode().IsActive() && guiData->AEImage_Wipe->IsPlaying();
}

void DressUpWindowCtrl::OnClickDressButton(CguiButtonCtrl& pbc) {
  if (IsWiping()) return;
  const Ref<CguiDataHolder> holder = pbc.GetNode().Get<CguiDataHolder>();
  if (!holder) return;
  const int id = holder->id;
  // Drops a tap on a costume that the player lacks or that is already worn, and any tap while the
  // character is still being set up.
  if (!HaveCloth(id) || !renderTextureChara || !renderTextureChara->FinishedSetup || id == currenEquipClothId) return;
  const Shared<CharaPackData> chara = currentCharaPackData;
  // Read before her data are overwritten below: this is the outfit that a refusal returns to.
  const int oldId = chara->dynamicData->equipClothesId;
  currenEquipClothId = id;
  // The rows compare their costume with currenEquipClothId, so it is set before the refresh that
  // moves the worn mark.
  dressList_.Refresh();
  chara->dynamicData->equipClothesId = id;
  DataManager::DmChara().RequestActoinCharaChangeClothes(chara->id, id);
  // Held by answers_ and not by changeClothes, so that stopping the animation or closing the
  // window does not lose the way back to oldId.
  answers_.Start(KeepOrRestore(chara, oldId));
  StartRoutine(changeClothes, ChangeClothes(id));
}

Routine DressUpWindowCtrl::ChangeClothes(int clothesId) {
  SoundManager::Play("prd_se_friends_costume_change");
  CguiAECtrl& wipe = *guiData->AEImage_Wipe;
  wipe.GetNode().SetActive(true);
  wipe.PlayAnimation(CguiAECtrl::AmimeType::START,
                     {this, [this] { guiData->AEImage_Wipe->GetNode().SetActive(false); }});
  // The swap waits until the wipe hides her; done earlier, it would be seen.
  co_await RealSeconds(kChangeSeconds);
  const ActKey motion = GameRandom().Pick(std::vector{ActKey::COS_CHANGE1, ActKey::COS_CHANGE2, ActKey::COS_CHANGE3});
  const DataManagerChara& charas = DataManager::DmChara();
  RenderTextureChara& chara = *renderTextureChara;
  // Unlike SetupRender, this names the outfit by its image and skirt type and gives one of three
  // random motions in place of the stand-by.
  chara.Setup(currentCharaPackData->id, kMirrorLayer, motion, charas.ColothId2ImageId(clothesId),
              charas.ClothLongSkirt(clothesId), false,
              {this, [this] {
                 // The callback can come after Close, so it makes its own check.
                 if (renderTextureChara) renderTextureChara->SetAnimation(ActKey::SCENARIO_STAND_BY, true);
               }});
  // Holds her still behind the wipe, so that the motion is seen from its beginning when
  // RestartAnimation sets it going below.
  chara.StopAnimation();
  co_await While([this] { return IsMirrorWiping(); });
  // The window may have closed during the wait, taking the render texture with it.
  if (!renderTextureChara) co_return;
  renderTextureChara->RestartAnimation();
  renderTextureChara->PlayVoice(VOICE_TYPE::COS01);
}

// The character is taken by value, which keeps her alive until the answer comes, even if the
// mirror has moved on to another.
Routine DressUpWindowCtrl::KeepOrRestore(Shared<CharaPackData> cpd, int oldClothesId) {
  if (co_await RequestsAnswered()) co_return;
  // Her data are put right even when the mirror is closed or shows someone else; the steps after
  // the next check concern only what is on screen.
  cpd->dynamicData->equipClothesId = oldClothesId;
  if (!IsActive() || cpd != currentCharaPackData) co_return;
  // Left running, ChangeClothes could still dress her in the refused costume after SetupRender has
  // drawn the old one.
  changeClothes.Stop();
  guiData->AEImage_Wipe->GetNode().SetActive(false);
  currenEquipClothId = oldClothesId;
  dressList_.Refresh();
  if (renderTextureChara) SetupRender();
}

void DressUpWindowCtrl::OnClickButton(CguiButtonCtrl& button) {
  if (IsWiping()) return;
  if (&button == guiData->Btn_OK.Get()) {
    CanvasManager::HdlDressUpWipeCtrl().Play({this, [this] {
                                                Close();
                                                // Back to the detail window that opened the mirror.
                                                if (openParam.preset != Preset::HOME &&
                                                    openParam.preset != Preset::HOME_LIST) {
                                                  CanvasManager::HdlCharaWindowCtrl().OpenPrev();
                                                }
                                              }});
  } else if (&button == guiData->Btn_View.Get()) {
    // Close keeps currentCharaPackData, so the arguments below can still be filled from it.
    Close();
    const Ref<SceneManager> manager = SceneManager::Instance();
    const SceneName scene = manager ? manager->CurrentSceneName() : SceneName::None;
    auto args = MakeShared<SceneHomeArgs>();
    args->charaPackData = currentCharaPackData;
    args->sceneName = scene;
    // The scene that the mirror is open in decides what the home leads back to. Without a scene
    // manager it is None, and these arguments are null.
    args->menuBackSceneArgs = ReturnArgs(scene);
    if (manager) manager->SetNextScene(SceneName::SceneHome, args);
  } else if (&button == guiData->Btn_Yaji_Left.Get() || &button == guiData->Btn_Yaji_Right.Get()) {
    // Paging waits until the character in the mirror is set up, so quick taps do not start one
    // setup on top of another.
    if (renderTextureChara && !renderTextureChara->FinishedSetup) return;
    if (!dispCharaPackList) return;
    const int step = &button == guiData->Btn_Yaji_Left.Get() ? -1 : 1;
    // With five characters, left from the first leads to index 4. If the current one is not in the
    // list, the arrows do nothing.
    if (const std::optional<int> next = dress_up::PageTo(*dispCharaPackList, *currentCharaPackData, step)) {
      ChangeChara(dispCharaPackList->at(*next));
    }
  } else if (&button == guiData->Btn_InfoChange.Get()) {
    // ChangeChara sets the count back to 0, so a character newly shown begins with the bonuses
    // hidden.
    ++countInfoChange;
    ShowParamInfo();
    dressList_.Refresh();
  }
}

Shared<SceneArgs> DressUpWindowCtrl::ReturnArgs(SceneName scene) const {
  const int charaId = currentCharaPackData->id;
  switch (scene) {
    case SceneName::SceneBattleSelector: {
      auto args = MakeShared<SceneBattleSelectorArgs>();
      args->detailCharaId = charaId;
      return args;
    }
    case SceneName::SceneQuest: {
      auto args = MakeShared<SceneQuestArgs>();
      args->category = QuestStaticChapter::Category::CHARA;
      args->selectCharaId = charaId;
      return args;
    }
    case SceneName::SceneCharaEdit: {
      auto args = MakeShared<SceneCharaEditArgs>();
      args->openDressWindow = true;
      // Under MINE_EASY_NO_GROW the id goes as 0, though the mirror is still asked to open.
      args->detailCharaId = openParam.preset == Preset::MINE_EASY_NO_GROW ? 0 : charaId;
      return args;
    }
    // From any other scene the home gets no arguments to go back with.
    default:
      return nullptr;
  }
}

void DressUpWindowCtrl::OnClickAccessoryButton() {
  Upcall<AccessoryEquipWindow>::Get().Open(currentCharaPackData, nullptr);
}

void DressUpWindowCtrl::OnClickDisplayButton() {
  // The handle stands for a request in flight: further taps are dropped until its routine has
  // ended, so two opposite requests do not overlap.
  if (!changeDispEffect) StartRoutine(changeDispEffect, ChangeDispEffect());
}

Routine DressUpWindowCtrl::ChangeDispEffect() {
  const Shared<CharaPackData> chara = currentCharaPackData;
  // Asks for the opposite of the flag in her data. The button is not switched at the tap but only
  // after the answer.
  DataManager::DmChara().RequestActoinCharaAccessoryEffectStatus(chara->id, !chara->dynamicData->dispAccessoryEffect);
  // Answered or refused, the button shows the effect as the data hold it: a refusal puts it back.
  co_await RequestsAnswered();
  ChangeDispButton(chara->dynamicData->dispAccessoryEffect);
}

void DressUpMirrorWindows::OpenUnderWipe(const Shared<CharaPackData>& cpd, const OpenParameter& param,
                                         Callback<> atTrigger) {
  // A second tap while the wipe plays would open the mirror twice.
  if (IsWipeActive() || IsOpen()) return;
  // The lambda keeps its own copies, since it can run after this call has returned. atTrigger goes
  // first, so the caller's own step is done before the mirror opens.
  CanvasManager::HdlDressUpWipeCtrl().Play({&tracked_, [cpd, param, atTrigger = std::move(atTrigger)] {
                                              if (atTrigger) atTrigger();
                                              CanvasManager::HdlDressUpWindowCtrl().Open(cpd, param);
                                            }});
}

void DressUpMirrorWindows::Open(const Shared<CharaPackData>& cpd, const OpenParameter& param) {
  // There is no wipe and no check for an open mirror here: one that is already open simply changes
  // to the given character and parameters.
  CanvasManager::HdlDressUpWindowCtrl().Open(cpd, param);
}

void DressUpMirrorWindows::OpenPrev() { CanvasManager::HdlDressUpWindowCtrl().OpenPrev(); }

bool DressUpMirrorWindows::IsWipeActive() const { return CanvasManager::Windows().IsOpen(WindowId::DressUpWipe); }

bool DressUpMirrorWindows::IsOpen() const { return CanvasManager::Windows().IsOpen(WindowId::DressUp); }
