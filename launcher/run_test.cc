// Runs the built launcher in throw-away folders, with a stand-in `xdg-open` that records how
// it was started. As root, the launcher runs as an unprivileged user: root ignores file modes,
// and several cases are about what a user may not do.
#include <errno.h>
#include <fcntl.h>
#include <ftw.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <dirent.h>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Both ids, also used as group ids, matter only when the tests run as root. They must differ,
// since several cases turn on whether a file belongs to the launcher's user.
constexpr uid_t kLauncherUser = 65534;
constexpr uid_t kOtherUser = 65533;
const std::string kPageName = "HVE_Oxidation_Numbers.html";

bool IsRoot() { return geteuid() == 0; }
uid_t LauncherUser() { return IsRoot() ? kLauncherUser : geteuid(); }

// A file that cannot be opened reads as an empty text, the same as an empty file. The wait for the
// size records relies on this; a check that something was recorded has to rule out the empty text
// itself.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The stream is closed at the end of its statement, so the bytes are in before chmod can make the
// file read-only. chmod also sets the exact mode, which the umask would trim. A new file belongs
// to the tester, so root has to chown it where the launcher's user should own it.
void WriteFile(const std::string& path, const std::string& bytes, mode_t mode = 0644) {
  std::ofstream(path, std::ios::binary) << bytes;
  chmod(path.c_str(), mode);
}

bool Exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

