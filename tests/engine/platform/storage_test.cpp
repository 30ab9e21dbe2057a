/*
 * Exercises what the game keeps on disk and reads from it: preferences, the user's folders,
 * settings and the YAML they are written in. Preferences live in memory between Open and Save, so
 * tests save, damage or replace the file, and open it again to see what survives. Settings lay
 * overriding text over the defaults, and a mistake in it is reported as an Error whose message
 * names the place.
 */
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/platform/device.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/platform/yaml.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/temporary_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StorageTest : public WorldTest {
 protected:
  TemporaryFolder folder;
  fs::path file = folder / "preferences.json";
};

TEST_F(StorageTest, PreferencesSurviveAndArePrivate) {
  Preferences first;
  first.Open(file);
  first.SetString("count", "replaced by a number");
  // A key holds one value of one kind: the number replaces the text, so asking for a text below
  // gives the fallback.
  first.SetInt("count", -3);
  first.SetString("名", "\"隊長\"\n");
  first.SetInt("gone", 1);
  first.DeleteKey("gone");
  first.Save();
  // Only the owner may read or write the file.
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  // A second object shares nothing with the first but the file, so it sees only what was saved.
  Preferences second;
  second.Open(file);
  EXPECT_EQ(second.GetInt("count"), -3);
  EXPECT_EQ(second.GetString("count", "none"), "none");
  EXPECT_EQ(second.GetString("名"), "\"隊長\"\n");
  EXPECT_FALSE(second.HasKey("gone"));
}

TEST_F(StorageTest, DamagedPreferencesAreSetAside) {
  Preferences preferences;
  // A file cut off in the middle and an empty one both count as damaged. Each is moved aside under
  // the next free name, so the second does not overwrite the first, and the save then writes a new
  // file in its place.
  for (const char* damage : {"{\"texts\": {\"account", ""}) {
    WriteFile(file, damage);
    preferences.Open(file);
    preferences.SetInt("new", 1);
    preferences.Save();
  }
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), "{\"texts\": {\"account");
  EXPECT_EQ(ReadFile(file.string() + ".damaged2"), "");
  // Nor does the game stop at one that cannot be read at all.
  fs::remove(file);
  fs::create_directory(file);
  preferences.Open(file);
  EXPECT_EQ(preferences.UntoldLoss(), Preferences::Loss::kAll);
  // Whatever stands at the path is moved away, even a folder, which leaves the path free for a new
  // file.
  EXPECT_TRUE(fs::is_directory(file.string() + ".damaged3"));
}

TEST_F(StorageTest, KeptKeysOutliveADamagedFileButNotADeliberateDeletion) {
  const auto damage = [this] { WriteFile(file, "{\"texts\": {\"id_"); };
  {
    Preferences first;
    first.Open(file);
    // The argument is a prefix: id_one and id_count go into the copy, whatever their kind, and
    // volume does not.
    first.KeepACopy("id_");
    first.SetString("id_one", "A");
    first.SetInt("id_count", 2);
    first.SetInt("volume", 7);
    first.Save();
  }
  damage();
  Preferences preferences;
  preferences.Open(file);
  EXPECT_EQ(preferences.UntoldLoss(), Preferences::Loss::kAllButTheKeptKeys);
  // The two kept keys come back from the copy, and volume is lost with the file.
  EXPECT_EQ(std::tuple(preferences.GetString("id_one"), preferences.GetInt("id_count"), preferences.HasKey("volume")),
            std::tuple("A", 2, false));
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), "{\"texts\": {\"id_");
  // The file is whole again at the next save.
  preferences.Save();
  Preferences again;
  again.Open(file);
  EXPECT_EQ(std::tuple(again.UntoldLoss(), again.GetString("id_one")), std::tuple(Preferences::Loss::kNone, "A"));

  // What the player deletes stays deleted.
  again.KeepACopy("id_");
  // The save has to bring the copy up to date as well. Otherwise the next damage would bring the
  // deleted key back from it.
  again.DeleteKey("id_count");
  again.Save();
  damage();
  again.Open(file);
  EXPECT_EQ(std::tuple(again.GetString("id_one"), again.HasKey("id_count")), std::tuple("A", false));
  again.DeleteAll();
  again.Save();
  damage();
  again.Open(file);
  // The copy is sound but has no keys left. The loss is therefore still the lesser one, although
  // nothing comes back.
  EXPECT_EQ(std::tuple(again.UntoldLoss(), again.HasKey("id_one")),
            std::tuple(Preferences::Loss::kAllButTheKeptKeys, false));
}

