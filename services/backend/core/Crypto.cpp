#include "services/backend/core/Crypto.h"

#include <cerrno>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <stdexcept>
#include <sys/random.h>
#include <vector>

namespace Tessik::Backend
{
namespace
{

std::string Hex(const unsigned char* _data, std::size_t _size)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text(_size * 2, '0');
    for (std::size_t i = 0; i < _size; ++i)
    {
        // High half first: byte 0xa7 becomes 'a', then '7'.
        text[2 * i] = digits[_data[i] >> 4];
        text[2 * i + 1] = digits[_data[i] & 0xf];
    }
    return text;
}

// OpenSSL starts on first use, on whichever thread hashes first, and without its exit handler: one
// registered that late runs at exit before the objects made earlier are destroyed, and it freed
// OpenSSL under the game's backend worker, still signing in while main joined it.
void StartOpenSsl()
{
    static const bool started = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;
    if (!started)
        throw std::runtime_error("OpenSSL did not start");
}

} // namespace

std::string Crypto::RandomHex(std::size_t _bytes)
{
    std::vector<unsigned char> buffer(_bytes);
    std::size_t filled = 0;
    while (filled < _bytes)
    {
        // getrandom may deliver fewer bytes than asked, so each pass continues at filled; a signal
        // interruption is simply retried.
        const ssize_t got = getrandom(buffer.data() + filled, _bytes - filled, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw std::runtime_error("the operating system gave no random bytes");
        filled += static_cast<std::size_t>(got);
    }
    return Hex(buffer.data(), buffer.size());
}

std::string Crypto::Sha256Hex(std::string_view _data)
{
    StartOpenSsl();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // Fetched once: looking the algorithm up in OpenSSL's providers on every call cost more than
    // hashing a ticket.
    static EVP_MD* const sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    if (sha256 == nullptr || EVP_Digest(_data.data(), _data.size(), digest, &size, sha256, nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return Hex(digest, size);
}

std::string Crypto::HmacSha256Hex(std::string_view _key, std::string_view _data)
{
    StartOpenSsl();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (HMAC(EVP_sha256(), _key.data(), static_cast<int>(_key.size()),
             reinterpret_cast<const unsigned char*>(_data.data()), _data.size(), digest, &size) == nullptr)
        throw std::runtime_error("HMAC-SHA-256 failed");
    return Hex(digest, size);
}

bool Crypto::EqualInConstantTime(std::string_view _left, std::string_view _right)
{
    // Sizes are compared first because CRYPTO_memcmp reads the same count from both sides.
    return _left.size() == _right.size() && CRYPTO_memcmp(_left.data(), _right.data(), _left.size()) == 0;
}

} // namespace Tessik::Backend
