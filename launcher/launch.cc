#include "launch.h"

#include <optional>

namespace {

constexpr std::string_view kBrandFolder = "Halvorine";
constexpr std::string_view kProductFolder = "OxidationNumbers";
constexpr std::string_view kPageFileName = "HVE_Oxidation_Numbers.html";
constexpr unsigned kFolderMode = 0755;
constexpr unsigned kFileMode = 0644;

}  // namespace

void Launch(Platform& platform, const Opener& opener, std::string_view page) {
  const std::optional<std::string> cache = platform.CacheDir();
  const std::string base = cache ? *cache : platform.TempDir();
  const std::string folder = platform.JoinPath({base, kBrandFolder, kProductFolder});

  // A folder that cannot be made shows up as a failed write just below.
  platform.MakeFolders(folder, kFolderMode);

  std::string path = platform.JoinPath({folder, kPageFileName});
  if (!platform.WriteFile(path, page, kFileMode)) {
    path = platform.JoinPath({platform.TempDir(), kPageFileName});
    // Opened whatever happens: a copy left there by an earlier run is better than nothing.
    platform.WriteFile(path, page, kFileMode);
  }

  std::vector<std::string> args = opener.args_before_path;
  args.push_back(path);
  platform.StartHidden(opener.program, args);
}
