// "<name>.story.yaml": a story script, a row a line, with its cast by friend and its places and labels by name
// (docs/content-stories.md). Every name that a row gives is looked for, and a script that the player could not play
// through fails the pack with its file and line.
#include <filesystem>
#include <map>
#include <optional>

#include "engine/base/collections.h"
#include "engine/base/color.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "story/script/scenario_script_check.h"
#include "tools/pack/converter.h"

namespace {

using D = ScenarioDefine;
using TYPE = D::TYPE;
using CharaMotionDefine::ActKey;

// Text writes this for "{player}" and refuses any mark that is left once whole runs of ten are
// taken out.
constexpr std::string_view kPlayerMark = "※※※※※※※※※※";

// The mask pictures that a background row may name, by key.
const std::map<std::string, std::string, std::less<>>& MaskFolders() {
  // One map for the whole run, so that an iterator from one call can be compared with end() from
  // another. The value is the folder and the key completes the file name: "heli_night" is
  // Bg_Scenario/Heli/bg_heli_night.
  static const std::map<std::string, std::string, std::less<>> folders = {
      {"car", "Car"},
      {"tent", "Tent"},
      {"heli", "Heli"},
      {"heli_evening", "Heli"},
      {"heli_night", "Heli"},
      {"heli_cloud", "Heli"},
      {"heli_open", "Heli"},
      {"heli_evening_open", "Heli"},
      {"heli_night_open", "Heli"},
      {"heli_cloud_open", "Heli"},
      {"trainwindow", "Trainwindow"},
      {"trainwindow_coloroff", "Trainwindow"},
      {"pier", "Pier"},
      {"pier_evening", "Pier"},
      {"pier_night", "Pier"},
      {"pier_cloud", "Pier"},
  };
  return folders;
}

// The stage effects that EFFECT rows show, by EFFECT_TYPE.
std::string StageEffectOf(D::EFFECT_TYPE type) {
  // The asset is named after the enum member, so SPEEDLINE_UP gives "Ef_scenario_speedline_up". An
  // empty result tells the caller that there is no asset to look for.
  switch (type) {
    case D::EFFECT_TYPE::GLOWMOTE:
    case D::EFFECT_TYPE::SHINE:
    case D::EFFECT_TYPE::RAIN:
    case D::EFFECT_TYPE::STEAM:
    case D::EFFECT_TYPE::SNOW:
    case D::EFFECT_TYPE::DARKNESS:
    case D::EFFECT_TYPE::SPEEDLINE_UP:
    case D::EFFECT_TYPE::SPEEDLINE_DOWN:
    case D::EFFECT_TYPE::SPEEDLINE_LEFT:
    case D::EFFECT_TYPE::SPEEDLINE_RIGHT:
      return "Ef_scenario_" + ToLower(EnumName(type));
    default:
      return {};
  }
}

// Whether a row holds the story until something happens, which no row may do before a background is shown.
bool Waits(const ScenarioRowData& row) {
  // A type not listed counts as waiting, so a new one is refused before the first background until
  // it is added here.
  switch (row.mType) {
    case TYPE::INITIALISE:
    case TYPE::BGM:
    case TYPE::SE:
    case TYPE::LABEL:
    case TYPE::SERIF_OFF:
      return false;
    case TYPE::EFFECT:
      return row.mIntParams[0] == ToInt(D::EFFECT_TYPE::FLASH);
    // Slot 1 holds the kind of fade, as Fade writes it. These three kinds let the story run on.
    case TYPE::ALL_FADE:
      return row.mIntParams[1] != ToInt(D::FADE_TYPE::PELKANO_FADE) &&
             row.mIntParams[1] != ToInt(D::FADE_TYPE::SMOKE) && row.mIntParams[1] != ToInt(D::FADE_TYPE::SOILSMOKE);
    default:
      return true;
  }
}

// "front-5-2" finds FRONT_5_2, in any case.
template <NamedEnum E>
std::optional<E> MemberNamed(std::string_view word) {
  return ParseEnum<E>(ToUpper(Replace(word, "-", "_")));
}

// Relies on Fail not returning, as the lookups throughout this class do: nothing is returned after
// it.
template <NamedEnum E>
E Require(const Yaml& word, const char* what) {
  if (const auto member = MemberNamed<E>(word.Text())) return *member;
  word.Fail("\"{}\" is no {}", word.Text(), what);
}

// Reads one story file into `script_`. The rows are read in a single pass that keeps the cast's
// state in `members_`, leaves jumps open in `jumps_` and notes in `origins_` where each row came
// from. Later passes fill in the jumps and check the finished script, and a fault fails at the
// row's own place in the file.
class StoryWriter {
 public:
  explicit StoryWriter(Job& job) : job_(job), file_(job.ReadYaml()) {}

