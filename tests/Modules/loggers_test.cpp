/*
 * Drives the loggers from joining and parting them to the shared logger's line format, the console
 * and file writers, the daily rolling and the engine's log taking over; the last test covers text
 * encodings. The timed tests share a fixture that puts a settable moment behind the clock and
 * gives each test its own folder, so that stamps and file names are known beforehand. A writer is
 * disposed or leaves its scope before its output is read.
 */
#include "Modules/Foundation/Loggers/console_logger.h"
#include "Modules/Foundation/Loggers/file_logger.h"
#include "Modules/Foundation/Loggers/logger_extension.h"
#include "Modules/Foundation/Loggers/rolling_file.h"
#include "Modules/Foundation/Utilities/text_encoding.h"
#include "Modules/Foundation/Utilities/time_x.h"
#include "Modules/Framework/Loggers/engine_logger.h"
#include "engine/base/diagnostics.h"
#include "engine/base/files.h"
#include "engine/base/scope_guard.h"
#include "tests/support/Modules/captured_log.h"
#include "tests/support/problems.h"
#include "tests/support/temporary_folder.h"

namespace {

using namespace HX::Foundation::Loggers;
using testing::HasSubstr;
using testing::MatchesRegex;

TEST(Loggers, CombineAndPartByIdentity) {
  const auto first = MakeShared<LineLogger>();
  const Logger a = first;
  const Logger b = MakeShared<LineLogger>();
  const Logger none = LoggerBase::NullLogger();
  // An empty Logger adds nothing: the sum is the null logger itself and not a container around it.
  EXPECT_EQ(none + Logger(), none);
  EXPECT_EQ(((a + b) - a).As<LoggerContainer>()->Loggers, std::vector{b});
  EXPECT_EQ((a + b) - (b + a), none);
  // A lone logger is no container to take parts from, so it comes back unchanged, whereas two
  // containers with the same members, as above, leave the null logger.
  EXPECT_EQ(a - a, a);
  // The logger a is added twice, yet its one line at the end shows that a repeated logger hears a
  // message once.
  const Logger both = a + b + a;
  both->SetLevel(LogLevel::Warn);
  both->Info("dropped");
  // Placeholders go by index: {1} is "x" and {0} is 1, which gives "x 1".
  both->Warn("{1} {0}", 1, "x");
  // At this level even an Error is dropped, so only the warning is left to take.
  both->SetLevel(static_cast<LogLevel>(5));
  both->Error("dropped");
  EXPECT_EQ(first->Take(), "x 1|");
}

TEST(Loggers, LinesNameTheirLoggerTheirPlaceAndTheirCauses) {
  const CapturedLog log;
  ShareLogger::Instance()->SetLevel(LogLevel::Debug);
  // The named logger drops Debug although the shared logger was just set to that level; its Info
  // passes.
  ShareLogger::NamedLogger("net")->Debug("dropped");
  // Without arguments the text is not treated as a format, so its braces come out as written.
  ShareLogger::NamedLogger("net")->Info("{up}");
  FuncInfo(ShareLogger::Instance(), "here");
  EXPECT_EQ(log.Take(), "[net] {up}|[LoggersTest.TestBody] here|");

  // The subscriber fails on purpose: its failure must be logged after the exception's own entry
  // and must not escape Attempt.
  const int ticket = OnException().Add([](std::string_view, const std::exception&) { Fail("subscriber"); });
  Attempt(ShareLogger::Instance(), [] {
    try {
      throw std::system_error(std::make_error_code(std::errc::connection_refused));
    } catch (...) {
      // Nesting keeps the system_error as the cause of "outer"; the entry has to name both, the
      // outer one first, and the socket's error by its symbol.
      std::throw_with_nested(Error("outer"));
    }
  });
  OnException().Remove(ticket);
  EXPECT_THAT(
      log.Take(),
      MatchesRegex(".*TestBody]  An exception occurs\n.*, outer\n\nstd::system_error, .*\n"
                   "SocketException ErrorCode : ECONNREFUSED\n\\|.LoggerExtension.FuncException. subscriber\\|"));
}

class TimedLoggers : public testing::Test {
 protected:
  // The hook captures this, so it must leave the clock before the members that it reads are
  // destroyed.
  ~TimedLoggers() override { HX::TimeX::GetNow().Remove(ticket_); }

  // Stands at 23:59:59.007, so one added second changes the day, and the 7 shows that milliseconds
  // are padded to three digits. Atomic, so that another thread may read the clock while a test
  // moves it.
  std::atomic<DateTime> now = DateTime::Of(2026, 6, 10, 23, 59, 59) + TimeSpan::FromMilliseconds(7);
  const TemporaryFolder folder;

