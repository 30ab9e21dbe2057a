/*
 * Checks how a bundle finds, shares and lets go of its assets, and that damaged archives and bad
 * entry names end in an Error. Bundles are made from names and bytes in memory, or from the bytes
 * that ZipArchive::Write returns.
 */
#include "engine/templates/bundle.h"

#include <gmock/gmock.h>

#include "engine/templates/record_asset.h"
#include "engine/templates/template.h"
#include "engine/templates/zip_archive.h"
#include "tests/support/engine/scene/world_test.h"

namespace {

using BundleTest = WorldTest;

TEST_F(BundleTest, AnAssetKeepsItsIdentityWhileItIsHeldAndOutlivesItsBundle) {
  Shared<Bundle> bundle = Bundle::Of({{"Text/Note.bytes", "hello"}, {"Gui/Box.template", R"({"name":"Box"})"}});
  const auto note = bundle->Load<BytesAsset>("Text/Note");
  // Found by its bare name in another case, without folder or extension. Only a weak pointer is
  // kept, so after this statement the bundle alone holds the template.
  const std::weak_ptr box = bundle->Load<Template>("box").Pointer();
  Node& instance = box.lock()->Instantiate();
  bundle->ReleaseUnused();
  EXPECT_TRUE(box.expired());
  // note is still held here, so ReleaseUnused kept it, and a second load gives the same asset, not
  // a copy.
  EXPECT_EQ(bundle->Load<BytesAsset>("note"), note);
  bundle = nullptr;
  EXPECT_EQ(note->bytes, "hello");
  EXPECT_EQ(instance.Name(), "Box(Clone)");
}

TEST_F(BundleTest, RefusesDamagedAndOversizedArchives) {
  std::string bytes = ZipArchive::Write({{"a.bytes", "\x89PNG is stored as it is"}});
  // The limit of 10 is below the entry's 23 bytes.
  EXPECT_THROW(ZipArchive(bytes, 10), Error);
  EXPECT_THROW(Bundle(bytes.substr(0, bytes.size() / 2)), Error);
  EXPECT_THROW(Bundle(""), Error);
  // The entry is stored uncompressed, so its text can be found and changed in place. Every length
  // stays right, and only the checksum can tell.
  bytes[bytes.find("stored")] = 'S';
  EXPECT_THROW(Bundle(bytes).Load<BytesAsset>("a"), Error);
}

// Under the leak check, which the sanitizers' build runs, this also shows that a refused entry is let go.
TEST(ZipArchive, RefusesToWriteANameThatIsNotUtf8) {
  EXPECT_THROW(ZipArchive::Write({{"a.bytes", "kept"}, {"\xFF.bytes", "refused"}}), Error);
}

}  // namespace
