-- Rows of the stock ledgers (of one product, party-wise, rate-wise first in first out, and of
-- the products chosen in a tree), under the run id of the window that built them (WorkRun).
-- TempId is the row key: within a run the lines ascend in the order written. A line of a kind
-- that neither receives nor issues stock keeps RctQty, IsuQty and ClStk empty.
CREATE TABLE StkLdgr (
    TempId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    PrdId INTEGER DEFAULT 0,
    PrdCode TEXT COLLATE NOCASE,
    PrdName TEXT COLLATE NOCASE,
    PrdMnGrp TEXT COLLATE NOCASE,
    PrdSubGrp TEXT COLLATE NOCASE,
    -- the product's extra field 1
    Location TEXT COLLATE NOCASE,
    DocDate TEXT,
    DocNo TEXT COLLATE NOCASE,
    -- class code of the voucher's kind; "OPST" on the opening line
    DocType TEXT COLLATE NOCASE,
    PartyName TEXT COLLATE NOCASE,
    -- quantities in the product's unit: the period's opening (on every line), received, issued,
    -- and the running balance after the line
    OpQty REAL,
    RctQty REAL,
    IsuQty REAL,
    ClStk REAL,
    Rate REAL,
    DcNo TEXT COLLATE NOCASE,
    -- SF1Id of the voucher, -1 on the opening line; its DocId; 0
    TrnId INTEGER DEFAULT 0,
    DocId INTEGER DEFAULT 0,
    MdlId INTEGER DEFAULT 0,
    DocUnitId INTEGER DEFAULT 0,
    Unit TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS StkLdgrRun ON StkLdgr (RunId, TempId);

-- The stock after each line of a rate-wise ledger, in rate layers taken first in, first out:
-- one row per layer; a line's layers are read in key order (the order they were written).
-- BalQty is negative for a shortfall and 0 for a layer the line used up exactly.
CREATE TABLE TempStkRate (
    TempStkRateId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    TempId INTEGER DEFAULT 0,
    BalQty REAL DEFAULT 0,
    Rate REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS TempStkRateRun ON TempStkRate (RunId, TempId);

-- Rows of the stock position: one per listed product of a run (WorkRun), its closing stock on
-- the as-on date against its minimum and maximum levels. At most one of Dificit (below the
-- minimum) and OverStk (above the maximum) is not 0.
CREATE TABLE StkPos (
    StkPosRowId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    PrdId INTEGER DEFAULT 0,
    PrdCode TEXT COLLATE NOCASE,
    PrdName TEXT COLLATE NOCASE,
    PrdSubGrp TEXT COLLATE NOCASE,
    PrdMnGrp TEXT COLLATE NOCASE,
    -- quantities in the product's first unit
    BalStk REAL DEFAULT 0,
    MinLevel REAL DEFAULT 0,
    MaxLevel REAL DEFAULT 0,
    Dificit REAL DEFAULT 0,
    OverStk REAL DEFAULT 0,
    DocId INTEGER DEFAULT 0,
    MdlId INTEGER DEFAULT 0,
    Unit TEXT COLLATE NOCASE,
    Location TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS StkPosRun ON StkPos (RunId);

-- Rows of the stock movement (and of the bank stock statement): one per product of a run
-- (WorkRun): stock before the period, receipts and issues of the chosen kinds, stock at its end,
-- the rate of the chosen basis (the value is ClStk × Rate), sales, excess and shortage.
CREATE TABLE StkMnt (
    StkMntRowId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    PrdId INTEGER DEFAULT 0,
    PrdName TEXT COLLATE NOCASE,
    PrdCode TEXT COLLATE NOCASE,
    PrdSubGrp TEXT COLLATE NOCASE,
    PrdMnGrp TEXT COLLATE NOCASE,
    Location TEXT COLLATE NOCASE,
    -- quantities in the product's first unit
    OpQty REAL DEFAULT 0,
    PrdnQty REAL DEFAULT 0,
    ClStk REAL DEFAULT 0,
    RctQty REAL DEFAULT 0,
    IsuQty REAL DEFAULT 0,
    Rate REAL DEFAULT 0,
    DocId INTEGER DEFAULT 0,
    MdlId INTEGER DEFAULT 0,
    Unit TEXT COLLATE NOCASE,
    SalQty REAL DEFAULT 0,
    SalRate REAL DEFAULT 0,
    ExcQty REAL DEFAULT 0,
    ShrtQty REAL DEFAULT 0,
    PhyStk REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS StkMntRun ON StkMnt (RunId);

-- Rows of the stock valuation and of the fast, slow and non-moving items: one per product of a
-- run (WorkRun), written in the order the report prints them. BalQty is the closing stock (the
-- stock before the period for non-moving items), TotQty the period's receipts plus issues.
CREATE TABLE TempTbl1 (
    TempTbl1RowId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    PrdGrpId INTEGER DEFAULT 0,
    PrdId INTEGER DEFAULT 0,
    BalQty REAL DEFAULT 0,
    Rate REAL DEFAULT 0,
    TotQty REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS TempTbl1Run ON TempTbl1 (RunId);

-- Rows of the date-wise stock: per product and day with movement, the stock before the day,
-- the day's receipts and issues and the stock after it, under the window's run (WorkRun).
CREATE TABLE StkMntDtPrd (
    StkMntDtPrdId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    PrdId INTEGER DEFAULT 0,
    PrdName TEXT COLLATE NOCASE,
    DocDate TEXT,
    OpQty REAL DEFAULT 0,
    RctQty REAL DEFAULT 0,
    IsuQty REAL DEFAULT 0,
    ClStk REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS StkMntDtPrdRun ON StkMntDtPrd (RunId);

-- Rows of the product-wise profit (WorkRun): "All Transactions" is a ledger of opening stock,
-- purchases and sales whose Profit is the signed value of the row; "Profit as per Sales" one row
-- per sale line with its effective sale Rate and, in Profit, the unit cost.
CREATE TABLE PrdPrft (
    TempId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    PrdId INTEGER DEFAULT 0,
    PrdName TEXT COLLATE NOCASE,
    PrdSubGrp TEXT COLLATE NOCASE,
    PrdMnGrp TEXT COLLATE NOCASE,
    DocDate TEXT,
    DocNo TEXT COLLATE NOCASE,
    DocType TEXT COLLATE NOCASE,
    PartyName TEXT COLLATE NOCASE,
    OpQty REAL,
    ClStk REAL,
    RctQty REAL,
    IsuQty REAL,
    Rate REAL,
    Profit REAL,
    TrnId INTEGER DEFAULT 0,
    DocId INTEGER DEFAULT 0,
    MdlId INTEGER DEFAULT 0,
    DocUnitId INTEGER DEFAULT 0,
    Unit TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS PrdPrftRun ON PrdPrft (RunId, TempId);
