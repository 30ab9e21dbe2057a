/*
 * Encodes authored fields as the JSON of an asset type, one asset for a plain file or one for each
 * entry of `assets`. Plain text and JSON files are copied as they are.
 */
#include "tools/pack/records.h"

#include "tools/pack/field_encoder.h"

namespace {

void AddRecord(Job& job, const AssetType& type, std::string path, const Yaml& fields) {
  FieldEncoder encoder(job.GetTheme());
  std::string json = encoder.Encode(fields, type.fields(*type.create()));
  job.Add(std::move(path), type.extension, std::move(json), encoder.NamedAssets());
}

void CopyText(Job& job) { job.Add(job.Path(), "bytes", job.Bytes()); }

REGISTER_CONVERTER(".txt", kLight, &CopyText);
REGISTER_CONVERTER(".json", kLight, &CopyText);

}  // namespace

void ConvertRecords(Job& job, const AssetType& type) {
  Yaml authored = job.ReadYaml();
  Theme theme = job.GetTheme();
  // Builds on the theme that the includes before it left, so their order counts.
  for (const Yaml& other : authored["include"].Words()) theme = theme.Extended(job.ReadYaml(other.Text()));
  // Otherwise `include` would be encoded as a field of the asset.
  authored.Erase("include");
  const Yaml file = Scope(theme).Expand(authored);
  if (!file.Find("assets")) return AddRecord(job, type, job.Path(), file);
  file.RequireOnly({"defaults", "assets"});
  for (const Yaml& asset : file["assets"].Entries()) {
    Yaml fields = file["defaults"];
    // An entry without a value is still an asset, made of the defaults alone.
    if (!asset.IsNull()) fields.Merge(asset);
    AddRecord(job, type, job.Folder() + asset.key, fields);
  }
}
