/*
 * Shows clips and pictures centred on black, in dialogs that share `paintCentred`. A video runs
 * its player inside `runModal` and repaints from the latest frame it was given. A picture dialog
 * starts its sound when it is first shown and ends through the sound's completion, a timer or the
 * player's input. Input accepts a dialog while everything else rejects it, which is how
 * `PictureDialog::runModal` knows who ended it.
 */
#include "platform/media/media_dialogs.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include "model/base/data_file.h"

namespace dunmarch {
namespace {

/// A clip that shows no new frame for this long cannot be played.
constexpr int videoStallMilliseconds = 5'000;

}  // namespace

BackdropDialog::BackdropDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("BlankDialog");
    // Qt then does not erase the window before painting, so `paintCentred` has to cover all of it,
    // which its black fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BackdropDialog::paintEvent(QPaintEvent* /*event*/) {
    paintCentred({});
}

void BackdropDialog::paintCentred(const QImage& picture) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // A picture larger than the window gets a negative offset and loses equal parts on both sides:
    // 1000 pixels in a window of 800 start at 400 - 500 = -100.
    painter.drawImage(width() / 2 - picture.width() / 2, height() / 2 - picture.height() / 2, picture);
}

VideoDialog::VideoDialog(QWidget* parent, std::string_view aviPath) : BackdropDialog(parent), aviPath(aviPath) {
    setObjectName("VideoDialog");
}

void VideoDialog::runModal() {
    const auto file = findDataFile(aviPath);
    if (!file) return;

    // Declared first and so destroyed last. It is the context of the connections below, and queued
    // calls still waiting on return are dropped with it instead of reaching the destroyed player.
    QTimer stall;
    stall.callOnTimeout(this, &QDialog::reject);
    QVideoSink screenSink;
    connect(&screenSink, &QVideoSink::videoFrameChanged, &stall, [&](const QVideoFrame& next) {
        // Each frame restarts the countdown; a gap as long as the stall time rejects the dialog.
        stall.start();
        showFrame(next.toImage());
    });

    QAudioOutput loudspeaker;
    QMediaPlayer player;
    player.setVideoSink(&screenSink);
    if (!QMediaDevices::defaultAudioOutput().isNull()) player.setAudioOutput(&loudspeaker);
    // Queued, because a clip may fail before the dialog has begun to run.
    const auto endWhenOver = [&] {
        if (player.error() != QMediaPlayer::NoError || player.mediaStatus() == QMediaPlayer::EndOfMedia) reject();
    };
    connect(&player, &QMediaPlayer::mediaStatusChanged, &stall, endWhenOver, Qt::QueuedConnection);
    connect(&player, &QMediaPlayer::errorOccurred, &stall, endWhenOver, Qt::QueuedConnection);
    player.setSource(QUrl::fromLocalFile(QString::fromStdString(absolute(*file).string())));
    player.play();
    // A failure known by now ends the call before any window appears.
    if (!player.isAvailable() || player.error() != QMediaPlayer::NoError) return;

    stall.start(videoStallMilliseconds);
    // One pixel in the middle of the screen until the first frame tells `showFrame` the real size.
    setGeometry(QRect(screen()->geometry().center(), QSize(1, 1)));
    exec();
}

void VideoDialog::showFrame(const QImage& picture) {
    if (picture.isNull()) return;
    // `frame` starts out empty, so the first picture always sets the geometry; later ones do so
    // only when the size changes.
    if (picture.size() != frame.size()) {
        QRect place = picture.rect();
        place.moveCenter(screen()->geometry().center());
        setGeometry(place);
    }
    // A deep copy, because painting happens later and must not depend on the pixels behind
    // `picture`.
    frame = picture.copy();
    update();
}

void VideoDialog::paintEvent(QPaintEvent* /*event*/) {
    paintCentred(frame);
}

void VideoDialog::mousePressEvent(QMouseEvent* /*event*/) {
    accept();
}

void VideoDialog::keyPressEvent(QKeyEvent* /*event*/) {
    accept();
}

SoundPictureDialog::SoundPictureDialog(QWidget* parent, std::string_view soundPath, std::string_view picturePath,
                                       SoundWindow& soundWindow, int delay)
    : BackdropDialog(parent),
      pictureExists(findDataFile(picturePath).has_value()),
      picture(picturePath),
      soundPath(soundPath),
      soundWindow(&soundWindow),
      delay(delay) {
    setObjectName("SoundPictureDialog");
    setGeometry(screen()->geometry());
    setWindowState(Qt::WindowFullScreen);
}

SoundPictureDialog::~SoundPictureDialog() {
    // Stopping also erases the completion, so the voice cannot call `reject` on a destroyed
    // dialog.
    stopSound();
}

void SoundPictureDialog::showModeless() {
    if (!hasPicture()) return;
    show();
    activateWindow();
}

void SoundPictureDialog::stopSound() {
    // The pointer becomes null if the sound window is destroyed first. A `voiceId` of 0 is
    // harmless, as real ids start at 1.
    if (soundWindow) soundWindow->stop(voiceId);
}

void SoundPictureDialog::showEvent(QShowEvent* /*event*/) {
    // A dialog can be shown more than once, but its sound and timer start only the first time.
    if (std::exchange(started, true)) return;

    if (!soundPath.empty()) voiceId = soundWindow->play(soundPath, {this, &QDialog::reject});
    // A sound that plays ends the dialog by its completion, so no timer is set. If it fails to
    // start, `PictureDialog` falls back on the delay, while the base class waits for input.
    const bool timesOut = soundPath.empty() || (voiceId == 0 && timesOutWhenSoundFails());
    if (timesOut && delay != 0) QTimer::singleShot(delay, Qt::PreciseTimer, this, &QDialog::reject);
}

void SoundPictureDialog::paintEvent(QPaintEvent* /*event*/) {
    paintCentred(picture.image());
}

void SoundPictureDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) accept();
}

void SoundPictureDialog::keyPressEvent(QKeyEvent* /*event*/) {
    accept();
}

PictureDialog::PictureDialog(QWidget* parent, std::string_view soundPath, std::string_view picturePath,
                             SoundWindow& soundWindow, int delay)
    : SoundPictureDialog(parent, soundPath, picturePath, soundWindow, delay) {
    setObjectName("PictureDialog");
}

bool PictureDialog::runModal() {
    // Without a picture `exec` is not called, so no sound starts and the result is false.
    const bool endedByPlayer = hasPicture() && exec() == Accepted;
    stopSound();
    return endedByPlayer;
}

}  // namespace dunmarch
