#pragma once

#include <algorithm>
#include <chrono>

namespace Tessik::Rooms
{

// A token bucket: a connection may send `burst` messages at once and `rate` per second after that.
class RateLimiter
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    RateLimiter(double _rate, double _burst, TimePoint _now)
        : rate(_rate), burst(_burst), tokens(_burst), last(_now)
    {
    }

    bool Allow(TimePoint _now)
    {
        const double elapsed = std::chrono::duration<double>(_now - last).count();
        last = _now;
        tokens = std::min(burst, tokens + elapsed * rate);
        if (tokens < 1)
        {
            return false;
        }
        tokens -= 1;
        return true;
    }

private:
    double rate;
    double burst;
    double tokens;
    TimePoint last;
};

} // namespace Tessik::Rooms
