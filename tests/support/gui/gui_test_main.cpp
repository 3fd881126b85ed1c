#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

// The tests that need Qt run without a screen and with settings of their own.
int main(int argc, char** argv) {
    const QTemporaryDir settingsFolder;
    qputenv("XDG_CONFIG_HOME", settingsFolder.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
