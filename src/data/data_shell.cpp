/*
 * With no window to open, the default shell logs the text and drops the callback, so no button or
 * answer ever comes back.
 */
#include "data/data_shell.h"

#include "engine/base/diagnostics.h"

void DataShell::ShowServerError(const std::string& title, const std::string& message, Buttons, Callback<bool(int)>) {
  LogLine(fmt::format("no window for the error {}: {}", title, message));
}

void DataShell::Confirm(const std::string& title, const std::string& message, Callback<void(bool)>) {
  LogLine(fmt::format("no window for the question {}: {}", title, message));
}
