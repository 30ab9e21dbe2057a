// The status tab of the character detail window: a page for each set of bonus ratios that counts in the caller's
// context, with the stats, gauges, order cards, damage flags and the PelkaBoard's bonus.
#include <fmt/format.h>

#include "core/time/time_manager.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/chara_status_page.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara/stat_formulas.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/event/event_of_quest.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "data/quest/data_manager_quest.h"
#include "engine/templates/resources.h"
#include "ui/text/amount_text.h"
#include "ui/windows/chara/chara_window_ctrl.h"

namespace {

using Page = std::optional<BonusCharaData>;

// The order matters: MakeOrderCards creates the cards in it and then reads the grid's children
// back in threes, as the arguments of GUIOrderCard.
constexpr std::array<std::string_view, 3> kOrderCardTemplates = {"SelCmn/GUI/Prefab/CharaInfo_OrderCard_Tameru",
                                                                 "SelCmn/GUI/Prefab/CharaInfo_OrderCard_Tokui",
                                                                 "SelCmn/GUI/Prefab/CharaInfo_OrderCard_Yasei"};
constexpr std::string_view kFullyRaisedNote =
    "※顯示的等級、羈絆等級、野性解放及奇蹟\n為完全強化時的數值。\n剛獲得的朋友為等級1，尚未強化。";
constexpr std::string_view kEventOnlyNote = "※數值增強效果只在對應活動中有效";

// No value hides the whole node and leaves its old text in place; a value shows the node again.
void ShowText(const Ref<CguiTextCtrl>& text, const std::optional<std::string>& value) {
  text->GetNode().SetActive(value.has_value());
  if (value) text->SetText(*value);
}

void UseColor(const Ref<CguiTextCtrl>& text, bool event) {
  // A text without a colour control keeps the colour it has. The others are set either way, so a
  // node that is filled again for a page without bonus goes back to NORMAL.
  if (const auto* colors = text->GetNode().Peek<CguiColorCtrl>()) {
    const Color color = colors->GetGameObjectById(event ? "EVENT" : "NORMAL");
    text->SetTextColor(color);
  }
}

using Status = CharaWindowCtrl::GUIInfoStatus;

// The rows of stats, the total in the event's colour when the page differs, and each raised stat.
void ShowStats(const Status& status, const PrjUtil::ParamPreset& param, const CharaStaticData& s,
               const CharaDynamicData* d, const Page& bonus, bool eventTotal) {
  // Without dynamic data the stage is shown as the highest one, in line with the fully raised
  // values that the caller computes for that case.
  const auto texts = CharaStatusPage::StatusTexts(param, d ? d->promoteNum : s.maxPromoteNum, s.maxPromoteNum,
                                                  s.baseData.plasmPoint, AmountText);
  for (int row = 0; row < Count(texts); ++row) status.StatusTextList.at(row)->SetText(texts.at(row));
  UseColor(status.StatusTextList.at(0), eventTotal);
  // Row 0 is the total and rows 2 to 4 are hp, attack and defence. Each of these three takes the
  // event's colour only if its own ratio is not 0, while the total takes it if any of them is
  // raised.
  UseColor(status.StatusTextList.at(2), bonus && bonus->hpBonusRatio != 0);
  UseColor(status.StatusTextList.at(3), bonus && bonus->strBonusRatio != 0);
  UseColor(status.StatusTextList.at(4), bonus && bonus->defBonusRatio != 0);
}

// The level and the bond level with their gauges; full when the window shows her fully raised.
void ShowLevels(const Status& status, const CharaPackData& chara, const CharaDynamicData* d) {
  const CharaStaticData& s = *chara.staticData;
  const DataManagerChara& charas = DataManager::DmChara();
  const int levelCap = CharaPackData::CalcLimitLevel(chara.id, s.baseData.rankLow, 0);
  if (d) {
    status.StatusTextLv->SetParams(d->level, d->limitLevel);
    // At the limit the gauge is full whatever exp is left. Below it, 30 exp of 120 gives 0.25; the
    // casts prevent an integer division, and the lower bound of 1 prevents a division by zero.
    status.LvGage->GetImage().SetFill(
        d->level >= d->limitLevel ? 1
                                  : static_cast<float>(d->exp) / static_cast<float>(std::max<std::int64_t>(
                                                                     1, charas.GetExpByNextLevel(chara.id, d->level))));
  } else {
    status.StatusTextLv->SetParams(levelCap, levelCap);
    status.LvGage->GetImage().SetFill(1);
  }
  // The extra bond levels belong to the player's own progress, so they raise the cap only where
  // `d` is shown; the fully raised view below uses the base maximum for both numbers.
  const int maxKizuna =
      CharaStaticBase::maxKizunaLevel() + (chara.dynamicData ? chara.dynamicData->kizunaLimitOverNum : 0);
  if (d) {
    status.StatusTextKizunaLv->SetParams(d->kizunaLevel, maxKizuna);
    const std::int64_t next = std::max<std::int64_t>(1, charas.GetKizunaExpForNextLevel(chara.id, d->kizunaLevel));
    status.KizunaLvGage->GetImage().SetFill(
        d->kizunaLevel >= maxKizuna ? 1 : static_cast<float>(d->kizunaExp) / static_cast<float>(next));
  } else {
    status.StatusTextKizunaLv->SetParams(CharaStaticBase::maxKizunaLevel(), CharaStaticBase::maxKizunaLevel());
    status.KizunaLvGage->GetImage().SetFill(1);
  }
}

void ShowCardsAndFlags(const Status& status, const CharaStaticData& s, const PrjUtil::ParamPreset& param) {
  for (int slot = 0; slot < Count(status.guiOrderCardList); ++slot) {
    // Slots beyond the character's cards are passed null, which hides all three card kinds.
    // Without that, a slot would keep the card of the character shown before.
    status.guiOrderCardList.at(slot).Setup(HasIndex(s.orderCardList, slot) ? &s.orderCardList.at(slot) : nullptr);
  }
  status.Info_Flag_Action->SetText(CharaStatusPage::DamageFlagText(param.actionDamageRatio));
  status.Info_Flag_Try->SetText(CharaStatusPage::DamageFlagText(param.tryDamageRatio));
  status.Info_Flag_Beat->SetText(CharaStatusPage::DamageFlagText(param.beatDamageRatio));
}

// The PelkaBoard's bonus, and the page's bonus ratios.
void ShowBonuses(const Status& status, const PelkaBoardBonusParam& board, const Page& bonus) {
  const auto boardTexts = CharaStatusPage::BoardPlusTexts(board);
  for (int line = 0; line < Count(boardTexts); ++line) ShowText(status.TxtBoardPlusList.at(line), boardTexts.at(line));
  // The order is bond, hp, attack, defence, and it has to match TxtBonusRatioList because the two
  // are paired by index. A page without bonus passes four zeros.
  const std::array<int, 4> ratios = {bonus ? bonus->kizunaBonusRatio : 0, bonus ? bonus->hpBonusRatio : 0,
                                     bonus ? bonus->strBonusRatio : 0, bonus ? bonus->defBonusRatio : 0};
  for (int line = 0; line < Count(ratios); ++line) {
    ShowText(status.TxtBonusRatioList.at(line), CharaStatusPage::BonusRatioText(ratios.at(line)));
  }
}

// The order cards of each slot of a page, made once: tameru, tokui and yasei, each named with the slot's index.
std::vector<CharaWindowCtrl::GUIOrderCard> MakeOrderCards(Node& grid) {
  // A grid that already has children keeps them, so binding the same page again adds no second set
  // of cards.
  if (grid.ChildCount() == 0) {
    for (int index = 0; index < CharaWindowCtrl::GUIInfoStatus::kOrderCards; ++index) {
      for (const std::string_view path : kOrderCardTemplates) {
        Node& card = Resources::Instantiate(path, grid);
        // The name is the last part of the path plus the slot, such as
        // "CharaInfo_OrderCard_Tameru0".
        card.SetName(fmt::format("{}{}", path.substr(path.rfind('/') + 1), index));
      }
    }
  }
  std::vector<CharaWindowCtrl::GUIOrderCard> cards;
  // Children are taken in threes, so 15 of them make five cards. An incomplete group at the end is
  // left out rather than read past the last child.
  for (int first = 0; first + 2 < grid.ChildCount(); first += 3) {
    cards.emplace_back(grid.Child(first), grid.Child(first + 1), grid.Child(first + 2));
  }
  return cards;
}

}  // namespace