  // The order matters. Cue sheets come before sounds, because NeedCue searches them; sounds,
  // effects, cast and speakers come before the rows, which refer to them by number; and jumps are
  // resolved after the last row, since a label may stand below its jump.
  void Write() {
    file_.RequireOnly({"title", "skip", "cues", "sounds", "effects", "cast", "speakers", "rows"});
    script_.mTitleName = file_["title"].IsNull() ? "" : file_["title"].Text();
    // Only an explicit "skip: false" forbids skipping; a missing key allows it.
    script_.ImpossibleSkip = !file_["skip"].IsNull() && !file_["skip"].Bool();
    for (const Yaml& sheet : file_["cues"].Words()) AddSheet(sheet);
    for (const Yaml& sound : file_["sounds"].Words()) {
      script_.seSheetList.push_back(sound.Text());
      NeedCue(sound.Text(), sound);
    }
    for (const Yaml& effect : file_["effects"].Words()) {
      script_.effectSheetList.push_back(effect.Text());
      NeedEffect(effect.Text(), effect);
    }
    for (const Yaml& member : file_["cast"].Entries()) AddCast(member);
    for (const Yaml& speaker : file_["speakers"].Entries()) AddSpeaker(speaker);
    const Yaml& rows = file_.At("rows");
    for (const Yaml& row : rows.Items()) AddRow(row);
    if (script_.rowDatas.empty()) rows.Fail("a story needs rows");
    ResolveJumps();
    CheckOpening();
    CheckNarrations();
    // Runs after ResolveJumps, so that the check sees the final row numbers.
    for (int index = 0; index < std::ssize(script_.rowDatas); ++index) {
      const std::string fault = ScenarioScriptCheck::FaultOf(script_, index);
      if (!fault.empty()) origins_[index].Fail("{}", fault);
    }
    job_.Add(job_.Path(), "ScenarioScriptData", ToJson(script_));
  }

 private:
  // What a cast member looks like at the row being read. It follows the order of the file, so a
  // jump does not take it back to an earlier state.
  struct Member {
    int position = ToInt(D::CHARA_POSITION::FRONT_5_3);
    std::string face = "FACE_NORMAL_1_A";
    bool onStage = false;  // A model starts unseen, and only an entrance shows it.
  };

  // A target still to be filled in: `slot` is the index in the row's mIntParams, 1 for a jump and
  // 2 or 3 for the answers of a choice. The label is kept as Yaml so that an error can point to
  // it.
  struct Jump {
    int row;
    int slot;
    Yaml label;
  };

  // Built-in cue sheets are always there; the others the script lists.
  void AddSheet(const Yaml& sheet) {
    // Listed as well as looked for, because Listings builds its paths from this list.
    script_.cueSheetList.push_back(sheet.Text());
    job_.Need({"Sounds/" + sheet.Text() + ".acb"},
              fmt::format("{}: there is no cue sheet {}", sheet.Origin(), sheet.Text()));
  }

  // The listings of the client's own cue sheets and of the story's.
  std::vector<std::string> Listings() {
    const std::filesystem::path builtIn = job_.ContentFolder() / "builtin";
    // An empty list means that the folder has not been read yet, so once it has yielded names it
    // is not read again.
    if (listings_.empty() && std::filesystem::is_directory(builtIn)) {
      for (const auto& entry : std::filesystem::directory_iterator(builtIn)) {
        const std::string name = entry.path().filename().string();
        // Cuts at the first dot: "bgm.sound.yaml" gives "bgm_acb_info.xml". These have no
        // "Sounds/" in front, unlike the story's own sheets.
        if (name.ends_with(".sound.yaml")) listings_.push_back(name.substr(0, name.find('.')) + "_acb_info.xml");
      }
      // A directory comes in no particular order; sorting gives the same list on every machine.
      std::ranges::sort(listings_);
    }
    // A copy, so that the story's sheets are not added to the cached names again with each call.
    std::vector<std::string> paths = listings_;
    for (const std::string& sheet : script_.cueSheetList) paths.push_back("Sounds/" + sheet + "_acb_info.xml");
    return paths;
  }

  // The cue need not be in one given sheet: all listings are handed over together with the text
  // name="..." that the sound converter writes for a cue.
  void NeedCue(const std::string& cue, const Yaml& where) {
    job_.Need(Listings(),
              fmt::format("{}: no cue sheet of the story or of the client has the cue {}", where.Origin(), cue),
              fmt::format("name=\"{}\"", cue));
  }

  // `what` only names the kind of picture in the message.
  void NeedPicture(const std::string& folder, const std::string& name, const Yaml& where, const char* what) {
    job_.Need({"Texture2D/" + folder + name}, fmt::format("{}: there is no {} {}", where.Origin(), what, name));
  }

