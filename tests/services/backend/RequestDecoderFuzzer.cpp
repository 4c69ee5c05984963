// libFuzzer target: arbitrary requests through the decoder and on into the service, which must
// answer each with a result or a BackendError and nothing else.
#include "TestDatabase.h"
#include "services/backend/core/BackendService.h"
#include "services/backend/server/RequestDecoder.h"

#include <cstdint>
#include <cstdlib>

using namespace Tessik::Backend;

namespace
{

struct Target
{
    TestDatabase database;
    BackendService service{Storage::Open(database.Location()), []
                           {
                               BackendSettings settings;
                               settings.log = [](const std::string&) {};
                               return settings;
                           }()};
    std::string ticket = service.Call(Operation::LoginWithCustomID,
                                      {{"TitleId", "A1B2"}, {"CustomId", "fuzz"}, {"CreateAccount", true}},
                                      {})["SessionTicket"];
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    static Target target; // destroyed at exit, which removes its database
    if (_size == 0)
        return 0;
    // The first byte picks an operation's path (or, past the last one, takes the path from the input
    // up to a newline), so that most inputs reach an operation's field checks.
    const std::string_view input(reinterpret_cast<const char*>(_data) + 1, _size - 1);
    std::string path;
    std::string_view body = input;
    constexpr int operations = 13;
    if (_data[0] < operations * 16)
        path = std::string(HttpProtocol::pathPrefix) +
               std::string(NameOf(static_cast<Operation>(_data[0] % operations)));
    else
    {
        const auto newline = input.find('\n');
        path = std::string(input.substr(0, newline));
        body = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    }
    try
    {
        const auto request = RequestDecoder::Decode(path, body);
        target.service.Call(request.operation, request.body, target.ticket);
    }
    catch (const BackendError&)
    {
    }
    return 0;
}
