#pragma once

#include "services/backend/storage/SqlDatabase.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Tessik::Backend
{

// A fresh, empty database for one test: a SQLite file in a temporary folder, or a schema of its
// own on the PostgreSQL server that the CTest fixture started; and a temporary folder for the
// test's other files. Reopenable; all removed at destruction.
class TestDatabase
{
public:
    TestDatabase();
    ~TestDatabase();

    std::unique_ptr<SqlDatabase> Open() const;
    // For Storage::Open and the server's --db.
    const std::string& Location() const { return location; }
    const std::filesystem::path& Folder() const { return folder; }

    // The PostgreSQL suite skips itself when run outside CTest, with no server to talk to.
    static bool Available();

private:
    std::string location;
    std::filesystem::path folder;
    std::string schema;
};

} // namespace Tessik::Backend