CharaWindowCtrl::GUIOrderCard::GUIOrderCard(Node& tameru, Node& tokui, Node& yasei)
    : BaseTameru(tameru),
      BaseTokui(tokui),
      BaseYasei(yasei),
      YaseiMark(TryCardView(yasei).mark),
      TameruTxt(ActionCardView(tameru).text) {}

void CharaWindowCtrl::GUIOrderCard::Setup(const CharaOrderCard* coc) const {
  using Kind = CharaDef::OrderCardType;
  // A null card becomes INVALID, which matches none of the three kinds, so every base is hidden.
  // It also means that the two reads of `coc` below happen only when it is not null.
  const Kind kind = coc ? coc->type : Kind::INVALID;
  BaseTameru->SetActive(kind == Kind::ACTION);
  BaseTokui->SetActive(kind == Kind::BEAT);
  BaseYasei->SetActive(kind == Kind::TRY);
  if (kind == Kind::TRY) YaseiMark->SetImageByName(CharaStatusPage::TryConditionMark(coc->param));
  if (kind == Kind::ACTION) TameruTxt->SetText(std::to_string(coc->param));
}

// Needs openParam and currentCharaPackData to be set, as both are used without a test. Its result
// is what the page callbacks index through bonusCharaData, so the pages have to be made before
// they are drawn.
CharaWindowCtrl::BonusCharaData CharaWindowCtrl::MakeStatusPages() const {
  const DetailParamSetting& setting = *openParam;
  int eventId = -1;
  // A chosen event takes precedence over the quest. The quest's event is looked up only if the
  // quest's data exists; otherwise the id stays -1, which asks for the records of every event.
  if (setting.selectEventId > 0) {
    eventId = setting.selectEventId;
  } else if (setting.selectQuestOneId >= 1 && DataManager::DmQuest().GetQuestOnePackData(setting.selectQuestOneId)) {
    eventId = GetEventId(setting.selectQuestOneId, false);
  }
  const DataManagerChara& charas = DataManager::DmChara();
  const std::vector<::BonusCharaData> candidates =
      eventId == -1 ? charas.GetBonusCharaDataList() : charas.GetBonusCharaDataList(eventId);
  return CharaWindowRules::MakeBonusPages(candidates, currentCharaPackData->id,
                                          {.eventId = eventId,
                                           .pvpSeasonId = setting.pvpSeasonId,
                                           .selectEventId = setting.selectEventId,
                                           .deckCategory = setting.deckCategory});
}

