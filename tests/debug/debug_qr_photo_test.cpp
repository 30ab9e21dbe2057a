// The QR photo tool over a few photo masters: it writes the pictures that are missing, one after another, and says
// "END"; a developer file without its three lines stops it before anything is written.
#include "debug/qr/debug_qr_photo.h"

#include <gmock/gmock.h>

#include "data/mst/mst_photo.h"
#include "debug/qr/qr_code_encoder.h"
#include "engine/base/files.h"
#include "engine/platform/input.h"
#include "engine/render/display.h"
#include "engine/render/picture.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/resources.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/label.h"
#include "tests/support/data/data_test.h"
#include "tests/support/temporary_folder.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace {

constexpr std::string_view kQrFolder = "Texture2D/Photo/Qr_Photo";

// Opens the tool's prefab with its output and its developer file pointed at temporary folders, and
// presses its button through real touch input.
class DebugQrPhotoTest : public DataTest {
 protected:
  DebugQrPhotoTest() {
    gfx::Display::Get().SetTarget({1280, 720});
    // The rarity row comes with the photos that refer to it, and the tables are built after both.
    // Two photos with two pictures each make four possible files.
    AddRows<MstPhotoRarityData>({{3, "", 3, 20, 30, 40, 50}});
    AddRows<MstPhotoData>({{.id = 1, .rarity = 3, .type = 1}, {.id = 42, .rarity = 3, .type = 1}});
    BuildTables();
    // Made-up values: a password, a salt and a card id.
    WriteFile(keyFile, "example\\tpass\r\nexample-salt\r\nQ7\r\n");
  }

  DebugQrPhoto& Open() {
    Node& panel = Resources::Instantiate("prefab/DebugQrPhoto");
    auto& tool = panel.At<DebugQrPhoto>("Tool"_path);
    // Joining an empty name leaves a separator at the end of the path. Both paths are set before
    // the first frames run, so the tool never starts on its own values.
    tool.QrPath = (folder.Path() / "").string();
    tool.qrCodeFile = keyFile.string();
    RunFrames();
    return tool;
  }
  // The tool's own button, touched as a developer touches it.
  void TapMakeList(const DebugQrPhoto& tool) {
    const Vec2 point = ui::ScreenRect(tool.GetNode().Parent()->At("Btn_MakeList"_path)).Center();
    // The press and the release need frames of their own, or the button would not see a touch
    // begin and end.
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames();
  }
  static std::string Shown(const DebugQrPhoto& tool) { return tool.nam->GetNode().Require<ui::Label>().Text(); }
  std::filesystem::path Picture(std::string_view name) const { return folder / kQrFolder / name; }

  TemporaryFolder folder;
  TemporaryFolder keys;
  // Built from keys, so it has to be declared after it. The developer file lives apart from the
  // pictures and cannot be taken for output.
  std::filesystem::path keyFile = keys / "QrCode.txt";
};

TEST_F(DebugQrPhotoTest, TheDeveloperFileSplitsAtCrLfAndReadsItsEscapes) {
  using Lines = std::vector<std::string>;
  // Lines are split before escapes are read, so the escaped line break in the third line does not
  // split it again. An unknown escape such as \q disappears with its letter, and a last line
  // without an ending still counts.
  EXPECT_EQ(DebugQrPhoto::SplitLines("a\\tb\r\nc\\qd\r\n\\n\\r"), (Lines{"a\tb", "cd", "\n\r"}));
  // A lone line feed does not split, and a closing CR LF does not add an empty line.
  EXPECT_EQ(DebugQrPhoto::SplitLines("one\ntwo\r\n"), (Lines{"one\ntwo"}));
  // A byte above ASCII is read as Latin-1 and comes out as UTF-8: E9 becomes C3 A9. An empty line
  // between two endings is kept.
  EXPECT_EQ(DebugQrPhoto::SplitLines("\xE9\r\n\r\n"), (Lines{"\xC3\xA9", ""}));
}

