-- Each capital account's closing capital after its share of the year's result, as the last
-- balance-sheet run of a company and year worked it out (StkSetId names the company and year);
-- the next year's balance update takes it as the account's opening balance.
CREATE TABLE StkSet1 (
    StkSet1Id INTEGER PRIMARY KEY,
    StkSetId INTEGER DEFAULT 0,
    ActId INTEGER DEFAULT 0,
    -- positive for a credit capital
    Amt REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS StkSet1_Act ON StkSet1 (StkSetId, ActId);
