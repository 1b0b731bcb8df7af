/*
 * Keeps the one installed host in a file-local pointer; ReportError writes to standard error while
 * no host is installed.
 */
#include "platform/forms/FormHost.h"

#include <cstdio>

namespace huebox {

namespace {
TFormHost* host = nullptr;
} // namespace

TFormHost* FormHost() { return host; }

void SetFormHost(TFormHost* newHost) { host = newHost; }

void ReportError(const std::exception& error)
{
    if (host)
        host->HandleException(error);
    else
        std::fprintf(stderr, "%s\n", error.what());
}

} // namespace huebox