mode_t ModeOf(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

const std::string& Page() {
  static const std::string page = ReadFile(PAGE_PATH);
  return page;
}

// What the stand-in opener saw: its arguments, its session and where its streams went.
struct OpenerRecord {
  std::vector<std::string> args;
  std::map<std::string, std::string> facts;
};

struct Outcome {
  // Stays -1 when the launcher was ended by a signal or no report came back; 120 to 123 come from
  // ExecLauncher when the set-up failed.
  int exit_status = -1;
  std::string printed;
  bool opener_started = false;
};

// A folder tree like a user's: home/ owned by the launcher's user, tmp/ shared like /tmp,
// bin/ with the stand-in opener.
class Sandbox {
 public:
  Sandbox() {
    char pattern[] = "/tmp/oxidation-numbers-run-XXXXXX";
    root_ = mkdtemp(pattern);
    // mkdtemp makes the folder 0700, which the unprivileged user could not enter.
    chmod(root_.c_str(), 0755);
    MakeFolder("home", 0755, LauncherUser());
    MakeFolder("tmp", 01777, 0);
    MakeFolder("bin", 0755, 0);
    MakeFolder("record", 0777, 0);
    // The script writes args and facts under .tmp names and moves facts into place before args, so
    // once args exists both can be read. It appends to sizes, one line for each start, so that
    // parallel runs can be counted. Field 6 of /proc/PID/stat is the session id. The sleep before
    // finished appears gives a test time to see that the launcher did not wait.
    WriteFile(At("bin/xdg-open"),
              "#!/bin/sh\n"
              "r=\"" + At("record") + "\"\n"
              "printf '%s\\n' \"$@\" > \"$r/args.tmp\"\n"
              "stat -c %s \"$1\" >> \"$r/sizes\"\n"
              "for fd in /proc/$$/fd/*; do readlink \"$fd\"; done > \"$r/descriptors\"\n"
              "streams=$(for fd in 0 1 2; do echo \"fd$fd $(readlink /proc/$$/fd/$fd)\"; done)\n"
              "printf 'pid %s\\nsession %s\\n%s\\n' $$ \"$(cut -d' ' -f6 /proc/$$/stat)\" \"$streams\" > \"$r/facts.tmp\"\n"
              "mv \"$r/facts.tmp\" \"$r/facts\" && mv \"$r/args.tmp\" \"$r/args\"\n"
              "sleep 2\n"
              ": > \"$r/finished\"\n",
              0755);
    // The build tree may sit in a folder the unprivileged user cannot enter (a clone in a
    // 0700 temporary folder), so the launcher runs from a copy inside the sandbox.
    WriteFile(Launcher(), ReadFile(LAUNCHER_PATH), 0755);
    // This is the launcher's entire environment, so XDG_CACHE_HOME is unset unless a test sets it.
    // The sandbox's bin comes first to win over an installed xdg-open; the system folders are
    // there for stat, readlink and the other tools the script calls.
    env_ = {{"PATH", At("bin") + ":/usr/bin:/bin"}, {"HOME", At("home")}, {"TMPDIR", At("tmp")}};
  }
  // FTW_DEPTH visits a folder after its contents, as remove needs it empty. FTW_PHYS keeps the
  // walk from following links, so a link is removed without its target being entered.
  ~Sandbox() {
    nftw(root_.c_str(), [](const char* path, const struct stat*, int, struct FTW*) { return remove(path); },
         16, FTW_DEPTH | FTW_PHYS);
  }

  std::string At(const std::string& relative) const { return root_ + "/" + relative; }

  // The parent must exist already. chmod repeats the mode because mkdir lets the umask trim it:
  // under 022, 01777 would lose the write rights for others. A failed ASSERT leaves only this
  // method, not the calling test.
  void MakeFolder(const std::string& relative, mode_t mode, uid_t owner) {
    mkdir(At(relative).c_str(), mode);
    chmod(At(relative).c_str(), mode);
    if (IsRoot()) {
      ASSERT_EQ(lchown(At(relative).c_str(), owner, owner), 0) << relative;
    }
  }

  void SetEnv(const std::string& name, std::optional<std::string> value) {
    if (value) {
      env_[name] = *value;
    } else {
      env_.erase(name);
    }
  }

  Outcome Run(const std::vector<std::string>& args = {}) {
    // One pipe carries what the launcher prints, the other the two numbers the process in between
    // sends back. Close-on-exec keeps the pipe ends out of the launcher; the copies dup2 makes on
    // streams 1 and 2 do not carry the flag and stay open.
    int output[2];
    int report[2];
    if (pipe2(output, O_CLOEXEC) != 0 || pipe2(report, O_CLOEXEC) != 0) return {};
    const pid_t runner = fork();
    // This process stands between test and launcher so that it can adopt an orphaned opener
    // without other children of the test process being mistaken for one.
    if (runner == 0) {
      close(output[0]);
      close(report[0]);
      // An opener the launcher started outlives it and is then adopted here, and nothing
      // else can become a child of this process: so a child left over means an opener.
      prctl(PR_SET_CHILD_SUBREAPER, 1);
      const pid_t launcher = fork();
      if (launcher == 0) ExecLauncher(output[1], args);
      close(output[1]);
      int status = 0;
      waitpid(launcher, &status, 0);
      // WNOHANG gives 0 for a child still running, its pid if it has ended, and -1 when there is
      // none, so a slow and a quick opener both count. The launcher must be reaped first, or it
      // could be counted itself.
      const bool opener_started = waitpid(-1, nullptr, WNOHANG) != -1;
      const int result[2] = {WIFEXITED(status) ? WEXITSTATUS(status) : -1, opener_started};
      // _exit leaves out the exit handlers and any buffered test output inherited from the parent,
      // which could otherwise be printed twice.
      _exit(write(report[1], result, sizeof result) == sizeof result ? 0 : 1);
    }
    // While the test held its own copy of the write end, the loop below would never see the end of
    // the output.
    close(output[1]);
    close(report[1]);
    Outcome outcome;
    char buffer[4096];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) != 0;) {
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) break;
      outcome.printed.append(buffer, static_cast<std::size_t>(got));
    }
    close(output[0]);
    // Two ints fit in one pipe write and arrive together. If the runner ended early, the read
    // falls short and the outcome keeps its defaults, -1 and false.
    int result[2];
    if (read(report[0], result, sizeof result) == sizeof result) {
      outcome.exit_status = result[0];
      outcome.opener_started = result[1] != 0;
    }
    close(report[0]);
    waitpid(runner, nullptr, 0);
    return outcome;
  }

  /// A file the launcher is given open, as descriptor 9, by whoever starts it.
  void GiveOpenFile(const std::string& path) { given_file_ = path; }

  /// Starts `count` launchers at once and waits for all of them.
  void RunAtOnce(int count) {
    // Starting them all before the first wait is what lets them overlap. Their exit statuses are
    // dropped: the test judges them by the openers' records and the page left behind.
    std::vector<pid_t> launchers;
    for (int i = 0; i < count; ++i) {
      const pid_t launcher = fork();
      if (launcher == 0) {
        const int output = open("/dev/null", O_WRONLY);
        ExecLauncher(output, {});
      }
      launchers.push_back(launcher);
    }
    for (const pid_t launcher : launchers) waitpid(launcher, nullptr, 0);
  }

  // The opener runs on after the launcher has ended, so its record is waited for.
  std::optional<OpenerRecord> AwaitOpener() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Exists(At("record/args"))) {
      if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    OpenerRecord record;
    std::istringstream args(ReadFile(At("record/args")));
    for (std::string line; std::getline(args, line);) record.args.push_back(line);
    std::istringstream facts(ReadFile(At("record/facts")));
    for (std::string key, value; facts >> key >> value;) record.facts[key] = value;
    return record;
  }

  std::string Launcher() const { return At("bin/oxidation-numbers"); }
  std::string CachePage() const { return At("home/.cache/Halvorine/OxidationNumbers/" + kPageName); }
  // TempPage and Fallback both lie in the temporary folder: the first inside the product folder,
  // used when no cache or home folder is set, the second directly under tmp, the last resort when
  // the page cannot be put in its own folder.
  std::string TempPage() const { return At("tmp/Halvorine/OxidationNumbers/" + kPageName); }
  std::string Fallback() const { return At("tmp/" + kPageName); }

 private:
  // Runs in a forked child and does not return. The set-up failures it checks each end with a code
  // of their own, so none of them can pass for the expected status 0.
  [[noreturn]] void ExecLauncher(int output, const std::vector<std::string>& args) {
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    const int null_device = open("/dev/null", O_RDONLY);
    dup2(null_device, STDIN_FILENO);
    if (!given_file_.empty()) {
      const int given = open(given_file_.c_str(), O_RDONLY);
      // The copy on 9 has no close-on-exec flag, so the launcher really receives it.
      if (given < 0 || dup2(given, 9) != 9) _exit(123);
    }
    // A fixed umask makes the expected modes 0644 and 0755 independent of the tester's own
    // setting.
    umask(022);
    if (chdir(root_.c_str()) != 0) _exit(120);
    // Groups go first: once the user id is given up, the process has no right left to change them.
    // Setting the real, effective and saved ids together leaves no way back to root.
    if (IsRoot() &&
        (setgroups(0, nullptr) != 0 || setresgid(kLauncherUser, kLauncherUser, kLauncherUser) != 0 ||
         setresuid(kLauncherUser, kLauncherUser, kLauncherUser) != 0)) {
      _exit(121);
    }
    std::vector<std::string> texts;
    for (const auto& [name, value] : env_) texts.push_back(name + "=" + value);
    // The pointers lead into texts, so that vector has to be complete before the first is taken;
    // adding to it later could move the strings.
    std::vector<char*> envp;
    for (std::string& text : texts) envp.push_back(text.data());
    envp.push_back(nullptr);
    std::vector<std::string> words{Launcher()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    execve(words[0].c_str(), argv.data(), envp.data());
    _exit(122);
  }

  std::string root_;
  std::map<std::string, std::string> env_;
  std::string given_file_;
};

