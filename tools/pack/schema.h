// PackSchema: all that the packer reads of the client's code outside its own rooms: the components that templates may
// name and the asset types, each with its fields down to the members of their enumerations. The build writes it after
// linking the packer and packs the content again only when the text changes, so an edit of a screen's code re-packs
// nothing unless it changes what a template may say.
#pragma once

#include <filesystem>
#include <string>

class Value;

// One line for each field, component and asset type, in a fixed order. It needs a thread without a World.
std::string PackSchema();

// Describes one value's type as PackSchema does, each record's fields once.
std::string DescribeType(Value scratch);

// Writes the schema to `file` unless the file already holds it, so that its time stays when nothing changed.
void WritePackSchema(const std::filesystem::path& file);