bool CharaWindowCtrl::IsNormalCharaParam(int index) const {
  // An index past the end counts as normal. Negative ones are not caught here; OnUpdateInfoStatus
  // turns them away before it asks.
  if (index >= GetScrollCount()) return true;
  const Page& page = bonusCharaData.list.at(index);
  return !page || (page->hpBonusRatio == 0 && page->strBonusRatio == 0 && page->defBonusRatio == 0);
}

bool CharaWindowCtrl::IsNormalChara(int index) const {
  if (index >= GetScrollCount()) return true;
  const Page& page = bonusCharaData.list.at(index);
  // This also looks at the bond ratio. A page that raises only the bond is therefore labelled as
  // an event page, while its total keeps the normal colour.
  return IsNormalCharaParam(index) && (!page || page->kizunaBonusRatio == 0);
}

void CharaWindowCtrl::OnStartInfoStatus(int /*index*/, Node& page) {
  GUIInfoStatus status(page);
  status.guiOrderCardList = MakeOrderCards(*status.OrderCardGrid);
  // The page's name is the key under which OnUpdateInfoStatus finds these references again, so
  // pages need distinct names that do not change after the start. The cards must be stored before
  // the move.
  guiData->guiInfoStatusMap.insert_or_assign(page.Name(), std::move(status));
}

