// SDL's audio functions with the device replaced by one that the caller runs a buffer at a time.
#pragma once

#include <cstddef>
#include <string>

#include "media/SdlAudio.h"

namespace korv::fuzz {

// SDL's own start-up and converters; the device is a stand-in with no thread of its own. Closing
// one of SDL's devices sleeps two buffers' time in its thread, and that thread seldom reaches the
// callback before a close that follows the play request at once. One device can be open at a time.
const SdlAudio& SteppedAudio();

// Asks the open device's callback for one buffer, as SDL's thread does: not while the device is
// locked, and not while it is paused.
void StepDevice();

// The open device's rate and the bytes of one of its frames and of one of its buffers; 0 when none is open.
int DeviceRate();
std::size_t DeviceFrameBytes();
std::size_t DeviceBufferBytes();

// The first breach of the device's rules by its user since the last call (a device used that is
// not open, a lock not undone), or "" for none; the breach is forgotten.
std::string TakeDeviceMisuse();

}  // namespace korv::fuzz
