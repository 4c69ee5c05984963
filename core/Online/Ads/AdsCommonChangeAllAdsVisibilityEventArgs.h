#pragma once

namespace Quorvel::Core::Online
{

// Show or hide every advertisement at once; made new for each raise.
class AdsCommonChangeAllAdsVisibilityEventArgs
{
public:
    explicit AdsCommonChangeAllAdsVisibilityEventArgs(bool _visibile) : visible(_visibile) {}

    bool Visible() const { return visible; }

private:
    bool visible;
};

} // namespace Quorvel::Core::Online