TEST_F(StorageTest, AFileOfTheTimeBeforeKeptKeysGetsItsCopyAtTheNextSave) {
  WriteFile(file, R"({"integers": {"volume": 3}, "texts": {"id_one": "A"}})");
  Preferences preferences;
  preferences.Open(file);
  preferences.KeepACopy("id_");
  // Nothing was changed since the file was opened, yet this save must write the copy, since the
  // file came without one.
  preferences.Save();
  WriteFile(file, "damaged");
  preferences.Open(file);
  EXPECT_EQ(std::tuple(preferences.GetString("id_one"), preferences.HasKey("volume")), std::tuple("A", false));

  // Without a sound copy, nothing is left, and the player is told so.
  for (const char* copy : {"", "damaged too"}) {
    WriteFile(file, "damaged");
    if (*copy) {
      WriteFile(file.string() + ".kept", copy);
    } else {
      // The first case has no copy at all, the second has one that cannot be read; both end in the
      // loss of everything.
      fs::remove(file.string() + ".kept");
    }
    preferences.Open(file);
    EXPECT_EQ(std::tuple(preferences.UntoldLoss(), preferences.HasKey("id_one")),
              std::tuple(Preferences::Loss::kAll, false))
        << copy;
  }
  // The loss is reported until it is marked as told.
  preferences.MarkLossTold();
  EXPECT_EQ(preferences.UntoldLoss(), Preferences::Loss::kNone);
}

TEST_F(StorageTest, UserFoldersFollowTheXdgRules) {
  setenv("HOME", folder.Path().c_str(), 1);
  setenv("XDG_DATA_HOME", (folder / "mine").c_str(), 1);
  // The XDG rules have a relative path ignored, so the cache falls back to .cache in the home
  // folder, which is why HOME points into the temporary one.
  setenv("XDG_CACHE_HOME", "relative", 1);
  Folders::Current().UseUserFolders("game");
  EXPECT_TRUE(fs::equivalent(Folders::Current().Data(), folder / "mine/game"));
  EXPECT_TRUE(fs::equivalent(Folders::Current().Cache(), folder / ".cache/game"));
}

// The game then starts, and asks the player to make room or to let it write, as it does for a folder that refuses.
TEST_F(StorageTest, FoldersThatCannotBeMadeYetAreMadeOnceTheyCanBe) {
  // A plain file where a parent folder belongs makes it impossible to create the folders below it.
  WriteFile(folder / "in the way", "a file where a folder belongs");
  Folders::Current().MoveTo(folder / "in the way/game");
  // Asking for the folder does not throw; it gives the path where the folder will be, and only
  // writing there fails.
  const fs::path data = Folders::Current().Data();
  EXPECT_EQ(data, folder / "in the way/game/data");
  EXPECT_ANY_THROW(WriteFile(data / "probe", "x"));
  EXPECT_FALSE(Folders::Current().Holds(folder / "elsewhere"));

  fs::remove(folder / "in the way");
  // The folders are tried again when they are asked for, so no second MoveTo is needed.
  EXPECT_TRUE(fs::is_directory(Folders::Current().Cache()));
  EXPECT_EQ(fs::status(Folders::Current().Data()).permissions(), fs::perms::owner_all);
  EXPECT_TRUE(Folders::Current().Holds(Folders::Current().Data() / "file"));
}

using Application = ApplicationSettings;

TEST_F(StorageTest, SettingsAreOverriddenFieldByField) {
  const Application& before = SettingsOf<Application>();
  WriteFile(file, "server: https://example.test/\napplication: {identifier: '${server}/id'}");
  Settings::Current().OverrideFromFile(file);
  EXPECT_EQ(SettingsOf<Application>().identifier, "https://example.test/id");
  EXPECT_EQ(SettingsOf<Application>().title, before.title);
  Settings::Current().SetServer("http://127.0.0.1:9");
  // The identifier follows the new server, so it is the text with the placeholder that is kept,
  // not the filled-in result.
  EXPECT_EQ(SettingsOf<Application>().identifier, "http://127.0.0.1:9/id");
}

TEST_F(StorageTest, ABadSettingIsNamed) {
  // The message has to lead to the mistake: by section, by field, by the path of a value of the
  // wrong kind, by the schemes allowed, or by line.
  const std::pair<const char*, const char*> cases[] = {{"aplication: {}", "mine: there is no section aplication"},
                                                       {"application: {titel: a}", "has no field titel"},
                                                       {"application: {title: [a]}", "mine: application.title"},
                                                       {"server: ftp://a", "http or https"},
                                                       {"application: [", "line 1"}};
  for (const auto& [yaml, message] : cases) {
    // Fresh settings for each case, so that one mistake cannot show up in the next.
    Settings settings;
    EXPECT_THAT(([&] {
                  // The error may come from either call, as some mistakes show only when all
                  // sections are checked.
                  settings.Override(yaml, "mine");
                  settings.CheckAll();
                }),
                ThrowsMessage<Error>(HasSubstr(message)));
  }
}

TEST(YamlTest, ScalarsKeepTheirKind) {
  // Only plain numbers lose their quotes, and they keep their spelling, as -2.5e3 does. Leading
  // zeros, versions, quoted digits and "no" stay text.
  EXPECT_EQ(YamlToJson("{a: [1, -2.5e3, true, ~, '7', 0012, 1.0.0, no], b: {}}"),
            R"({"a":[1,-2.5e3,true,null,"7","0012","1.0.0","no"],"b":{}})");
  // A key given twice is an error at its second place, rather than one value silently winning.
  EXPECT_THAT([] { YamlToJson("a: 1\na: 2"); }, ThrowsMessage<Error>(HasSubstr("line 2")));
  // A list that contains itself has no end when written out as JSON, so it is refused.
  EXPECT_THROW(YamlToJson("&self [*self]"), Error);
}

}  // namespace
}  // namespace platform
