#pragma once

#include <stdexcept>

namespace Tessik::Backend
{

// Any failure of the storage engine: the operation did not happen and its transaction was rolled back.
class StorageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A uniqueness rule refused the write (a taken display name, a login that appeared concurrently).
class StorageConflict : public StorageError
{
public:
    using StorageError::StorageError;
};

} // namespace Tessik::Backend
