// Shows a template by itself, for its author to look at.
#pragma once

#include <string_view>

namespace drive {

// The template is built in or the server's. It goes on a canvas of its own above everything else, in place of the one
// shown before; `backdrop` puts a plain ground behind it.
void ShowTemplate(std::string_view path, bool backdrop);

}  // namespace drive