// Runs the launcher, checks what holds for every run, and gives the path the opener got.
std::string RunAndOpen(Sandbox& sandbox, const std::vector<std::string>& args = {}) {
  const Outcome outcome = sandbox.Run(args);
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_EQ(outcome.printed, "");
  EXPECT_TRUE(outcome.opener_started);
  const std::optional<OpenerRecord> record = sandbox.AwaitOpener();
  if (!record) {
    ADD_FAILURE() << "the opener was not started";
    return "";
  }
  EXPECT_EQ(record->args.size(), 1u);
  return record->args.empty() ? "" : record->args[0];
}

TEST(LauncherRun, WritesThePageUnderTheCacheFolderAndOpensIt) {
  Sandbox sandbox;
  const Outcome outcome = sandbox.Run();
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_EQ(outcome.printed, "");
  const std::optional<OpenerRecord> record = sandbox.AwaitOpener();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->args, std::vector<std::string>{sandbox.CachePage()});
  EXPECT_EQ(ReadFile(sandbox.CachePage()), Page());
  EXPECT_EQ(ModeOf(sandbox.CachePage()), 0644u);
  EXPECT_EQ(ModeOf(sandbox.At("home/.cache/Halvorine")), 0755u);
  EXPECT_EQ(ModeOf(sandbox.At("home/.cache/Halvorine/OxidationNumbers")), 0755u);

  EXPECT_FALSE(Exists(sandbox.At("record/finished"))) << "the launcher waited for the opener";
  // A process that has called setsid leads its session, and the session id then equals its own
  // pid.
  EXPECT_EQ(record->facts.at("session"), record->facts.at("pid")) << "the opener has no session of its own";
  for (const char* stream : {"fd0", "fd1", "fd2"}) EXPECT_EQ(record->facts.at(stream), "/dev/null") << stream;
}

