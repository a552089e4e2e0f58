#pragma once
// What the program's own site module (libtavorin-own-site.so in the program folder) offers the
// program: the embedded site and the site's clock behind plain functions, found through one
// C name. The program opens the module when its site starts, so that the HTTP server, the SQL
// driver and the libraries they load stay out of the program's start-up.
#include <QDateTime>
#include <QString>
#include <functional>

namespace site {

struct ModuleApi {
    int version; // kModuleApiVersion as the module was built
    void* (*create)(); // an EmbeddedSite, not yet started
    void (*destroy)(void* site);
    void (*start)(void* site, const QString& pagesDir, const QString& dbFile);
    QString (*host)(const void* site);
    QString (*error)(const void* site);
    void (*setClock)(std::function<QDateTime()> clock);
};

// A program refuses a module of another version (a stale build beside it).
inline constexpr int kModuleApiVersion = 1;
inline constexpr char kModuleFile[] = "libtavorin-own-site.so";
// extern "C" const site::ModuleApi* tavorin_own_site_module();
inline constexpr char kModuleEntry[] = "tavorin_own_site_module";
using ModuleEntry = const ModuleApi* (*)();

} // namespace site
