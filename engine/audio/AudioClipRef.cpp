/*
 * Reads a clip reference as one plain string, its path.
 */
#include "engine/audio/AudioClipRef.h"

#include "engine/core/FieldReader.h"

namespace engine {

void ReadField(FieldReader& reader, AudioClipRef& clip) {
  reader.Read(clip.path);
}

}  // namespace engine
