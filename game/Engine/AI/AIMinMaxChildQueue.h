#pragma once

#include <atomic>

namespace Quorvel::Game::Tessik::Engine
{

class AIMinMaxBoardGameStateNode;

// A node's children as an intrusive first-in, first-out list: appending costs one exchange and
// no allocation, and children are linked through their own sibling field. Many workers may
// append at once; the list is read only after generation has joined them. The operations are
// defined with the node, which they link.
class AIMinMaxChildQueue
{
public:
    // From any thread.
    void Enqueue(AIMinMaxBoardGameStateNode* _child);
    // Only while no other thread appends to this queue (a serially expanded node).
    void EnqueueExclusive(AIMinMaxBoardGameStateNode* _child);

    AIMinMaxBoardGameStateNode* Front() const { return head; }
    bool IsEmpty() const { return head == nullptr; }
    int Count() const;

private:
    AIMinMaxBoardGameStateNode* head = nullptr;
    std::atomic<AIMinMaxBoardGameStateNode*> tail{nullptr};
};

} // namespace Quorvel::Game::Tessik::Engine
