-- The excise registers' lines, each under the run id of the window that built them (WorkRun), so
-- that two windows or two PCs never mix or delete each other's lines.

-- PLA register: the opening line (SrNo 1), then each deposit and debit of the period with the
-- balance of every duty head after it.
CREATE TABLE TPLA (
    PLAId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    SrNo INTEGER DEFAULT 0,
    DocDate TEXT,
    DocName TEXT COLLATE NOCASE,
    DocNo TEXT COLLATE NOCASE,
    BasCrExd REAL DEFAULT 0,
    BasDbExd REAL DEFAULT 0,
    BasBalExd REAL DEFAULT 0,
    EduCr REAL DEFAULT 0,
    EduDb REAL DEFAULT 0,
    EduBal REAL DEFAULT 0,
    SHeCr REAL DEFAULT 0,
    SHeDb REAL DEFAULT 0,
    SHeBal REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS TPLA_Run ON TPLA (RunId, SrNo);

-- CENVAT register: each credit (DocId 225) and debit (226) of the period with the balances of
-- every duty head before and after it.
CREATE TABLE TCenVat (
    TCenVatId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    SrNo INTEGER DEFAULT 0,
    DocDate TEXT,
    DocId INTEGER DEFAULT 0,
    PrdName TEXT COLLATE NOCASE,
    ChapHead TEXT COLLATE NOCASE,
    InvNo TEXT COLLATE NOCASE,
    ActName TEXT COLLATE NOCASE,
    QtyRcpt REAL DEFAULT 0,
    QtyIssue REAL DEFAULT 0,
    OpExd REAL DEFAULT 0,
    OpEcess REAL DEFAULT 0,
    OpHecess REAL DEFAULT 0,
    CrExd REAL DEFAULT 0,
    CrEcess REAL DEFAULT 0,
    CrHeCess REAL DEFAULT 0,
    DbExd REAL DEFAULT 0,
    DbEcess REAL DEFAULT 0,
    DbHecess REAL DEFAULT 0,
    ClExd REAL DEFAULT 0,
    ClEcess REAL DEFAULT 0,
    ClHecess REAL DEFAULT 0,
    BillNo TEXT COLLATE NOCASE,
    PrtyBillNo TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS TCenVat_Run ON TCenVat (RunId, SrNo);

-- RG23D register: per register entry its opening line (a negative movement id) or its receipts of
-- the period (PrdPur), and under each the entry's issues of the period (PrdSal, PrdPurDetId naming
-- the line they are listed under). PrdPurId and PrdSalId hold the run id as well.
CREATE TABLE PrdPur (
    PrdPurRowId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    PrdPurId INTEGER DEFAULT 0,
    PrdEntDetId INTEGER DEFAULT 0,
    PrdEntId INTEGER DEFAULT 0,
    DocId INTEGER DEFAULT 0,
    ActId INTEGER DEFAULT 0,
    SpId INTEGER DEFAULT 0,
    SpDetId INTEGER DEFAULT 0,
    SF1Id INTEGER DEFAULT 0,
    SF2Id INTEGER DEFAULT 0,
    DocDate TEXT,
    DocPref TEXT COLLATE NOCASE,
    DocNo INTEGER DEFAULT 0,
    PrdQty REAL DEFAULT 0,
    UnitId INTEGER DEFAULT 0,
    PrdRate REAL DEFAULT 0,
    -- the quantity of the issues listed under the line
    IssQty REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS PrdPur_Run ON PrdPur (RunId, PrdEntId);
CREATE TABLE PrdSal (
    PrdSalRowId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    PrdSalId INTEGER DEFAULT 0,
    PrdEntDetId INTEGER DEFAULT 0,
    PrdPurDetId INTEGER DEFAULT 0,
    PrdEntId INTEGER DEFAULT 0,
    DocId INTEGER DEFAULT 0,
    ActId INTEGER DEFAULT 0,
    SpId INTEGER DEFAULT 0,
    SpDetId INTEGER DEFAULT 0,
    SF1Id INTEGER DEFAULT 0,
    SF2Id INTEGER DEFAULT 0,
    DocDate TEXT,
    DocPref TEXT COLLATE NOCASE,
    DocNo INTEGER DEFAULT 0,
    PrdQty REAL DEFAULT 0,
    UnitId INTEGER DEFAULT 0,
    PrdRate REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS PrdSal_Run ON PrdSal (RunId, PrdPurDetId);

-- Daily stock account: per line of production (180, 182) or removal (161, 165, 224) of the period
-- its product's stock before and after it, and on a removal its value and duties. TmpId holds the
-- run id as well.
CREATE TABLE TmpDStock (
    TmpDStockId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    TmpId INTEGER DEFAULT 0,
    PrdId INTEGER DEFAULT 0,
    DocDate TEXT,
    Balance REAL DEFAULT 0,
    Qty1 REAL DEFAULT 0,
    Qty2 REAL DEFAULT 0,
    TQty1 REAL DEFAULT 0,
    Amt1 REAL DEFAULT 0,
    ExRate REAL DEFAULT 0,
    ExAmt REAL DEFAULT 0,
    TQty2 REAL DEFAULT 0,
    Amt2 REAL DEFAULT 0,
    ETRate REAL DEFAULT 0,
    ETAmt REAL DEFAULT 0,
    HERate REAL DEFAULT 0,
    HEAmt REAL DEFAULT 0,
    Remark TEXT COLLATE NOCASE,
    ChapHead TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS TmpDStock_Run ON TmpDStock (RunId, ChapHead);
