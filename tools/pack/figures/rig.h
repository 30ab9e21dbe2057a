// Rig: what the figures of one build share: a skeleton, a library of poses and faces, and a table of motions.
#pragma once

#include <string>
#include <vector>

#include "tools/pack/converter.h"
#include "tools/pack/figures/expression.h"
#include "tools/pack/figures/skeleton.h"

namespace figures {

class Rig {
 public:
  struct Assignment {
    // The name of an ActKey, or one that code plays by name, and the clip that plays it.
    std::string name;
    std::string clip;
    RECORD(name, clip);
  };

  // `file` is a ".motions.yaml", named from the content folder.
  Rig(Job& job, const std::string& file);

  const Skeleton& GetSkeleton() const { return skeleton_; }
  // "wave+~lean+joy" adds poses to the pose `rest`; "~" mirrors one, and the name of a face sets the face.
  Pose PoseOf(std::string_view sum, const Yaml& place) const;
  Pose RestPose() const { return PoseOf("", file_); }
  // The bones that any pose turns.
  std::set<std::string> TurnedBones() const;
  Expression FaceOf(const Pose& pose) const { return Expression::Read(faces_[pose.face]); }

  const Yaml& Clips() const { return file_["clips"]; }
  std::string ClipName(const Yaml& clip) const { return file_.At("number").Text() + "_" + clip.key; }
  // One for every ActKey: the clip that names it, or else the one whose pattern fits it most closely.
  std::vector<Assignment> Assignments() const;

 private:
  void AddPose(Pose& pose, std::string_view name, bool mirrored, const Yaml& place, int depth) const;
  void AddSum(Pose& pose, std::string_view sum, bool mirrored, const Yaml& place, int depth) const;

  Yaml file_;
  Yaml faces_;
  Skeleton skeleton_;
};

}  // namespace figures
