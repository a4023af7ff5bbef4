#pragma once
// The game's sound player: one QSoundEffect per sound file, loaded once and
// kept for the run. (QMediaPlayer is not used: it crashes on machines
// without the GStreamer plugins.)

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app/platform.h"

class QSoundEffect;

namespace kvt::gui {

class QtSound final : public SoundOutput {
public:
    // `hasAudioOutput` says whether the machine has somewhere to play to; by
    // default, whether Qt lists an audio output device.
    explicit QtSound(std::function<bool()> hasAudioOutput = {});
    ~QtSound() override;

    // Starts the file and returns at once, after stopping whatever sound
    // still plays. False, and nothing started, when there is no audio
    // output, the file is missing, is no WAV sound the player takes, or the
    // player has failed to load it.
    bool play(const std::string& fileName) override;

    // Starts loading these files in the background so that their first play
    // is not late; empty names are skipped, and nothing is loaded when there
    // is no audio output.
    void preload(const std::vector<std::string>& fileNames);

    // Whether the effect of `fileName` is playing, as the player reports it.
    // (Without an audio device the player reports a started sound as playing
    // for ever; nothing here waits for it to end.)
    bool isPlaying(const std::string& fileName) const;
    // Whether the file has been loaded and waits ready to play.
    bool isReady(const std::string& fileName) const;

private:
    struct Effect;
    Effect* effectFor(const std::string& fileName);
    const QSoundEffect* playerOf(const std::string& fileName) const;

    std::function<bool()> m_hasAudioOutput;
    std::map<QString, std::unique_ptr<Effect>> m_effects;   // by absolute path
    QSoundEffect* m_current = nullptr;
};

// Qt's own answer: is there at least one audio output device.
bool audioOutputAvailable();

}  // namespace kvt::gui
