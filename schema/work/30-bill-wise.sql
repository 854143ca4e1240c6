-- Rows of the bill-wise reports (pending and adjusted bills of a party, the bills of a group, the
-- ageing analysis) under the run id of the window that built them (WorkRun). Amounts are signed:
-- a debit item positive, a credit item negative (the adjusted listing keeps them as stored).
CREATE TABLE TmpBW (
    TmpBWId INTEGER PRIMARY KEY,
    -- the run the row belongs to
    RunId INTEGER DEFAULT 0,
    -- the order the build wrote the rows in
    SrNo INTEGER DEFAULT 0,
    -- AgA1Id of the bill; adjusted listing only
    AgId INTEGER DEFAULT 0,
    DocPref TEXT COLLATE NOCASE,
    DocNo INTEGER DEFAULT 0,
    DocDate TEXT,
    DocType TEXT COLLATE NOCASE,
    DueDate TEXT,
    DocAmt REAL DEFAULT 0,
    BalAmt REAL DEFAULT 0,
    ext TEXT COLLATE NOCASE DEFAULT '',
    -- the as-on date of the run
    CurDate TEXT,
    -- unrounded; pending bills of a party only
    Interest REAL DEFAULT 0,
    Account TEXT COLLATE NOCASE DEFAULT '',
    DocPrefA TEXT COLLATE NOCASE DEFAULT '',
    DocNoA INTEGER DEFAULT 0,
    DocDateA TEXT,
    DocTypeA TEXT COLLATE NOCASE DEFAULT '',
    AdjAmt REAL DEFAULT 0,
    -- ageing rows: days from the bill's date to the as-on date, and the column (1 to 4) they fall in
    AgeDays INTEGER DEFAULT 0,
    AgeCol INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS TmpBWRun ON TmpBW (RunId, SrNo);

-- Closing balances of the accounts of a group as on a date, for the credit limit report: positive
-- a debit, negative a credit; zero balances are stored too.
CREATE TABLE ActBal (
    ActBalRowId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    ActId INTEGER DEFAULT 0,
    ActBal REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ActBalRun ON ActBal (RunId, ActId);

-- The debtors ticked for a reminder letter and their debit balances on the letter's date.
CREATE TABLE RemLet (
    RemLetRowId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    ActId INTEGER DEFAULT 0,
    DrBal REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS RemLetRun ON RemLet (RunId);
