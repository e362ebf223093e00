// A page written to a temporary file and renamed into place.
#include "statsgen/site/page_file.h"

#include <utility>

#include "statsgen/console.h"
#include "statsgen/run_abort.h"

namespace vortally {

PageFile::PageFile(std::string file) : file_(std::move(file)), temp_(file_ + ".tmp") {
  constexpr std::size_t kBuffer = 1 << 16;
  out_ = std::fopen(temp_.c_str(), "wb");
  if (out_ != nullptr) {
    buffer_ = std::make_unique<char[]>(kBuffer);
    std::setvbuf(out_, buffer_.get(), _IOFBF, kBuffer);
  }
}

PageFile::~PageFile() {
  if (out_ != nullptr) std::fclose(out_);
  if (!published_) std::remove(temp_.c_str());
}

void PageFile::Fail() const {
  Print("Error during HTML write...\n  <%s>\n", file_.c_str());
  AbortRun(1);
}

void PageFile::Close() {
  if (out_ == nullptr) return;
  const bool writeFailed = std::ferror(out_) != 0;
  const bool closeFailed = std::fclose(out_) != 0;
  out_ = nullptr;
  buffer_.reset();
  if (writeFailed || closeFailed) Fail();
}

void PageFile::Publish() {
  if (std::rename(temp_.c_str(), file_.c_str()) != 0) Fail();
  published_ = true;
}

void PageFile::Commit() {
  Close();
  Publish();
}

}  // namespace vortally
