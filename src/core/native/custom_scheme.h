// CustomScheme: the stored list of the URLs by which the application was opened, and the handler that fills it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ORVFW::Common::NativePlugin::CustomScheme {

// No entry may hold it.
inline constexpr std::string_view kDelimiter = ";";

// False until the handler has finished examining the launch: ask again in a later frame.
bool AnalyzeCustomScheme();
bool IsReady();

// Nothing when nothing is stored.
std::optional<std::vector<std::string>> GetURLSchemeList();
void SetURLSchemeList(const std::vector<std::string>& urlStrings);
void EraseURLScheme(const std::string& url_scheme);
// The first entry whose text before "://" is exactly this.
std::optional<std::string> FindURLScheme(const std::string& customScheme);
int GetURLSchemeNum();

}  // namespace ORVFW::Common::NativePlugin::CustomScheme
