/*
 * Supplies main() for a Qt Test of the real window. Both environment variables are set and
 * PrepareGuiHost runs before QApplication is built, since the platform plugin is chosen when the
 * application starts.
 */
#pragma once
// main() of a Qt Test that drives the real window: offscreen unless a platform is set.
#include "gui_host.h"

#include <QApplication>
#include <QTest>

// The test object lives on the stack until qExec returns, and its result becomes the exit code.
#define TAVORIN_GUI_TEST_MAIN(TestClass)                                                            \
    int main(int argc, char** argv)                                                                 \
    {                                                                                               \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");                                                \
        PrepareGuiHost();                                                                           \
        QApplication app(argc, argv);                                                               \
        TestClass test;                                                                             \
        return QTest::qExec(&test, argc, argv);                                                     \
    }
