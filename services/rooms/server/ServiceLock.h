#pragma once

#include <pthread.h>

namespace Tessik::Rooms
{

// The TCP server's lock around the room service: shared by relays (which touch only their own room,
// under its relay lock), exclusive for everything else. Writers come first: a steady stream of
// relays must not keep joins and time-outs waiting (glibc's default, and std::shared_mutex's, let
// readers in ahead of a waiting writer). Meets the SharedMutex requirements.
class ServiceLock
{
public:
    ServiceLock()
    {
        pthread_rwlockattr_t attributes;
        pthread_rwlockattr_init(&attributes);
        pthread_rwlockattr_setkind_np(&attributes, PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP);
        pthread_rwlock_init(&rwlock, &attributes);
        pthread_rwlockattr_destroy(&attributes);
    }
    ~ServiceLock() { pthread_rwlock_destroy(&rwlock); }
    ServiceLock(const ServiceLock&) = delete;
    ServiceLock& operator=(const ServiceLock&) = delete;

    void lock() { pthread_rwlock_wrlock(&rwlock); }
    bool try_lock() { return pthread_rwlock_trywrlock(&rwlock) == 0; }
    void unlock() { pthread_rwlock_unlock(&rwlock); }
    void lock_shared() { pthread_rwlock_rdlock(&rwlock); }
    bool try_lock_shared() { return pthread_rwlock_tryrdlock(&rwlock) == 0; }
    void unlock_shared() { pthread_rwlock_unlock(&rwlock); }

private:
    pthread_rwlock_t rwlock;
};

} // namespace Tessik::Rooms
