// Stands in for rundll32 in the Wine test. It lists the file behind every handle it was
// given, so that the test sees whether the launcher passed on handles of its own.
#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  wchar_t record_path[MAX_PATH];
  const DWORD record_length = GetEnvironmentVariableW(L"HANDLE_PROBE_RECORD", record_path, MAX_PATH);
  if (record_length == 0 || record_length >= MAX_PATH) return 1;

  std::string names;
  // Handle values are multiples of four; a few thousand cover any table a fresh process has.
  for (UINT_PTR value = 4; value < 0x10000; value += 4) {
    const HANDLE handle = reinterpret_cast<HANDLE>(value);
    DWORD flags = 0;
    wchar_t name[1024];
    if (GetHandleInformation(handle, &flags) == 0) continue;
    const DWORD length = GetFinalPathNameByHandleW(handle, name, 1024, FILE_NAME_NORMALIZED);
    if (length == 0 || length >= 1024) continue;
    char utf8[4096];
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, name, static_cast<int>(length), utf8, sizeof utf8, nullptr, nullptr);
    names.append(utf8, static_cast<std::size_t>(bytes));
    names += '\n';
  }

  const HANDLE record =
      CreateFileW(record_path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (record == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  WriteFile(record, names.data(), static_cast<DWORD>(names.size()), &written, nullptr);
  CloseHandle(record);
  return 0;
}
