#include "platform_posix.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "path.h"
#include "posix_program_search.h"
#include "replace_whole.h"

extern char** environ;

namespace {

// A relative folder would put the page wherever the launcher happens to be started, and hand
// the opener a path it may read as an option: it counts as no folder at all.
std::optional<std::string> AbsoluteFolderVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value != '/') return std::nullopt;
  return std::string(value);
}

/// Closes the descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Reset(-1); }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  void Reset(int fd) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
  }
  /// Closes now and reports whether the close succeeded, which is where some file systems
  /// report a write that did not reach the disk.
  bool Close() { return close(Release()) == 0; }

 private:
  int fd_;
};

bool OwnedByUsOrRoot(const struct stat& info) {
  return info.st_uid == geteuid() || info.st_uid == 0;
}

// Another user may place entries in a shared folder, but must not be able to replace ours:
// the folder belongs to us or root, and when anybody may write to it, the sticky bit stops
// them from renaming or removing what is not theirs.
bool IsTrustedFolder(int fd) {
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  if (!OwnedByUsOrRoot(info)) return false;
  return (info.st_mode & S_IWOTH) == 0 || (info.st_mode & S_ISVTX) != 0;
}

// Steps from `folder` into its entry `name`, creating it when asked. A symbolic link is only
// followed when we or root made it, so a link planted by another user in a shared temporary
// folder never redirects the launcher.
int OpenChild(int folder, const std::string& name, bool create, unsigned mode) {
  struct stat entry;
  if (fstatat(folder, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT || !create) return -1;
    if (mkdirat(folder, name.c_str(), mode) != 0 && errno != EEXIST) return -1;
    if (fstatat(folder, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) return -1;
  }
  int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  if (!S_ISLNK(entry.st_mode)) {
    flags |= O_NOFOLLOW;
  } else if (!OwnedByUsOrRoot(entry)) {
    return -1;
  }
  return openat(folder, name.c_str(), flags);
}

// Opens the folder by walking it one name at a time from its root, checking every folder on
// the way, so that nothing between the check and the use can swap a folder underneath us.
int OpenTrustedFolder(const std::vector<std::string>& names, const std::string& root, bool create,
                      unsigned mode) {
  Descriptor folder(open(root.empty() ? "." : root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid() || !IsTrustedFolder(folder.get())) return -1;
  for (const std::string& name : names) {
    folder.Reset(OpenChild(folder.get(), name, create, mode));
    if (!folder.valid() || !IsTrustedFolder(folder.get())) return -1;
  }
  return folder.Release();
}

// A second name for the file may be a link somebody made to another file of the user's.
bool IsOwnSingleFile(const struct stat& info) {
  return S_ISREG(info.st_mode) && info.st_uid == geteuid() && info.st_nlink == 1;
}

// When both writes failed, the fallback name in a shared temporary folder may hold a page
// that somebody else planted there for the browser to open as if it were ours; an empty file
// is no page, and the browser would show it as a blank tab.
bool IsOwnPage(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0 && IsOwnSingleFile(info) && info.st_size > 0;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Names are taken inside the one folder that was opened and checked.
class FolderReplaceSteps : public ReplaceSteps {
 public:
  explicit FolderReplaceSteps(int folder) : folder_(folder) {}

  bool Holds(const std::string& name, std::string_view bytes) override {
    // O_NONBLOCK keeps a planted pipe from stalling the open; the checks below refuse it.
    Descriptor file(openat(folder_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info;
    if (!file.valid() || fstat(file.get(), &info) != 0 || !IsOwnSingleFile(info) ||
        static_cast<std::size_t>(info.st_size) != bytes.size()) {
      return false;
    }
    std::string held(bytes.size(), '\0');
    std::size_t got = 0;
    while (got < held.size()) {
      const ssize_t count = read(file.get(), held.data() + got, held.size() - got);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return false;
      got += static_cast<std::size_t>(count);
    }
    return held == bytes;
  }
  std::string UnpredictableText() override { return RandomHexText(); }
  Outcome Create(const std::string& name, unsigned mode) override {
    // O_EXCL refuses any existing name, a link included, so nothing is ever written through one.
    file_.Reset(openat(folder_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (file_.valid()) return Outcome::kDone;
    return errno == EEXIST ? Outcome::kTaken : Outcome::kFailed;
  }
  bool Write(std::string_view bytes) override { return WriteAll(file_.get(), bytes); }
  bool Flush() override { return fsync(file_.get()) == 0; }
  bool Close() override { return file_.Close(); }
  Outcome Rename(const std::string& from, const std::string& to) override {
    return renameat(folder_, from.c_str(), folder_, to.c_str()) == 0 ? Outcome::kDone : Outcome::kFailed;
  }
  void Remove(const std::string& name) override { unlinkat(folder_, name.c_str(), 0); }
  // Nothing on a POSIX system holds a name against a rename.
  void Pause() override {}

 private:
  int folder_;
  Descriptor file_{-1};
};

class PosixFiles : public ExecutableView {
 public:
  bool IsExecutableFile(const std::string& path) override {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
  }
};

}  // namespace

std::optional<std::string> PosixPlatform::CacheDir() {
  if (std::optional<std::string> cache = AbsoluteFolderVariable("XDG_CACHE_HOME")) return cache;
  if (std::optional<std::string> home = AbsoluteFolderVariable("HOME")) return *home + "/.cache";
  return std::nullopt;
}

std::string PosixPlatform::TempDir() { return AbsoluteFolderVariable("TMPDIR").value_or("/tmp"); }

std::string PosixPlatform::JoinPath(std::initializer_list<std::string_view> parts) {
  return ::JoinPath(parts, PathStyle::kPosix);
}

bool PosixPlatform::MakeFolders(const std::string& path, unsigned mode) {
  const PathParts parts = SplitPath(path, PathStyle::kPosix);
  Descriptor folder(OpenTrustedFolder(parts.names, parts.root, true, mode));
  return folder.valid();
}

bool PosixPlatform::WriteFile(const std::string& path, std::string_view bytes, unsigned mode) {
  PathParts parts = SplitPath(path, PathStyle::kPosix);
  if (parts.names.empty()) return false;
  const std::string file_name = parts.names.back();
  parts.names.pop_back();
  Descriptor folder(OpenTrustedFolder(parts.names, parts.root, false, 0));
  if (!folder.valid()) return false;

  // The page only takes the place of a page of the user's own that the user lets be written: a
  // folder, a link, a file of somebody else's or a read-only file under its name stays, and the
  // fallback takes over.
  struct stat existing;
  if (fstatat(folder.get(), file_name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
    if (!IsOwnSingleFile(existing) || (existing.st_mode & S_IWUSR) == 0) return false;
  } else if (errno != ENOENT) {
    return false;
  }
  FolderReplaceSteps steps(folder.get());
  return ReplaceWhole(steps, file_name, bytes, mode);
}

bool PosixPlatform::StartHidden(std::string_view program, const std::vector<std::string>& args) {
  // The last argument is the file the opener is to show.
  if (args.empty() || !IsOwnPage(args.back())) return false;
  const char* path_variable = std::getenv("PATH");
  PosixFiles files;
  const std::optional<std::string> found = FindPosixProgram(program, path_variable, files);
  if (!found) return false;
  const std::string name(program);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(name.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  // The opener lives on alone: its own session, so that no terminal hang-up reaches it, and
  // the null device for its streams, so that it never writes into ours.
  for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&actions, stream, "/dev/null",
                                     stream == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
  }
  // Whatever else the launcher was given (a log its parent left open, a socket) is not the
  // opener's to keep: every descriptor past the three streams is closed in the child.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  sigset_t no_signals;
  sigemptyset(&no_signals);
  posix_spawnattr_setsigmask(&attributes, &no_signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);

  // The child is not waited for. The launcher ends straight away, and then init adopts and
  // reaps the opener, so it never lingers as a zombie.
  pid_t child;
  const int status = posix_spawn(&child, found->c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return status == 0;
}
