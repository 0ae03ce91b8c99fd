/*
 * Measures seconds since the SteadyClock was built, by subtracting a steady-clock reading taken at
 * construction, and formats today's local date as zero-padded day.month.year text.
 */
#include "drill/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace drill {

namespace {
double steadySeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

SteadyClock::SteadyClock()
    : origin_(steadySeconds())
{
}

double SteadyClock::now() const { return steadySeconds() - origin_; }

std::string SystemDate::today() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char text[40];
    // tm_mon counts months from 0 and tm_year counts years since 1900, hence the +1 and +1900.
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    return text;
}

} // namespace drill