  void NeedEffect(const std::string& name, const Yaml& where) {
    job_.Need({name}, fmt::format("{}: there is no effect {}", where.Origin(), name));
  }

  void AddCast(const Yaml& member) {
    // "4" is friend 4 in her everyday clothes, "4 b" in her festival ones, "none" a voice without a model.
    const std::vector<Yaml> words = member.Words();
    std::string model;
    if (words.empty() || words.size() > 2) member.Fail("a cast member is a friend's id and her costume, or none");
    // For "none" the model stays empty and no asset is looked for, but the member still takes a
    // number.
    if (words[0].Text() != "none") {
      const int id = words[0].Int();
      const std::string costume = words.size() > 1 ? words[1].Text() : "a";
      // "4 b" gives "ch_0004_b", and "4" alone takes costume "a".
      model = fmt::format("ch_{:04}_{}", id, costume);
      job_.Need({"Charas/Model/" + model}, fmt::format("{}: there is no model {}", member.Origin(), model));
    }
    // Cast and speakers share one set of names, because AddRow finds both by the first word of a
    // row.
    if (speakers_.contains(member.key) || cast_.contains(member.key)) member.Fail("{} is named twice", member.key);
    // Taken before the push, so it is the index of the new entry. `members_` grows in step with
    // charaDatas, and one number serves both.
    cast_[member.key] = Count(script_.charaDatas);
    script_.charaDatas.push_back({model, member.key});
    members_.emplace_back();
  }

  void AddSpeaker(const Yaml& speaker) {
    if (speakers_.contains(speaker.key) || cast_.contains(speaker.key)) speaker.Fail("{} is named twice", speaker.key);
    NeedPicture("Icon_Chara/Chara/", speaker.Text(), speaker, "speaker icon");
    // Speakers are numbered from 0 on their own, apart from the cast; the type of a row tells
    // which list its number belongs to.
    speakers_[speaker.key] = Count(script_.veylaDatas);
    script_.veylaDatas.push_back({speaker.Text(), speaker.key});
  }

  // The command of a row is its first key, or the row itself when it has no value.
  void AddRow(const Yaml& item) {
    // For a row with "background: bg_harbour" and "mask: pier" the command is "background", the
    // value "bg_harbour", and the options keep only the mask. A bare word such as "hide" leaves
    // value and options null.
    Yaml options;
    Yaml value;
    std::string command;
    if (item.IsScalar()) {
      command = item.Text();
    } else if (item.IsMap() && !item.Entries().empty()) {
      options = item;
      value = item.Entries().front();
      command = value.key;
      options.Erase(command);
    } else {
      item.Fail("a row is a command with its value and options");
    }
    ScenarioRowData row;
    // The handlers write these strings by index, so all three must be there first.
    row.mStrParams = {"", "", ""};
    const int index = Count(script_.rowDatas);
    // Names are tried before commands, so a cast member called "wait" would hide the command of
    // that name.
    if (cast_.contains(command) || speakers_.contains(command) || command == "line") {
      Line(row, command, value, options);
    } else if (command == "label") {
      row.mType = TYPE::LABEL;
      // A label is a row of its own, and its index is what jumps lead to. The row itself is added
      // below, so the index is already right.
      if (!labels_.emplace(value.Text(), index).second) value.Fail("the label {} is given twice", value.Text());
    } else {
      // A command without a value gets the whole row in its place, so that an error still has
      // somewhere to point.
      Command(row, command, value.IsNull() ? item : value, options);
    }
    // Both lists grow together: the checks use one index for a row and for its origin.
    script_.rowDatas.push_back(std::move(row));
    origins_.push_back(item);
  }

