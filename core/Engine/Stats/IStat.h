#pragma once

#include <string>

namespace Quorvel::Core::Engine
{

// IStat<> is the untyped view of a statistic (what readers that only show or upload it need);
// IStat<T> adds its value.
template <class T = void> class IStat;

template <> class IStat<void>
{
public:
    virtual ~IStat() = default;

    virtual const std::string& Name() const = 0;
    virtual const std::string& DisplayName() const = 0;
    virtual bool IsReady() const = 0;
};

template <class T> class IStat : public IStat<void>
{
public:
    virtual void UpdateStat(T _value) = 0;
    virtual T Value() const = 0;
    virtual void Value(T _value) = 0;
};

} // namespace Quorvel::Core::Engine
