/*
 * Passes an error text to the screen's ShowMessage under a fixed title.
 */
#include "core/log/prj_log.h"

#include "core/upcall.h"

void PrjLog::OpenDebugErrorWindow(const std::string& str) {
  Upcall<Screen>::Get().ShowMessage("！！！　エラー　！！！", str);
}
