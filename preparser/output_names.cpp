// Meta log and notes file names, the log file's date, and the date-time text
// of meta column 0.
//
// The date-time arithmetic is done in UTC (timegm/gmtime_r) on the
// broken-down values: a log date plus a clock value always gives the same 14
// digits, whatever the machine's time zone and its daylight-saving rules.
#include "preparser/output_names.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "common/game_catalogue.h"
#include "preparser/console.h"

namespace vorprep {

std::string& getMetaFileName(std::string& name) {
  const std::size_t at = name.find(".log");
  if (at != std::string::npos) {
    name.replace(at, 4, ".mlg");
  } else {
    name += ".mlg";
  }
  return name;
}

std::string& MakeDefaultMetaFileName(std::string& name, ParseRun& path) {
  const std::string stem = std::string(vor::gameopt[path.gameMode] + 1) + ".mlg";
  const std::size_t slash = name.find_last_of("/\\");
  name.erase(slash == std::string::npos ? 0 : slash + 1);
  name += stem;
  if (path.logFileNo == 1) Print("    Info: ALL log files will be dumped into: %s\n", name.c_str());
  return name;
}

void MakeNotesFileNames(const std::string& name, RunOptions& path) {
  if (name.size() <= 2) {
    Print("    Error: MakeNotesFileNames -> Too Short Name: %s\n", name.c_str());
    EndRun(1);
  }
  if (name.compare(name.size() - 2, 2, "lg") != 0) {
    Print("    Error: MakeNotesFileNames -> no .mlg file name: %s\n", name.c_str());
    EndRun(1);
  }
  static const char* const kEndings[kNotesFiles] = {"pl", "wp", "mp", "it", "dt"};
  for (int i = 0; i < kNotesFiles; ++i)
    path.notesFileName[i] = name.substr(0, name.size() - 2) + kEndings[i];
}

void filedate2(const std::string& fileName, FileProgress& path) {
  struct stat status {};
  std::tm local{};
  if (stat(fileName.c_str(), &status) != 0 || localtime_r(&status.st_mtime, &local) == nullptr) {
    // No date to read: a fixed placeholder (1970-01-01 00:00:00) rather
    // than whatever the clock says, so the run stays reproducible.
    path.logDate = {70, 0, 1, 0, 0, 0};
    return;
  }
  path.logDate = {local.tm_year, local.tm_mon, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec};
}

namespace {

// Dates read from a log can be anything: sums are taken in 64 bits and kept
// within the range of a calendar field.
int field(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

std::string computeDateTimeText(std::int32_t t, std::int32_t year, std::int32_t month,
                                std::int32_t day, std::int32_t hour, std::int32_t minute,
                                std::int32_t second) {
  const std::int32_t days = t / 86400;
  std::int32_t rest = t % 86400;
  const std::int32_t hours = rest / 3600;
  rest %= 3600;
  const std::int32_t minutes = rest / 60;
  const std::int32_t seconds = rest % 60;

  std::tm when{};
  when.tm_year = year;
  when.tm_mon = month;
  when.tm_mday = field(std::int64_t{day} + days);
  when.tm_hour = field(std::int64_t{hour} + hours);
  when.tm_min = field(std::int64_t{minute} + minutes);
  when.tm_sec = field(std::int64_t{second} + seconds);
  const std::time_t stamp = timegm(&when);
  std::tm norm{};
  gmtime_r(&stamp, &norm);

  char text[64];
  std::snprintf(text, sizeof text, "%04lld%02d%02d%02d%02d%02d", norm.tm_year + 1900LL, norm.tm_mon + 1,
                norm.tm_mday, norm.tm_hour, norm.tm_min, norm.tm_sec);
  return text;
}

}  // namespace

// In UTC the result moves one second per second of `t`, so a later line of
// the same base date and the same day only needs the new time of day: the
// last text is kept and its last six digits rewritten. Anything else (a new
// base, another day, dates far outside the calendar) is computed in full.
const std::string& DateTimeText::at(std::int32_t t, const std::array<std::int32_t, 6>& base) {
  // Base fields this small cannot reach the clamping of `field`.
  constexpr std::int32_t kSane = 1000000;
  const bool sane = std::all_of(base.begin(), base.end(),
                                [](std::int32_t v) { return v >= -kSane && v <= kSane; });
  if (kept_ && sane && base == keptBase_) {
    const std::int64_t timeOfDay = keptTimeOfDay_ + (std::int64_t{t} - keptT_);
    if (timeOfDay >= 0 && timeOfDay < 86400) {
      const auto hh = static_cast<int>(timeOfDay / 3600);
      const auto mm = static_cast<int>(timeOfDay / 60 % 60);
      const auto ss = static_cast<int>(timeOfDay % 60);
      const char clock[6] = {static_cast<char>('0' + hh / 10), static_cast<char>('0' + hh % 10),
                             static_cast<char>('0' + mm / 10), static_cast<char>('0' + mm % 10),
                             static_cast<char>('0' + ss / 10), static_cast<char>('0' + ss % 10)};
      keptText_.replace(8, 6, clock, 6);
      keptT_ = t;
      keptTimeOfDay_ = timeOfDay;
      return keptText_;
    }
  }
  keptText_ = computeDateTimeText(t, base[0], base[1], base[2], base[3], base[4], base[5]);
  kept_ =
      sane && keptText_.size() == 14 &&
      std::all_of(keptText_.begin(), keptText_.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (kept_) {
    keptBase_ = base;
    keptT_ = t;
    auto two = [&](std::size_t at) {
      return (keptText_[at] - '0') * 10 + (keptText_[at + 1] - '0');
    };
    keptTimeOfDay_ = std::int64_t{two(8)} * 3600 + two(10) * 60 + two(12);
  }
  return keptText_;
}

std::string& calcCurrentQ3ALogTime(std::string& text, const std::array<std::int32_t, 6>& logDate,
                                   Q3Clock& clock) {
  const std::int32_t t = field(std::int64_t{clock.lastTime} + clock.timeOffset);
  text = clock.text.at(t, logDate);
  return text;
}

std::string& calcCurrentLogTime(std::string& text, const std::array<std::int32_t, 6>& base,
                                DateTimeText& kept) {
  const std::size_t dot = text.find('.');
  if (dot != std::string::npos) text.erase(dot);
  const std::int32_t t = field(std::strtoll(text.c_str(), nullptr, 10));
  const std::array<std::int32_t, 6> from1900{field(std::int64_t{base[0]} - 1900),
                                             field(std::int64_t{base[1]} - 1),
                                             base[2],
                                             base[3],
                                             base[4],
                                             base[5]};
  text = kept.at(t, from1900);
  return text;
}

std::string& calcCurrentLogTime(std::string& text, const std::array<std::int32_t, 6>& base) {
  DateTimeText fresh;
  return calcCurrentLogTime(text, base, fresh);
}

namespace {

// The file that output `name` finally is: `name`, or the target of the
// link `name`; empty when the output is written in place.
std::string finalOutputName(const std::string& name, const RunOptions& options) {
  if (options.stagingSuffix.empty() || name.empty()) return {};
  struct stat status {};
  if (lstat(name.c_str(), &status) != 0) return errno == ENOENT ? name : std::string();
  if (S_ISREG(status.st_mode)) return name;
  if (!S_ISLNK(status.st_mode)) return {};
  char* const target = realpath(name.c_str(), nullptr);
  if (target == nullptr) return {};
  std::string resolved(target);
  std::free(target);
  if (stat(resolved.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
  return resolved;
}

}  // namespace

std::string stagedOutputName(const std::string& name, const RunOptions& options) {
  const std::string target = finalOutputName(name, options);
  return target.empty() ? name : target + options.stagingSuffix;
}

bool publishOutput(const std::string& name, const RunOptions& options, std::string& reason) {
  const std::string target = finalOutputName(name, options);
  if (target.empty()) return true;
  const std::string staged = target + options.stagingSuffix;
  struct stat status {};
  if (lstat(staged.c_str(), &status) != 0) return true;  // not written by this run
  if (std::rename(staged.c_str(), target.c_str()) == 0) return true;
  reason = std::strerror(errno);
  std::remove(staged.c_str());
  return false;
}

void discardOutput(const std::string& name, const RunOptions& options) {
  const std::string target = finalOutputName(name, options);
  if (!target.empty()) std::remove((target + options.stagingSuffix).c_str());
}

}  // namespace vorprep
