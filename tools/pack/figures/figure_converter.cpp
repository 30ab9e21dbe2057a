// "<name>.figures.yaml" describes figures of one rig. Each costume of each becomes a model, a template and pictures.
#include <memory>

#include "engine/base/collections.h"
#include "tools/pack/field_encoder.h"
#include "tools/pack/figures/glb_writer.h"
#include "tools/pack/figures/portrait.h"
#include "tools/pack/figures/reference.h"

namespace figures {
namespace {

constexpr int kGameDetail = 1;
constexpr int kPictureDetail = 2;

class Cast {
 public:
  explicit Cast(Job& job) : job_(job), file_(job.ReadYaml()), rig_(job, file_.At("rig").Text()) {
    file_.RequireOnly({"rig", "ownMotions", "include", "parts", "pictures", "defaults", "figures"});
    for (const Yaml& other : file_["include"].Words()) AddParts(job.ReadYaml(other.Text()));
    AddParts(file_["parts"]);
  }

  void Convert() {
    for (const Yaml& entry : file_["figures"].Entries()) {
      Yaml description = file_["defaults"];
      description.Merge(entry);
      AddCostume(entry, 'a', description);
      for (char letter = 'b'; const Yaml& changes : entry["costumes"].Items()) {
        Yaml costume = description;
        costume.Merge(changes);
        AddCostume(entry, letter++, costume);
      }
    }
    SideBySide(portraits_.size(), [&](std::size_t index) {
      const Portrait& portrait = portraits_[index];
      job_.assets[portrait.asset].bytes +=
          PaintPortrait(*portrait.figure, portrait.pose, portrait.expression, portrait.framing).EncodePng();
    });
  }

 private:
  // A picture whose painting, the most of a file's time, waits until every figure is read; its asset is in place.
  struct Portrait {
    std::size_t asset;
    std::unique_ptr<const Figure> figure;
    Pose pose;
    Expression expression;
    Framing framing;
  };

  void AddParts(const Yaml& parts) {
    for (const Yaml& part : parts.Entries()) {
      if (parts_.Find(part.key)) part.Fail("there is a part \"{}\" already", part.key);
      parts_.Set(part.key, part);
    }
  }

  void AddCostume(const Yaml& entry, char letter, const Yaml& description) {
    const int number = entry.WithText(entry.key).Int();
    AddModel(fmt::format("ch_{:04}_{}", number, letter), description);
    for (const Yaml& name : description["pictures"].Words()) {
      AddPicture(description, file_["pictures"].At(name.Text()), number, letter - 'a');
    }
  }

  void AddModel(const std::string& name, const Yaml& description) {
    const Figure figure(description, parts_, rig_.GetSkeleton(), kGameDetail);
    const std::string model = name + "_mesh";
    job_.Add(job_.Folder() + name + "#" + model, "glb", WriteGlb(figure, rig_.RestPose()));

    Reference reference{.eyeColor = Lighter(figure.palette.Get("eyes", description)).WithAlpha(0)};
    if (file_.Find("ownMotions") && file_["ownMotions"].Bool()) reference.prefabAnimeList = rig_.Assignments();
    for (const Bone& bone : figure.skeleton.Bones()) {
      if (!bone.spring) continue;
      reference.osageParamList.push_back({bone.name, bone.spring->reach * kMetresPerUnit, bone.spring->stiffness});
    }
    reference.AddTemplate(job_, job_.Folder() + name, model);
  }

  // `ids` has what each costume adds to the number in the path; without it only the first costume is painted.
  // `suffix` follows the number, as the face icons' "_02" does.
  void AddPicture(Yaml description, const Yaml& picture, int number, int costume) {
    picture.RequireOnly({"path", "ids", "suffix", "pose", "framing", "changes"});
    const std::vector<Yaml> ids = picture["ids"].Words();
    if (costume >= std::max(1, Count(ids))) return;
    if (const Yaml* changes = picture.Find("changes")) description.Merge(*changes);
    auto figure = std::make_unique<const Figure>(description, parts_, rig_.GetSkeleton(), kPictureDetail);
    const Yaml& poseName = picture.Find("pose") ? picture["pose"] : description.At("pose");
    Pose pose = rig_.PoseOf(poseName.Text(), poseName);
    if (pose.face.empty()) pose.face = rig_.PoseOf(description.At("pose").Text(), description).face;
    const auto framing = ReadYaml<Framing>(picture["framing"], job_.GetTheme());
    const std::string path =
        fmt::format("{}{:04}{}", picture.At("path").Text(), number + (ids.empty() ? 0 : ids[costume].Int()),
                    picture.Find("suffix") ? picture["suffix"].Text() : "");
    // As with drawn pictures, one outside "Texture2D/" is a sprite, which a template can show by its name.
    if (path.starts_with("Texture2D/")) {
      job_.Add(path, "texture", "");
    } else {
      job_.Add(path, "sprite", "{\"border\":[0,0,0,0],\"scale\":1}\n");
    }
    Expression expression = rig_.FaceOf(pose);
    portraits_.push_back({job_.assets.size() - 1, std::move(figure), std::move(pose), expression, framing});
  }

  Job& job_;
  Yaml file_;
  Rig rig_;
  Yaml parts_;
  std::vector<Portrait> portraits_;
};

void ConvertFigures(Job& job) { Cast(job).Convert(); }

REGISTER_CONVERTER(".figures.yaml", kCostly, &ConvertFigures);

}  // namespace
}  // namespace figures
