// DebugToolSettings: where the developers' tools find the project's files and write what they make.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/record.h"

struct DebugToolSettings {
  static constexpr std::string_view kSection = "debug_tools";
  // The developer's own QR password, salt and card id, one a line; it is never part of the project.
  std::string qrCodeFile;
  // Where the QR photo tool writes its pictures, below which their names add folders.
  std::string qrPhotoFolder;
  // The project's sound folder, whose cue sheets the sound test offers.
  std::string soundFolder;
  // The project's content folder of served assets, whose story scripts the asset checker and the scenario test list.
  std::string contentFolder;
  RECORD(qrCodeFile, qrPhotoFolder, soundFolder, contentFolder);
};

const DebugToolSettings& DebugTools();
