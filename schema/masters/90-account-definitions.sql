-- Account definitions of a company kept with its accounts: the bank of card receipts by date,
-- and the buy-down accounts.

-- At most one row per day; a card receipt takes the row with the latest CrdDate on or before
-- its date.
CREATE TABLE ActDef2 (
    ActDef2Id INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    -- ISO date from which the row applies
    CrdDate TEXT COLLATE NOCASE,
    -- the bank account of card receipts; 0 none
    CrdActId1 INTEGER DEFAULT 0,
    CrdActId2 INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ActDef2_Date ON ActDef2 (NewId, CrdDate);

-- ByDnType "1": the company's own buy-down account (SupActId 0); "2": a supplier's.
CREATE TABLE ActDef1 (
    ActDef1Id INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    ByDnType TEXT COLLATE NOCASE,
    SupActId INTEGER DEFAULT 0,
    ByDnActId INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ActDef1_Sup ON ActDef1 (NewId, ByDnType, SupActId);