  // The strings hold the text, the voice and a second text. The numbers hold the window's form in
  // slot 0, its animation in 1, the text size in 2 and a sound in 4.
  void Line(ScenarioRowData& row, const std::string& speaker, const Yaml& value, const Yaml& options) {
    options.RequireOnly({"as", "voice", "second", "form", "shake", "size", "sound", "on"});
    const bool veyla = speakers_.contains(speaker);
    row.mType = veyla ? TYPE::SERIF_VEYLA : TYPE::SERIF;
    // A "line" belongs to nobody and gets -1. Otherwise the number is an index into the speakers
    // or the cast, as the row's type says.
    row.mSerifCharaID = speaker == "line" ? -1 : veyla ? speakers_.at(speaker) : cast_.at(speaker);
    row.mSerifCharaName = Optional(options["as"]);
    row.mStrParams[0] = Text(value);
    if (!options["voice"].IsNull()) {
      row.mStrParams[1] = options["voice"].Text();
      NeedCue(row.mStrParams[1], options["voice"]);
    }
    if (!options["second"].IsNull()) row.mStrParams[2] = Text(options["second"]);
    if (!options["form"].IsNull()) row.mIntParams[0] = ToInt(Require<D::SERIF_TYPE>(options["form"], "window form"));
    if (!options["shake"].IsNull())
      row.mIntParams[1] = ToInt(Require<D::TEXT_EFFECT_TYPE>(options["shake"], "window animation"));
    // A member name cannot start with a digit, so 125 is looked up as SIZE125. WithText gives the
    // word a new text for that lookup.
    if (!options["size"].IsNull())
      row.mIntParams[2] = ToInt(Require<D::TEXT_SIZE_TYPE>(options["size"].WithText("size" + options["size"].Text()),
                                                           "text size (100, 125, 150, 175 or 200)"));
    if (!options["sound"].IsNull()) row.mIntParams[4] = SoundNumber(options["sound"]);
    // Entries under "on" are read like those of a place row, so a line can change places and faces
    // too, and what it sets stays for the rows below.
    Place(row, options["on"]);
  }

  // Picks the row's type by the command, lets a handler fill its parameters and last refuses any
  // option that the handler did not allow.
  void Command(ScenarioRowData& row, const std::string& command, const Yaml& value, const Yaml& options) {
    static const std::map<std::string, TYPE, std::less<>> kCommands = {
        {"place", TYPE::INITIALISE},      {"title", TYPE::TITLE},   {"production", TYPE::SPECIAL_AUTH},
        {"background", TYPE::BACKGROUND}, {"music", TYPE::BGM},     {"se", TYPE::SE},
        {"select", TYPE::SELECT},         {"jump", TYPE::JUMP},     {"move", TYPE::CHARA_CTRL},
        {"effect", TYPE::EFFECT},         {"fade", TYPE::ALL_FADE}, {"introduce", TYPE::INTRODUCE},
        {"hide", TYPE::SERIF_OFF},        {"wait", TYPE::WAIT},     {"window", TYPE::WINDOW},
        {"narration", TYPE::NARRATION},   {"photo", TYPE::PHOTO},   {"bg-effect", TYPE::BG_EFFECT},
        {"movie", TYPE::SPECIAL_MOVIE},
    };
    const auto found = kCommands.find(command);
    if (found == kCommands.end()) value.Fail("\"{}\" is neither a command nor a speaker of the story", command);
    row.mType = found->second;
    // Stays empty for most commands, so by default a row takes no options; a case that reads some
    // must list them here.
    std::vector<std::string_view> allowed;
    switch (row.mType) {
      case TYPE::INITIALISE:
      case TYPE::CHARA_CTRL:
        Place(row, value);
        break;
      case TYPE::TITLE:
      case TYPE::NARRATION:
        row.mStrParams[0] = Text(value);
        break;
      case TYPE::SPECIAL_AUTH:
        row.mStrParams[0] = value.Text();
        job_.Need({"Auth/" + value.Text()}, fmt::format("{}: there is no production {}", value.Origin(), value.Text()));
        break;
      case TYPE::SPECIAL_MOVIE:
        row.mStrParams[0] = value.Text();
        // The movie is looked up in lower case, while the row keeps the spelling of the file.
        job_.Need({"Movie/" + ToLower(value.Text())},
                  fmt::format("{}: there is no movie {}", value.Origin(), value.Text()));
        break;
      case TYPE::BACKGROUND:
        allowed = {"mask"};
        Background(row, value, options["mask"]);
        break;
      case TYPE::BG_EFFECT:
        row.mIntParams[0] = ToInt(Require<D::BG_EFFECT_TYPE>(value, "background effect"));
        break;
      case TYPE::BGM:
        Music(row, value);
        break;
      case TYPE::SE:
        // 0 stands for stop. The script's own sounds cannot clash with it, as SoundNumber gives
        // them negative numbers.
        row.mIntParams[0] = value.Text() == "stop" ? 0 : SoundNumber(value);
        break;
      case TYPE::SELECT:
        Select(row, value);
        break;
      case TYPE::JUMP:
        // This row is not in the list yet, so the count is its index. The label's row may not be
        // known either and is filled in by ResolveJumps.
        jumps_.push_back({Count(script_.rowDatas), 1, value});
        break;
      case TYPE::EFFECT: {
        const auto type = Require<D::EFFECT_TYPE>(value, "effect");
        row.mIntParams[0] = ToInt(type);
        // The remaining effects have no stage asset, and for them there is nothing to look for.
        if (const std::string stage = StageEffectOf(type); !stage.empty()) NeedEffect(stage, value);
        break;
      }
      case TYPE::ALL_FADE:
        Fade(row, value);
        break;
      case TYPE::INTRODUCE:
        allowed = {"kind", "colors", "motion", "face", "idle"};
        Introduce(row, value, options);
        break;
      case TYPE::WAIT:
        row.mIntParams[0] = value.Int();
        if (row.mIntParams[0] < 1) value.Fail("a wait is of whole seconds, 1 or more");
        break;
      case TYPE::WINDOW:
        row.mStrParams[0] = value.Text();
        NeedPicture("ScenarioImage/", value.Text(), value, "story picture");
        break;
      case TYPE::PHOTO:
        row.mStrParams[0] = value.Text();
        NeedPicture("Photo/Card_Photo/", value.Text(), value, "photo");
        break;
      default:
        break;
    }
    // Comes after the handlers, so a bad value is reported before an unknown option.
    for (const Yaml& option : options.Entries()) {
      if (!Contains(allowed, std::string_view(option.key)))
        option.Fail("a {} row has no option {}", command, option.key);
    }
  }