TEST(LauncherRun, CacheFolderComesFromTheEnvironment) {
  const struct {
    std::optional<std::string> xdg_cache_home;
    std::optional<std::string> home;
    std::string page;
  } cases[] = {
      {"xdg", "home", "xdg/Halvorine/OxidationNumbers/"},
      {"", "home", "home/.cache/Halvorine/OxidationNumbers/"},
      {std::nullopt, std::nullopt, "tmp/Halvorine/OxidationNumbers/"},
      {"", "", "tmp/Halvorine/OxidationNumbers/"},
  };
  for (const auto& c : cases) {
    Sandbox sandbox;
    sandbox.MakeFolder("xdg", 0755, LauncherUser());
    // Only real names are made absolute; unset and empty values pass through unchanged, since both
    // are cases of their own.
    const auto in_sandbox = [&](const std::optional<std::string>& value) {
      return value && !value->empty() ? std::optional(sandbox.At(*value)) : value;
    };
    sandbox.SetEnv("XDG_CACHE_HOME", in_sandbox(c.xdg_cache_home));
    sandbox.SetEnv("HOME", in_sandbox(c.home));
    const std::string expected = sandbox.At(c.page + kPageName);
    EXPECT_EQ(RunAndOpen(sandbox), expected) << c.page;
    EXPECT_EQ(ReadFile(expected), Page()) << c.page;
  }
}

TEST(LauncherRun, ProductFolderThatIsAFileSendsThePageToTheTemporaryFolder) {
  Sandbox sandbox;
  sandbox.MakeFolder("home/.cache", 0755, LauncherUser());
  sandbox.MakeFolder("home/.cache/Halvorine", 0755, LauncherUser());
  WriteFile(sandbox.At("home/.cache/Halvorine/OxidationNumbers"), "in the way");
  EXPECT_EQ(RunAndOpen(sandbox), sandbox.Fallback());
  EXPECT_EQ(ReadFile(sandbox.Fallback()), Page());
  EXPECT_EQ(ReadFile(sandbox.At("home/.cache/Halvorine/OxidationNumbers")), "in the way");
}

TEST(LauncherRun, ReadOnlyPageFileSendsThePageToTheTemporaryFolder) {
  Sandbox sandbox;
  EXPECT_EQ(RunAndOpen(sandbox), sandbox.CachePage());
  // A rename needs write rights on the folder only, so it could replace a 0444 file without
  // complaint; the test requires that the file's own mode is respected all the same.
  WriteFile(sandbox.CachePage(), "kept", 0444);
  // The first run's record has to go, or AwaitOpener would return it at once for the second run.
  std::remove(sandbox.At("record/args").c_str());

  EXPECT_EQ(RunAndOpen(sandbox), sandbox.Fallback());
  EXPECT_EQ(ReadFile(sandbox.Fallback()), Page());
  EXPECT_EQ(ReadFile(sandbox.CachePage()), "kept");
}

TEST(LauncherRun, BothWritesFailingStillOpensAnEarlierCopyOfTheUsersOwn) {
  Sandbox sandbox;
  // A file in place of .cache blocks the cache folder, and the 0444 mode of the earlier copy
  // blocks a new fallback, so both writes fail.
  WriteFile(sandbox.At("home/.cache"), "not a folder");
  WriteFile(sandbox.Fallback(), "earlier copy", 0444);
  if (IsRoot()) {
    ASSERT_EQ(chown(sandbox.Fallback().c_str(), kLauncherUser, kLauncherUser), 0);
  }
  EXPECT_EQ(RunAndOpen(sandbox), sandbox.Fallback());
  EXPECT_EQ(ReadFile(sandbox.Fallback()), "earlier copy");
}

