#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/pause.h"
#include "platform/profile.h"

namespace {

class FreshSettings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override { dunmarch::clearProfile(); }
};

}  // namespace

// The tests that need Qt run without a screen, a loudspeaker or pauses, and each starts with empty settings.
int main(int argc, char** argv) {
    const QTemporaryDir settingsFolder;
    qputenv("XDG_CONFIG_HOME", settingsFolder.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("PULSE_SERVER", "unix:" + settingsFolder.filePath("no-sound").toLocal8Bit());
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings);
    const QApplication application(argc, argv);
    dunmarch::replaceAnimationPause([](int /*milliseconds*/) {});
    return RUN_ALL_TESTS();
}
