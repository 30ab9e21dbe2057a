/*
 * Builds a template's root node with its components and adds it to the job as JSON, together with
 * the clips it refers to.
 */
#include "tools/pack/figures/reference.h"

#include "engine/base/json.h"
#include "engine/templates/packed_template.h"

namespace figures {

void Reference::AddTemplate(Job& job, const std::string& path, const std::string& model) {
  PackedNode root{.name = path.substr(path.rfind('/') + 1), .model = model};
  if (!model.empty()) {
    // Must be set before ToJson(*this) below, and stays set on this object afterwards.
    refAnimationObj = ".";
    root.components.push_back({.type = "ExAnimator", .fields = "{}", .origin = job.File()});
  }
  root.components.push_back({.type = "CharaModelReferencer", .fields = ToJson(*this), .origin = job.File()});
  // A set, so a clip shared by several motions is listed once.
  std::set<std::string> clips;
  for (const Rig::Assignment& motion : prefabAnimeList) clips.insert(motion.clip);
  job.Add(path, "template", ToJson(root), std::move(clips));
}

}  // namespace figures