// With both writes failed, the fallback name in a shared temporary folder may hold whatever
// somebody else put there: the opener is only pointed at a file of the user's own.
TEST(LauncherRun, BothWritesFailingOpensNothingButAPageOfTheUsersOwn) {
  // Each plant puts something under the fallback name that fails a condition: a plain file, owned
  // by the user, with a single name and not empty. needs_root marks the case that gives a file to
  // another user, which takes root.
  const struct {
    const char* name;
    bool needs_root;
    void (*plant)(Sandbox&);
  } cases[] = {
      {"a folder", false, [](Sandbox& s) { s.MakeFolder("tmp/" + kPageName, 0755, LauncherUser()); }},
      {"a link to a file of the user's own", false,
       [](Sandbox& s) {
         WriteFile(s.At("home/mine.html"), "mine");
         if (IsRoot()) chown(s.At("home/mine.html").c_str(), kLauncherUser, kLauncherUser);
         symlink(s.At("home/mine.html").c_str(), s.Fallback().c_str());
       }},
      {"a page of another user", true,
       [](Sandbox& s) {
         WriteFile(s.Fallback(), "<script>planted</script>", 0644);
         chown(s.Fallback().c_str(), kOtherUser, kOtherUser);
       }},
      {"a hard link to a file of the user's own", false,
       [](Sandbox& s) {
         // Type, owner and size are all in order here; what differs is the link count of 2.
         WriteFile(s.At("home/mine.html"), "mine", 0444);
         if (IsRoot()) chown(s.At("home/mine.html").c_str(), kLauncherUser, kLauncherUser);
         link(s.At("home/mine.html").c_str(), s.Fallback().c_str());
       }},
      {"an empty page of the user's own, which would show as a blank tab", false,
       [](Sandbox& s) {
         WriteFile(s.Fallback(), "", 0444);
         if (IsRoot()) chown(s.Fallback().c_str(), kLauncherUser, kLauncherUser);
       }},
  };
  for (const auto& c : cases) {
    if (c.needs_root && !IsRoot()) continue;
    Sandbox sandbox;
    WriteFile(sandbox.At("home/.cache"), "not a folder");
    c.plant(sandbox);
    const Outcome outcome = sandbox.Run();
    EXPECT_EQ(outcome.exit_status, 0) << c.name;
    EXPECT_EQ(outcome.printed, "") << c.name;
    // Taken from Run's report, so the absence of an opener is known at once, without the 20
    // seconds AwaitOpener would spend.
    EXPECT_FALSE(outcome.opener_started) << c.name;
  }
}

TEST(LauncherRun, SecondRunReplacesThePageAndLeavesAnOldFallbackAlone) {
  Sandbox sandbox;
  EXPECT_EQ(RunAndOpen(sandbox), sandbox.CachePage());
  std::remove(sandbox.At("record/args").c_str());
  // A hundred bytes longer than the page, so that writing over it without cutting it would leave a
  // tail of x and fail the comparison.
  WriteFile(sandbox.CachePage(), std::string(Page().size() + 100, 'x'));
  WriteFile(sandbox.Fallback(), "earlier fallback");
  if (IsRoot()) {
    ASSERT_EQ(chown(sandbox.CachePage().c_str(), kLauncherUser, kLauncherUser), 0);
    ASSERT_EQ(chown(sandbox.Fallback().c_str(), kLauncherUser, kLauncherUser), 0);
  }

  EXPECT_EQ(RunAndOpen(sandbox), sandbox.CachePage());
  EXPECT_EQ(ReadFile(sandbox.CachePage()), Page());
  EXPECT_EQ(ReadFile(sandbox.Fallback()), "earlier fallback");
}

TEST(LauncherRun, ArgumentsChangeNothing) {
  Sandbox sandbox;
  EXPECT_EQ(RunAndOpen(sandbox, {"--help", "two words", ""}), sandbox.CachePage());
  EXPECT_EQ(ReadFile(sandbox.CachePage()), Page());
}

TEST(LauncherRun, NoOpenerOnPathStillWritesThePageAndEndsQuietly) {
  Sandbox sandbox;
  sandbox.SetEnv("PATH", sandbox.At("home"));
  const Outcome outcome = sandbox.Run();
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_EQ(outcome.printed, "");
  EXPECT_FALSE(outcome.opener_started);
  EXPECT_EQ(ReadFile(sandbox.CachePage()), Page());
}

// In a shared temporary folder anybody may plant names in advance. A planted link must never
// carry the page, or the truncation before it, into a file of someone else's choosing.
TEST(LauncherRun, LinksPlantedInTheTemporaryFolderAreNotFollowed) {
  Sandbox sandbox;
  sandbox.SetEnv("HOME", std::nullopt);
  sandbox.MakeFolder("tmp/Halvorine", 0755, LauncherUser());
  sandbox.MakeFolder("tmp/Halvorine/OxidationNumbers", 0755, LauncherUser());
  sandbox.MakeFolder("victim", 0755, LauncherUser());
  // The victim's own files: the launcher could write them, if it let itself be led there.
  WriteFile(sandbox.At("victim/a"), "precious a", 0644);
  WriteFile(sandbox.At("victim/b"), "precious b", 0644);
  if (IsRoot()) {
    ASSERT_EQ(chown(sandbox.At("victim/a").c_str(), kLauncherUser, kLauncherUser), 0);
    ASSERT_EQ(chown(sandbox.At("victim/b").c_str(), kLauncherUser, kLauncherUser), 0);
  }
  ASSERT_EQ(symlink(sandbox.At("victim/a").c_str(), sandbox.TempPage().c_str()), 0);
  ASSERT_EQ(symlink(sandbox.At("victim/b").c_str(), sandbox.Fallback().c_str()), 0);

  const Outcome outcome = sandbox.Run();
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_FALSE(outcome.opener_started) << "the opener was pointed at a planted link";
  EXPECT_EQ(ReadFile(sandbox.At("victim/a")), "precious a");
  EXPECT_EQ(ReadFile(sandbox.At("victim/b")), "precious b");
}

