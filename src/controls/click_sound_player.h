#pragma once
// The click sound of the gradient button goes through this small interface so
// that tests can listen without a sound device.

#include <QString>
#include <memory>

class ClickSoundPlayer {
public:
    virtual ~ClickSoundPlayer() = default;
    // The program's own short click.
    virtual void PlayBuiltIn() = 0;
    // A wave file chosen by the button; a file that cannot be played is silent.
    virtual void PlayFile(const QString& path) = 0;
};

// The player of the running program, through the system's sound output.
std::shared_ptr<ClickSoundPlayer> MakeClickSoundPlayer();
