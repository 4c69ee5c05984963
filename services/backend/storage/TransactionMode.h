/*
 * Tells apart transactions that read from those that write.
 */
#pragma once

namespace Tessik::Backend
{

enum class TransactionMode
{
    Read,
    Write
};

} // namespace Tessik::Backend
