// The program's own site opened from its module as the program opens it, alone in a process,
// so that bench/site_load.py can measure what the site costs the program's memory.
// Usage: own_site_host RESULTS_FILE; prints "listening on http://HOST" and serves until
// standard input closes.
#include "app/shell/own_site_module.h"

#include <QCoreApplication>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: own_site_host RESULTS_FILE\n");
        return 2;
    }
    OwnSiteModule site;
    site.start(QStringLiteral(TAVORIN_PROGRAM_DIR "/site"), QString::fromLocal8Bit(argv[1]));
    const QString host = site.host();
    if (host.isEmpty()) {
        std::fprintf(stderr, "own_site_host: %s\n", qPrintable(site.error()));
        return 1;
    }
    std::printf("listening on http://%s\n", qPrintable(host));
    std::fflush(stdout);
    char c;
    while (::read(0, &c, 1) > 0) {
    }
    return 0;
}
