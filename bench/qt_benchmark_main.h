#pragma once
// main() of a benchmark program whose code needs Qt's application object.
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#define TAVORIN_QT_BENCHMARK_MAIN()                 \
    int main(int argc, char** argv)                 \
    {                                               \
        QCoreApplication app(argc, argv);           \
        benchmark::Initialize(&argc, argv);         \
        benchmark::RunSpecifiedBenchmarks();        \
        return 0;                                   \
    }
