// "<name>.svg" is one picture; "<name>.pictures.yaml" is a table of pictures drawn from shapes with parameters.
#include "engine/base/collections.h"
#include "tools/pack/pictures/svg.h"

namespace {

// Keys with a meaning of their own. Whatever else an entry holds is an argument for the shapes it
// uses.
constexpr std::string_view kPictureKeys[] = {"use", "params", "size", "border", "scale", "as", "svg"};
constexpr int kDeepestUse = 16;

struct Picture {
  Yaml size;
  PictureOptions options;
  std::string svg;
};

class Sheet {
 public:
  explicit Sheet(Job& job) : job_(job), file_(job.ReadYaml()) {
    file_.RequireOnly({"include", "shapes", "pictures"});
    for (const Yaml& other : file_["include"].Words()) AddShapes(job.ReadYaml(other.Text()));
    AddShapes(file_);
  }

  void Convert() {
    for (const Yaml& entry : file_["pictures"].Entries()) {
      Picture picture;
      Draw(picture, entry, Scope(job_.GetTheme()), 0);
      const std::vector<float> size = picture.size.Floats();
      if (size.size() != 2) entry.Fail("{} needs a size of two numbers", entry.key);
      const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)",
                                          size[0], size[1], picture.svg);
      // AddPicture knows the picture's path but not the entry, so its errors are raised again
      // through the entry.
      try {
        AddPicture(job_, job_.Folder() + entry.key, svg, picture.options);
      } catch (const Error& failure) {
        entry.Fail("{}", failure.what());
      }
    }
  }

 private:
  // Reads nothing but shapes from a sheet, so the pictures of an included one are not drawn and
  // its own includes are not followed.
  void AddShapes(const Yaml& file) {
    for (const Yaml& shape : file["shapes"].Entries()) shapes_.Set(shape.key, shape);
  }

  // The shapes that an entry uses are drawn first, in their order, and its own drawing over them.
  void Draw(Picture& picture, const Yaml& entry, const Scope& scope, int depth) const {
    if (depth > kDeepestUse) entry.Fail("the shape {} uses itself", entry.key);
    Yaml arguments;
    for (const Yaml& item : entry.Entries()) {
      if (!Contains(kPictureKeys, item.key)) arguments.Set(item.key, scope.Expand(item));
    }
    // Arguments go to each used shape, and a shape strikes out the ones it declares in params.
    // What is left was declared by none: if the only shape takes width, an entry with width and
    // colour fails on colour.
    Yaml unused = arguments;
    for (const Yaml& name : scope.Expand(entry["use"]).Words()) {
      const Yaml* shape = shapes_.Find(name.Text());
      if (!shape) name.Fail("there is no shape \"{}\"", name.text);
      Draw(picture, *shape, scope.ForCall((*shape)["params"], arguments), depth + 1);
      for (const Yaml& parameter : (*shape)["params"].Entries()) unused.Erase(parameter.key);
    }
    for (const Yaml& argument : unused.Entries()) argument.Fail("unknown key \"{}\"", argument.key);

    // Comes after the used shapes, so that the entry's own size, scale, as and border replace
    // theirs, while its svg is appended and so lies on top.
    if (const Yaml* size = entry.Find("size")) picture.size = scope.Expand(*size);
    if (const Yaml* scale = entry.Find("scale")) picture.options.scale = scope.Expand(*scale).Float();
    if (const Yaml* as = entry.Find("as")) picture.options.as = as->Text();
    if (const Yaml* svg = entry.Find("svg")) picture.svg += scope.ExpandText(svg->Text(), *svg);
    if (const Yaml* border = entry.Find("border")) {
      const std::vector<float> sides = scope.Expand(*border).Floats();
      if (sides.size() != 1 && sides.size() != 2 && sides.size() != 4) border->Fail("a border has 1, 2 or 4 numbers");
      // The numbers are repeated round the sides in the order left, top, right, bottom: 8 and 4
      // give 8, 4, 8, 4, and a single 8 goes to all four.
      for (std::size_t side = 0; side < 4; ++side) picture.options.border[side] = sides[side % sides.size()];
    }
  }

  Job& job_;
  Yaml file_;
  Yaml shapes_;
};

void ConvertSheet(Job& job) { Sheet(job).Convert(); }

// Theme values are filled into the SVG text before it is drawn, and the picture options stay at
// their defaults.
void ConvertSvg(Job& job) { AddPicture(job, job.Path(), Scope(job.GetTheme()).ExpandText(job.Bytes(), Yaml())); }

REGISTER_CONVERTER(".pictures.yaml", kCostly, &ConvertSheet);
REGISTER_CONVERTER(".svg", kCostly, &ConvertSvg);

}  // namespace
