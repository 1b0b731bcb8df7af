#include "platform/core/Clock.h"

#include <ctime>

namespace huebox {

namespace {
std::function<int()>& Source()
{
    static std::function<int()> source;
    return source;
}
} // namespace

void SetLocalSecondSource(std::function<int()> source) { Source() = std::move(source); }

int CurrentLocalSecond()
{
    if (Source())
        return Source()();
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    // A leap second reads as 60; it belongs to the last band.
    return local.tm_sec > 59 ? 59 : local.tm_sec;
}

} // namespace huebox
