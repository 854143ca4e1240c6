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
