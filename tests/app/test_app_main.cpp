#include <QApplication>
#include <gtest/gtest.h>

#include "platform/random.h"
#include "platform/replace_file.h"

int main(int argc, char **argv)
{
    // The windows never need a display; listing the tests at build time must not need one either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    SeedRandom(20261221u);
    // Writes past a file-size limit fail as they do in the program.
    IgnoreFileSizeSignal();
    return RUN_ALL_TESTS();
}
