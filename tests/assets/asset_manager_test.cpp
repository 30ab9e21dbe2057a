/*
 * Runs the asset manager, its catalogue and its loaders against a local HTTP server, with a cache
 * in a temporary folder. The fixture builds a catalogue of three entries, serves it together with
 * their bytes, and notes which files are requested, so a test can tell a cache hit from a fetch. A
 * test calls StartUp first, since the constructor only wires the managers; it then spoils answers
 * or cached files and steps frames until a condition holds. Questions to the player are collected
 * instead of answered, so a failure stays pending until the test retries it.
 */
#include "assets/asset_manager.h"

#include <mutex>
#include <optional>

#include <gmock/gmock.h>

#include "assets/ab/proxy_manager.h"
#include "assets/asset_shell.h"
#include "core/upcall.h"
#include "engine/base/codecs.h"
#include "engine/base/collections.h"
#include "engine/base/files.h"
#include "engine/base/waits.h"
#include "engine/platform/folders.h"
#include "engine/platform/http.h"
#include "engine/scene/engine_path.h"
#include "engine/templates/record_asset.h"
#include "engine/templates/template.h"
#include "engine/templates/zip_archive.h"
#include "tests/support/engine/platform/local_server.h"
#include "tests/support/engine/scene/world_test.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/problems.h"
#include "tests/support/temporary_folder.h"

namespace {

using ORVFW::Ab::Data;
using ORVFW::Ab::Manager;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using OWNER = AssetManager::OWNER;

constexpr const char* kRoom = "Stage/Stage/Room";
constexpr const char* kSong = "Sounds/song.acb";

// Keeps the retry callbacks in two lists, because a failed transfer and a lack of room are
// different questions. A callback that is never run stands for a player who has not answered yet.
struct Questions : AssetShell {
  void AskRetry(Callback<> tryAgain) override { asked.push_back(std::move(tryAgain)); }
  void AskToMakeRoom(Callback<> tryAgain) override { askedForRoom.push_back(std::move(tryAgain)); }
  std::vector<Callback<>> asked;
  std::vector<Callback<>> askedForRoom;
};

// The room's bundle depends on the chair's, and on an index that the catalogue does not have.
class Assets : public WorldTest {
 protected:
  // The order of the Publish calls matters: dependencies are positions in the catalogue, so the
  // chair has to come first to be the 0 in the room's "0,99". The closing [EOF] is required too,
  // as a list without it counts as a failed one.
  Assets() {
    platform::Folders::Current().MoveTo(folder / "with a blank");
    Publish("chair.prefab", "Asset", ZipArchive::Write({{"Stage/Furniture/Chair.template", R"({"name":"Chair"})"}}));
    Publish("room.prefab", "Asset",
            ZipArchive::Write(
                {{"Stage/Stage/Room.template", R"({"name":"Room","children":[{"name":"Seat","model":"Chair"}]})"}}),
            "\t0,99");
    Publish("song.acb", "Raw", "la la la");
    files["ab_list.txt"] += "[EOF]\n";
    root.Add<Manager>();
    root.Add<AssetManager>();
    Manager::Initialize(server.Url("/AssetBundles"), "3", ORVFW::Ab::Define::Language::ja);
  }

  // Adds the file and its catalogue line together, so that size and checksum match the bytes. The
  // song, for example, gets name, 1, Raw, two empty fields, 8 and its CRC in hex. The dependencies
  // bring their own leading tab, so an entry without them gets no extra field.
  void Publish(const std::string& name, const char* kind, const std::string& bytes, const char* dependencies = "") {
    files["assets/" + name] = bytes;
    files["ab_list.txt"] +=
        fmt::format("{}\t1\t{}\t\t\t{}\t{:X}{}\n", name, kind, bytes.size(), Crc32Of(bytes), dependencies);
  }

