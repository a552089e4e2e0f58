#pragma once
// What the fuzzers share: one program on a temporary copy of the program folder per
// process, and the fuzzed bytes written as a file of it.
#include "support/test_program.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <cstddef>
#include <cstdint>

inline TestProgram& FuzzProgram()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // Lives as long as the process: the fuzzer ends it with exit().
    static TestProgram* program = [] {
        auto* p = new TestProgram;
        p->start();
        return p;
    }();
    return *program;
}

inline QByteArray FuzzBytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Replaces a file of the program folder with the bytes as they are (no re-encoding).
inline void WriteProgramFile(TestProgram& p, const QString& relative, const QByteArray& bytes)
{
    const QString path = p.dir.filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}
