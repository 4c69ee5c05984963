#pragma once

namespace Tessik::Backend
{

class SqlDatabase;

// Brings the database's schema up to the version this build knows, one recorded step at a time,
// and refuses a database written by a newer build.
class SchemaMigrations
{
public:
    static int LatestVersion();
    static void Apply(SqlDatabase& _database);
};

} // namespace Tessik::Backend