// Without the kernel's hard-link protection, anybody may link a file of the user's into a
// shared folder under the page's name: emptying it would empty the user's file.
TEST(LauncherRun, HardLinkedPageFileIsNotWrittenThrough) {
  Sandbox sandbox;
  sandbox.SetEnv("HOME", std::nullopt);
  sandbox.MakeFolder("tmp/Halvorine", 0755, LauncherUser());
  sandbox.MakeFolder("tmp/Halvorine/OxidationNumbers", 0755, LauncherUser());
  WriteFile(sandbox.At("home/precious"), "precious");
  if (IsRoot()) {
    ASSERT_EQ(chown(sandbox.At("home/precious").c_str(), kLauncherUser, kLauncherUser), 0);
  }
  // The folders and the file all belong to the launcher's user, so ownership alone raises no
  // objection; the second name of the file is the obstacle.
  ASSERT_EQ(link(sandbox.At("home/precious").c_str(), sandbox.TempPage().c_str()), 0);

  EXPECT_EQ(RunAndOpen(sandbox), sandbox.Fallback());
  EXPECT_EQ(ReadFile(sandbox.Fallback()), Page());
  EXPECT_EQ(ReadFile(sandbox.At("home/precious")), "precious");
}

TEST(LauncherRun, NamesOthersCanReplaceInTheTemporaryFolderAreNotWrittenInto) {
  if (!IsRoot()) GTEST_SKIP() << "needs root to make files of another user";
  const struct {
    const char* name;
    void (*plant)(Sandbox&);
  } cases[] = {
      {"brand folder of another user, writable by the launcher's group",
       [](Sandbox& s) {
         s.MakeFolder("tmp/Halvorine", 0775, kOtherUser);
         // MakeFolder sets owner and group to the same id. The group is changed to the launcher's
         // here, so that mode 0775 would let it write and only the ownership speaks against the
         // folder.
         chown(s.At("tmp/Halvorine").c_str(), kOtherUser, kLauncherUser);
       }},
      {"brand folder open to everybody",
       [](Sandbox& s) { s.MakeFolder("tmp/Halvorine", 0777, kLauncherUser); }},
      {"link of another user to a folder of the launcher's user",
       [](Sandbox& s) {
         s.MakeFolder("elsewhere", 0755, kLauncherUser);
         s.MakeFolder("elsewhere/OxidationNumbers", 0755, kLauncherUser);
         symlink(s.At("elsewhere").c_str(), s.At("tmp/Halvorine").c_str());
         // lchown changes the link itself; chown would follow it and give away the folder behind.
         lchown(s.At("tmp/Halvorine").c_str(), kOtherUser, kOtherUser);
       }},
      {"page file of another user",
       [](Sandbox& s) {
         s.MakeFolder("tmp/Halvorine", 0755, kLauncherUser);
         s.MakeFolder("tmp/Halvorine/OxidationNumbers", 0755, kLauncherUser);
         // Mode 0666 would let the launcher write to the file, so a lack of rights is not what
         // sends the page elsewhere.
         WriteFile(s.TempPage(), "theirs", 0666);
         chown(s.TempPage().c_str(), kOtherUser, kOtherUser);
       }},
  };
  for (const auto& c : cases) {
    Sandbox sandbox;
    sandbox.SetEnv("HOME", std::nullopt);
    c.plant(sandbox);
    EXPECT_EQ(RunAndOpen(sandbox), sandbox.Fallback()) << c.name;
    EXPECT_EQ(ReadFile(sandbox.Fallback()), Page()) << c.name;
    // Reading through the planted names also covers the folder behind the link; where no page was
    // written, the text is empty and differs from the page.
    EXPECT_NE(ReadFile(sandbox.TempPage()), Page()) << c.name;
  }
}

