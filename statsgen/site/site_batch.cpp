// Putting the files of a run in place together.
#include "statsgen/site/site_batch.h"

#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>

#include "statsgen/console.h"
#include "statsgen/run_abort.h"
#include "statsgen/site/temporaries.h"

namespace vortally {

// The batch owns the file from here until Commit publishes it.
void SiteBatch::Add(std::unique_ptr<PageFile> file) { files_.push_back(std::move(file)); }

void SiteBatch::RemoveAfter(std::string file) { stale_.push_back(std::move(file)); }

void SiteBatch::Commit() {
  // Every rename and removal runs while TemporariesLock is held.
  const std::lock_guard<std::recursive_mutex> hold(TemporariesLock());
  for (std::unique_ptr<PageFile>& file : files_) {
    file->Publish();
    // Each file is released right after it is published.
    file.reset();
  }
  files_.clear();
  for (const std::string& file : stale_) {
    std::error_code error;
    // A file that is already gone yields false with no error and is not treated as a failure.
    if (!std::filesystem::remove(file, error) && error) {
      Print("Can't >>remove<< your old player page...\n  <%s>\n", file.c_str());
      Print("  Reason: %s\n", error.message().c_str());
      AbortRun(1);
    }
  }
  // The batch is left empty, so it can be filled and committed again.
  stale_.clear();
}

}  // namespace vortally