 private:
  // Declared after now, and so initialised after it: the hook cannot return a moment that is not
  // yet set.
  int ticket_ = HX::TimeX::GetNow().Add([this] { return now.load(); });
};

TEST_F(TimedLoggers, TheConsoleWritesWhatCameBeforeItsDisposal) {
  testing::internal::CaptureStdout();
  ConsoleLogger console;
  console.Info("kept");
  console.Dispose();
  console.Info("dropped");
  // Disposing a logger that never had a line must return and add nothing to the output.
  ConsoleLogger().Dispose();
  EXPECT_THAT(testing::internal::GetCapturedStdout(),
              MatchesRegex(".2026-06-10 23:59:59.007. .INFO. .[0-9]{4}. - kept\n"));
}

TEST_F(TimedLoggers, AFileRollsAtMidnight) {
  FileLogger logger(folder / "logs/game", TextEncoding::Utf8WithoutMark());
  logger.Warn("late");
  // Now it is 00:00:00.007 on the 11th. The next line finds the day changed, so "late" ends up in
  // game-20260610-00.log, named for its own day, and "early" stands alone in game.log.
  now = now.load().AddSeconds(1);
  logger.Info("early");
  logger.Dispose();
  EXPECT_THAT(*ReadFile(folder / "logs/game-20260610-00.log"),
              MatchesRegex(".*59.007 .UTC[-+][0-9]{2}.. .WARN.* - late\n"));
  EXPECT_THAT(*ReadFile(folder / "logs/game.log"), MatchesRegex(".2026-06-11[^\n]* - early\n"));
  // A path below a regular file cannot be created; the logger then turns itself off instead of
  // throwing.
  EXPECT_EQ(FileLogger(folder / "logs/game.log/below").Level(), LogLevel::Off);
}

// A zone with summer time, in summer: each line names the zone by its standard offset.
TEST_F(TimedLoggers, AFileNamesItsZoneByItsStandardOffset) {
  const char* const kept = std::getenv("TZ");
  // Copied before the first setenv, since the pointer that getenv gave may not outlive a change of
  // the environment.
  const std::optional<std::string> before = kept ? std::optional<std::string>(kept) : std::nullopt;
  // TZ belongs to the whole process, so it is put back however the test ends; tzset makes the C
  // library read it again.
  const ScopeGuard restore([&] {
    if (before) {
      setenv("TZ", before->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  });
  // POSIX writes these offsets with the sign reversed: CET-1 lies one hour east and is named
  // UTC+01. In June its clocks run at +02, and those of EST5EDT at -04, so a name taken from the
  // current offset would fail.
  const std::pair<const char*, const char*> cases[] = {
      {"CET-1CEST,M3.5.0,M10.5.0/3", "(UTC+01)"}, {"EST5EDT,M3.2.0,M11.1.0", "(UTC-05)"}, {"UTC0", "(UTC+00)"}};
  int files = 0;
  for (const auto& [zone, named] : cases) {
    setenv("TZ", zone, 1);
    tzset();
    const std::string name = "zone-" + std::to_string(files++);
    FileLogger logger(folder / name, TextEncoding::Utf8WithoutMark());
    logger.Info("summer");
    logger.Dispose();
    EXPECT_THAT(*ReadFile(folder / (name + ".log")),
                HasSubstr("[2026-06-10 23:59:59.007 " + std::string(named) + "] [INFO]"))
        << zone;
  }
}

TEST_F(TimedLoggers, ADayKeepsItsLastHundredFiles) {
  for (const int first : {0, 100}) {
    // With 0 as the last argument each line ends up in a file of its own. The second round opens
    // the same name anew and has to go on from the files already on the disk.
    RollingFile file(folder / "game", TextEncoding::Utf8WithoutMark(), 0);
    file.CreateFile();
    // Rounds write 0 to 99 and then 100 and 101. Of these 102 files the oldest two go, so line n
    // ends in number n - 2: "2" in 00 and "101" in 99.
    for (int line = first; line < std::min(first + 100, 102); ++line) file.WriteLine(std::to_string(line), now);
  }
  EXPECT_EQ(ReadFile(folder / "game-20260610-00.log"), "2");
  EXPECT_EQ(ReadFile(folder / "game-20260610-99.log"), "101");
  EXPECT_FALSE(ReadFile(folder / "game-20260610-100.log"));
}

TEST_F(TimedLoggers, AFileThatCannotBeOpenedGivesWayToTheNextName) {
  // A directory that holds the log's name makes opening it as a file fail.
  std::filesystem::create_directory(folder / "game.log");
  EXPECT_EQ(FileLogger(folder / "game").FileName(), folder / "game.01");
}

TEST_F(TimedLoggers, TheEnginesLogTakesOverOnce) {
  const CapturedLog replaced;
  testing::internal::CaptureStderr();
  HX::Framework::Loggers::EngineLogger::Initialize();
  // The second call must change nothing: the notice and the warning below each appear once.
  HX::Framework::Loggers::EngineLogger::Initialize();
  ShareLogger::Instance()->Warn("careful");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Initialize DebugLogger\n[2026-06-10 23:59:59.007] [WARN] - careful\n");

  // From then on the engine's exceptions reach the hook of the game's own, once each, and a missing asset does not.
  namespace EngineLogger = HX::Framework::Loggers::EngineLogger;
  std::vector<std::string> heard;
  const int ticket = EngineLogger::OnException().Add([&](const std::string& message) { heard.push_back(message); });
  const ExpectedProblems problems;
  testing::internal::CaptureStderr();
  Report(Problem::Kind::kException, "the stage broke");
  Report(Problem::Kind::kMissingAsset, "Stage/none");
  testing::internal::GetCapturedStderr();
  // The hook refers to heard, a local of this test, so it must be gone before the test returns.
  EngineLogger::OnException().Remove(ticket);
  EXPECT_EQ(heard, std::vector<std::string>{"the stage broke"});
}

// A text written in another encoding than the game's own is just its bytes there, and reads back as it was.
TEST(TextEncodings, WriteJustTheTextsBytesAndReadThemBack) {
  // No byte order mark is expected in front. The UTF-16 text needs its length of 4, as it ends in
  // a zero byte, and the Shift-JIS literal is split because "a" would otherwise be read as another
  // digit of the \x44 escape.
  const struct {
    TextEncoding encoding;
    std::string bytes;
  } cases[] = {{TextEncoding::Utf16(), std::string("}Ya\0", 4)},
               {TextEncoding::ShiftJis(),
                "\x8D\x44"
                "a"}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.encoding.Encode("好a"), c.bytes) << c.encoding.name;
    EXPECT_EQ(c.encoding.Decode(c.bytes), "好a") << c.encoding.name;
  }
}

}  // namespace
