// The arithmetic of master tables: numbers, names, + - * / % ^, brackets, and min, max and floor.
#pragma once

#include <functional>
#include <string_view>

#include "tools/pack/yaml.h"

// A mistake is an error at `place`.
double EvaluateFormula(std::string_view text, const Yaml& place,
                       const std::function<double(std::string_view)>& valueOf);
