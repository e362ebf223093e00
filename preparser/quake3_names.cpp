// Quake 1 colour-byte clean-up that keeps UTF-8 names.
#include "preparser/quake3_names.h"

#include "common/utf8.h"
#include "preparser/text_cleanup.h"

namespace vorprep {

std::string& removeq1ColorNamesKeepUtf8(std::string& text) {
  if (!vor::IsUtf8Name(text)) return removeq1ColorNames(text);
  // The mapping is one byte for one, so the UTF-8 bytes can be put back.
  const std::string original = text;
  removeq1ColorNames(text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(original[i]) >= 0x80) text[i] = original[i];
  }
  return text;
}

}  // namespace vorprep
