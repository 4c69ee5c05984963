/*
 * Makes every wait last one frame: refusing to wait in place sends AIWaitStep into its suspension,
 * and the one stateless waiter serves all callers.
 */
#include "game/Engine/AI/AIDecisionWaiter.h"

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
class NextFrameWaiter final : public AIDecisionWaiter
{
public:
    bool WaitInPlace(const AIWorkerProgress&, const CancellationToken&) override { return false; }
};
} // namespace

AIDecisionWaiter& AIDecisionWaiter::NextFrame()
{
    static NextFrameWaiter waiter;
    return waiter;
}

} // namespace Quorvel::Game::Tessik::Engine
