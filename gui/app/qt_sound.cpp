#include "gui/app/qt_sound.h"

#include <QAudioDevice>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "core/app/wav.h"

namespace kvt::gui {

// A file that failed the WAV check keeps no player: it can never play.
struct QtSound::Effect {
    std::unique_ptr<QSoundEffect> player;
};

bool audioOutputAvailable() { return !QMediaDevices::audioOutputs().isEmpty(); }

QtSound::QtSound(std::function<bool()> hasAudioOutput)
    : m_hasAudioOutput(hasAudioOutput ? std::move(hasAudioOutput) : audioOutputAvailable) {}

QtSound::~QtSound() = default;

namespace {

QString absolutePath(const std::string& fileName) {
    // The core hands over a file-system path (the program folder joined with
    // the list's name), so it is decoded as the file system encodes names.
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(fileName))).absoluteFilePath();
}

}  // namespace

QtSound::Effect* QtSound::effectFor(const std::string& fileName) {
    const QString path = absolutePath(fileName);
    auto found = m_effects.find(path);
    if (found != m_effects.end()) return found->second.get();

    auto effect = std::make_unique<Effect>();
    QFile file(path);
    // QSoundEffect reports a bad file only later, by its status; the header
    // check answers at once, so the first play of a bad file already fails.
    // Only a regular file is read: a pipe or a device named in the list would
    // block the game or never end.
    if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        if (inspectWav(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
                .playable) {
            effect->player = std::make_unique<QSoundEffect>();
            effect->player->setSource(QUrl::fromLocalFile(path));
        }
    }
    return m_effects.emplace(path, std::move(effect)).first->second.get();
}

void QtSound::preload(const std::vector<std::string>& fileNames) {
    // Without an output nothing will play; loading would only fill the log.
    if (!m_hasAudioOutput()) return;
    for (const std::string& name : fileNames)
        if (!name.empty()) effectFor(name);
}

bool QtSound::play(const std::string& fileName) {
    if (fileName.empty() || !m_hasAudioOutput()) return false;
    Effect* effect = effectFor(fileName);
    QSoundEffect* player = effect->player.get();
    if (!player || player->status() == QSoundEffect::Error) return false;
    // A new sound cuts off the one still playing, itself included.
    if (m_current && m_current != player) m_current->stop();
    player->stop();
    player->play();   // while still loading, it starts once loaded
    m_current = player;
    return true;
}

const QSoundEffect* QtSound::playerOf(const std::string& fileName) const {
    auto found = m_effects.find(absolutePath(fileName));
    return found == m_effects.end() ? nullptr : found->second->player.get();
}

bool QtSound::isPlaying(const std::string& fileName) const {
    const QSoundEffect* player = playerOf(fileName);
    return player && player->isPlaying();
}

bool QtSound::isReady(const std::string& fileName) const {
    const QSoundEffect* player = playerOf(fileName);
    return player && player->status() == QSoundEffect::Ready;
}

}  // namespace kvt::gui
