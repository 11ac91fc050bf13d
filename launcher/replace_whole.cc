#include "replace_whole.h"

#include <cstdint>
#include <cstdio>
#include <random>

namespace {

// Another program may have taken a random name by chance, or in the hope of guessing it.
constexpr int kNameTries = 4;
// Another program that holds the page open (a browser reading it, a virus scanner) lets go
// within moments; a few short waits cover that without holding up the start for long.
constexpr int kRenameTries = 8;

using Outcome = ReplaceSteps::Outcome;

}  // namespace

std::string RandomHexText() {
  std::random_device source;
  const std::uint64_t value = (static_cast<std::uint64_t>(source()) << 32) ^ source();
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

bool ReplaceWhole(ReplaceSteps& steps, const std::string& name, std::string_view bytes, unsigned mode) {
  // Every start after the first finds the page it would write: reading it back costs far less
  // than writing and flushing it again, and leaves nothing for a reader to meet half-way.
  if (steps.Holds(name, bytes)) return true;
  std::string temporary;
  for (int tries = 1;; ++tries) {
    temporary = name + "." + steps.UnpredictableText() + ".tmp";
    const Outcome created = steps.Create(temporary, mode);
    if (created == Outcome::kDone) break;
    if (created != Outcome::kTaken || tries == kNameTries) return false;
  }

  const bool written = steps.Write(bytes) && steps.Flush();
  // Closed whatever happened, and checked: a close is where some file systems report a write
  // that did not reach the disk.
  const bool closed = steps.Close();
  if (written && closed) {
    for (int tries = 1;; ++tries) {
      const Outcome moved = steps.Rename(temporary, name);
      if (moved == Outcome::kDone) return true;
      if (moved != Outcome::kBusy || tries == kRenameTries) break;
      steps.Pause();
    }
  }
  steps.Remove(temporary);
  return false;
}
