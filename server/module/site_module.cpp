// The program's own site as a module: the embedded site and its clock, reached through
// the one function the program looks up.
#include "module/site_module_api.h"
#include "site/embedded_site.h"
#include "site/site_clock.h"

#include <QtGlobal>
#include <utility>

namespace {
site::EmbeddedSite* embedded(void* s) { return static_cast<site::EmbeddedSite*>(s); }
const site::EmbeddedSite* embedded(const void* s) { return static_cast<const site::EmbeddedSite*>(s); }

const site::ModuleApi kApi{
    site::kModuleApiVersion,
    []() -> void* { return new site::EmbeddedSite; },
    [](void* s) { delete embedded(s); },
    [](void* s, const QString& pagesDir, const QString& dbFile) { embedded(s)->start(pagesDir, dbFile); },
    [](const void* s) { return embedded(s)->host(); },
    [](const void* s) { return embedded(s)->error(); },
    [](std::function<QDateTime()> clock) { site::SetClock(std::move(clock)); },
};
} // namespace

extern "C" Q_DECL_EXPORT const site::ModuleApi* tavorin_own_site_module()
{
    return &kApi;
}