  // "bg_harbour zoom5", with an optional mask key.
  void Background(ScenarioRowData& row, const Yaml& value, const Yaml& mask) {
    const std::vector<Yaml> words = value.Words();
    if (words.empty() || words.size() > 2) value.Fail("a background is a picture and optionally its effect");
    // String 0 is the picture, string 1 the mask and number 0 the effect.
    row.mStrParams[0] = words[0].Text();
    NeedPicture("Bg_Scenario/", words[0].Text(), words[0], "background");
    if (words.size() > 1) row.mIntParams[0] = ToInt(Require<D::BG_EFFECT_TYPE>(words[1], "background effect"));
    if (mask.IsNull()) return;
    const auto folder = MaskFolders().find(mask.Text());
    if (folder == MaskFolders().end()) mask.Fail("\"{}\" is no mask of the background", mask.Text());
    // The row names the mask by its key; the folder is used only to look for the picture.
    row.mStrParams[1] = mask.Text();
    NeedPicture("Bg_Scenario/" + folder->second + "/bg_", mask.Text(), mask, "mask picture");
  }

  // "prd_bgm0023", "prd_bgm0023 fade-in long", "fade-out short" or "stop".
  void Music(ScenarioRowData& row, const Yaml& value) {
    // Number 0 is the music, 1 the fade and 2 its speed. `next` is the first word not yet used, so
    // the fade is found whether or not a cue comes before it.
    const std::vector<Yaml> words = value.Words();
    if (words.empty() || words.size() > 3) value.Fail("music is a cue with a fade and its speed, a fade-out or stop");
    // Stopping is the row with neither a number nor a name written.
    if (words[0].Text() == "stop") return;
    std::size_t next = 0;
    // When the first word is the fade-out there is no cue: `next` stays at 0, and the same word is
    // read again below as the fade.
    if (MemberNamed<D::BGM_FADE_TYPE>(words[0].Text()) == D::BGM_FADE_TYPE::FADE_OUT) {
      row.mIntParams[0] = 1;  // A fade-out names no music, but without a number it would stop the music at once.
    } else {
      const std::string& cue = words[next++].Text();
      // A cue that is not in the table gives the table's size, which the next line turns into -1.
      const auto number = std::ranges::find(D::BgmName(), cue) - D::BgmName().begin();
      // Index 0 is refused along with the unlisted cues, since a row with 0 and no name stops the
      // music. With -1 the row carries the cue's name instead.
      row.mIntParams[0] = number > 0 && number < D::BGM_COUNT ? static_cast<int>(number) : -1;
      if (row.mIntParams[0] < 0) row.mStrParams[0] = cue;
      // Music lies in a sheet of its own name, so "prd_bgm0023" must be listed in
      // Sounds/prd_bgm0023_acb_info.xml.
      job_.Need({"Sounds/" + cue + "_acb_info.xml"}, fmt::format("{}: there is no music {}", words[0].Origin(), cue),
                fmt::format("name=\"{}\"", cue));
    }
    if (next < words.size()) row.mIntParams[1] = ToInt(Require<D::BGM_FADE_TYPE>(words[next++], "music fade"));
    if (next < words.size()) row.mIntParams[2] = ToInt(Require<D::BGM_SPEED_TYPE>(words[next++], "fade speed"));
    // Three words fit only when the first is a cue: in "fade-out short long" the last is left over
    // and fails here.
    if (next < words.size()) words[next].Fail("music is a cue, a fade and a speed");
  }