void CharaWindowCtrl::UpdateInfoStatusNumPage(const Ref<CguiTextCtrl>& text, int page) const {
  if (!text) return;
  text->SetText(CharaStatusPage::PageNumberText(page, GetScrollCount(), bonusCharaData.isSpecial));
}

void CharaWindowCtrl::OnUpdateInfoStatus(int index, Node& page) {
  GUI& gui = *guiData;
  const auto bound = gui.guiInfoStatusMap.find(page.Name());
  // A page with nothing to show, or one that was never started, is hidden. The line at the end of
  // the method shows it again once it has valid data.
  if (index < 0 || index >= GetScrollCount() || bound == gui.guiInfoStatusMap.end() || !currentCharaPackData) {
    page.SetActive(false);
    return;
  }
  const GUIInfoStatus& status = bound->second;
  const Page& bonus = bonusCharaData.list.at(index);
  const bool m = maxDispChangeChara;
  const CharaPackData& chara = *currentCharaPackData;
  const CharaStaticData& s = *chara.staticData;
  // Null stands for fully raised values, either because the window asks for them or because the
  // pack has no dynamic data. ShowStats and ShowLevels follow the same pointer.
  const CharaDynamicData* d = m ? nullptr : chara.dynamicData.Get();
  const int pageCount = GetScrollCount();

  gui.Txt_GachaInfo->GetNode().SetActive(m);
  // The note on events is added only from two pages on; with a single page its place is filled
  // with an empty text.
  if (m) gui.Txt_GachaInfo->SetParams(kFullyRaisedNote, pageCount >= 2 ? kEventOnlyNote : "");

  // The calculation takes a list, so the page gives one record or none. The leading :: is needed
  // because inside this class BonusCharaData names the type that MakeStatusPages returns.
  const std::vector<::BonusCharaData> bonuses = bonus ? std::vector{*bonus} : std::vector<::BonusCharaData>{};
  const PrjUtil::ParamPreset param =
      d ? PrjUtil::CalcParamByChara(*d, {}, bonuses) : PrjUtil::CalcShowWindowParamByChara(s, bonuses);
  ShowStats(status, param, s, d, bonus, !IsNormalCharaParam(index));
  ShowLevels(status, chara, d);
  ShowCardsAndFlags(status, s, param);
  ShowStatusKind(status, index, bonus);
  // Maximum values, or a setting that hides the board, give a default bonus, so ShowBonuses still
  // runs and replaces what the last character left in these lines.
  const PelkaBoardBonusParam board =
      m || !openParam->DispPelkaBordInfo()
          ? PelkaBoardBonusParam{}
          : PelkaBoardBonusParam::Of(DataManager::DmPelkaBoard().PelkaBoardBonusParamMap(), s.baseData.attribute);
  ShowBonuses(status, board, bonus);
  page.SetActive(true);
}

void CharaWindowCtrl::ShowStatusKind(const GUIInfoStatus& status, int index, const Page& bonus) const {
  const int pageCount = GetScrollCount();
  const bool event = !IsNormalChara(index);
  // At most one of the two labels shows, and with a single page neither does. Both page numbers
  // are still written below, whichever label is visible.
  status.Info_StatusKind_Event->SetActive(pageCount >= 2 && event);
  status.Info_StatusKind_Normal->SetActive(pageCount >= 2 && !event);
  UpdateInfoStatusNumPage(status.Num_Page_Event, index);
  UpdateInfoStatusNumPage(status.Num_Page_Normal, index);
  if (pageCount < 2 || !event || !bonus) return;
  std::string name;
  // A record with event id 0 has no event to name, so the label tells the time left until it ends.
  // If the data of any other event cannot be found, the name stays empty.
  if (bonus->eventId == 0) {
    name = "至 " + TimeManager::MakeTimeResidueText(TimeManager::Now(), bonus->endDatetime, true, true);
  } else if (const Shared<EventData> data = DataManager::DmEvent().GetEventData(bonus->eventId)) {
    name = data->eventName;
  }
  status.Txt_Event->SetParams(name);
}
