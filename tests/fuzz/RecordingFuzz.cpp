// A recorded input stream. Every event read must write back as a line that reads the same.
#include <sstream>
#include <string>

#include "FuzzInput.h"
#include "engine/input/InputRecording.h"

using engine::InputRecording;

namespace {

// Positions are compared with exact equality, so a coordinate must survive being written as text
// without any rounding.
bool Same(const InputRecording::Entry& a, const InputRecording::Entry& b) {
  return a.frame == b.frame && a.event.kind == b.event.kind && a.event.pointer == b.event.pointer &&
         a.event.key == b.event.key && a.event.position.x == b.event.position.x &&
         a.event.position.y == b.event.position.y;
}

}  // namespace

// The first parse may take any bytes; what it yields is written out, seed first if there is one,
// and parsed again. Only the two parsed recordings are compared, never the text, so the input's
// own formatting does not matter.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in{std::string(quillora::fuzz::Text(data, size))};
  const InputRecording recording = InputRecording::Parse(in, "fuzz.rec");
  std::ostringstream out;
  if (recording.seed()) out << InputRecording::FormatSeed(*recording.seed()) << '\n';
  for (const auto& entry : recording.entries()) out << InputRecording::FormatLine(entry) << '\n';
  std::istringstream back(out.str());
  const InputRecording again = InputRecording::Parse(back, "again.rec");
  // Equal sizes are established first, because the loop indexes both lists with one counter.
  bool same =
      again.seed() == recording.seed() && again.entries().size() == recording.entries().size();
  for (size_t i = 0; same && i < again.entries().size(); ++i)
    same = Same(again.entries()[i], recording.entries()[i]);
  if (!same) quillora::fuzz::Broken("a recording does not read back what it wrote");
  return 0;
}
