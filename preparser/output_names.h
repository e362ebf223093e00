// Names of the files Vorprep writes (meta log, notes lists), the log file's
// date, and the 14-digit date-time text of meta column 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "preparser/parse_run.h"

namespace vorprep {

// Replaces the first ".log" (case-sensitive) in `name` by ".mlg"; appends
// ".mlg" when there is none. Returns `name`.
std::string& getMetaFileName(std::string& name);

// Replaces the file part of `name` (after its last '/' or '\') by the game
// switch without its dash plus ".mlg"; prints the Info line for log file 1.
std::string& MakeDefaultMetaFileName(std::string& name, ParseRun& path);

// Fills notesFileName from a meta log name ending in "lg"; ends the run with
// exit code 1 on a name that cannot carry the notes extensions.
void MakeNotesFileNames(const std::string& name, RunOptions& path);

// Where output `name` is written while the run goes on: `name` plus the
// run's stagingSuffix, in the same directory, so that the file under its
// own name changes only when the run has succeeded (publishOutput). A name
// that is a symbolic link to a regular file is staged beside its target;
// one that is no regular file (a device, a directory) and a run without a
// suffix are written in place. The same answer for the whole run as long as
// nobody else changes the name.
std::string stagedOutputName(const std::string& name, const RunOptions& options);

// Renames the staged output `name` into place (nothing to do when it was
// written in place or not written at all); false, with the operating
// system's reason in `reason`, when the rename failed.
bool publishOutput(const std::string& name, const RunOptions& options, std::string& reason);

// Removes the staged output `name`, if there is one.
void discardOutput(const std::string& name, const RunOptions& options);

// Stores the file's modification time, as local time, in logDate (year from
// 1900, month 0..11). When it cannot be read, logDate is set to
// 1970-01-01 00:00:00 so the printed date is plainly a placeholder.
void filedate2(const std::string& fileName, FileProgress& path);

// The last date-time text made, kept so that the next one of the same base
// date and day only rewrites its time of day. One per family that stamps
// lines; a fresh one computes in full.
class DateTimeText {
 public:
  // `t` seconds after the broken-down date (year from 1900, month
  // 0..11), normalised by the calendar, as 14 digits.
  const std::string& at(std::int32_t t, const std::array<std::int32_t, 6>& base);

 private:
  bool kept_ = false;
  std::array<std::int32_t, 6> keptBase_{};
  std::int32_t keptT_ = 0;
  std::int64_t keptTimeOfDay_ = 0;
  std::string keptText_;
};

// The Quake III game clock of a run: the clock of the line being read, and
// the time banked from the games before (the clock restarts with each).
struct Q3Clock {
  std::int32_t lastTime = 0;
  std::int32_t timeOffset = 0;
  DateTimeText text;
};

// Writes the date-time of the Quake III clock (lastTime + timeOffset
// seconds after `logDate`, year from 1900, month 0..11) into `text`.
std::string& calcCurrentQ3ALogTime(std::string& text, const std::array<std::int32_t, 6>& logDate,
                                   Q3Clock& clock);

// Reads the whole seconds before the first '.' of `text` and writes the
// date-time that many seconds after `base` (full year, month 1..12) into
// `text`; `kept` is the caller's last text.
std::string& calcCurrentLogTime(std::string& text, const std::array<std::int32_t, 6>& base,
                                DateTimeText& kept);
// The same without a kept text.
std::string& calcCurrentLogTime(std::string& text, const std::array<std::int32_t, 6>& base);

}  // namespace vorprep
