// Measures the Linux launcher's wall time from its start to the moment its opener starts, with
// the page already in place (every start but the first) and with the page written anew (it is
// then flushed to the disk before it is moved into place), beside a baseline of copying the page
// with cp and starting the same opener directly.
//
//   launcher_bench <launcher> <page> [runs]
//
// Started under the name xdg-open, the program is itself the stand-in opener: it writes the
// monotonic clock to the file named by BENCH_STAMP and ends.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

long long Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

int ActAsOpener() {
  const char* stamp = std::getenv("BENCH_STAMP");
  if (stamp == nullptr) return 1;
  const long long now = Now();
  const std::string temporary = std::string(stamp) + ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "w");
  if (file == nullptr) return 1;
  std::fprintf(file, "%lld\n", now);
  std::fclose(file);
  return std::rename(temporary.c_str(), stamp) == 0 ? 0 : 1;
}

pid_t Spawn(const std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t child = -1;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return child;
}

bool RunToEnd(const std::vector<std::string>& words) {
  const pid_t child = Spawn(words);
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The opener is not waited for by the launcher, so its stamp is polled for.
long long AwaitStamp(const std::string& stamp) {
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < deadline) {
    std::ifstream in(stamp);
    long long value = 0;
    if (in >> value) {
      std::remove(stamp.c_str());
      return value;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  return -1;
}

struct Summary {
  double median, low, high, fastest;
};

Summary Summarise(std::vector<double> millis) {
  std::sort(millis.begin(), millis.end());
  const auto at = [&](double q) { return millis[static_cast<std::size_t>(q * (millis.size() - 1))]; };
  return {at(0.5), at(0.1), at(0.9), millis.front()};
}

void Print(const char* name, const Summary& s) {
  std::printf("%-34s median %7.3f ms   p10 %7.3f   p90 %7.3f   min %7.3f\n", name, s.median, s.low, s.high,
              s.fastest);
}

}  // namespace

int main(int argc, char** argv) {
  const char* slash = std::strrchr(argv[0], '/');
  if (std::strcmp(slash ? slash + 1 : argv[0], "xdg-open") == 0) return ActAsOpener();
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <launcher> <page> [runs]\n", argv[0]);
    return 2;
  }
  const std::string launcher = argv[1];
  const std::string page = argv[2];
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 200;

  char pattern[] = "/tmp/oxidation-numbers-bench-XXXXXX";
  const std::string sandbox = mkdtemp(pattern);
  const std::string bin = sandbox + "/bin";
  const std::string opener = bin + "/xdg-open";
  const std::string stamp = sandbox + "/stamp";
  mkdir(bin.c_str(), 0755);
  mkdir((sandbox + "/home").c_str(), 0755);
  mkdir((sandbox + "/copy").c_str(), 0755);
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return 1;
  self[length] = '\0';
  if (symlink(self, opener.c_str()) != 0) return 1;

  setenv("HOME", (sandbox + "/home").c_str(), 1);
  unsetenv("XDG_CACHE_HOME");
  setenv("TMPDIR", sandbox.c_str(), 1);
  setenv("PATH", (bin + ":/usr/bin:/bin").c_str(), 1);
  setenv("BENCH_STAMP", stamp.c_str(), 1);
  const std::string copy = sandbox + "/copy/HVE_Oxidation_Numbers.html";

  const std::string written = sandbox + "/home/.cache/Halvorine/OxidationNumbers/HVE_Oxidation_Numbers.html";

  std::vector<double> launch_ms, fresh_ms, baseline_ms;
  const int warm_up = std::min(10, runs);
  // The three are measured in turn, so that a slow spell of the machine hits all alike.
  for (int run = 0; run < warm_up + runs; ++run) {
    long long start = Now();
    if (!RunToEnd({launcher})) return 1;
    long long opened = AwaitStamp(stamp);
    if (opened < 0) return 1;
    if (run >= warm_up) launch_ms.push_back((opened - start) / 1e6);

    // A first start, or one after an update: no page to keep, so it is written and flushed.
    std::remove(written.c_str());
    start = Now();
    if (!RunToEnd({launcher})) return 1;
    opened = AwaitStamp(stamp);
    if (opened < 0) return 1;
    if (run >= warm_up) fresh_ms.push_back((opened - start) / 1e6);

    start = Now();
    if (!RunToEnd({"/bin/cp", page, copy})) return 1;
    const pid_t child = Spawn({opener, copy});
    opened = AwaitStamp(stamp);
    waitpid(child, nullptr, 0);
    if (opened < 0) return 1;
    if (run >= warm_up) baseline_ms.push_back((opened - start) / 1e6);
  }

  struct stat info;
  stat(page.c_str(), &info);
  std::printf("Start to opener started, %d runs each, page of %lld bytes\n", runs,
              static_cast<long long>(info.st_size));
  const Summary launch = Summarise(launch_ms);
  const Summary fresh = Summarise(fresh_ms);
  const Summary baseline = Summarise(baseline_ms);
  Print("launcher, page already in place", launch);
  Print("launcher, page written anew", fresh);
  Print("baseline: cp + start the opener", baseline);
  std::printf("in place / baseline (medians)      %.2f\n", launch.median / baseline.median);
  std::printf("written anew / baseline (medians)  %.2f\n", fresh.median / baseline.median);

  RunToEnd({"/bin/rm", "-rf", sandbox});
  return 0;
}
