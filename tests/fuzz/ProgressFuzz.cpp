// The stored progress document. What it reads must write back and read again the same.
#include "FuzzInput.h"
#include "game/core/ProgressDocument.h"

using com::Orblin::Verdanta::Core::ProgressDocument;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto read = ProgressDocument::Parse(quillora::fuzz::Text(data, size));
  if (!read.stats) return 0;
  const std::string written = ProgressDocument::Write(*read.stats);
  const auto again = ProgressDocument::Parse(written);
  if (!again.problem.empty() || !again.stats || ProgressDocument::Write(*again.stats) != written)
    quillora::fuzz::Broken("the progress document does not read back what it wrote");
  return 0;
}
