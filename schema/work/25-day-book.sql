-- Rows of the traditional day book of one day, under the run id of the window that built them
-- (WorkRun), in SrNo order: the day's debit and credit totals of each sales and purchase account,
-- the head posting of every other voucher of the day, and every line of the day on an account
-- that is neither. Each row carries the cash account's balance before the day (OpBal) and at its
-- end (ClBal), positive a debit.
CREATE TABLE DayBook (
    DayBookId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    SrNo INTEGER DEFAULT 0,
    -- 1 an account's total for the day, 2 a voucher's head posting, 3 a posting line
    Stage INTEGER DEFAULT 0,
    -- empty on an account's total; else the voucher prefix, one blank and the number
    DocNo TEXT COLLATE NOCASE,
    DocType TEXT COLLATE NOCASE,
    ActId INTEGER DEFAULT 0,
    DbtAmt REAL DEFAULT 0,
    CdtAmt REAL DEFAULT 0,
    OpBal REAL DEFAULT 0,
    ClBal REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS DayBookRun ON DayBook (RunId, SrNo);
