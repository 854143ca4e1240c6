-- Closing balances of a trial balance or schedule run, one row per account whose balance is not
-- 0 on the run's date, under the run id of the window that built them (WorkRun). Names are not
-- kept: readers take them from the masters file. Amt is positive for a debit balance.
CREATE TABLE TBStd (
    TBStdId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    -- the trial balance counts every account it reads (a zero balance leaves a gap); a schedule
    -- counts the rows it writes
    SrNo INTEGER DEFAULT 0,
    Amt REAL DEFAULT 0,
    ActId INTEGER DEFAULT 0,
    -- 0 for an account outside every group
    ActGrpId INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS TBStdRun ON TBStd (RunId, SrNo);

-- Rows of a trading and profit and loss account or a balance sheet, under the run id of the
-- window that built them (WorkRun), read in SrNo order. Each row has a left side (debits of the
-- profit and loss account, liabilities of the balance sheet) and a right side; a side is a group
-- (GrpId set, ActId 0), an account (both set), a fixed line (both 0, a text) or empty (" ").
-- Sec: 1 the trading account or the balance sheet, 2 the profit and loss account. An amount left
-- empty (a partner's information lines) prints no figure.
CREATE TABLE PLStd (
    PLStdId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    SrNo INTEGER DEFAULT 0,
    Sec INTEGER DEFAULT 1,
    Part1 TEXT COLLATE NOCASE,
    Val1 REAL,
    GrpId1 INTEGER DEFAULT 0,
    ActId1 INTEGER DEFAULT 0,
    Part2 TEXT COLLATE NOCASE,
    Val2 REAL,
    GrpId2 INTEGER DEFAULT 0,
    ActId2 INTEGER DEFAULT 0,
    ext TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS PLStdRun ON PLStd (RunId, SrNo);

-- One row per section of a statement run: PreDiff is the previous section's right total less its
-- left total (the gross result carried into the profit and loss account), 0 for the first.
CREATE TABLE PLStdDiff (
    PLStdDiffId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    Sec INTEGER DEFAULT 1,
    PreDiff REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS PLStdDiffRun ON PLStdDiff (RunId, Sec);
