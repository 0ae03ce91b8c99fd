#pragma once

#include <string>

namespace drill {

// Monotonic seconds since some fixed start; page and round times are differences of readings,
// so they stay right across midnight and clock changes.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

// Today's date as "dd.MM.yyyy", for the score record.
class DateSource {
public:
    virtual ~DateSource() = default;
    virtual std::string today() const = 0;
};

class SteadyClock final : public Clock {
public:
    SteadyClock();
    double now() const override;

private:
    double origin_;
};

class SystemDate final : public DateSource {
public:
    std::string today() const override;
};

} // namespace drill
