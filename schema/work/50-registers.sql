-- The locations of the products bought in a purchase register's period, under the run id of the
-- window that printed it (WorkRun): TId counts the run's rows from 1 in product order, Location
-- is the product's extra field 1.
CREATE TABLE TempLocation (
    TempLocationId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    TId INTEGER DEFAULT 0,
    PrdId INTEGER DEFAULT 0,
    Location TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS TempLocation_Run ON TempLocation (RunId, TId);
