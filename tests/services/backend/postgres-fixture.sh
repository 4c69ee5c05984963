#!/usr/bin/env bash
# Starts or stops a throw-away PostgreSQL server on loopback for the storage tests.
# Usage: postgres-fixture.sh start|stop STATE_DIR
# start writes STATE_DIR/uri (the connection string the tests read) and STATE_DIR/cluster (its folder).
set -euo pipefail
bin=/usr/lib/postgresql/15/bin
action=$1
state=$2
mkdir -p "$state"

# The server refuses to run as root: run it as the unprivileged user of Debian's package.
as_server=()
if [ "$(id -u)" -eq 0 ]; then
  as_server=(runuser -u postgres --)
fi

if [ "$action" = stop ]; then
  if [ -f "$state/cluster" ]; then
    cluster=$(cat "$state/cluster")
    "${as_server[@]}" "$bin/pg_ctl" -D "$cluster/data" -m immediate -w stop >/dev/null 2>&1 || true
    rm -rf "$cluster"
  fi
  rm -f "$state/uri" "$state/cluster"
  exit 0
fi

# /tmp, not the build folder: the server's user must be able to reach its own folder.
cluster=$(mktemp -d /tmp/tessik-postgres.XXXXXX)
chmod 700 "$cluster"
[ ${#as_server[@]} -eq 0 ] || chown postgres "$cluster"
echo "$cluster" >"$state/cluster"
"${as_server[@]}" "$bin/initdb" -D "$cluster/data" -U tessik -A trust -E UTF8 --locale=C --no-sync >"$cluster/initdb.log" 2>&1 \
  || { cat "$cluster/initdb.log"; exit 1; }

# A port is free when the server manages to start on it; a few random tries avoid other runs.
for _ in $(seq 1 20); do
  port=$((20000 + RANDOM % 30000))
  if "${as_server[@]}" "$bin/pg_ctl" -D "$cluster/data" -l "$cluster/server.log" -w -t 30 \
       -o "-p $port -k $cluster -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200" start >/dev/null; then
    "${as_server[@]}" "$bin/createdb" -h 127.0.0.1 -p "$port" -U tessik tessik_test
    echo "postgresql://tessik@127.0.0.1:$port/tessik_test" >"$state/uri"
    exit 0
  fi
done
cat "$cluster/server.log"
echo "postgres-fixture: no free port found" >&2
exit 1
