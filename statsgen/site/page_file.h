// One file of the site being written: a page, a player page or a data file.
// It is built under a temporary name in its own directory (TemporaryName)
// and renamed over the old file only when complete, so that a reader never
// sees a half-written file, also when the run ends early. Writing and
// putting in place are two steps, so that a run can put all its files in
// place together once every one of them is written (SiteBatch).
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace vortally {

class PageFile {
 public:
  // Opens the temporary file; out() is nullptr when that fails (reason()
  // tells why). `kind` names the file in the write error: "HTML" for pages,
  // "data file" for the data files.
  explicit PageFile(std::string file, const char* kind = "HTML");
  // Removes the temporary file unless the page was put in place.
  ~PageFile();
  PageFile(const PageFile&) = delete;
  PageFile& operator=(const PageFile&) = delete;

  std::FILE* out() const { return out_; }
  const std::string& name() const { return file_; }
  const std::string& temporary() const { return temp_; }
  // The operating system's text for the failed creation.
  const char* reason() const;

  // Closes the temporary file. A failed write or close ends the run
  // (RunAbort 1, "Error during HTML write..." with the file and the
  // operating system's reason); the old page stays.
  void Close();
  // Renames the closed temporary file over the page. A failed rename ends
  // the run like a failed write.
  void Publish();
  // Close, then Publish.
  void Commit();

 private:
  [[noreturn]] void Fail(int error) const;

  std::string file_;
  std::string temp_;
  const char* kind_;
  std::FILE* out_ = nullptr;
  int openError_ = 0;
  bool published_ = false;
  // The stream's buffer, given back once the file is closed: a page may wait
  // a while to be put in place.
  std::unique_ptr<char[]> buffer_;
};

// The line that follows a write error's message: "  Reason: <text>\n".
void PrintReason(int error);

}  // namespace vortally