// Readers and writers meet when a student starts the program twice or a class shares a
// machine: every opener must find the whole page, never an empty or cut one.
TEST(LauncherRun, ManyRunsAtOnceEachOpenTheWholePage) {
  constexpr int kRuns = 20;
  Sandbox sandbox;
  // An older page, so that the runs replace it rather than find it in place.
  sandbox.MakeFolder("home/.cache", 0755, LauncherUser());
  sandbox.MakeFolder("home/.cache/Halvorine", 0755, LauncherUser());
  sandbox.MakeFolder("home/.cache/Halvorine/OxidationNumbers", 0755, LauncherUser());
  WriteFile(sandbox.CachePage(), "older page");
  if (IsRoot()) {
    ASSERT_EQ(chown(sandbox.CachePage().c_str(), kLauncherUser, kLauncherUser), 0);
  }
  sandbox.RunAtOnce(kRuns);
  // The openers run on after their launchers have ended, so the file is read again until it has 20
  // lines or 30 seconds have gone. A smaller size in one line would show an opener that met an
  // unfinished page.
  std::vector<std::string> sizes;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (sizes.size() < kRuns && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::istringstream lines(ReadFile(sandbox.At("record/sizes")));
    sizes.clear();
    for (std::string line; std::getline(lines, line);) sizes.push_back(line);
  }
  EXPECT_EQ(sizes, std::vector<std::string>(kRuns, std::to_string(Page().size())));
  EXPECT_EQ(ReadFile(sandbox.CachePage()), Page());
  // No temporary file is left beside the page.
  DIR* folder = opendir(sandbox.At("home/.cache/Halvorine/OxidationNumbers").c_str());
  ASSERT_NE(folder, nullptr);
  std::vector<std::string> names;
  while (const dirent* entry = readdir(folder)) {
    // This skips . and .. but not a leftover of ReplaceWhole, whose temporary names begin with the
    // name of the file being replaced.
    if (entry->d_name[0] != '.') names.push_back(entry->d_name);
  }
  closedir(folder);
  EXPECT_EQ(names, std::vector<std::string>{kPageName});
}

// A file system of its own that is full: the cache folder, and the temporary folder too when
// asked, live on it, each holding an earlier page.
class FullFileSystem {
 public:
  // The folders and the earlier page are made before the filler takes the rest, as afterwards
  // there would be no room. If the mount fails, the constructor stops early and mounted() tells
  // the caller.
  FullFileSystem(Sandbox& sandbox, bool temporary_too) : sandbox_(sandbox) {
    sandbox.MakeFolder("full", 0755, 0);
    mounted_ = mount("tmpfs", sandbox.At("full").c_str(), "tmpfs", 0, "size=256k,mode=0755") == 0;
    if (!mounted_) return;
    sandbox.MakeFolder("full/cache", 0755, LauncherUser());
    sandbox.MakeFolder("full/cache/Halvorine", 0755, LauncherUser());
    sandbox.MakeFolder("full/cache/Halvorine/OxidationNumbers", 0755, LauncherUser());
    Own(CachePage());
    sandbox.SetEnv("XDG_CACHE_HOME", sandbox.At("full/cache"));
    if (temporary_too) {
      sandbox.MakeFolder("full/tmp", 01777, 0);
      sandbox.SetEnv("TMPDIR", sandbox.At("full/tmp"));
    }
    // Root fills what is left, to the last block.
    std::ofstream filler(sandbox.At("full/filler"), std::ios::binary);
    // Each block is flushed at once so that a full disk is noticed: the failed flush marks the
    // stream, and the next write ends the loop.
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size())) filler.flush();
  }
  ~FullFileSystem() {
    // Declared after its Sandbox, this object is destroyed first, so the mount is gone before the
    // folder tree is removed. MNT_DETACH works even while something still uses the file system.
    if (mounted_) umount2(sandbox_.At("full").c_str(), MNT_DETACH);
  }
  FullFileSystem(const FullFileSystem&) = delete;
  FullFileSystem& operator=(const FullFileSystem&) = delete;

  bool mounted() const { return mounted_; }
  std::string CachePage() const { return sandbox_.At("full/cache/Halvorine/OxidationNumbers/" + kPageName); }
  std::vector<std::string> CacheFolderNames() const {
    std::vector<std::string> names;
    DIR* folder = opendir(sandbox_.At("full/cache/Halvorine/OxidationNumbers").c_str());
    if (folder == nullptr) return names;
    while (const dirent* entry = readdir(folder)) {
      if (entry->d_name[0] != '.') names.push_back(entry->d_name);
    }
    closedir(folder);
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  void Own(const std::string& path) {
    WriteFile(path, "earlier page");
    chown(path.c_str(), kLauncherUser, kLauncherUser);
  }
  Sandbox& sandbox_;
  bool mounted_ = false;
};

