// OpenDeveloperTool: puts a developers' tool, the built-in template "prefab/<Class>", on a screen of its own.
#pragma once

#include <string_view>

// Throws for a name that no built-in tool template has.
void OpenDeveloperTool(std::string_view className);
