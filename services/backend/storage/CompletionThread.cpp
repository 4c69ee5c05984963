/*
 * Each thread has its own pointer; scopes nest, so they must end on their own thread, the
 * innermost first.
 */
#include "services/backend/storage/CompletionThread.h"

namespace Tessik::Backend
{
namespace
{

thread_local CompletionThread* current = nullptr;

} // namespace

CompletionThread* CompletionThread::Current()
{
    return current;
}

CompletionThread::Scope::Scope(CompletionThread& _thread) : outer(current)
{
    current = &_thread;
}

CompletionThread::Scope::~Scope()
{
    current = outer;
}

} // namespace Tessik::Backend
