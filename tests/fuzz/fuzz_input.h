// FuzzInput: the bytes that libFuzzer hands a target, split into the name of what they are for and the rest.
//
// Every target that serves several kinds of input takes "<kind>\n<bytes>", so that a seed is a readable file and a
// finding says at a glance which kind it hit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/base/diagnostics.h"
#include "engine/scene/world.h"

struct FuzzInput {
  FuzzInput(const std::uint8_t* data, std::size_t size) : bytes(reinterpret_cast<const char*>(data), size) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) return;
    kind = bytes.substr(0, end);
    rest = bytes.substr(end + 1);
  }

  std::string_view bytes;
  // Empty, with nothing in `rest`, when the input has no line break.
  std::string_view kind;
  std::string_view rest;
};

// A finding that no sanitizer would see: says what broke and stops, so that libFuzzer keeps the input.
inline void FuzzExpect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz finding: %s\n", what);
  std::abort();
}

// What the client logs and reports of what it caught would drown the fuzzer's own output, and slow it down.
inline void IgnoreProblem(const Problem& /*problem*/) {}
inline void QuietClient() {
  SetLogEnabled(false);
  ProblemReported().Add(&IgnoreProblem);
}

// A world for the whole run, for what lives in one, with the client quiet.
inline void StartQuietWorld() {
  static World world;
  QuietClient();
}
