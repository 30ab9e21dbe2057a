// Compiles an authored template (docs/content.md) into the form that the client loads.
#pragma once

#include <string>

#include "tools/pack/converter.h"

// `definition` may also be one that another converter has put together. Call it from a light converter only.
void AddTemplate(Job& job, const std::string& path, const Yaml& definition);
