-- The run ids of the reports that fill work tables: one row per run, its key never given twice
-- (AUTOINCREMENT), so two windows or two PCs never write or delete each other's rows.
CREATE TABLE WorkRun (
    RunId INTEGER PRIMARY KEY AUTOINCREMENT,
    Started TEXT
);
