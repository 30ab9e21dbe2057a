/*
 * Runs the battle's information window: it opens and closes over the paused field, pages through
 * the party and fills the status, skill and buff tabs. Clicks only change state_.infoStep, the
 * shown member or the tab; Frame reads infoStep once per call and moves the opening and closing
 * along. SetCharaInfo is the centre of a page: it picks the member, then refreshes photos, status,
 * order cards, skills and the buff list. The buff list draws its rows later through callbacks that
 * read infoBuff. OnEnableScene must run for a battle before its order cards can be shown.
 */
#include "battle/view/info/info_window.h"

#include <fmt/format.h>

#include "battle/flow/battle_setup.h"
#include "battle/rules/cards/cards.h"
#include "battle/rules/setup/party_building.h"
#include "battle/view/deck/deck_rules.h"
#include "battle/view/field/battle_camera.h"
#include "battle/view/field/fighter_models.h"
#include "battle/view/hud/battle_hud.h"
#include "battle/view/info/info_buffs.h"
#include "core/sound/sound_manager.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara/stat_formulas.h"
#include "data/data_manager.h"
#include "data/photo/photo_pack_data.h"
#include "engine/render/camera.h"
#include "engine/templates/resources.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/shell/canvas_manager.h"

namespace battle {
namespace {

// The menu pauses the battle, so the window's animations are moved on by hand, a frame's worth at a time.
constexpr float kFrameTime = 1.0f / 30;

// The order cards of the window's status page, by the card's kind (BEAT and any other type, ACTION, TRY).
constexpr std::string_view kInfoOrderCards[] = {"SceneBattle/GUI/Prefab/Battle_InfoOrderCard_Tokui",
                                                "SceneBattle/GUI/Prefab/Battle_InfoOrderCard_Tameru",
                                                "SceneBattle/GUI/Prefab/Battle_InfoOrderCard_Yasei"};

// An order card on the status page: its count, and the mark of its condition (sprites 1 to 3).
struct OrderCardMarkView : View<OrderCardMarkView> {
  static constexpr ViewPlace kPlaces[] = {{kInfoOrderCards[0], ""}, {kInfoOrderCards[1], ""}, {kInfoOrderCards[2], ""}};
  using View::View;
  Ref<CguiTextCtrl> Txt = Bind<CguiTextCtrl>("Base/Txt");
  Ref<CguiReplaceSpriteCtrl> Mark = Bind<CguiReplaceSpriteCtrl>("Base/Mark");
};

// Makes a card's object on the status page, named after its owner with "_inf" and its kind, hidden.
Node& MakeInfoOrderCard(Node& holder, const std::string& owner, const CharaOrderCard& card) {
  // The kind indexes kInfoOrderCards, so CardKindOf has to stay within 0 to 2.
  const int kind = CardKindOf(card.type);
  Node& mark = Resources::Instantiate(kInfoOrderCards[kind], holder);
  mark.SetName(owner + "_inf" + std::to_string(kind));
  const OrderCardMarkView view(mark);
  view.Txt->SetText(std::to_string(card.param));
  // The sprites are numbered from 1, hence the step up from the condition.
  view.Mark->Replace(CardConditionOf(card.param) + 1);
  // Created hidden; SetCharaInfo turns on the cards of the member on show.
  mark.SetActive(false);
  return mark;
}

// Adds a fixed step however long the frame really took, so the animation runs at its normal speed
// when this is called 30 times a second. Call it once per frame for an image.
void Advance(AEImage& image) { image.SetPlayTime(image.playTime() + kFrameTime); }

// What the status page's nodes show of a member's values; the boxes without a bonus have no node for it.
InfoStatusRecord StatusRecordOf(const InfoStatusValues& v) {
  return {.level = v.level,
          .levelFill = v.levelFill,
          .bond = v.bond,
          .bondFill = v.bondFill,
          .bondEvent = v.bondEvent,
          .eventShown = v.eventShown,
          .total = v.total.num,
          .totalBoard = v.total.board,
          .yasei = v.yasei.num,
          .hp = v.hp.num,
          .hpBoard = v.hp.board,
          .hpEvent = v.hp.event,
          .atk = v.atk.num,
          .atkBoard = v.atk.board,
          .atkEvent = v.atk.event,
          .def = v.def.num,
          .defBoard = v.def.board,
          .defEvent = v.def.event,
          .avoid = v.avoid.num,
          .avoidBoard = v.avoid.board,
          .pelkano = v.pelkano.num};
}

// Picks the text's event or normal colour from its own colour table. A text without such a table
// keeps the colour it has.
void UseColor(const Ref<CguiTextCtrl>& text, bool event) {
  if (const auto* colors = text->GetNode().Peek<CguiColorCtrl>()) {
    const Color color = colors->GetGameObjectById(event ? "EVENT" : "NORMAL");
    text->SetTextColor(color);
  }
}

// Whether the photo of slot `i` counts: it is there, its pocket is open, and a bond photo is this member's own.
bool PhotoCounts(const Shared<PhotoPackData>& photo, std::size_t i, const CharaPackData& p) {
  // Without the member's dynamic data there are no pockets to look up, so no photo counts.
  if (!photo || photo->IsInvalid() || !p.dynamicData) return false;
  const auto& pockets = p.dynamicData->PhotoPocket();
  // Pockets are matched to photo slots by index; a slot beyond the pocket list is treated as
  // closed.
  if (i >= pockets.size() || !pockets.at(i).Flag) return false;
  // An ordinary photo skips this test. A bond photo is turned down when its id differs from the
  // one that the member's static data names.
  if (photo->staticData && photo->staticData->baseData.kizunaPhotoFlg && p.staticData &&
      photo->staticData->baseData.id != p.staticData->baseData.kizunaPhotoId) {
    return false;
  }
  return true;
}

}  // namespace

// Wiring happens once here and reads the HUD's nodes, so the HUD must have built its information
// GUI before this window is made.
InfoWindow::InfoWindow(BattleSceneState& state, BattleHud& hud, const BattleSetup& setup, BattleCamera& camera)
    : state_(state), hud_(hud), setup_(setup), camera_(camera) {
  Wire();
}

InfoWindow::~InfoWindow() = default;

InfoGUI& InfoWindow::Gui() const { return hud_.infoGui(); }

void InfoWindow::Wire() {
  InfoGUI& gui = Gui();
  using Sound = CguiButtonCtrl::SoundType;
  // The three buttons share one handler, which tells them apart by address; the close button also
  // answers the Android back key.
  gui.btnClose->AddOnClickListener(CguiButtonCtrl::OnClick{this, &InfoWindow::OnClickInfo}, Sound::CANCEL);
  gui.btnClose->androidBackKeyTarget = true;
  gui.btnLeft->AddOnClickListener(CguiButtonCtrl::OnClick{this, &InfoWindow::OnClickInfo}, Sound::DISIDE);
  gui.btnRight->AddOnClickListener(CguiButtonCtrl::OnClick{this, &InfoWindow::OnClickInfo}, Sound::DISIDE);

  const CanvasManager::ReferenceResource& icons = CanvasManager::RefResource();
  icnChara_ = icons.Icon_Chara->Instantiate(*gui.icnCharaPlace).Require<IconCharaCtrl>();
  for (InfoGUI::PhotoSlot& slot : gui.infPhoto) {
    Ref<IconPhotoCtrl> icon = icons.Icon_Photo_Mini->Instantiate(*slot.Icon_Photo).Require<IconPhotoCtrl>();
    // Moved last after the icon has been added, since later siblings draw over earlier ones.
    slot.Current->SetAsLastSibling();
    icon->AddOnClickListener({this, [this](IconPhotoCtrl& touched) { OnClickPhoto(&touched); }});
    // Pushed in slot order, because ShowPhotos and OnClickPhoto pair icnPhoto_ with the slots by
    // index.
    icnPhoto_.push_back(icon);
  }

  ORVFW::uGUI::ReuseScroll& list = *gui.scrBuff;
  // The scroll list hands over nodes, not rows: the first callback makes the view for a node, the
  // second fills it for an index.
  list.onStartItem.Add({this, [this](int, Node& go) { RowOf(go); }});
  list.onUpdateItem.Add({this, &InfoWindow::SetupInfoBuff});
  // The list starts empty and gets its length from SetCharaInfo.
  list.Setup(0);
  for (InfoGUI::SkillRowView& row : gui.skillRows) row.root->SetActive(false);
}

// Finds the view of a list node by the node's address, or makes it on first use. The views are
// held by pointer, so a returned reference stays valid when rows_ grows.
InfoBuffRow& InfoWindow::RowOf(Node& go) {
  for (const std::unique_ptr<InfoBuffRow>& row : rows_) {
    if (&row->GetNode() == &go) return *row;
  }
  return *rows_.emplace_back(std::make_unique<InfoBuffRow>(go));
}

void InfoWindow::OnEnableScene() {
  // The order cards of the party's members and the tactics cards, made anew for each battle. A page shows the cards
  // of its member, those named after her model; the tactics cards are never shown.
  InfoGUI& gui = Gui();
  // Old cards go first, so entering the scene again does not leave two sets. The list is cleared
  // with them because its entries refer to the destroyed nodes.
  gui.icnOrderCard->DestroyChildren();
  orderCards_.clear();
  if (!state_.battle) return;
  const Battle& b = state_.b();
  for (const Friends* member : b.player) {
    const Shared<CharaStaticData> data = DataManager::DmChara().GetCharaStaticData(member->charaId);
    // A member without static data gets no order cards, but the rest of the party still does.
    if (!data) continue;
    const std::string owner = FighterModels::ModelName(*member);
    for (const CharaOrderCard& card : data->orderCardList)
      orderCards_.emplace_back(member->number, MakeInfoOrderCard(*gui.icnOrderCard, owner, card));
  }
  // Owner number 0 matches no member, as members count from 1, so SetCharaInfo keeps these cards
  // hidden.
  for (const Shared<CardInfo>& card : TacticsCards())
    orderCards_.emplace_back(0, MakeInfoOrderCard(*gui.icnOrderCard, "tactics", card->card));
}

void InfoWindow::OnDisableScene() {
  icnChara_->Setup(nullptr);
  for (const Ref<IconPhotoCtrl>& icon : icnPhoto_)
    icon->Setup(Shared<PhotoPackData>(), SortFilterDefine::SortType::LEVEL);
  Gui().icnOrderCard->DestroyChildren();
  orderCards_.clear();
  // The scroll list is not resized here; a row that it asks for after this falls outside the empty
  // list and gets the blank entry.
  infoBuff.clear();
  infoSkill.clear();
}

// Acts on infoStep in three parts: a requested close, the closing animation, and the opening or
// open window. The tests rely on the order of the step constants, with kInfoClosing below
// kInfoClosed, since the first test takes in everything up to kInfoClosing.
void InfoWindow::Frame() {
  InfoGUI& gui = Gui();
  const Ref<Node> window = hud_.infoPanel();
  if (!window) return;
  AEImage& open = gui.animAE->GetImage();
  AEImage& close = gui.closeAE->GetImage();
  // Switches the battle camera and both HUD panels together, passing over those that don't exist.
  const auto showField = [this](bool shown) {
    if (camera_.camera) camera_.camera->GetNode().SetActive(shown);
    for (const Ref<Node>& panel : {hud_.frontPanel(), hud_.backPanel()}) {
      if (panel) panel->SetActive(shown);
    }
  };
  if (state_.infoStep <= kInfoClosing) {
    // The window's contents go at once; its closing plays over the field.
    gui.closeAE->GetNode().SetActive(true);
    gui.closeAE->PlayAnimation(CguiAECtrl::AmimeType::END);
    // Puts the opening image at its end and the sub animation on its last frame before the
    // contents are hidden, so neither is left halfway.
    open.SetPlayTime(open.playOutTime());
    gui.anim->ExPauseAnimationLastFrame("START_SUB");
    gui.anim->GetNode().SetActive(false);
    showField(true);
    // Set in the same call, so this block runs once per close; the next frames go to the branch
    // below and play the closing image.
    state_.infoStep = kInfoClosed;
    return;
  }
  if (state_.infoStep == kInfoClosed) {
    // An inactive window means that the closing has finished and there is nothing left to move.
    if (!window->IsActive()) return;
    Advance(close);
    if (close.playTime() >= close.playOutTime()) window->SetActive(false);
    return;
  }
  // Open was asked for but the window is still off: this is the first frame of an opening. The
  // contents are filled before the window is switched on, and switching it on is what keeps this
  // block from running again.
  if (!window->IsActive()) {
    SetCharaInfo(0);
    gui.tabInfo->Setup(0, {this, &InfoWindow::OnClickInfoTab});
    // OnClickInfoTab refuses the tab that is already chosen. If the window was last on tab 0, the
    // call below would return without setting the pages; -1 matches no tab.
    infoTyp = -1;
    OnClickInfoTab(0);
    window->SetActive(true);
    gui.anim->GetNode().SetActive(true);
    gui.anim->ExPlayAnimation("START");
    gui.animAE->GetNode().SetActive(true);
    gui.animAE->PlayAnimation(CguiAECtrl::AmimeType::START);
    gui.closeAE->GetNode().SetActive(false);
    SoundManager::Play("prd_se_friends_profile_open");
    return;
  }
  Advance(open);
  // Until the opening image has passed its end, the field stays visible behind it.
  if (open.playTime() <= open.playOutTime()) return;
  // An active front panel tells that the opening has only just ended. Hiding it below sends the
  // following frames to the other branch.
  if (hud_.frontPanel() && hud_.frontPanel()->IsActive()) {
    // The window now covers the field, which stops drawing until it closes.
    gui.animAE->PlayAnimation(CguiAECtrl::AmimeType::LOOP);
    showField(false);
  } else {
    // Steps back by the loop's length instead of jumping to its start, which keeps the overshoot:
    // with a loop from 1.0 to 3.0, a time of 3.02 becomes 1.02.
    open.SetPlayTime(open.playTime() - (open.playOutTime() - open.playInTime()));
  }
}

void InfoWindow::OnClickInfo(CguiButtonCtrl& button) {
  // Clicks count only while the menu is open and the window is in its open step, so a second click
  // during closing does nothing.
  if (state_.menuStep != MenuStep::Open || state_.infoStep < kInfoOpen) return;
  InfoGUI& gui = Gui();
  if (&button == gui.btnLeft.Get() || &button == gui.btnRight.Get()) {
    // The index may leave the party by one here; SetCharaInfo wraps it.
    SetCharaInfo(&button == gui.btnLeft.Get() ? infoNo - 1 : infoNo + 1);
    gui.anim->ExPlayAnimation("START_SUB");
    return;
  }
  // Only asks for the close; the next call of Frame carries it out.
  state_.infoStep = kInfoClosing;
}

// Returns whether the tab changed. The pages are 0 status, 1 skills and 2 buffs, and exactly one
// is active after a change.
bool InfoWindow::OnClickInfoTab(int index) {
  if (state_.menuStep != MenuStep::Open || state_.infoStep < kInfoOpen || index == infoTyp) return false;
  infoTyp = index;
  InfoGUI& gui = Gui();
  gui.infStatus->SetActive(index == 0);
  gui.infSkill->SetActive(index == 1);
  gui.infBuff->SetActive(index == 2);
  return true;
}

void InfoWindow::SetCharaInfo(int idx) {
  // With an empty party there is no index to wrap to, and the deck is read from resultArgs, so
  // without either the page keeps what it showed.
  if (!state_.battle || state_.b().player.empty() || !state_.resultArgs) return;
  Battle& b = state_.b();
  infoNo = WrapInfoIndex(idx, static_cast<int>(b.player.size()));
  Friends& ply = *b.player.at(static_cast<std::size_t>(infoNo));
  InfoGUI& gui = Gui();
  const DeckInfo& deck = state_.resultArgs->deck;
  // Two indexes are in play: infoNo is a place in the battle's party, while ply.number - 1 is the
  // deck slot. A member at place 1 with number 3 reads slot 2 of the deck, its photos and the
  // helper index.
  const bool helper = ply.number - 1 == deck.deckHelperIndex;

  gui.txtName->SetText(ply.charaName);
  gui.mrkHelper->SetActive(!b.pvpBattle && !b.trainingBattle && helper);
  const Shared<CharaPackData>& pack = deck.deckData.at(static_cast<std::size_t>(ply.number - 1));
  const CharaPackData& p = *pack;
  icnChara_->Setup(pack, SortFilterDefine::SortType::LEVEL, false, nullptr, 0, -1, 0);

  // A member can match several bonus entries. The event mark looks at them all, while the status
  // page takes the first. The pointers lead into setup_ and are not kept after this call.
  std::vector<const BonusCharaData*> bonus;
  for (const BonusCharaData& entry : setup_.bonusCharaData) {
    if (entry.charaId == ply.charaId) bonus.push_back(&entry);
  }
  icnChara_->DispMarkEvent(!bonus.empty(), std::ranges::any_of(bonus, &BonusCharaData::pickUpFlg));

  ShowPhotos(ply, p, helper);
  ShowStatus(ply, p, bonus.empty() ? nullptr : bonus.front());

  for (const auto& [number, card] : orderCards_)
    if (card) card->SetActive(number == ply.number);

  infoSkill = InfoSkillsOf(ply, p);
  // Built once per page and kept, not worked out per row, because asking for this list counts the
  // abilities that it checks as triggered.
  infoBuff = InfoBuffsOf(b, ply);
  ShowSkills();
  // Comes after infoBuff is replaced, since the rows that the list refreshes are read from it.
  gui.scrBuff->Resize(static_cast<int>(infoBuff.size()), 0);
  gui.buffNone->SetActive(infoBuff.empty());
}

void InfoWindow::ShowPhotos(const Friends& ply, const CharaPackData& p, bool helper) {
  InfoGUI& gui = Gui();
  const Battle& b = state_.b();
  const DeckInfo& deck = state_.resultArgs->deck;
  const std::size_t slot = static_cast<std::size_t>(ply.number - 1);
  // An empty list stands in for a deck slot without photos, so its photo slots all come out blank.
  const DeckInfo::PhotoList none;
  const DeckInfo::PhotoList& photos = slot < deck.equipPhotoList.size() ? deck.equipPhotoList.at(slot) : none;
  IconPhotoCtrl* selected = nullptr;
  for (std::size_t i = 0; i < gui.infPhoto.size(); ++i) {
    const Shared<PhotoPackData> photo = i < photos.size() ? photos.at(i) : nullptr;
    const bool counts = PhotoCounts(photo, i, p);
    IconPhotoCtrl& icon = *icnPhoto_.at(i);
    // A photo that doesn't count is passed as null, so the icon holds no photo for OnClickPhoto to
    // describe.
    icon.Setup({.ppd = counts ? photo : nullptr,
                .isEnableRaycast = true,
                .dispMax = false,
                .playQuestOneId = state_.resultArgs->battleArgs.questOneId,
                .isHelper = helper});
    // Follows Setup, so that switching the drop mark off for these battles has the last word.
    if (b.pvpBattle || b.trainingBattle) icon.DispDrop(false, 0);
    gui.infPhoto.at(i).BaseBlank->SetActive(!counts);
    gui.infPhoto.at(i).Icon_Photo->SetActive(counts);
    if (counts && !selected) selected = &icon;
  }
  // Selects the first photo that counts. With none, null reaches OnClickPhoto, which lights no
  // slot and blanks the panel.
  OnClickPhoto(selected);
}

void InfoWindow::OnClickPhoto(IconPhotoCtrl* ipc) {
  InfoGUI& gui = Gui();
  for (std::size_t i = 0; i < gui.infPhoto.size() && i < icnPhoto_.size(); ++i) {
    gui.infPhoto.at(i).Current->SetActive(icnPhoto_.at(i).Get() == ipc);
  }
  // An icon without a valid photo is handled like no icon at all: the name, the effect and the
  // numbers are cleared.
  const PhotoPackData* photo =
      ipc && ipc->photoPackData && !ipc->photoPackData->IsInvalid() ? ipc->photoPackData.Get() : nullptr;
  InfoGUI::PhotoPanelView& panel = gui.photoPanel;
  panel.Txt_Name->SetText(photo && photo->staticData ? photo->staticData->baseData.photoName : "");
  const Shared<CharaStaticAbility> ability = photo && photo->staticData ? photo->GetCurrentAbility() : nullptr;
  panel.Txt_Info->SetText(ability ? ability->abilityEffect : "");
  if (photo && photo->staticData) {
    const PrjUtil::ParamPreset bonus = PrjUtil::CalcParamByPhoto(*photo);
    // The order must match the nodes of Num_Param, and three values allow for at most three nodes.
    const int values[] = {bonus.hp, bonus.atk, bonus.def};
    for (std::size_t i = 0; i < panel.Num_Param.size(); ++i) panel.Num_Param.at(i)->SetText(std::to_string(values[i]));
  } else {
    for (const Ref<CguiTextCtrl>& text : panel.Num_Param) text->SetText("");
  }
}

void InfoWindow::ShowStatus(const Friends& ply, const CharaPackData& p, const BonusCharaData* bonus) {
  InfoGUI& gui = Gui();
  // Both needs stay 0 when a level is at its limit or the member has no dynamic data, and
  // GaugeFill shows 0 as a full gauge.
  long long need = 0;
  long long needK = 0;
  const int maxKizunaLevel = CharaStaticBase::maxKizunaLevel();
  if (const CharaDynamicData* d = p.dynamicData.Get()) {
    const DataManagerChara& charas = DataManager::DmChara();
    if (d->level < d->limitLevel) need = charas.GetExpByNextLevel(p.id, d->level);
    if (d->kizunaLevel < d->kizunaLimitOverNum + maxKizunaLevel) {
      needK = charas.GetKizunaExpForNextLevel(p.id, d->kizunaLevel);
    }
  }
  // culWildPoint takes a fighter that it could change. The cast is valid because SetCharaInfo
  // passes a fighter that is not const itself.
  Friends& member = const_cast<Friends&>(ply);
  const InfoStatusValues v = InfoStatusOf(ply, p, bonus, culWildPoint(state_.b(), member), need, needK, maxKizunaLevel);
  gui.status.Show(StatusRecordOf(v));
  // Paired with gui.stats by index: reorder both together, and add a row here before adding an
  // eighth node there.
  const InfoStatusValues::Row* rows[] = {&v.total, &v.yasei, &v.hp, &v.atk, &v.def, &v.avoid, &v.pelkano};
  for (std::size_t i = 0; i < gui.stats.size(); ++i) UseColor(gui.stats.at(i).Num, rows[i]->eventGradient);
}

void InfoWindow::ShowSkills() {
  InfoGUI& gui = Gui();
  // Shared by both loops, so the second one hides the nodes left over when there are fewer skills
  // than rows.
  std::size_t i = 0;
  for (; i < infoSkill.size() && i < gui.skillRows.size(); ++i) {
    InfoGUI::SkillRowView& row = gui.skillRows.at(i);
    const std::optional<InfoSkill>& s = infoSkill.at(i);
    if (!s) {
      row.root->SetActive(false);
      continue;
    }
    row.texts.Show({.kind = s->typ, .name = s->name, .info = s->effect});
    RectTransform& rect = row.root->GetRect();
    // Only the height follows the effect's lines; the width is kept.
    rect.SetSizeDelta({rect.SizeDelta().x, SkillRowHeight(s->effect)});
    // Zero hides the number, while a negative level shows a dash and also turns on the lock below.
    row.Num_Lv->GetNode().SetActive(s->level != 0);
    row.Num_Lv->ReplaceTextByDefault("Param01", LevelOrDash(s->level));
    // Not every row has nodes for MP and the order card, so both are tested before use.
    if (row.Num_Mp) {
      row.Num_Mp->GetNode().SetActive(s->mp != 0);
      row.Num_Mp->ReplaceTextByDefault("Param01", LevelOrDash(s->mp));
    }
    if (row.Icon_OrderCard) {
      row.Icon_OrderCard->GetNode().SetActive(s->synergy > 0);
      // The mark is replaced only for a number above 0; otherwise the hidden node keeps its old
      // sprite.
      if (s->synergy > 0) row.Icon_OrderCard->Replace(s->synergy);
    }
    row.Disable->SetActive(s->level < 0);
    if (s->level < 0) row.Txt_LockInfo->SetText(LockText(s->level));
    row.root->SetActive(true);
  }
  for (; i < gui.skillRows.size(); ++i) gui.skillRows.at(i).root->SetActive(false);
}

// Called by the scroll list when a node is to show an index. The sign is tested before the cast,
// as -1 would turn into a huge unsigned index, and an index outside the list gives the blank row.
void InfoWindow::SetupInfoBuff(int index, Node& go) {
  const InfoBuff entry = index >= 0 && index < static_cast<int>(infoBuff.size())
                             ? infoBuff.at(static_cast<std::size_t>(index))
                             : EmptyInfoBuff();
  RowOf(go).Show(InfoBuffLook(entry));
}

}  // namespace battle
