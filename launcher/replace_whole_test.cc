/*
 * Runs ReplaceWhole against a folder held in memory and checks both the exact sequence of steps
 * and what the folder holds afterwards. A test sets the public fields of FakeSteps first and then
 * makes one call, during which the fake counts down its hindrances and changes the folder as a
 * disk would. Temporary names come from a counter, so the expected logs can spell them out. The
 * last test leaves the fake aside and uses the real random source.
 */
#include "replace_whole.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using Outcome = ReplaceSteps::Outcome;

const std::string kPage = "page.html";
const std::string kOld = "old page";
const std::string kNew = "new page, written whole";

// A folder in memory holding an old page. It records every step, and a step named in `fails`
// fails; `taken` and `busy` say how many times a name is found taken or the page held open.
class FakeSteps : public ReplaceSteps {
 public:
  std::map<std::string, std::string> folder{{kPage, kOld}};
  std::string fails;
  int taken = 0;
  int busy = 0;
  // Holds and UnpredictableText leave no entry here, so an empty list means that nothing was
  // created, written or moved.
  std::vector<std::string> calls;

  bool Holds(const std::string& name, std::string_view bytes) override {
    const auto found = folder.find(name);
    return found != folder.end() && found->second == bytes;
  }
  // A refused name uses up its number: after one taken name the file is page.html.2.tmp.
  std::string UnpredictableText() override { return std::to_string(++names_); }
  Outcome Create(const std::string& name, unsigned) override {
    calls.push_back("create " + name);
    // Counted down before fails is looked at, so a taken name comes first when both are set.
    if (taken > 0) {
      --taken;
      return Outcome::kTaken;
    }
    if (fails == "create") return Outcome::kFailed;
    open_ = name;
    folder[name] = "";
    return Outcome::kDone;
  }
  // On failure the temporary file is left holding "new", the first three bytes of kNew, so a
  // missing Remove would show in the folder.
  bool Write(std::string_view bytes) override {
    calls.push_back("write");
    // A full disk takes what fits and refuses the rest.
    folder[open_] = fails == "write" ? std::string(bytes.substr(0, 3)) : std::string(bytes);
    return fails != "write";
  }
  bool Flush() override { return Record("flush"); }
  bool Close() override { return Record("close"); }
  // A busy or refused move leaves both names untouched; a successful one takes the temporary name
  // away, as a real rename does.
  Outcome Rename(const std::string& from, const std::string& to) override {
    calls.push_back("rename " + from);
    if (busy > 0) {
      --busy;
      return Outcome::kBusy;
    }
    if (fails == "rename") return Outcome::kFailed;
    folder[to] = folder[from];
    folder.erase(from);
    return Outcome::kDone;
  }
  void Remove(const std::string& name) override {
    calls.push_back("remove " + name);
    folder.erase(name);
  }
  void Pause() override { calls.push_back("pause"); }

 private:
  // The step is logged before its result is decided, so a failing step still stands in the
  // expected list.
  bool Record(const std::string& step) {
    calls.push_back(step);
    return fails != step;
  }
  int names_ = 0;
  std::string open_;
};

TEST(ReplaceWhole, WritesBesideThePageThenMovesOverIt) {
  FakeSteps steps;
  EXPECT_TRUE(ReplaceWhole(steps, kPage, kNew, 0644));
  EXPECT_EQ(steps.calls, (std::vector<std::string>{
      "create page.html.1.tmp", "write", "flush", "close", "rename page.html.1.tmp"}));
  EXPECT_EQ(steps.folder, (std::map<std::string, std::string>{{kPage, kNew}}));
}

