#ifndef OXIDATION_NUMBERS_REPLACE_WHOLE_H_
#define OXIDATION_NUMBERS_REPLACE_WHOLE_H_

#include <string>
#include <string_view>

/// The steps of putting a new file in the place of another in one move, as a system offers
/// them. Names are whatever the system's calls take: paths, or names inside an open folder.
class ReplaceSteps {
 public:
  enum class Outcome { kDone, kTaken, kBusy, kFailed };

  virtual ~ReplaceSteps() = default;

  /// True when `name` is already a file that holds exactly `bytes`.
  virtual bool Holds(const std::string& name, std::string_view bytes) = 0;
  /// Text nobody can guess in advance, for the temporary file's name.
  virtual std::string UnpredictableText() = 0;
  /// Creates `name` as a new file, open for writing; kTaken when the name already exists in any
  /// form, a link included, which is never followed.
  virtual Outcome Create(const std::string& name, unsigned mode) = 0;
  /// Writes all of `bytes` to the created file.
  virtual bool Write(std::string_view bytes) = 0;
  /// Asks the system to put what was written on the disk before the move makes it visible.
  virtual bool Flush() = 0;
  virtual bool Close() = 0;
  /// Moves `from` over `to` in one step; kBusy when another program holds `to` for a moment.
  virtual Outcome Rename(const std::string& from, const std::string& to) = 0;
  virtual void Remove(const std::string& name) = 0;
  /// Waits a little before the move is tried again.
  virtual void Pause() = 0;
};

/// Writes `bytes` into a new file beside `name` and moves it over `name`, so that a reader
/// sees either the old file or the whole new one, never a part. When any step fails, the old
/// file stays as it was and the new one is removed. A file that already holds the bytes is
/// left as it is.
bool ReplaceWhole(ReplaceSteps& steps, const std::string& name, std::string_view bytes, unsigned mode);

/// Sixteen hexadecimal digits from the system's random source.
std::string RandomHexText();

#endif  // OXIDATION_NUMBERS_REPLACE_WHOLE_H_
