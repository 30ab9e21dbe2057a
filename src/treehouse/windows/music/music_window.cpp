/*
 * Keeps one row node for each music id, and the node's name is that id: a click parses it back and
 * the marks compare against it. Entering the scene builds the rows and then starts the layout's
 * tune. Choosing an owned row replaces the state's playBgm, while a locked row is only heard for a
 * while and leaves playBgm as the tune to return to. The scroll shows the rows by moving them
 * between its items and the hidden panel.
 */
#include "treehouse/windows/music/music_window.h"

#include <charconv>

#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "engine/base/collections.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "treehouse/furniture/layout_save.h"
#include "treehouse/modes/tree_house_screens.h"
#include "treehouse/modes/tree_house_views.h"
#include "treehouse/windows/music/bgm_lineup.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace treehouse {

namespace {

constexpr std::string_view kRowTemplate = TuneButtonView::kPlaces[0].templatePath;

// Reads back the name that BuildLineup gave, sign included: "-12" gives -12. A name that is no
// number leaves 0, the id of the room's own tune.
int IdOfRow(const Node& row) {
  int id = 0;
  std::from_chars(row.Name().data(), row.Name().data() + row.Name().size(), id);
  return id;
}

// Null for 0 and for negative ids, so a caller with a locked id negates it first.
Shared<TreeHouseFurnitureStatic> KindOf(int id) {
  return id > 0 ? DataManager::DmTreeHouse().GetTreeHouseFurnitureStaticData(id) : nullptr;
}

std::string TuneOf(const Shared<TreeHouseFurnitureStatic>& kind) {
  return kind && !kind->bgmFilepath().empty() ? TuneFileOf(kind->bgmFilepath()) : std::string(treehouseBgm);
}

// The stored layout's tune: its entry 0, or the room's own.
int LayoutTune() {
  const auto* entry = FindWhere(DataManager::DmTreeHouse().FurnitureMappingList,
                                [](const TreeHouseFurnitureMapping& one) { return one.placementId <= 0; });
  return entry ? entry->furnitureId : 0;
}

bool StoresTune() { return !MusicKeptOutOfLayout(); }

}  // namespace

MusicWindow::MusicWindow(TreeHouseState& state, TreeHouseScreens& screens)
    : FlowPart(state),
      state_(state),
      screens_(screens),
      winMusic(screens.Windows().Window_Music->GetNode()),
      bgmPanel(Resources::Instantiate(kRowTemplate, screens.HidePanel())) {
  winMusic.win->SetupButtonOnly(nullptr);
  winMusic.btnChk->AddOnClickListener({this, &MusicWindow::OnClickMusic});
  ORVFW::uGUI::ReuseScroll& scroll = *winMusic.scroll;
  scroll.onStartItem.Add(this, [this](int index, Node& item) { UpdateBgmLineup(index, item); });
  scroll.onUpdateItem.Add(this, &MusicWindow::UpdateBgmLineup);
  scroll.Setup(0);
  screens_.SetAction(ButtonAction::kOpenMusic, {this, [this] { StartRoutine(MusicOpen()); }});
}

void MusicWindow::OnEnableScene() {
  built_ = false;
  testBgm = -1;
  // The tick starts equal to storesTune_, so Update finds nothing to store until the player
  // changes it.
  storesTune_ = StoresTune();
  winMusic.imgChk->SetActive(storesTune_);
}

bool MusicWindow::OnEnableSceneWait() {
  // The stay, asked before, is ready once the lineup's pieces and the layout have come.
  if (built_) return true;
  // The rows must be there before ChangeBgm, which sets the playing mark on them; built_ keeps
  // later calls from building them again.
  BuildLineup();
  state_.playBgm = ChangeBgm(LayoutTune());
  built_ = true;
  return true;
}

void MusicWindow::BuildLineup() {
  const DataManagerTreeHouse& house = DataManager::DmTreeHouse();
  std::vector<TuneKind> kinds;
  for (const Shared<TreeHouseFurnitureStatic>& kind : house.GetTreeHouseFurnitureStaticData()) {
    const auto* pack =
        FindWhere(house.UserFurniturePackList, [&](const auto& one) { return one->id == kind->GetId(); });
    // A kind without a pack counts as 0 owned, which makes its tune a locked one.
    kinds.push_back({kind->GetId(), kind->bgmFilepath(), pack ? (*pack)->num : 0});
  }
  bgmList = BgmLineup(kinds);
  for (const TuneButtonView& row : bgmLineup) row.root->Destroy();
  bgmLineup.clear();
  // One row for each id in the same order, so an index means the same tune in bgmList and in
  // bgmLineup.
  for (const int id : bgmList) {
    const Shared<TreeHouseFurnitureStatic> kind = KindOf(id < 0 ? -id : id);
    Node& row = bgmPanel->Clone(screens_.HidePanel());
    row.SetName(std::to_string(id));
    const TuneButtonView& tune = bgmLineup.emplace_back(row);
    tune.Txt_BGMTitle->SetText(kind ? kind->bgmName() : std::string(kRoomTuneTitle));
    tune.Disable->SetActive(id < 0);
    tune.Txt_Clear->SetText((kind ? kind->GetName() : std::string(kRoomTuneTitle)) + "\n獲得以解放");
    tune.Playing->SetActive(false);
    tune.TestPlaying->SetActive(false);
    row.Require<CguiTouchTrigger>().AddListener(
        {this, [this, touched = Ref<Node>(row)] { OnClickBgmLineup(touched); }});
  }
  // The scroll counts rows of three, not tunes: 7 tunes give (7 + 2) / 3 = 3 rows.
  winMusic.scroll->Resize(LineupRows(static_cast<int>(bgmList.size())), 0);
}

