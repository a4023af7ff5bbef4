// The Qt sound player. These machines have no audio device, so the player is
// also built with a stand-in answer to "is there an output?" to reach the
// QSoundEffect path; QSoundEffect itself then runs for real (it reports a
// started sound as playing and never blocks).
#include <QElapsedTimer>
#include <QTest>

#include <sys/stat.h>

#include "core/app/sounds.h"
#include "core/app/state.h"
#include "gui/app/qt_sound.h"
#include "support/fakes.h"

using namespace kvt;

class SoundTest : public QObject {
    Q_OBJECT
private slots:
    void withoutAnOutputNothingPlaysAndPlaysfxSwitchesSoundOffSilently();
    void theDefaultAnswerIsWhetherQtListsAnOutput();
    void aMissingFileOrOneThatIsNoSoundCannotPlay();
    void aNewSoundCutsOffTheOneStillPlaying();
    void aFileLoadsOnceAndPlaysAgainAndAgain();

private:
    static std::string shipped(const char* name) { return (test::programDir() / name).string(); }
};

void SoundTest::withoutAnOutputNothingPlaysAndPlaysfxSwitchesSoundOffSilently() {
    gui::QtSound sound([] { return false; });
    QVERIFY(!sound.play(shipped("kvtright.wav")));
    QVERIFY(!sound.isPlaying(shipped("kvtright.wav")));

    test::RecordingBoxes boxes;
    State state;
    state.programDir = test::programDir();
    getMedia(state, boxes, sound);
    QVERIFY(boxes.messages.empty());
    QCOMPARE(state.settings.soundOn, std::int16_t{1});
    playsfx(state, sound, 5);
    QCOMPARE(state.settings.soundOn, std::int16_t{0});
    QVERIFY(boxes.messages.empty());
}

void SoundTest::theDefaultAnswerIsWhetherQtListsAnOutput() {
    gui::QtSound sound;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(sound.play(shipped("kvtpick.wav")), gui::audioOutputAvailable());
    sound.play(shipped("kvtfame.wav"));
    // Returns at once whatever the device: never waits for a sound to end
    // (the longest effect lasts 1.3 s).
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

void SoundTest::aMissingFileOrOneThatIsNoSoundCannotPlay() {
    test::TempDir dir;
    dir.write("text.wav", "kvtpick.wav,kvtdrop.wav\r\n");
    dir.write("empty.wav", "");
    gui::QtSound sound([] { return true; });
    QVERIFY(!sound.play((dir / "missing.wav").string()));
    QVERIFY(!sound.play((dir / "text.wav").string()));
    QVERIFY(!sound.play((dir / "empty.wav").string()));
    QVERIFY(!sound.play(""));
    // The folder's timeline is a file, but no sound either.
    QVERIFY(!sound.play(shipped("Ancient.kv3")));
    // Not a regular file: a pipe would block reading for good.
    QVERIFY(::mkfifo((dir / "pipe.wav").c_str(), 0600) == 0);
    QVERIFY(!sound.play((dir / "pipe.wav").string()));
    QVERIFY(!sound.play(dir.path().string()));
    QVERIFY(sound.play(shipped("kvtwrong.wav")));
}

void SoundTest::aNewSoundCutsOffTheOneStillPlaying() {
    gui::QtSound sound([] { return true; });
    sound.preload({shipped("kvtright.wav"), "", shipped("kvtwrong.wav")});
    QVERIFY(sound.play(shipped("kvtright.wav")));
    QVERIFY(sound.isPlaying(shipped("kvtright.wav")));
    QVERIFY(sound.play(shipped("kvtwrong.wav")));
    QVERIFY(!sound.isPlaying(shipped("kvtright.wav")));
    QVERIFY(sound.isPlaying(shipped("kvtwrong.wav")));
    // A sound that cannot play leaves the one playing alone.
    QVERIFY(!sound.play(shipped("missing.wav")));
    QVERIFY(sound.isPlaying(shipped("kvtwrong.wav")));
}

void SoundTest::aFileLoadsOnceAndPlaysAgainAndAgain() {
    test::TempDir dir;
    const std::string copy = (dir / "kvtdrop.wav").string();
    std::filesystem::copy_file(shipped("kvtdrop.wav"), copy);
    gui::QtSound sound([] { return true; });
    sound.preload({copy});
    QTRY_VERIFY(sound.isReady(copy));
    // Loaded once: the file is not read again, so removing it changes nothing.
    std::filesystem::remove(copy);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(sound.play(copy));
        QVERIFY(sound.isPlaying(copy));
    }
}

QTEST_MAIN(SoundTest)
#include "qt_sound_test.moc"