  // Runs off the test's thread, hence the lock; a test that holds the mutex thereby keeps the
  // server from answering. The prefix holds the version and language given to Manager::Initialize
  // and must change with them. A request is noted before its answer is chosen, so failed attempts
  // count as well.
  LocalServer::Answer Serve(const LocalServer::Request& request) {
    const std::scoped_lock lock(mutex);
    const std::string file = request.target.substr(std::strlen("/AssetBundles/Android/3/ja/"));
    fetched.push_back(file);
    if (spoilt.contains(file)) return spoilt[file];
    return {files.at(file)};
  }
  // The spoilt answer replaces the real one for all requests of that file until MendAndSayYes
  // clears it, not just for the next request.
  void Spoil(const std::string& file, LocalServer::Answer answer) {
    const std::scoped_lock lock(mutex);
    spoilt[file] = std::move(answer);
  }
  // Empties the list as it returns it, so an expectation covers only the requests since the
  // previous call.
  std::vector<std::string> TakeFetched() {
    const std::scoped_lock lock(mutex);
    return std::exchange(fetched, {});
  }
  // The server is mended before the callbacks run, or the retries would meet the same bad answers.
  void MendAndSayYes() {
    {
      // Held only for the clearing: the callbacks below start new requests, and Serve needs this
      // mutex to answer them.
      const std::scoped_lock lock(mutex);
      spoilt.clear();
    }
    // The list is swapped out first, so a question asked during a retry lands in a fresh list and
    // does not disturb the loop.
    for (const Callback<>& tryAgain : std::exchange(questions.asked, {})) tryAgain();
  }
  // Frees no space itself. The caller lifts the obstacle beforehand, or leaves it in place to see
  // the question return.
  void MakeRoomAndRetry() {
    for (const Callback<>& tryAgain : std::exchange(questions.askedForRoom, {})) tryAgain();
  }

  // Serves for the first start as well as for a restart. The cache on the disk outlives it, which
  // is what the tests of a second start rely on.
  void StartUp() {
    AssetManager::Instance()->Destroy();
    AssetManager::Instance()->Initialize();
    ASSERT_TRUE(RunUntil(&AssetManager::IsFinishInitialize));
  }
  // Covers both ways to get an entry: the room is loaded and brings the chair along as its
  // dependency, while the song is only downloaded.
  void FetchRoomAndSong() {
    AssetManager::LoadAssetData(kRoom, OWNER::HomeStage);
    AssetManager::DownloadAssetData(kSong);
    ASSERT_TRUE(RunUntil(&Manager::IsDone));
    EXPECT_TRUE(AssetManager::IsLoadFinishAssetData(kRoom) && AssetManager::IsDownloadFinishAssetData(kSong));
  }
  bool RunUntilAsked() {
    return RunUntil([this] { return !questions.asked.empty(); });
  }
  static std::filesystem::path Cached(const char* name) { return Manager::AssetPath() + name; }

