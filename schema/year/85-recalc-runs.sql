-- A recalculation of the year's documents under way: a row written when the run starts (when, and
-- the kinds ticked) and removed when it ends. Each document is recalculated in a transaction of
-- its own, so a row left behind means a run stopped midway (the program closed, the PC switched
-- off, an error): the year is partly recalculated until a run completes.
CREATE TABLE RecalcRun (
    RecalcRunId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    -- yyyy-MM-ddTHH:mm:ss
    StartedAt TEXT,
    -- the kinds ticked, by their captions: "Sales, Purchase, Patti"
    Kinds TEXT COLLATE NOCASE
);
-- The last number a run's row was given (one row, CounterId 1): a number is never given twice,
-- not even once every row has gone. A run still going whose row a later run cleared ends by
-- removing its own number; had that number been given again, it would take away the row of a run
-- begun after it, which may still stop midway. A file made before this table counts on from its
-- highest row.
CREATE TABLE RecalcRunCounter (
    CounterId INTEGER PRIMARY KEY,
    LastRunId INTEGER DEFAULT 0
);