void MusicWindow::UpdateBgmLineup(int index, Node& item) {
  // An item may still hold the tunes of an earlier index, so these go back under the hidden panel
  // before it takes its own. Item 2 takes the tunes 6 to 8, or fewer at the end of the list.
  for (const Ref<Node>& child : item.Children()) child->SetParent(screens_.HidePanel());
  for (int i = index * kTunesPerRow; i < (index + 1) * kTunesPerRow && i < static_cast<int>(bgmLineup.size()); ++i)
    bgmLineup.at(i).root->SetParent(item);
}

// Ends a running preview first, whatever tune follows. It doesn't write playBgm itself: a caller
// that makes a choice stores the returned id, and the end of a preview only plays the old one
// again.
int MusicWindow::ChangeBgm(int id) {
  testBgm = -1;
  const Shared<TreeHouseFurnitureStatic> kind = KindOf(id);
  const int playing = kind ? id : 0;
  SoundManager::PlayBGM(TuneOf(kind), kFadeMilliseconds, kFadeMilliseconds, 0);
  MarkRows(std::to_string(playing), nullptr);
  return playing;
}

// The playing tune is found by name and the trial by its node, so both marks can show at once on
// different rows. A null trial clears that mark everywhere.
void MusicWindow::MarkRows(const std::string& playing, const Node* trial) const {
  for (const TuneButtonView& row : bgmLineup) {
    row.Playing->SetActive(row.root->Name() == playing);
    row.TestPlaying->SetActive(&*row.root == trial);
  }
}

Routine MusicWindow::MusicOpen() {
  screens_.ShowWindowPanel();
  winMusic.win->Open();
  co_await Until([win = winMusic.win] { return win->FinishedOpen(); });
}

void MusicWindow::OnClickMusic() {
  if (!state_.modes.IsTop() || !screens_.WindowsShown() || !state_.IsIdle() || !winMusic.win->FinishedOpen()) return;
  // Only the picture flips here; Update sees that it differs from storesTune_ and has it stored
  // later.
  winMusic.imgChk->SetActive(!winMusic.imgChk->IsActive());
}

void MusicWindow::OnClickBgmLineup(Ref<Node> row) {
  if (!row || !screens_.WindowsShown() || !state_.IsIdle() || !winMusic.win->FinishedOpen()) return;
  const int id = IdOfRow(*row);
  if (id >= 0) {
    state_.playBgm = ChangeBgm(id);
    return;
  }
  const Shared<TreeHouseFurnitureStatic> kind = KindOf(-id);
  if (!kind) return;
  // A locked tune is requested again even while it plays, and the room's own comes back when the preview ends.
  SoundManager::PlayBGM(TuneOf(kind), kFadeMilliseconds, kFadeMilliseconds, -1);
  // Another click on a locked row sets the full time again. playBgm stays as it was, so its row
  // keeps the playing mark during the preview.
  testBgm = kPreviewSeconds;
  MarkRows(std::to_string(state_.playBgm), &*row);
}

bool MusicWindow::Update() {
  // The choice to keep the tune out of the layout is stored once the windows are closed.
  const bool ticked = winMusic.imgChk->IsActive();
  // This test runs each frame, so storing_ holds back a second routine while the first still waits
  // for answers.
  if (ticked != storesTune_ && !screens_.WindowsShown() && !storing_) storing_ = storingHost_.Start(StoreTuneChoice());
  if (testBgm > 0) {
    testBgm -= TimeManager::DeltaTime();
    // ChangeBgm puts testBgm back to -1, so the return to the chosen tune happens once.
    if (testBgm <= 0) ChangeBgm(state_.playBgm);
  }
  return true;
}

Routine MusicWindow::StoreTuneChoice() {
  // The flags are sent whole, so after the answers that may change them; a refusal enters the room anew, which reads
  // the choice from the flags again.
  if (!co_await RequestsAnswered()) co_return;
  // Read again after the wait, as the player may have changed the tick back meanwhile; then there
  // is nothing to send.
  const bool ticked = winMusic.imgChk->IsActive();
  if (ticked == storesTune_) co_return;
  UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
  // The flag has the opposite sense of the tick: ticked means that the tune is stored, so the flag
  // is false.
  flags.InformationsFlag.DisableTreeHouseBgmChange = !ticked;
  DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
  // Set as soon as the request is made, so that Update doesn't take the same choice for a new one.
  storesTune_ = ticked;
}

void MusicWindow::OnDisableScene() { storingHost_.StopAll(); }

bool MusicWindow::OnDisableSceneWait() {
  // With bgmLineup empty after this, UpdateBgmLineup finds no row to place until the next entry
  // builds the list.
  winMusic.scroll->Resize(0);
  for (const TuneButtonView& row : bgmLineup) row.root->Destroy();
  bgmLineup.clear();
  bgmList.clear();
  return true;
}

}  // namespace treehouse
