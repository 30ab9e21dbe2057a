/*
 * Checks how a pack reads its catalogue and hash list, how logical asset paths become entry names,
 * and that checksums agree across their sources. ReadCatalogue takes the text and the expected
 * version, fills dataList in text order and indexes the same entries by name, tag and category.
 * Dependencies are positions in dataList, so leaving out an entry shifts the ones behind it. The
 * tests share no state.
 */
#include "assets/ab/catalogue.h"

#include <gmock/gmock.h>

#include "assets/ab/crc32.h"
#include "assets/ab/download_handler.h"
#include "assets/asset_manager.h"
#include "engine/base/collections.h"
#include "tests/support/temporary_folder.h"

namespace ORVFW::Ab {
namespace {

using testing::ElementsAre;

TEST(Catalogue, ReadsEntriesWithTheirDefaults) {
  Pack pack;
  // Lines may end in \r\n, \n or \r, blank ones are skipped, and reading stops at the first [EOF],
  // so "late" is no entry. The x among the dependencies reads as 0, hence 0, 0, and the hash zz
  // merely turns the check off. Accepts compares the checksum but not the size: nine bytes pass
  // although the entry says 12.
  pack.ReadCatalogue(
      "7\r\nbare\n\nfull\t1\tRaw\tsound\ta,,b\t12\tcbf43926\t0,x\rodd\t0\t4\t\t\t1\tzz\t1\n[EOF]\nlate\n[EOF]\n", "7");
  ASSERT_EQ(pack.dataList.size(), 3);
  const Data& bare = *pack.dataList[0];
  EXPECT_TRUE(bare.IsAsset() && !bare.save && !bare.isHashCheck);
  const Data& full = *pack.dataDic.at("full");
  EXPECT_TRUE(!full.IsAsset() && full.save && full.Accepts("123456789") && !full.Accepts("12345678"));
  EXPECT_THAT(full.dependencies, ElementsAre(0, 0));
  EXPECT_THAT(KeysOf(pack.tagDic), testing::UnorderedElementsAre("a", "b"));
  EXPECT_FALSE(pack.dataList[2]->isHashCheck);
  EXPECT_THAT(pack.dataList[2]->dependencies, ElementsAre(1));
}

TEST(Catalogue, RefusesWhatIsCutStaleOrDoesNotRead) {
  using enum Exception::Code;
  // The first text lacks the line end after [EOF] and so counts as cut. Unlike a bad hash or
  // dependency, an unknown kind or size refuses the whole catalogue.
  const std::pair<const char*, Exception::Code> cases[] = {{"7\na\n[EOF]", Parse},
                                                           {"8\na\n[EOF]\n", Version},
                                                           {"7\na\t1\tThing\n[EOF]\n", Parse},
                                                           {"7\na\t1\t0\t\t\tbig\n[EOF]\n", Parse}};
  for (const auto& [text, code] : cases) {
    EXPECT_THAT([&] { Pack().ReadCatalogue(text, "7"); },
                testing::Throws<Exception>(testing::Field(&Exception::code, code)))
        << text;
  }
}

TEST(Catalogue, LeavesOutAloneAnEntryThatWouldLeaveTheCache) {
  for (const char* name : {"../../../evil.png", "/etc/a", "a/b", "a\\b", "..", ""}) {
    Pack pack;
    // Entry 1 is refused; 2 depends on 0 and 1, 3 on 2 and on an index beyond the catalogue.
    pack.ReadCatalogue(fmt::format("7\nfirst\n{}\t1\tRaw\tsound\tt\nsecond\t1\t0\t\tt\t0\t\t0,1\n"
                                   "third\t1\t0\t\t\t0\t\t2,9\n[EOF]\n",
                                   name),
                       "7");
    ASSERT_EQ(pack.dataList.size(), 3) << name;
    EXPECT_THAT(KeysOf(pack.dataDic), testing::UnorderedElementsAre("first", "second", "third"));
    EXPECT_TRUE(pack.categoryDic.empty());
    EXPECT_THAT(pack.tagDic.at("t"), ElementsAre(pack.dataDic.at("second")));
    // Dependencies follow the shift: 0,1 loses the refused 1, and in the third entry 2 becomes 1
    // while 9, which points at nothing, stays.
    EXPECT_THAT(pack.dataList[1]->dependencies, ElementsAre(0));
    EXPECT_THAT(pack.dataList[2]->dependencies, ElementsAre(1, 9));
  }
}

TEST(Catalogue, TheHashListSkipsWhatDoesNotRead) {
  Pack pack;
  // The second a does not replace the first, b has a part too many and c is not hexadecimal. A
  // hash of 0 is a value like others and is kept.
  pack.ReadHashList("a:1F\na:2\nb:1:2\nc:xyz\nd:0\n");
  EXPECT_EQ(pack.HashListText(), "a:1F\nd:0\n");
}

TEST(Catalogue, LogicalPathsMapToEntryNames) {
  // Known folders give the lowercase file name and add the extension unless it is there. Other
  // folders, or a path without a file name, give the full path with its case kept.
  const std::pair<const char*, const char*> cases[] = {{"Charas/Model/ch_0001_a", "ch_0001_a.prefab"},
                                                       {"Texture2D/Icon/Abc", "abc.png"},
                                                       {"Sounds/Voice.acb", "voice.acb"},
                                                       {"Charas/Parameter/x.asset", "x.asset"},
                                                       {"Charas/Parameter/x", "x.asset"},
                                                       {"Effects/EffectSeParam", "effectseparam.asset"},
                                                       {"Gui/Parameter/Abc", "abc.asset"},
                                                       {"Auth/Parameter/a.b", "a.b.asset"},
                                                       {"Misc/Thing", "Assets/Corvel/Prefabs/Misc/Thing.prefab"},
                                                       {"Sounds/", "Assets/Corvel/Sounds/.acb"}};
  for (const auto& [path, name] : cases) EXPECT_EQ(AssetManager::GetAssetDataFullPath(path), name);
}

TEST(Checksum, IsTheSameForBytesAStreamAndAFileOfWholeBlocks) {
  EXPECT_EQ(CRC32::GetHashString("123456789"), "CBF43926");
  EXPECT_EQ(CRC32::GetHashString(""), "00000000");

  const TemporaryFolder folder;
  // Two halves fill exactly one read buffer, the edge where a file ends just as a block does.
  const std::string half(CRC32::FILE_BUFFER_LENGTH / 2, 'q');
  DownloadHandler handler(folder / "new/file");
  handler.ReceiveContentLength(CRC32::FILE_BUFFER_LENGTH);
  handler.ReceiveData(half);
  EXPECT_EQ(handler.GetProgress(), 0.5F);
  handler.ReceiveData(half);
  handler.CompleteContent();
  EXPECT_EQ(handler.Hash(), CRC32::GetHashUint(half + half));
  EXPECT_EQ(CRC32::ComputeFileHash(folder / "new/file"), handler.Hash());
  // A file that cannot be read gives no value, because 0 is the checksum of empty content.
  EXPECT_EQ(CRC32::ComputeFileHash(folder / "none"), std::nullopt);
}

}  // namespace
}  // namespace ORVFW::Ab
