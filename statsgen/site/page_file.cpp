// A page written to a temporary file and renamed into place.
#include "statsgen/site/page_file.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "statsgen/console.h"
#include "statsgen/run_abort.h"
#include "statsgen/site/temporaries.h"

namespace vortally {

void PrintReason(int error) { Print("  Reason: %s\n", std::strerror(error)); }

PageFile::PageFile(std::string file, const char* kind)
    : file_(std::move(file)), temp_(TemporaryName(file_)), kind_(kind) {
  constexpr std::size_t kBuffer = 1 << 16;
  out_ = OpenTemporary(temp_);
  if (out_ == nullptr) {
    openError_ = errno != 0 ? errno : EIO;
    return;
  }
  buffer_ = std::make_unique<char[]>(kBuffer);
  std::setvbuf(out_, buffer_.get(), _IOFBF, kBuffer);
}

PageFile::~PageFile() {
  if (out_ != nullptr) std::fclose(out_);
  if (!published_ && openError_ == 0) {
    std::remove(temp_.c_str());
    ForgetTemporary(temp_);
  }
}

const char* PageFile::reason() const { return std::strerror(openError_); }

void PageFile::Fail(int error) const {
  Print("Error during %s write...\n  <%s>\n", kind_, file_.c_str());
  PrintReason(error);
  AbortRun(1);
}

void PageFile::Close() {
  if (out_ == nullptr) return;
  // The reason of a failed write is the one its last flush gives: a stream
  // keeps what it could not write and tries again.
  int error = 0;
  if (std::fflush(out_) != 0) error = errno;
  if (error == 0 && std::ferror(out_) != 0) error = EIO;
  if (std::fclose(out_) != 0 && error == 0) error = errno;
  out_ = nullptr;
  buffer_.reset();
  if (error != 0) Fail(error);
}

void PageFile::Publish() {
  if (std::rename(temp_.c_str(), file_.c_str()) != 0) Fail(errno);
  published_ = true;
  ForgetTemporary(temp_);
}

void PageFile::Commit() {
  Close();
  Publish();
}

}  // namespace vortally
