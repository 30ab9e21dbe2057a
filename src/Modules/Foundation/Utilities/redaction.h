// Keeps tokens and account ids out of logs and failure texts.
#pragma once

#include <string>
#include <string_view>

namespace HX::Foundation::Utilities {

// A body or URL with its shape and names, but with asterisks for every quoted value, every value after an equals sign
// and every word that is long enough to be an id. It need not be well-formed.
std::string Redacted(std::string_view text);

}  // namespace HX::Foundation::Utilities
