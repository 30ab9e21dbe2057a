/*
 * Makes the window's texts from the values passed in and keeps no state. Names typed by the player
 * go through EscapeMarkup before they are joined to the fixed text.
 */
#include "treehouse/windows/myset/myset_rules.h"

#include <vector>

#include "engine/ui/rich_text.h"

namespace treehouse {

namespace {

// More passes than this are named as one.
constexpr std::size_t kPassesNamed = 3;

}  // namespace

MysetLockText LockTextOf(int bar, std::span<const MysetPass> passes) {
  std::vector<const MysetPass*> opening;
  for (const MysetPass& pass : passes) {
    // The counterpart of IsMysetLocked: a pass that adds 1 slot opens bar 2, as 1 > 0, but not bar
    // 3, where 1 > 1 fails.
    if (pass.addMysetNum > bar - 2) opening.push_back(&pass);
  }
  MysetLockText text;
  if (opening.size() > kPassesNamed) {
    text.txt01 = "月間通行證";
  } else {
    for (const MysetPass* pass : opening) {
      // A pass not on sale goes unnamed here, yet it still counts towards kPassesNamed and the
      // wording of txt02.
      if (!pass->onSale) continue;
      if (!text.txt01.empty()) text.txt01 += "・";
      text.txt01 += pass->name;
    }
  }
  if (!opening.empty()) text.txt02 = std::string(opening.size() > 1 ? "任一" : "") + "持有時有效";
  return text;
}

std::string SaveTimeText(DateTime saved) { return "儲存時間：" + saved.Format("yyyy/MM/dd　HH:mm"); }

MysetQuestion SaveQuestion(const std::string& houseName, const std::string& slotName, bool overwrite) {
  const std::string lead = "將以【" + ui::EscapeMarkup(houseName) + "】\n";
  MysetQuestion question =
      overwrite ? MysetQuestion{"覆蓋保存", "【" + ui::EscapeMarkup(slotName) + "】已被\n" + lead + "覆蓋存檔"}
                : MysetQuestion{"保存", lead + "儲存"};
  question.message += "\n\n確定進行嗎？";
  return question;
}

MysetQuestion LoadQuestion(const std::string& slotName) {
  return {"讀取", "將讀取【" + ui::EscapeMarkup(slotName) + "】\n並進行\n\n確定繼續嗎？" +
                      "\n\n<color=#ff0000ff>將會覆蓋正在編輯中的配置</color>"};
}

}  // namespace treehouse
