// One page being written. A page is built in "<file>.tmp" in its own
// directory and renamed over the old page only when it is complete, so that
// a reader never sees a half-written page, also when the run ends early.
// Writing and putting in place are two steps, so that pages written side by
// side can be put in place in page order.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace vortally {

class PageFile {
 public:
  // Opens the temporary file; out() is nullptr when that fails.
  explicit PageFile(std::string file);
  // Removes the temporary file unless the page was put in place.
  ~PageFile();
  PageFile(const PageFile&) = delete;
  PageFile& operator=(const PageFile&) = delete;

  std::FILE* out() const { return out_; }
  const std::string& name() const { return file_; }

  // Closes the temporary file. A failed write or close ends the run
  // (RunAbort 1, "Error during HTML write..."); the old page stays.
  void Close();
  // Renames the closed temporary file over the page. A failed rename ends
  // the run like a failed write.
  void Publish();
  // Close, then Publish.
  void Commit();

 private:
  [[noreturn]] void Fail() const;

  std::string file_;
  std::string temp_;
  std::FILE* out_ = nullptr;
  bool published_ = false;
  // The stream's buffer, given back once the file is closed: a page may wait
  // a while to be put in place.
  std::unique_ptr<char[]> buffer_;
};

}  // namespace vortally