TEST_F(DebugQrPhotoTest, WritesEveryMissingPictureAndEnds) {
  // The content is deliberately no picture, so any rewriting of the file would show.
  WriteFile(Picture("qr_photo_0042.png"), "kept");
  DebugQrPhoto& tool = Open();
  EXPECT_EQ(Shown(tool), "START");
  TapMakeList(tool);
  ASSERT_TRUE(tool.photo);
  using Entry = std::pair<int, bool>;
  // An entry is a photo id and whether it is the second picture, the one whose file ends in "_2".
  // The first picture of photo 42 exists already and is not in the list.
  EXPECT_THAT(*tool.photo, testing::ElementsAre(Entry{1, false}, Entry{1, true}, Entry{42, true}));

  ASSERT_TRUE(RunUntil([&] { return Shown(tool) == "END"; }, 60));
  for (const char* name : {"qr_photo_0001.png", "qr_photo_0001_2.png", "qr_photo_0042_2.png"}) {
    SCOPED_TRACE(name);
    const std::optional<std::string> file = ReadFile(Picture(name));
    ASSERT_TRUE(file);
    const std::optional<gfx::Picture> picture = gfx::Picture::Decode(*file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size, Vec2Int(256, 256));
  }
  EXPECT_EQ(ReadFile(Picture("qr_photo_0042.png")), "kept");
  // The card carries the game id: the made-up card id and today's day count since the first of 2019.
  const QrCodeUtil::Bytes& header = tool.encoder->Options().Header;
  // The size is checked before bytes 4 to 7 are read: two for the card id and two for the day
  // count.
  ASSERT_EQ(header.size(), 9U);
  EXPECT_EQ(header[4], 'Q');
  EXPECT_EQ(header[5], '7');
  const int days = (Clock::Current().LocalNow() - DebugQrPhoto::StandardDate).Days();
  // The low byte comes first. A count of 2000 is 0x07D0, stored as D0 and then 07.
  EXPECT_EQ(header[6] | (header[7] << 8), days);

  // With the files now in place, a second run finds nothing to do. The list exists but is empty,
  // and the tool still reports its end.
  tool.MakePhotoList();
  EXPECT_TRUE(tool.photo->empty());
  RunFrames();
  EXPECT_EQ(Shown(tool), "END");
}

TEST_F(DebugQrPhotoTest, ACardIdLongerThanItsFieldIsCutToIt) {
  // Five characters go into a field of two. Copied whole, they would run over the day count behind
  // it.
  WriteFile(keyFile, "example\\tpass\r\nexample-salt\r\nQ7X9Z\r\n");
  DebugQrPhoto& tool = Open();
  TapMakeList(tool);
  ASSERT_TRUE(RunUntil([&] { return Shown(tool) == "END"; }, 60));
  const QrCodeUtil::Bytes& header = tool.encoder->Options().Header;
  ASSERT_EQ(header.size(), 9U);
  EXPECT_EQ(std::string(header.begin() + 4, header.begin() + 6), "Q7");
  const int days = (Clock::Current().LocalNow() - DebugQrPhoto::StandardDate).Days();
  EXPECT_EQ(header[6] | (header[7] << 8), days) << "the day count after it is its own";
}

TEST_F(DebugQrPhotoTest, ADeveloperFileWithoutThreeLinesStopsTheTool) {
  // Three lines are required exactly: two are too few, and the unfinished fourth line counts as
  // one too many.
  for (const char* content : {"only\r\ntwo\r\n", "a\r\nb\r\nc\r\nd"}) {
    SCOPED_TRACE(content);
    WriteFile(keyFile, content);
    DebugQrPhoto& tool = Open();
    tool.MakePhotoList();
    RunFrames(10);
    // The list stays unset, which differs from the empty list of a run with nothing left to write.
    EXPECT_FALSE(tool.photo);
    EXPECT_FALSE(std::filesystem::exists(folder / kQrFolder));
    // The panel is removed, with frames for it to go, before the next round opens another one over
    // the rewritten file.
    tool.GetNode().Parent()->Destroy();
    RunFrames();
  }
}

}  // namespace
