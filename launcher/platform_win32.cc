#include "platform_win32.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "command_line.h"
#include "file_attributes.h"
#include "path.h"
#include "program_search.h"
#include "replace_whole.h"
#include "utf16.h"

static_assert(file_attribute::kReadOnly == FILE_ATTRIBUTE_READONLY);
static_assert(file_attribute::kHidden == FILE_ATTRIBUTE_HIDDEN);
static_assert(file_attribute::kSystem == FILE_ATTRIBUTE_SYSTEM);
static_assert(file_attribute::kNormal == FILE_ATTRIBUTE_NORMAL);

namespace {

std::wstring Wide(std::string_view text) {
  const std::u16string units = Utf8ToUtf16(text);
  return std::wstring(units.begin(), units.end());
}

std::string Narrow(std::wstring_view text) {
  return Utf16ToUtf8(std::u16string(text.begin(), text.end()));
}

/// Closes the handle when it goes out of scope.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (valid()) CloseHandle(handle_);
  }

  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
  /// Closes now and reports whether the close succeeded.
  bool Close() {
    const HANDLE handle = handle_;
    handle_ = nullptr;
    return CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

// Names are matched without regard to case by the system itself. An empty value and a
// missing variable differ only in the error code, so the code is cleared first.
std::optional<std::string> Variable(const wchar_t* name) {
  std::wstring value(256, L'\0');
  for (;;) {
    SetLastError(ERROR_SUCCESS);
    const DWORD length = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    if (length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    if (length < value.size()) {
      value.resize(length);
      return Narrow(value);
    }
    value.resize(length);
  }
}

using GetTempPathFunction = DWORD(WINAPI*)(DWORD, LPWSTR);

// GetTempPath2W gives processes running as SYSTEM a folder of their own; it exists only on
// recent systems, so it is looked up rather than linked.
GetTempPathFunction TempPathFunction() {
  const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  const FARPROC newer = kernel != nullptr ? GetProcAddress(kernel, "GetTempPath2W") : nullptr;
  if (newer == nullptr) return &GetTempPathW;
  return reinterpret_cast<GetTempPathFunction>(reinterpret_cast<void*>(newer));
}

FileView::Kind KindOf(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return FileView::Kind::kMissing;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return FileView::Kind::kFolder;
  return FileView::Kind::kFile;
}

/// The attribute list that limits what a new process inherits to one handle; get() is null
/// when the system could not set it up.
class HandleInheritanceList {
 public:
  explicit HandleInheritanceList(HANDLE handle) : handle_(handle) {
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    if (size == 0) return;
    buffer_.resize(size);
    const auto list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(buffer_.data());
    if (InitializeProcThreadAttributeList(list, 1, 0, &size) == 0) return;
    list_ = list;
    if (UpdateProcThreadAttribute(list_, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, &handle_, sizeof handle_,
                                  nullptr, nullptr) == 0) {
      DeleteProcThreadAttributeList(list_);
      list_ = nullptr;
    }
  }
  HandleInheritanceList(const HandleInheritanceList&) = delete;
  HandleInheritanceList& operator=(const HandleInheritanceList&) = delete;
  ~HandleInheritanceList() {
    if (list_ != nullptr) DeleteProcThreadAttributeList(list_);
  }

  LPPROC_THREAD_ATTRIBUTE_LIST get() const { return list_; }

 private:
  // The list refers to this handle and this buffer until the process has been created.
  HANDLE handle_;
  std::vector<unsigned char> buffer_;
  LPPROC_THREAD_ATTRIBUTE_LIST list_ = nullptr;
};

class Win32FileView : public FileView {
 public:
  Kind KindOf(const std::string& path) override { return ::KindOf(Wide(path)); }

  bool SameFile(const std::string& a, const std::string& b) override {
    BY_HANDLE_FILE_INFORMATION first;
    BY_HANDLE_FILE_INFORMATION second;
    if (!Identify(a, first) || !Identify(b, second)) return false;
    return first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh &&
           first.nFileIndexLow == second.nFileIndexLow;
  }

 private:
  static bool Identify(const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
    // No access rights are asked for: only the file's identity is read.
    Handle file(CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return file.valid() && GetFileInformationByHandle(file.get(), &info) != 0;
  }
};

// Short waits: a browser or a virus scanner reading the page lets go of it within moments.
constexpr DWORD kBusyPauseMilliseconds = 25;

class FileReplaceSteps : public ReplaceSteps {
 public:
  explicit FileReplaceSteps(DWORD attributes) : attributes_(attributes) {}

  bool Holds(const std::string& name, std::string_view bytes) override {
    // Shared for every purpose, so that reading the page never stands in anybody's way.
    Handle file(CreateFileW(Wide(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size;
    if (!file.valid() || GetFileSizeEx(file.get(), &size) == 0 ||
        static_cast<std::uint64_t>(size.QuadPart) != bytes.size()) {
      return false;
    }
    std::string held(bytes.size(), '\0');
    std::size_t got = 0;
    while (got < held.size()) {
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(held.size() - got, 1u << 30));
      DWORD count = 0;
      if (ReadFile(file.get(), held.data() + got, chunk, &count, nullptr) == 0 || count == 0) return false;
      got += count;
    }
    return held == bytes;
  }
  std::string UnpredictableText() override { return RandomHexText(); }
  Outcome Create(const std::string& name, unsigned) override {
    // CREATE_NEW refuses any existing name, a link included; nobody else may open the file
    // until it is whole, and the handle is not inherited.
    file_ = std::make_unique<Handle>(
        CreateFileW(Wide(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes_, nullptr));
    if (file_->valid()) return Outcome::kDone;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? Outcome::kTaken : Outcome::kFailed;
  }
  bool Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
      DWORD written = 0;
      if (::WriteFile(file_->get(), bytes.data(), chunk, &written, nullptr) == 0 || written == 0) return false;
      bytes.remove_prefix(written);
    }
    return true;
  }
  bool Flush() override { return FlushFileBuffers(file_->get()) != 0; }
  bool Close() override { return file_->Close(); }
  Outcome Rename(const std::string& from, const std::string& to) override {
    if (MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) {
      return Outcome::kDone;
    }
    // A page held open without leave to delete it reports either; a read-only page never gets here.
    const DWORD error = GetLastError();
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION
               ? Outcome::kBusy
               : Outcome::kFailed;
  }
  void Remove(const std::string& name) override { DeleteFileW(Wide(name).c_str()); }
  void Pause() override { Sleep(kBusyPauseMilliseconds); }

 private:
  DWORD attributes_;
  std::unique_ptr<Handle> file_;
};

}  // namespace

std::optional<std::string> Win32Platform::CacheDir() {
  std::optional<std::string> value = Variable(L"LocalAppData");
  if (!value || value->empty()) return std::nullopt;
  return value;
}

std::string Win32Platform::TempDir() {
  const GetTempPathFunction get_temp_path = TempPathFunction();
  std::wstring path(MAX_PATH + 1, L'\0');
  for (;;) {
    const DWORD length = get_temp_path(static_cast<DWORD>(path.size()), path.data());
    if (length == 0) return "";
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(length);
  }
  // The system ends the folder with a backslash; a drive root keeps it, as "C:" alone would
  // mean the current folder of drive C.
  return ::JoinPath({Narrow(path)}, PathStyle::kWindows);
}

std::string Win32Platform::JoinPath(std::initializer_list<std::string_view> parts) {
  return ::JoinPath(parts, PathStyle::kWindows);
}

bool Win32Platform::MakeFolders(const std::string& path, unsigned) {
  // The permission bits have no Windows meaning: new folders take the default access rights
  // inherited from their parent.
  const std::wstring target = Wide(path);
  if (KindOf(target) == FileView::Kind::kFolder) return true;
  for (const std::string& folder : WindowsFolderChain(path)) {
    const std::wstring wide = Wide(folder);
    switch (KindOf(wide)) {
      case FileView::Kind::kFolder:
        continue;
      case FileView::Kind::kFile:
        return false;
      case FileView::Kind::kMissing:
        if (CreateDirectoryW(wide.c_str(), nullptr) == 0 && GetLastError() != ERROR_ALREADY_EXISTS) {
          return false;
        }
    }
  }
  return KindOf(target) == FileView::Kind::kFolder;
}

bool Win32Platform::WriteFile(const std::string& path, std::string_view bytes, unsigned mode) {
  const std::wstring wide = Wide(path);
  // The shell opens no file by a longer path, so a page there could be written but never shown;
  // the fallback's shorter path serves instead.
  if (wide.size() >= MAX_PATH) return false;
  const DWORD found = GetFileAttributesW(wide.c_str());
  std::optional<std::uint32_t> existing;
  if (found != INVALID_FILE_ATTRIBUTES) {
    // What the page may not replace: a read-only file, a folder, or a link to somewhere else.
    if (found & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) return false;
    existing = found;
  }
  FileReplaceSteps steps(AttributesForWrite(mode, existing));
  return ReplaceWhole(steps, path, bytes, mode);
}

bool Win32Platform::StartHidden(std::string_view program, const std::vector<std::string>& args) {
  SearchEnvironment environment;
  environment.path = Variable(L"PATH");
  environment.pathext = Variable(L"PATHEXT");
  environment.no_default_current_directory = Variable(L"NoDefaultCurrentDirectoryInExePath").has_value();
  Win32FileView files;
  const std::optional<std::string> found = FindProgram(program, environment, files);
  if (!found) return false;

  // The null device, so that a child without a console never inherits a broken handle.
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  Handle null_device(CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 &inheritable, OPEN_EXISTING, 0, nullptr));
  if (!null_device.valid()) return false;

  // The launcher may hold other inheritable handles, such as the standard handles its own
  // parent gave it; the list keeps them from the opener. Without a list nothing is inherited,
  // and then no standard handles can be handed over either.
  HandleInheritanceList inherited(null_device.get());
  STARTUPINFOEXW startup{};
  startup.StartupInfo.cb = sizeof(startup);
  startup.StartupInfo.dwFlags = STARTF_USESHOWWINDOW;
  startup.StartupInfo.wShowWindow = SW_HIDE;
  // The launcher's quiet error mode must not pass on to the browser, and a console program
  // found under the opener's name must not flash a window.
  DWORD flags = CREATE_DEFAULT_ERROR_MODE | CREATE_NO_WINDOW;
  if (inherited.get() != nullptr) {
    startup.lpAttributeList = inherited.get();
    flags |= EXTENDED_STARTUPINFO_PRESENT;
    startup.StartupInfo.dwFlags |= STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = null_device.get();
    startup.StartupInfo.hStdOutput = null_device.get();
    startup.StartupInfo.hStdError = null_device.get();
  }

  const std::wstring application = Wide(*found);
  std::wstring command_line = Wide(BuildWindowsCommandLine(program, args));
  const BOOL inherit = inherited.get() != nullptr;
  PROCESS_INFORMATION process{};
  if (CreateProcessW(application.c_str(), command_line.data(), nullptr, nullptr, inherit, flags, nullptr,
                     nullptr, &startup.StartupInfo, &process) == 0) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}
