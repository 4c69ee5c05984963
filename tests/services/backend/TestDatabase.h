#pragma once

#include "storage/SqlDatabase.h"

#include <memory>
#include <string>

namespace Tessik::Backend
{

// A fresh, empty database for one test: a SQLite file in a temporary folder, or a schema of its
// own on the PostgreSQL server that the CTest fixture started. Reopenable; removed at destruction.
class TestDatabase
{
public:
    TestDatabase();
    ~TestDatabase();

    std::unique_ptr<SqlDatabase> Open() const;
    // For Storage::Open and the server's --db.
    const std::string& Location() const { return location; }

    // The PostgreSQL suite skips itself when run outside CTest, with no server to talk to.
    static bool Available();

private:
    std::string location;
    std::string folder;
    std::string schema;
};

} // namespace Tessik::Backend