TEST(LauncherRun, FullDiskKeepsTheEarlierPageWholeAndLeavesNoTemporaryFile) {
  if (!IsRoot()) GTEST_SKIP() << "needs root to mount a small file system";
  {
    Sandbox sandbox;
    FullFileSystem full(sandbox, false);
    if (!full.mounted()) GTEST_SKIP() << "no small file system could be mounted here";
    EXPECT_EQ(RunAndOpen(sandbox), sandbox.Fallback());
    EXPECT_EQ(ReadFile(sandbox.Fallback()), Page());
    EXPECT_EQ(ReadFile(full.CachePage()), "earlier page");
    EXPECT_EQ(full.CacheFolderNames(), std::vector<std::string>{kPageName});
  }
  {
    // With the temporary folder full too, no page of the user's is there to open: nothing is.
    Sandbox sandbox;
    FullFileSystem full(sandbox, true);
    const Outcome outcome = sandbox.Run();
    EXPECT_EQ(outcome.exit_status, 0);
    EXPECT_FALSE(outcome.opener_started);
    EXPECT_EQ(ReadFile(full.CachePage()), "earlier page");
    EXPECT_EQ(full.CacheFolderNames(), std::vector<std::string>{kPageName});
    EXPECT_FALSE(Exists(sandbox.At("full/tmp/" + kPageName)));
  }
}

// A relative folder would be taken from wherever the launcher is started: it counts as unset,
// and the opener is always given an absolute path.
TEST(LauncherRun, RelativeFolderVariablesCountAsUnset) {
  const struct {
    std::string variable;
    std::string fallback;
  } cases[] = {
      {"XDG_CACHE_HOME", "home/.cache/Halvorine/OxidationNumbers/"},
      {"HOME", "tmp/Halvorine/OxidationNumbers/"},
  };
  for (const auto& c : cases) {
    Sandbox sandbox;
    // The folder exists and is writable, so a launcher that took the relative value would succeed
    // there and be found out. The leading dash would also make a relative path look like an option
    // to the opener.
    sandbox.MakeFolder("-cache", 0755, LauncherUser());
    sandbox.SetEnv(c.variable, "-cache");
    EXPECT_EQ(RunAndOpen(sandbox), sandbox.At(c.fallback + kPageName)) << c.variable;
    EXPECT_FALSE(Exists(sandbox.At("-cache/Halvorine"))) << c.variable;
  }
}

TEST(LauncherRun, RelativeTemporaryFolderCountsAsUnset) {
  Sandbox sandbox;
  sandbox.MakeFolder("-tmp", 01777, 0);
  sandbox.SetEnv("HOME", std::nullopt);
  sandbox.SetEnv("TMPDIR", "-tmp");
  const std::string opened = RunAndOpen(sandbox);
  // The starting point 0 makes rfind a test for a prefix. The sandbox lies under /tmp as well, so
  // it is the next check that rules out the relative folder.
  EXPECT_EQ(opened.rfind("/tmp/", 0), 0u) << opened;
  EXPECT_FALSE(Exists(sandbox.At("-tmp/Halvorine")));
  // This page was written to the real /tmp, outside the sandbox, where the destructor does not
  // reach.
  std::remove(opened.c_str());
}

TEST(LauncherRun, OpenerGetsOnlyTheThreeStreams) {
  Sandbox sandbox;
  WriteFile(sandbox.At("home/given"), "a descriptor the launcher was handed");
  sandbox.GiveOpenFile(sandbox.At("home/given"));
  EXPECT_EQ(RunAndOpen(sandbox), sandbox.CachePage());
  const std::string descriptors = ReadFile(sandbox.At("record/descriptors"));
  // A missing record would read as empty and pass the search below, so it is ruled out first.
  EXPECT_NE(descriptors, "");
  EXPECT_EQ(descriptors.find(sandbox.At("home/given")), std::string::npos) << descriptors;
}

// The sandbox's own folder is the current folder, and it holds bin/xdg-open.
TEST(LauncherRun, OnlyAbsoluteFoldersOfPathAreSearched) {
  for (const std::string& path : {std::string(":"), std::string("bin"), std::string("./bin:")}) {
    Sandbox sandbox;
    // An empty entry of PATH traditionally means the current folder, so an opener is put there
    // too; bin and ./bin lead to the one already in place.
    WriteFile(sandbox.At("xdg-open"), ReadFile(sandbox.At("bin/xdg-open")), 0755);
    sandbox.SetEnv("PATH", path + ":" + sandbox.At("home"));
    const Outcome outcome = sandbox.Run();
    EXPECT_EQ(outcome.exit_status, 0) << path;
    EXPECT_FALSE(outcome.opener_started) << path;
    EXPECT_EQ(ReadFile(sandbox.CachePage()), Page()) << path;
  }
}

}  // namespace
