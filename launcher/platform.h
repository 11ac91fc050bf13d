#ifndef OXIDATION_NUMBERS_PLATFORM_H_
#define OXIDATION_NUMBERS_PLATFORM_H_

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The six services of the operating system that the launch sequence needs. Each operation
/// reports its own outcome; deciding what a failure means is left to the caller.
class Platform {
 public:
  virtual ~Platform() = default;

  /// The per-user cache folder, or nothing when the system names none.
  virtual std::optional<std::string> CacheDir() = 0;

  /// The temporary folder. Never fails, but may be empty, and then paths built on it are
  /// relative to the current directory.
  virtual std::string TempDir() = 0;

  /// Joins the non-empty parts with the system's separator into one clean path.
  virtual std::string JoinPath(std::initializer_list<std::string_view> parts) = 0;

  /// Creates the folder and every missing parent; true when it exists as a folder afterwards.
  virtual bool MakeFolders(const std::string& path, unsigned mode) = 0;

  /// Creates or empties the file and writes all of `bytes`; true only when everything,
  /// including the close, succeeded.
  virtual bool WriteFile(const std::string& path, std::string_view bytes, unsigned mode) = 0;

  /// Starts the program without waiting for it and without a visible window.
  virtual bool StartHidden(std::string_view program, const std::vector<std::string>& args) = 0;
};

#endif  // OXIDATION_NUMBERS_PLATFORM_H_