// Whatever step fails, the old page is left whole and no temporary file stays behind.
TEST(ReplaceWhole, FailureAtAnyStepKeepsTheOldPageAndLeavesNothing) {
  // A failed write skips the flush but not the close, and a file that was never created is not
  // removed. Four taken names use up kNameTries; a page held open gets kRenameTries moves, 8, with
  // 7 pauses, since no pause follows the last try.
  const struct {
    const char* name;
    std::string fails;
    int taken;
    int busy;
    std::vector<std::string> calls;
  } cases[] = {
      {"full disk or no rights at creation", "create", 0, 0, {"create page.html.1.tmp"}},
      {"full disk while writing", "write", 0, 0,
       {"create page.html.1.tmp", "write", "close", "remove page.html.1.tmp"}},
      {"full disk when flushing", "flush", 0, 0,
       {"create page.html.1.tmp", "write", "flush", "close", "remove page.html.1.tmp"}},
      {"full disk when closing", "close", 0, 0,
       {"create page.html.1.tmp", "write", "flush", "close", "remove page.html.1.tmp"}},
      {"move refused", "rename", 0, 0,
       {"create page.html.1.tmp", "write", "flush", "close", "rename page.html.1.tmp",
        "remove page.html.1.tmp"}},
      {"every name taken", "", 4, 0,
       {"create page.html.1.tmp", "create page.html.2.tmp", "create page.html.3.tmp",
        "create page.html.4.tmp"}},
      {"page held open throughout", "", 0, 100,
       {"create page.html.1.tmp", "write", "flush", "close", "rename page.html.1.tmp", "pause",
        "rename page.html.1.tmp", "pause", "rename page.html.1.tmp", "pause", "rename page.html.1.tmp",
        "pause", "rename page.html.1.tmp", "pause", "rename page.html.1.tmp", "pause",
        "rename page.html.1.tmp", "pause", "rename page.html.1.tmp", "remove page.html.1.tmp"}},
  };
  for (const auto& c : cases) {
    FakeSteps steps;
    steps.fails = c.fails;
    steps.taken = c.taken;
    steps.busy = c.busy;
    EXPECT_FALSE(ReplaceWhole(steps, kPage, kNew, 0644)) << c.name;
    EXPECT_EQ(steps.calls, c.calls) << c.name;
    EXPECT_EQ(steps.folder, (std::map<std::string, std::string>{{kPage, kOld}})) << c.name;
  }
}

TEST(ReplaceWhole, PassingHindrancesAreWaitedOut) {
  // Two busy answers cost two pauses, and the third move succeeds under the same temporary name.
  const struct {
    const char* name;
    int taken;
    int busy;
    std::vector<std::string> calls;
  } cases[] = {
      {"a name taken", 1, 0,
       {"create page.html.1.tmp", "create page.html.2.tmp", "write", "flush", "close", "rename page.html.2.tmp"}},
      {"the page held open for a moment", 0, 2,
       {"create page.html.1.tmp", "write", "flush", "close", "rename page.html.1.tmp", "pause",
        "rename page.html.1.tmp", "pause", "rename page.html.1.tmp"}},
  };
  for (const auto& c : cases) {
    FakeSteps steps;
    steps.taken = c.taken;
    steps.busy = c.busy;
    EXPECT_TRUE(ReplaceWhole(steps, kPage, kNew, 0644)) << c.name;
    EXPECT_EQ(steps.calls, c.calls) << c.name;
    EXPECT_EQ(steps.folder, (std::map<std::string, std::string>{{kPage, kNew}})) << c.name;
  }
}

TEST(ReplaceWhole, PageThatAlreadyHoldsTheBytesIsLeftAlone) {
  FakeSteps steps;
  steps.folder[kPage] = kNew;
  // An attempt to create a file would fail, so success can only come from Holds answering first.
  steps.fails = "create";
  EXPECT_TRUE(ReplaceWhole(steps, kPage, kNew, 0644));
  EXPECT_EQ(steps.calls, std::vector<std::string>{});
  EXPECT_EQ(steps.folder, (std::map<std::string, std::string>{{kPage, kNew}}));
}

TEST(ReplaceWhole, TemporaryNamesDoNotRepeat) {
  const std::string first = RandomHexText();
  // The %016llx format pads with leading zeros, so the length is 16 even for a small number.
  EXPECT_EQ(first.size(), 16u);
  EXPECT_NE(first, RandomHexText());
}

}  // namespace
