#pragma once

#include <QDialog>
#include <QPointer>
#include <string>
#include <string_view>

#include "platform/drawing/dib.h"
#include "platform/media/sound_window.h"

namespace dunmarch {

/// A black, borderless window. `showFullScreen()` lays it behind clips, so that the desktop does not show around them.
class BackdropDialog : public QDialog {
public:
    explicit BackdropDialog(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    /// Paints the black ground, and the picture in its middle.
    void paintCentred(const QImage& picture);
};

/// Plays a clip in the middle of the screen, until it ends or the player clicks or presses a key.
class VideoDialog : public BackdropDialog {
public:
    VideoDialog(QWidget* parent, std::string_view aviPath);

    /// Returns at once, and silently, when the clip is missing or cannot be played.
    void runModal();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showFrame(const QImage& picture);

    std::string aviPath;
    QImage frame;
};

/// A picture in the middle of a black screen. A click or key ends it with OK; the end of its sound, or without a sound
/// path `delay` milliseconds (0: never), with Cancel. When the picture file is missing nothing is shown.
class SoundPictureDialog : public BackdropDialog {
public:
    /// `soundPath` may be empty.
    SoundPictureDialog(QWidget* parent, std::string_view soundPath, std::string_view picturePath,
                       SoundWindow& soundWindow, int delay);
    /// Stops the sound, which plays on when the dialog is merely ended.
    ~SoundPictureDialog() override;

    /// Ending the dialog only hides it.
    void showModeless();

protected:
    /// Whether `delay` also stands in for a sound that fails to start.
    virtual bool timesOutWhenSoundFails() const { return false; }
    bool hasPicture() const { return pictureExists; }
    void stopSound();

    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pictureExists;
    Dib picture;
    std::string soundPath;
    QPointer<SoundWindow> soundWindow;
    int voiceId = 0;
    int delay;
    bool started = false;
};

/// The modal form: its sound ends with it, and a sound that fails to start is replaced by the delay.
class PictureDialog : public SoundPictureDialog {
public:
    PictureDialog(QWidget* parent, std::string_view soundPath, std::string_view picturePath, SoundWindow& soundWindow,
                  int delay);

    /// True when the player ended it.
    bool runModal();

protected:
    bool timesOutWhenSoundFails() const override { return true; }
};

}  // namespace dunmarch
