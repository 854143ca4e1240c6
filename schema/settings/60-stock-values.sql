-- Stock values of the final accounts, one row per company and year: the opening and closing stock
-- the trading account and balance sheet use, the value of the year's opening stock records that
-- the opening-balance save stores (OpStkValBS), and the profit of the last balance-sheet run.
CREATE TABLE StkSet (
    StkSetId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    OpStkVal REAL DEFAULT 0,
    ClStkVal REAL DEFAULT 0,
    OpStkValBS REAL DEFAULT 0,
    Prof REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS StkSet_Year ON StkSet (NewId, OldId);
