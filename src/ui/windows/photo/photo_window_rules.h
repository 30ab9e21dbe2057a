// PhotoWindowRules: what the photo detail window shows for a photo, as plain functions: its buttons, the texts of the
// characteristic switch, the experience gauge, and the preview that the album shows of a changed picture.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/shared.h"

struct PhotoPackData;

namespace PhotoWindowRules {

// What the window knows of the photo on show beside the photo itself.
struct Context {
  bool isPhotoAlbum = false;
  // The player's photo map holds its unique id.
  bool owned = false;
  bool isOpenPrev = false;
  int listCount = 0;
};

struct Buttons {
  bool lock = false;
  bool qr = false;
  bool imageChange = false;
  bool arrows = false;
  bool grow = false;
  bool characteristic = false;
};

Buttons ButtonsFor(const PhotoPackData& photo, const Context& context, DateTime now);

// The label of the characteristic button and the title over the characteristic, by the presses so far.
struct CharacteristicTexts {
  std::string_view button;
  std::string_view title;
};
CharacteristicTexts CharacteristicTextsFor(int count);
// An odd count shows the characteristic that the photo has when fully ranked.
constexpr bool ShowsChangedCharacteristic(int count) { return count % 2 != 0; }

// The experience gauge: full at the level limit or with the maximum display, else the share of the next level.
float GaugeFill(int level, int limitLevel, std::int64_t exp, std::int64_t nextLevelExp, bool dispMax);

// The album's preview of the unchanged picture: the same card, the player's, at rank 0 and its rank-0 level limit.
// Its unique id is -1 as every album entry's.
Shared<PhotoPackData> AlbumPreview(const PhotoPackData& photo);

}  // namespace PhotoWindowRules