  // An effect of the client's table by its member name ("waves-loop"), or one of the script's own sounds.
  int SoundNumber(const Yaml& value) {
    // The client's table is tried first, so a story sound with the name of one of its members
    // cannot be reached.
    if (const auto type = MemberNamed<D::SE_TYPE>(value.Text()); type && *type != D::SE_TYPE::NONE) {
      NeedCue(D::SeNameOf(ToInt(*type)), value);
      return ToInt(*type);
    }
    const auto own = std::ranges::find(script_.seSheetList, value.Text());
    if (own == script_.seSheetList.end())
      value.Fail("\"{}\" is neither a story sound nor one of `sounds`", value.Text());
    // The story's own sounds count down from -1: the first in the list is -1, the second -2.
    return -1 - static_cast<int>(own - script_.seSheetList.begin());
  }

  // One or two choices, "label -> target".
  void Select(ScenarioRowData& row, const Yaml& value) {
    const std::vector<Yaml>& choices = value.Items();
    if (choices.empty() || choices.size() > 2) value.Fail("a choice offers one or two answers");
    for (std::size_t i = 0; i < choices.size(); ++i) {
      const std::string& text = choices[i].Text();
      // The last arrow separates the label, so the answer's text may hold "->" itself.
      const std::size_t arrow = text.rfind("->");
      if (arrow == std::string::npos) choices[i].Fail("a choice is its text, \"->\" and the label it leads to");
      row.mStrParams[i] = Text(choices[i].WithText(std::string(Trim(text.substr(0, arrow)))));
      // The label of the first answer goes to slot 2, that of the second to slot 3. The new Yaml
      // is made from the choice, so that a wrong label can be reported by ResolveJumps.
      jumps_.push_back({Count(script_.rowDatas), 2 + static_cast<int>(i),
                        choices[i].WithText(std::string(Trim(text.substr(arrow + 2))))});
    }
    // Marks a choice with a single answer.
    if (choices.size() == 1) row.mFloatParams[0] = 1;
  }

  // "black-out", "white-in under", "smoke".
  void Fade(ScenarioRowData& row, const Yaml& value) {
    const std::vector<Yaml> words = value.Words();
    if (words.empty() || words.size() > 2) value.Fail("a fade is its kind and optionally its layer");
    // The words and the slots run in opposite order: the kind comes first but goes to slot 1, and
    // the layer goes to slot 0.
    row.mIntParams[1] = ToInt(Require<D::FADE_TYPE>(words[0], "fade"));
    if (words.size() > 1) row.mIntParams[0] = ToInt(Require<D::FADE_LAYER_TYPE>(words[1], "fade layer (over, under)"));
    // These two kinds need an effect asset besides the fade itself.
    if (row.mIntParams[1] == ToInt(D::FADE_TYPE::SMOKE)) NeedEffect("Ef_scenario_smoke", value);
    if (row.mIntParams[1] == ToInt(D::FADE_TYPE::SOILSMOKE)) NeedEffect("Ef_scenario_soilsmoke", value);
  }

  // The member's name plate: "kind" under her name, "colors" of the plate, the texts and the number plate (each an
  // index of the introduction colours or an HTML colour).
  void Introduce(ScenarioRowData& row, const Yaml& value, const Yaml& options) {
    // Reads the member's state but does not change it: after the introduction she has the place
    // and face she had before, and she need not be on the stage.
    const auto who = cast_.find(value.Text());
    if (who == cast_.end()) value.Fail("{} is not in the cast", value.Text());
    row.mSerifCharaID = who->second;
    const std::vector<Yaml> colors = options["colors"].Words();
    if (colors.size() > 3) options["colors"].Fail("an introduction has three colours");
    std::array<std::string, 3> texts;
    for (std::size_t i = 0; i < colors.size(); ++i) {
      // Each colour goes one of two ways: a named one as a number in slot i, an HTML one as text
      // in string i.
      if (const auto named = MemberNamed<D::INTRODUCE_COLOR>(colors[i].Text())) {
        row.mIntParams[i] = ToInt(*named);
      } else if (Color::Parse(colors[i].Text())) {
        texts[i] = colors[i].Text();
      } else {
        colors[i].Fail("\"{}\" is neither an introduction colour nor an HTML colour", colors[i].Text());
      }
    }
    row.mStrParams = {texts[0], texts[1], texts[2]};
    // The first string carries both the plate's colour and the kind: a colour "#ff0000" and a kind
    // K give "#ff0000::K". Without an HTML colour it starts with "::".
    if (!options["kind"].IsNull()) row.mStrParams[0] += "::" + options["kind"].Text();
    const Member& member = members_[who->second];
    row.arrayNum = 1;
    row.ID = {who->second};
    row.mCharaPosition = {ToInt(D::CHARA_POSITION::INTRODUCE)};
    row.mCharaMove = {D::CHARA_MOVE::NONE};
    row.mModelMotion = {options["motion"].IsNull() ? ActKey::JOY : Require<ActKey>(options["motion"], "motion")};
    row.mModelFaceId = {options["face"].IsNull() ? member.face : Face(options["face"])};
    // Falls back on the face chosen just above, so mModelFaceId has to be filled first.
    row.mIdleFaceId = {options["idle"].IsNull() ? row.mModelFaceId[0] : Face(options["idle"])};
    row.mCharaEffect = {0};
    row.mCharaFaceRot = {false};
  }

