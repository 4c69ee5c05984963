#pragma once

#include <functional>

namespace Tessik::Backend
{

// A thread that runs completions handed to it (an event loop). A write started on one has its
// completion run there: the writer thread passes each batch's completions on, one hand-over per
// thread, instead of running the caller's code and freeing its memory itself. A thread is one while
// a Scope of it lives on that thread.
class CompletionThread
{
public:
    // Runs _completions on this thread, later; called from any thread.
    virtual void Post(std::function<void()> _completions) = 0;

    // The CompletionThread the calling thread is, or null.
    static CompletionThread* Current();

    class Scope
    {
    public:
        explicit Scope(CompletionThread& _thread);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CompletionThread* outer;
    };

protected:
    ~CompletionThread() = default;
};

} // namespace Tessik::Backend
