// MusicPanel: the boom box's list of music, with what each locked piece still asks for.
#pragma once

#include "data/home/data_manager_home.h"
#include "home/menus/mode_panel.h"
#include "ui/scroll/typed_grid.h"

class MusicPanel : public ModePanel {
 public:
  using Music = DataManagerHome::HomeBgmPlaybackData;

  static inline const std::string homeBgm = "prd_bgm0013";

  // A line for each condition that the player has not met.
  static std::string LockText(const Music& music);

  explicit MusicPanel(Node& root);

  // Every visit starts with the home's own music.
  void PlayHomeBgm();
  void Open();

 private:
  struct Entry {
    explicit Entry(Node& node) : root(node) {}
    Ref<Node> root;
  };

  void SetupBgmLineup(Entry& entry, int index) const;
  void OnClickBgmLineup(int index);

  TypedGrid<Entry> bgmLineup_;
  std::vector<Music> bgmList_;
  int bgmId_ = -1;
};