  // Each entry: a cast name, then in any order a place, a movement, a motion, a motion fade, a face ("FACE_..."),
  // "idle=FACE_...", "look" (eyes and head follow the place) and one of the script's effects. A member keeps her
  // place and face of the rows above when the entry gives none.
  void Place(ScenarioRowData& row, const Yaml& value) {
    std::vector<Yaml> entries = value.IsList() ? value.Items() : std::vector<Yaml>();
    // A plain text holds several entries separated by commas; a list holds one in each item.
    if (value.IsScalar()) {
      for (const std::string& part : Split(value.Text(), ","))
        entries.push_back(value.WithText(std::string(Trim(part))));
    }
    for (const Yaml& entry : entries) {
      const std::vector<Yaml> words = entry.Words();
      const auto who = words.empty() ? cast_.end() : cast_.find(words[0].Text());
      if (who == cast_.end()) entry.Fail("\"{}\" does not start with a member of the cast", entry.Text());
      // A reference, not a copy: the place, face and presence set here are what later rows start
      // from.
      Member& member = members_[who->second];
      row.ID.push_back(who->second);
      D::CHARA_MOVE move = D::CHARA_MOVE::NONE;
      ActKey motion = ActKey::INVALID;
      D::MOTION_FADE fade = D::MOTION_FADE::NORM_NORM;
      std::optional<std::string> face;
      std::optional<std::string> idle;
      bool look = false;
      int effect = 0;
      for (std::size_t i = 1; i < words.size(); ++i) {
        const Yaml& word = words[i];
        const std::string& text = word.Text();
        // The tests run in this order, and a word that fits several takes the first. An effect of
        // the script that shares its name with a place or a motion is therefore not reached.
        if (const auto place = MemberNamed<D::CHARA_POSITION>(text)) {
          member.position = ToInt(*place);
        } else if (const auto movement = MemberNamed<D::CHARA_MOVE>(text)) {
          move = *movement;
        } else if (const auto crossFade = MemberNamed<D::MOTION_FADE>(text)) {
          fade = *crossFade;
        } else if (const auto key = MemberNamed<ActKey>(text)) {
          motion = *key;
        } else if (text == "look") {
          look = true;
        } else if (text.starts_with("FACE_")) {
          face = Face(word);
        } else if (text.starts_with("idle=")) {
          idle = Face(word.WithText(text.substr(5)));
        } else if (const auto own = std::ranges::find(script_.effectSheetList, text);
                   own != script_.effectSheetList.end()) {
          // Counted from 1, because 0 means no effect.
          effect = 1 + static_cast<int>(own - script_.effectSheetList.begin());
        } else {
          word.Fail("\"{}\" is no place, movement, motion, motion fade, face or effect of the story", text);
        }
      }
      // The face is kept for later rows, but an idle face holds for this row only and otherwise
      // equals the face.
      if (face) member.face = *face;
      const std::string movement = EnumName(move);
      // Entrances and exits are told by the start of the movement's name. "DISAPPEAR" does not
      // start with "APPEAR", so the two tests do not overlap.
      if (movement.starts_with("APPEAR")) {
        member.onStage = true;
      } else if (movement.starts_with("DISAPPEAR")) {
        if (!member.onStage) entry.Fail("{} is not on the stage to leave it", words[0].Text());
        member.onStage = false;
      } else if (!member.onStage) {
        entry.Fail("{} is not on the stage: bring her on with an appear- movement", words[0].Text());
      }
      // These lists run parallel to row.ID: each entry adds exactly one element to each, or the
      // values of later members would slip onto the wrong one.
      row.mCharaPosition.push_back(member.position);
      row.mCharaMove.push_back(move);
      row.mModelMotion.push_back(motion);
      row.mMotionFade.push_back(fade);
      row.mModelFaceId.push_back(member.face);
      row.mIdleFaceId.push_back(idle.value_or(member.face));
      row.mCharaEffect.push_back(effect);
      row.mCharaFaceRot.push_back(look);
    }
    row.arrayNum = Count(row.ID);
  }

  // Looks for the face and gives its name back, so that it can be used inside an expression.
  std::string Face(const Yaml& word) {
    job_.Need({"Charas/FacePackData/" + word.Text()},
              fmt::format("{}: there is no face {}", word.Origin(), word.Text()));
    return word.Text();
  }

