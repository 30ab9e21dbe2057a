// PhotoEditMarks: what the photo equip panel hands to the pocket rules, and how it puts their marks on an icon.
#pragma once

#include <string>
#include <vector>

#include "data/photo/photo_pocket_rules.h"

class IconPhotoCtrl;
class CharaPackData;
struct PhotoPackData;

namespace PhotoEditMarks {

// An empty pack, or one without a master side, is no photo to the rules.
PhotoPocketRules::PocketPhoto ToPocketPhoto(const PhotoPackData& photo);
// The empty character is not real and has no open pocket.
PhotoPocketRules::PocketOwner ToOwner(const CharaPackData& chara);

// The disabled overlay and text with a reason; `text` is the text above the reason, "無法選擇" when none is given.
void DispDisabled(IconPhotoCtrl& icon, const std::string& reason, const char* text = nullptr);

}  // namespace PhotoEditMarks
