#pragma once

namespace br {

class AudioMixer;

// Where the mix goes. A device backend pulls AudioMixer::Render from its own thread; the
// null backend only moves playback on, so headless runs keep the same source states.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts output from the mixer; false when no device could be opened.
    virtual bool Open(AudioMixer& mixer) = 0;
    virtual void Close() = 0;
    // Once a frame on the main loop, before the sources are read back.
    virtual void Step(AudioMixer& mixer) = 0;
};

}  // namespace br