  // A text as the player shows it: "{player}" stands for the player's name, which only the ten marks may stand for.
  static std::string Text(const Yaml& value) {
    // Comes first, since the checks below need a text.
    if (value.IsNull()) value.Fail("the text is missing");
    const std::string& text = value.Text();
    // The doubled braces are the format string's way of printing single ones.
    if (HasText(Replace(text, kPlayerMark, ""), "※")) value.Fail("write {{player}} for the player's name");
    if (text.ends_with('\\') && !text.ends_with("\\\\")) value.Fail("a backslash at the end escapes nothing");
    CheckRuby(value);
    // Replaced only after the checks, and all texts that the player reads as dialogue, titles or
    // answers come through here.
    return Replace(text, "{player}", kPlayerMark);
  }

  // A reading above its base is "[base:reading]"; a bracket that forms no such group is most likely a slip.
  static void CheckRuby(const Yaml& value) {
    const std::string& text = value.Text();
    for (std::size_t open = text.find('['); open != std::string::npos; open = text.find('[', open + 1)) {
      const std::size_t colon = text.find(':', open);
      const std::size_t close = text.find(']', open);
      // Base and reading need at least one character each: "[a:b]" has its colon at 2 and its
      // close at 4, while "[:b]" and "[a:]" fall one short. Another "[" before the close fails as
      // well.
      if (colon == std::string::npos || close == std::string::npos || colon < open + 2 || close < colon + 2 ||
          text.find('[', open + 1) < close)
        value.Fail("\"[\" opens no reading: write [base:reading]");
    }
  }

  static std::string Optional(const Yaml& value) { return value.IsNull() ? "" : value.Text(); }

  // Needs all rows in place, for `jump.row` is an index into them. The target is the row of the
  // label itself.
  void ResolveJumps() {
    for (const Jump& jump : jumps_) {
      const auto target = labels_.find(jump.label.Text());
      if (target == labels_.end()) jump.label.Fail("there is no label {}", jump.label.Text());
      script_.rowDatas[jump.row].mIntParams[jump.slot] = target->second;
    }
  }

  // The player shows nothing until a background is up, so one comes before any row that waits or jumps.
  void CheckOpening() {
    // Going down the file is enough, because a jump above the first background is refused and so
    // nothing can lead around it.
    for (std::size_t index = 0; index < script_.rowDatas.size(); ++index) {
      const ScenarioRowData& row = script_.rowDatas[index];
      if (row.mType == TYPE::BACKGROUND) return;
      if (Waits(row) || row.mType == TYPE::JUMP)
        origins_[index].Fail("a background comes first: nothing shows before one");
    }
    file_.At("rows").Fail("a story needs a background");
  }

  // The player leaves a line's window up under a narration that follows it, which shows two boxes at once: the story
  // hides it first. Rows are read in order; the row after a jump is reached only by its label, with no window up.
  void CheckNarrations() {
    // Whether a line's window would be showing at the row being read.
    bool windowUp = false;
    for (std::size_t index = 0; index < script_.rowDatas.size(); ++index) {
      const ScenarioRowData& row = script_.rowDatas[index];
      switch (row.mType) {
        case TYPE::SERIF:
        case TYPE::SERIF_VEYLA:
          windowUp = true;
          break;
        case TYPE::NARRATION:
          if (windowUp) origins_[index].Fail("the line's window still shows under the narration: hide it first");
          break;
        // A jump clears it because the row below is not reached from the line above.
        case TYPE::SERIF_OFF:
        case TYPE::TITLE:
        case TYPE::JUMP:
          windowUp = false;
          break;
        case TYPE::ALL_FADE:
          // Only these three fades take the window down; after any other a narration still needs
          // "hide" first.
          if (row.mIntParams[1] == ToInt(D::FADE_TYPE::PELKANO_FADE) ||
              row.mIntParams[1] == ToInt(D::FADE_TYPE::SMOKE) || row.mIntParams[1] == ToInt(D::FADE_TYPE::SOILSMOKE))
            windowUp = false;
          break;
        default:
          break;
      }
    }
  }

  Job& job_;
  Yaml file_;
  ScenarioScriptData script_;
  // Name to index in charaDatas, and below it name to index in veylaDatas. No name is in both.
  std::map<std::string, int, std::less<>> cast_;
  std::map<std::string, int, std::less<>> speakers_;
  std::vector<Member> members_;
  std::map<std::string, int, std::less<>> labels_;
  std::vector<Jump> jumps_;
  // The Yaml of each row, at the same index as the row in the script.
  std::vector<Yaml> origins_;
  std::vector<std::string> listings_;
};

void ConvertStory(Job& job) { StoryWriter(job).Write(); }

REGISTER_CONVERTER(".story.yaml", kLight, &ConvertStory);

}  // namespace
