#pragma once

#include <span>
#include <string>

namespace bawl::art {

// The bytes of an OGG Vorbis file of these interleaved samples (-1 to 1). Quality runs from 0 to 1. The same samples
// always give the same bytes.
std::string EncodeOgg(std::span<const float> samples, int channels, int sampleRate, float quality = 0.4f);

}  // namespace bawl::art
