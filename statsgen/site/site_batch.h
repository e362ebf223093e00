// The files of one run, put in place together. Pages, player pages and data
// files are written into their temporary files and handed to the batch;
// only when every one is written does Commit rename them all into place and
// remove the stale player pages. A run that ends before (a failed write, a
// full disk, a stop signal) removes the temporary files with the batch and
// leaves the site as it was.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "statsgen/site/page_file.h"

namespace vortally {

class SiteBatch {
 public:
  SiteBatch() = default;
  SiteBatch(const SiteBatch&) = delete;
  SiteBatch& operator=(const SiteBatch&) = delete;

  // A closed file, to be put in place by Commit.
  void Add(std::unique_ptr<PageFile> file);
  // A file to remove once the batch's files are in place.
  void RemoveAfter(std::string file);

  // Renames every file into place in the order added, then removes the
  // files of RemoveAfter. A stop signal waits until it is done. A failed
  // rename or removal ends the run (RunAbort 1) with the file and the reason.
  void Commit();

  std::size_t size() const { return files_.size(); }

 private:
  std::vector<std::unique_ptr<PageFile>> files_;
  std::vector<std::string> stale_;
};

}  // namespace vortally
