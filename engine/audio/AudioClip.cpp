/*
 * Moves the path and the samples into the clip, which then owns them.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string path, double length, Samples samples)
    : path_(std::move(path)), length_(length), samples_(std::move(samples)) {}

}  // namespace engine
