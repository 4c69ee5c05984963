-- Tessik's cloud script. The game calls RecordGameOver once at the end of every game.
-- Contract (see ../README.md): args carry levelName, gameMode, gameTime (whole seconds),
-- gameWin (1 won, 0 lost), sessionWins (rounds won in the session), VersionNumber, VersionString.

local winsPerLevel = 5

local function wholeNumber(args, name, max)
    local value = args[name]
    if math.type(value) ~= "integer" or value < 0 or value > max then
        error(name .. " must be a whole number from 0 to " .. max, 0)
    end
    return value
end

local function text(args, name)
    local value = args[name]
    if value == nil then
        return ""
    end
    if type(value) ~= "string" or #value > 100 then
        error(name .. " must be a text of at most 100 bytes", 0)
    end
    return value
end

local function levelId(level)
    if level < 1 then
        return ""
    end
    return "level-" .. level
end

handlers.RecordGameOver = function(args, context)
    if type(args) ~= "table" then
        error("RecordGameOver needs its values as an object", 0)
    end
    local gameTime = wholeNumber(args, "gameTime", 7 * 24 * 3600)
    local gameWin = wholeNumber(args, "gameWin", 1)
    local sessionWins = wholeNumber(args, "sessionWins", 100000)
    local levelName = text(args, "levelName")
    local gameMode = text(args, "gameMode")
    local versionString = text(args, "VersionString")
    local versionNumber = args.VersionNumber or 0
    if math.type(versionNumber) ~= "integer" or versionNumber < -2147483648 or versionNumber > 2147483647 then
        error("VersionNumber must be a 32-bit whole number", 0)
    end
    -- Everything is checked above this line: the writes below either all happen or none do.

    -- Sums and maxima are applied by the server in one step, so two games ending at once both count.
    local updated = server.UpdatePlayerStatistics({
        Statistics = {
            { StatisticName = "gamesPlayed", Value = 1, Aggregation = "Sum" },
            { StatisticName = "wins", Value = gameWin, Aggregation = "Sum" },
            { StatisticName = "weeklyWins", Value = gameWin, Aggregation = "Sum" },
            { StatisticName = "bestSessionWins", Value = sessionWins, Aggregation = "Max" },
            { StatisticName = "totalGameTime", Value = gameTime, Aggregation = "Sum" },
        },
    })
    local totals = {}
    for _, statistic in ipairs(updated.Statistics) do
        totals[statistic.StatisticName] = statistic.Value
    end

    local level = 1 + totals.wins // winsPerLevel
    local cleared = gameWin == 1 and totals.wins % winsPerLevel == 0
    server.UpdateUserReadOnlyData({
        Data = {
            playerLevel = tostring(level),
            progressionSetId = "tessik-wins",
            progressionPreviousLevelID = levelId(level - 1),
            progressionCurrentLevelID = levelId(level),
            progressionNextLevelID = levelId(level + 1),
            progressionCurrentLevelCleared = tostring(cleared),
            progressionVersion = "1",
            lastElapseTime = tostring(gameTime),
            totalElapseTime = tostring(totals.totalGameTime),
            lastLevelCompleted = levelName,
            gameMode = gameMode,
            version = versionString,
            versionNumber = tostring(versionNumber),
        },
    })

    log.info("game over recorded for " .. context.playerId)
    return {
        messageValue = string.format("Level %d: %d wins in %d games", level, totals.wins, totals.gamesPlayed),
        playerLevel = level,
        wins = totals.wins,
        gamesPlayed = totals.gamesPlayed,
    }
end

-- The game-over tracking call: one player event "game_over" with the level, the game mode and the
-- application's version. Contract in ../README.md.
handlers.TrackGameOver = function(args, context)
    if type(args) ~= "table" then
        error("TrackGameOver needs its values as an object", 0)
    end
    server.WritePlayerEvent({
        EventName = "game_over",
        Body = {
            levelName = text(args, "levelName"),
            gameMode = text(args, "gameMode"),
            version = text(args, "VersionString"),
            versionNumber = math.tointeger(args.VersionNumber) or 0,
        },
    })
    return { messageValue = "game over tracked for " .. context.playerId }
end
