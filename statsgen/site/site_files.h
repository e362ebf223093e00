// The default site compiled into the program: header templates, style sheet
// and a sample configuration, and `InitSite`, which writes them out for an
// operator to start from.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vortally {

struct SiteFile {
  std::string_view name;  // path below the output directory
  std::string_view text;  // contents, byte for byte
};

// The default files: "headers/Vortally<page>Head.html" for the 13 pages,
// "vortally.css" and "vortally-sample.cfg".
std::span<const SiteFile> DefaultSiteFiles();

// Writes the default files below `outputPath` (the configured page directory;
// empty means the working directory) and creates the header and player page
// directories. A file that exists is kept as it is. Returns 0, or 1 when a
// directory or file cannot be created.
int InitSite(const std::string& outputPath);

}  // namespace vortally
