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
