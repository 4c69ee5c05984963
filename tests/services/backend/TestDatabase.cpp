/*
 * Gives each test a database of its own and removes it afterwards: a randomly named schema when
 * TESSIK_TEST_POSTGRES is defined, otherwise a SQLite file in a random temporary folder. The
 * constructor settles the location once and Open makes a new driver from it on each call, so one
 * test can open the same database several times.
 */
#include "TestDatabase.h"

#include "services/backend/core/Crypto.h"
#include "services/backend/storage/PostgresDatabase.h"
#include "services/backend/storage/SqliteDatabase.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pqxx/pqxx>

namespace Tessik::Backend
{
namespace
{

#ifdef TESSIK_TEST_POSTGRES
// Empty when the variable is unset or the file cannot be read; Available takes both to mean that
// there is no server.
std::string ServerUri()
{
    const char* state = std::getenv("TESSIK_TEST_POSTGRES_STATE");
    if (state == nullptr)
        return {};
    std::ifstream in(std::filesystem::path(state) / "uri");
    std::string uri;
    std::getline(in, uri);
    return uri;
}
#endif

} // namespace

bool TestDatabase::Available()
{
#ifdef TESSIK_TEST_POSTGRES
    return !ServerUri().empty();
#else
    return true;
#endif
}

TestDatabase::TestDatabase()
    : folder(std::filesystem::temp_directory_path() / ("tessik-backend-test-" + Crypto::RandomHex(8)))
{
    std::filesystem::create_directories(folder);
#ifdef TESSIK_TEST_POSTGRES
    const std::string server = ServerUri();
    if (server.empty())
        return; // the test skips itself
    schema = "test_" + Crypto::RandomHex(8);
    {
        pqxx::connection connection(server);
        pqxx::nontransaction work(connection);
        work.exec("CREATE SCHEMA " + schema);
    }
    // %3D is an encoded "=". The option sets search_path on each connection, so unqualified table
    // names resolve inside this test's schema.
    location = server + "?options=-csearch_path%3D" + schema;
#else
    location = "sqlite:" + (folder / "backend.db").string();
#endif
}

TestDatabase::~TestDatabase()
{
#ifdef TESSIK_TEST_POSTGRES
    try
    {
        if (!schema.empty())
        {
            pqxx::connection connection(ServerUri());
            pqxx::nontransaction work(connection);
            work.exec("DROP SCHEMA " + schema + " CASCADE");
        }
    }
    catch (const std::exception&)
    {
        // The fixture removes the whole server afterwards anyway.
    }
#endif
    std::error_code ignored;
    // The overload with an error code does not throw on a file system error, which matters in a
    // destructor.
    std::filesystem::remove_all(folder, ignored);
}

std::unique_ptr<SqlDatabase> TestDatabase::Open() const
{
#ifdef TESSIK_TEST_POSTGRES
    return std::make_unique<PostgresDatabase>(location);
#else
    return std::make_unique<SqliteDatabase>(location.substr(std::string("sqlite:").size()));
#endif
}

} // namespace Tessik::Backend