  TemporaryFolder folder;
  std::mutex mutex;
  std::map<std::string, std::string> files = {{"ab_list.txt", "3\n"}};
  std::map<std::string, LocalServer::Answer> spoilt;
  std::vector<std::string> fetched;
  // Declared after the mutex and the maps that Serve uses, so it is destroyed before them.
  LocalServer server{[this](const LocalServer::Request& request) { return Serve(request); }};
  Questions& questions = Upcall<AssetShell>::Wire<Questions>();
  Node& root = Node::Create("Root");
};

TEST_F(Assets, LoadsWithDependenciesAndClosesAtTheLastRelease) {
  // Before the catalogue is there, nothing can be called finished. Afterwards a path that it does
  // not list counts as finished, so that a wait for it ends.
  EXPECT_FALSE(AssetManager::IsLoadFinishAssetData("Gui/Unlisted"));
  StartUp();
  EXPECT_TRUE(AssetManager::IsLoadFinishAssetData("Gui/Unlisted"));

  int calls = 0;
  // Two owners ask for the same room: both callbacks run, yet each bundle is fetched once.
  for (const OWNER owner : {OWNER::HomeStage, OWNER::Battle}) {
    AssetManager::LoadAssetData(kRoom, owner, Unowned([&](const Shared<Data>&) {
                                  EXPECT_TRUE(AssetManager::IsLoadFinishAssetData(kRoom));
                                  ++calls;
                                }));
  }
  ASSERT_TRUE(RunUntil(&Manager::IsDone));
  EXPECT_EQ(calls, 2);
  EXPECT_THAT(TakeFetched(), UnorderedElementsAre("ab_list.txt", "assets/chair.prefab", "assets/room.prefab"));
  // The room is loaded but is no BytesAsset, so asking for it as one gives null.
  EXPECT_FALSE(AssetManager::GetAssetData<BytesAsset>(kRoom));
  const Ref<Node> room = AssetManager::InstantiateAssetData(kRoom);

  // None of these three calls may close the room: Scenario never held it, Battle's hold survives
  // the call by list, and HomeStage's release still leaves Battle.
  AssetManager::UnloadAssetData(kRoom, OWNER::Scenario);
  AssetManager::UnLoadByList(OWNER::Battle, "Stage", true);
  AssetManager::UnloadAssetData(OWNER::HomeStage);
  EXPECT_TRUE(AssetManager::IsLoadFinishAssetData(kRoom));
  AssetManager::UnloadAssetData(kRoom, OWNER::Battle);
  // The last release closes the bundle but keeps its file on the device, and the instance made
  // earlier keeps its children.
  EXPECT_TRUE(AssetManager::IsDownloadFinishAssetData(kRoom));
  EXPECT_FALSE(AssetManager::GetAssetData(kRoom));
  EXPECT_TRUE(room->Find("Seat"_path));
}

TEST_F(Assets, ASecondStartFetchesOnlyTheCatalogueEvenWithoutTheHashList) {
  StartUp();
  const auto info = AssetManager::CreateDownloadInfo(AssetManager::DownloadType::FULL);
  // The 8 is the length of the song, "la la la"; the catalogue itself is not part of the total.
  EXPECT_EQ(info.totalSize, files["assets/chair.prefab"].size() + files["assets/room.prefab"].size() + 8);
  FetchRoomAndSong();
  for (const bool killedBeforeTheHashList : {false, true}) {
    // Without the hash list the start has to recognise the cached files by other means, so the
    // check is awaited below before anything is requested.
    if (killedBeforeTheHashList) remove(Cached("hash_file.txt"));
    TakeFetched();
    StartUp();
    ASSERT_TRUE(RunUntil([] { return AssetManager::Instance()->IsEndAbChek(); }));
    FetchRoomAndSong();
    EXPECT_THAT(TakeFetched(), ElementsAre("ab_list.txt"));
  }
}

TEST_F(Assets, ADamagedFileIsFetchedAgainThoughTheHashListVouchesForIt) {
  StartUp();
  FetchRoomAndSong();
  // The chair is cut short, while the song keeps its 8 bytes and differs only in the last one, so
  // comparing sizes would not reveal it.
  WriteFile(Cached("assets/chair.prefab"), files["assets/chair.prefab"].substr(0, 40));
  WriteFile(Cached("assets/song.acb"), "la la lo");
  StartUp();
  TakeFetched();

  // Reading the damaged song gives nothing, and the request that follows fetches it again. The
  // room, which is intact, is not fetched.
  EXPECT_EQ(AssetManager::ReadDownloadedFile(kSong), std::nullopt);
  FetchRoomAndSong();
  EXPECT_THAT(TakeFetched(), UnorderedElementsAre("assets/chair.prefab", "assets/song.acb"));
  EXPECT_EQ(AssetManager::ReadDownloadedFile(kSong), "la la la");
  EXPECT_EQ(AssetManager::ReadDownloadedFile("Sounds/unlisted.acb"), std::nullopt);
  EXPECT_THAT(questions.asked, testing::IsEmpty());
}

TEST_F(Assets, AFailedCatalogueIsNotFinishedUntilARetrySucceeds) {
  // Four ways to fail: a server error, a list without its [EOF], a list headed 2 where version 3
  // was asked for, and an entry that breaks off after its third field.
  for (const LocalServer::Answer& answer :
       {LocalServer::Answer{"", 500}, {"3\ncut"}, {"2\n[EOF]\n"}, {"3\na\t1\tThing\n[EOF]\n"}}) {
    Spoil("ab_list.txt", answer);
    AssetManager::Instance()->Destroy();
    AssetManager::Instance()->Initialize();
    ASSERT_TRUE(RunUntilAsked()) << answer.body;
    // Time for a second question or a false finish to show itself.
    RunFrames(10);
    EXPECT_FALSE(AssetManager::IsFinishInitialize());
    EXPECT_EQ(questions.asked.size(), 1);
    MendAndSayYes();
    ASSERT_TRUE(RunUntil(&AssetManager::IsFinishInitialize));
    EXPECT_EQ(Manager::DataMax(), 3);
  }
}

// The name becomes a path of the cache, which must not leave it; the game starts without that one entry.
TEST_F(Assets, ACatalogueEntryThatNamesAPathIsLeftOutAlone) {
  std::string catalogue = files["ab_list.txt"];
  // Goes in right after the version line and so takes index 0, which moves the chair to 1.
  catalogue.insert(catalogue.find('\n') + 1, "../../../evil.png\t1\tRaw\t\t\t4\n");
  // The room's dependency on the chair now counts the line of the refused entry.
  catalogue.replace(catalogue.find("\t0,99"), 5, "\t1,99");
  Spoil("ab_list.txt", {catalogue});
  StartUp();
  EXPECT_THAT(questions.asked, IsEmpty());
  // The refused entry is not counted, though it still takes up an index; the chair loading below
  // shows that the room's 1 was resolved that way.
  EXPECT_EQ(Manager::DataMax(), 3);
  EXPECT_FALSE(Manager::GetData("../../../evil.png"));
  FetchRoomAndSong();
  EXPECT_TRUE(Manager::GetData("chair.prefab")->IsLoaded());
  EXPECT_FALSE(exists(folder / "evil.png"));
}

// The answer for an entry is cut once it is far longer than the catalogue says, before it fills the memory.
TEST_F(Assets, AnAnswerFarLongerThanItsEntryIsCutWhileItComes) {
  StartUp();
  constexpr std::size_t kMargin = std::size_t{1} << 20;
  const std::size_t size = files["assets/song.acb"].size();
  // The limit is the entry's size plus 1 MiB. For the 8-byte song, 1,048,584 bytes still arrive
  // whole and fail on their hash; one byte more is cut off.
  for (const auto& [extra, failure] : {std::pair{kMargin, "[code:Hash]"}, std::pair{kMargin + 1, "longer than"}}) {
    // Chunked, so that no length is announced and the excess only shows as the bytes come in.
    Spoil("assets/song.acb", {.body = std::string(size + extra, 'x'), .chunked = true});
    ORVFW::Ab::Loader& loader = ORVFW::Ab::Loader::Create(root, Manager::TIMEOUT, 1);
    std::string text;
    loader.onError.Add(&loader,
                       [&](const auto&, const auto&, const ORVFW::Ab::Exception& error) { text = error.ToString(); });
    loader.Request(Manager::GetData("song.acb"), nullptr, true);
    ASSERT_TRUE(RunUntil([&] { return !text.empty(); }));
    EXPECT_THAT(text, testing::HasSubstr(failure)) << extra;
  }
}

TEST_F(Assets, AFailedDownloadAsksAfterFiveAttemptsAndYesLosesNoRequest) {
  StartUp();
  TakeFetched();
  Spoil("assets/chair.prefab", {"not the chair"});
  const Pending<> loaded;
  AssetManager::LoadAssetData(kRoom, OWNER::HomeStage, Unowned([loaded](const auto&) { loaded.Set(true); }));
  ASSERT_TRUE(RunUntilAsked());
  // Shows that no sixth attempt is made while the question is open.
  RunFrames(10);
  EXPECT_EQ(std::ranges::count(TakeFetched(), "assets/chair.prefab"), 5);
  // The rejected bytes must not appear in the cache under the entry's name either.
  EXPECT_FALSE(Manager::IsDone() || loaded.IsSet() || exists(Cached("assets/chair.prefab")));

  MendAndSayYes();
  ASSERT_TRUE(RunUntil(&Manager::IsDone));
  EXPECT_TRUE(loaded.IsSet());
  // The chair was fetched many times over but is held just once, by the room.
  EXPECT_EQ(Manager::GetData("chair.prefab")->refcount, 1);
}

// A "no" to the question restarts the game, whose teardown finishes every wait for a path: the catalogue is empty.
TEST_F(Assets, ALoadThatTheTeardownAbandonsIsNotReportedMissing) {
  StartUp();
  Spoil("assets/chair.prefab", {"not the chair"});
  AssetManager::LoadAssetData(kRoom, OWNER::HomeStage);
  ASSERT_TRUE(RunUntilAsked());
  const ExpectedProblems problems;
  AssetManager::Instance()->Destroy();
  EXPECT_TRUE(AssetManager::IsLoadFinishAssetData(kRoom));
  EXPECT_FALSE(AssetManager::GetAssetData(kRoom));
  AssetManager::ReportMissing(kRoom);
  EXPECT_THAT(problems.texts, IsEmpty());

  // With a catalogue in place again the same call does report, so the silence above came from the
  // teardown and not from the path.
  StartUp();
  AssetManager::ReportMissing(kRoom);
  EXPECT_THAT(problems.texts, ElementsAre(kRoom));
}

// Where no screen answers them (the tools, a test), the questions are problems that someone sees.
TEST(AssetShellTest, QuestionsThatNoScreenAnswersAreReported) {
  AssetShell unanswered;
  const ExpectedProblems problems;
  unanswered.AskRetry({});
  unanswered.AskToMakeRoom({});
  EXPECT_THAT(problems.texts, ElementsAre("an asset transfer failed", "the disk refused an asset"));
}

// A full disk is no failed transfer: it is asked about at once, as a lack of room, and not fetched five times in vain.
TEST_F(Assets, AFileThatCannotBeWrittenStillLoadsAndIsDownloadedOnceThereIsRoom) {
  // In bytes: half of the 8-byte song, the smallest of the files.
  constexpr rlim_t kNotEvenTheSong = 4;
  for (const bool diskIsFull : {false, true}) {
    SCOPED_TRACE(diskIsFull ? "a full disk" : "a file where the folder belongs");
    StartUp();
    // Needed for the second round, which would otherwise find the files of the first.
    Manager::RemoveCaches();
    TakeFetched();
    {
      // Optional, since only one of the cases uses it; the limit is lifted when the block ends,
      // before the last retry.
      std::optional<FileSizeLimit> full;
      if (diskIsFull) {
        full.emplace(kNotEvenTheSong);
      } else {
        WriteFile(Cached("assets"), "a file where the folder belongs");
      }
      AssetManager::LoadAssetData(kRoom, OWNER::HomeStage);
      AssetManager::DownloadAssetData(kSong);
      ASSERT_TRUE(RunUntil([this] { return !questions.askedForRoom.empty(); }));
      RunFrames(10);
      // The room is usable without its file on the disk, whereas the song, which was only to be
      // downloaded, is still needed.
      EXPECT_TRUE(AssetManager::IsLoadFinishAssetData(kRoom));
      EXPECT_TRUE(AssetManager::IsNeedAssetDownload(kSong));
      EXPECT_THAT(questions.asked, IsEmpty());
      EXPECT_EQ(std::ranges::count(TakeFetched(), "assets/song.acb"), 1);
      // Still no room: the question comes again.
      MakeRoomAndRetry();
      ASSERT_TRUE(RunUntil([this] { return !questions.askedForRoom.empty(); }));
      EXPECT_TRUE(AssetManager::IsNeedAssetDownload(kSong));
    }
    // The limit goes with its scope, but the file in the folder's place has to be removed by hand
    // before the retry.
    if (is_regular_file(Cached("assets"))) remove(Cached("assets"));
    MakeRoomAndRetry();
    EXPECT_TRUE(RunUntil([] { return AssetManager::IsDownloadFinishAssetData(kSong); }));
    EXPECT_EQ(ReadFile(Cached("assets/song.acb")), "la la la");
    EXPECT_TRUE(RunUntil(&Manager::IsDone));
  }
}

TEST_F(Assets, ADownloadAndALoadOfOneEntryBothCompleteInAnyOrderOnAnyLoader) {
  // With 0 the second request comes before the first has had a frame; with 1 it finds the first
  // already begun.
  for (const int framesBetween : {0, 1}) {
    for (const bool loadFirst : {true, false}) {
      StartUp();
      Manager::RemoveCaches();
      TakeFetched();
      int calls = 0;
      const ORVFW::Ab::Completed count = Unowned([&](const Shared<Data>&) { ++calls; });
      const Shared<Data> chair = Manager::GetData("chair.prefab");
      (loadFirst ? Manager::Load : Manager::Download)({chair}, count);
      RunFrames(framesBetween);
      (loadFirst ? Manager::Download : Manager::Load)({chair}, count);
      ASSERT_TRUE(RunUntil(&Manager::IsDone));
      // The chair ends up loaded even when the load comes second, and the two requests share one
      // fetch.
      EXPECT_TRUE(chair->IsLoaded());
      EXPECT_EQ(calls, 2);
      EXPECT_EQ(TakeFetched().size(), 1);
    }
  }
}

// A loader that is asked for an entry while another still fetches it waits for that fetch rather than making its own.
TEST_F(Assets, ALoaderWaitsForTheFetchThatAnotherHasUnderWay) {
  StartUp();
  Manager::RemoveCaches();
  TakeFetched();
  const Shared<Data> chair = Manager::GetData("chair.prefab");
  int calls = 0;
  const ORVFW::Ab::Completed count = Unowned([&](const Shared<Data>&) { ++calls; });
  {
    // The frames go on while the server holds its answer.
    const auto patience = std::exchange(platform::Http::Current().patience, {});
    // Serve blocks on this mutex, so the fetch stays under way until the block ends.
    const std::scoped_lock stall(mutex);
    ORVFW::Ab::Loader::Create(root, Manager::TIMEOUT, 1).Request(chair, count, true);
    // The second loader may only ask once the fetch has begun, or there would be nothing for it to
    // wait for.
    ASSERT_TRUE(RunUntil([&] { return chair->IsDownloading(); }, 30));
    ORVFW::Ab::Loader::Create(root, Manager::TIMEOUT, 1).Request(chair, count, false);
    RunFrames(10);
    platform::Http::Current().patience = patience;
  }
  ASSERT_TRUE(RunUntil([&] { return calls == 2; }));
  EXPECT_TRUE(chair->IsLoaded());
  EXPECT_EQ(TakeFetched().size(), 1);
}

TEST_F(Assets, ALoaderFinishesOnceForWhatItWasAsked) {
  StartUp();
  ORVFW::Ab::Loader& loader = ORVFW::Ab::Loader::Create(root, Manager::TIMEOUT, 1);
  int finished = 0;
  loader.onFinished.Add(&loader, [&] { ++finished; });
  loader.Request(Manager::GetData("chair.prefab"), Unowned([](const Shared<Data>&) {}), false);
  ASSERT_TRUE(RunUntil([&] { return finished > 0; }));
  // Gives a second onFinished the time to show up.
  RunFrames(5);
  EXPECT_EQ(finished, 1);
}

TEST_F(Assets, StoppingALoaderPutsItsEntriesBack) {
  StartUp();
  const Shared<Data> song = Manager::GetData("song.acb");
  // The callback fails the test if it runs: a stopped loader must drop it.
  ORVFW::Ab::Loader& loader = Manager::Download({song}, [](const Shared<Data>&) { ADD_FAILURE(); });
  ASSERT_TRUE(RunUntil([&] { return song->IsDownloading(); }));
  loader.Exit();
  // A song still marked as downloading would leave this request waiting for a fetch that nobody
  // makes any more.
  FetchRoomAndSong();
}

TEST_F(Assets, AStalledTransferTimesOutInRealTime) {
  StartUp();
  ORVFW::Ab::Loader& loader = ORVFW::Ab::Loader::Create(root, Manager::TIMEOUT, 1);
  std::string failure;
  loader.onError.Add(&loader,
                     [&](const auto&, const auto&, const ORVFW::Ab::Exception& error) { failure = error.ToString(); });
  platform::Http::Current().patience = {};
  // Game time stands still, so a timeout that counted scaled time would never come.
  FrameTime::SetScale(0);

  // Taken before the request, so that the server cannot answer it. The timeout must then fall
  // after frame 119 and no later than frame 122.
  const std::scoped_lock silence(mutex);
  loader.Request(Manager::GetData("song.acb"), nullptr, true);
  RunFrames(119);
  EXPECT_EQ(failure, "");
  RunFrames(3);
  EXPECT_EQ(failure, "ORVFW.Ab.Exception [code:Timeout] timeout");
}

TEST_F(Assets, ProxiesShareOneLoadAndADestroyedOneIsNotCalled) {
  StartUp();
  auto& proxies = Node::Create("Proxies").Add<ORVFW::Ab::ProxyManager>();
  std::vector<std::string> served;
  for (const char* name : {"a", "gone", "b"}) {
    auto& proxy = Node::Create(name).Add<ORVFW::Ab::LoadProxy>();
    proxy.onLoaded =
        Unowned([&](const Shared<Asset>& asset, auto& self) { served.push_back(self.GetNode().Name() + asset->name); });
    proxies.Load("chair.prefab", proxy);
  }
  // No frame has run since the requests, so this proxy goes while its load is still pending.
  world.Find("gone"_path)->DestroyNow();
  ASSERT_TRUE(RunUntil([&] { return !served.empty(); }));
  // The proxies are served last come, first served, each as its node's name followed by the
  // asset's; the one reference checked below shows that they share a load.
  EXPECT_THAT(served, ElementsAre("bChair", "aChair"));
  EXPECT_EQ(Manager::GetData("chair.prefab")->refcount, 1);

  // Its loader goes with it.
  ASSERT_TRUE(proxies.GetNode().Find("ab_loader"_path));
  proxies.DestroyNow();
  RunFrames();
  EXPECT_FALSE(world.Find("Proxies/ab_loader"_path));
}

}  // namespace
