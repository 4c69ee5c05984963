/*
 * Pins down which backend locations are accepted and which source wins when several name one.
 */
#include "core/Online/PlayFab/Client/BackendLocation.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace Quorvel::Core::Online
{
namespace
{

TEST(BackendLocationTest, AcceptsEmbeddedAndHttpHostPortOnly)
{
    for (const char* location : {"embedded", "http://127.0.0.1:8080", "http://backend.local:1"})
        EXPECT_NO_THROW(BackendLocation::Check(location)) << location;
    // The match is case-sensitive, and a port is required: 0 and 70000 fall outside 1 to 65535. A
    // path after the port is refused too.
    for (const char* location :
         {"", "Embedded", "127.0.0.1:8080", "http://127.0.0.1", "http://:80", "http://host:0",
          "http://host:70000", "https://host:443", "http://host:80/x"})
        EXPECT_THROW(BackendLocation::Check(location), std::invalid_argument) << location;
}

TEST(BackendLocationTest, TheCommandLineBeatsTheEnvironmentWhichBeatsTheStoredSetting)
{
    EXPECT_EQ(BackendLocation::Choose("http://a:1", "http://b:2", "http://c:3"), "http://a:1");
    EXPECT_EQ(BackendLocation::Choose("", "http://b:2", "http://c:3"), "http://b:2");
    EXPECT_EQ(BackendLocation::Choose("", "", "http://c:3"), "http://c:3");
    // A null environment value, as getenv returns for an unset variable, is accepted.
    EXPECT_EQ(BackendLocation::Choose("", nullptr, ""), "embedded");
}

} // namespace
} // namespace Quorvel::Core::Online
