-- Excise duty accounts of the year: the CENVAT credit account (Ex1) and the personal ledger
-- account (PLA), each for the three duty heads (excise EX, education cess ET, higher-education
-- cess HE).

-- ExDocId 225: credit from an excise manufacturing purchase line ("PURC");
-- 226: debit by an excise debit entry ("SALE").
CREATE TABLE Ex1 (
    Ex1Id INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    LocId INTEGER DEFAULT 0,
    CostId INTEGER DEFAULT 0,
    DocType TEXT COLLATE NOCASE,
    ExSrNo INTEGER,
    ExDocId INTEGER DEFAULT 0,
    ExTrnId INTEGER DEFAULT 0,
    ExDocPref TEXT COLLATE NOCASE,
    ExDocNo INTEGER DEFAULT 0,
    ExDocDate TEXT,
    ExActId INTEGER DEFAULT 0,
    ExPrdId INTEGER DEFAULT 0,
    ExQty REAL DEFAULT 0,
    ExUnitId INTEGER DEFAULT 0,
    Rate REAL DEFAULT 0,
    AssVal REAL DEFAULT 0,
    ExRate REAL DEFAULT 0,
    ExAmt REAL DEFAULT 0,
    ETRate REAL DEFAULT 0,
    ETAmt REAL DEFAULT 0,
    IsPay TEXT COLLATE NOCASE,
    ExExt TEXT COLLATE NOCASE,
    HERate REAL DEFAULT 0,
    HEAmt REAL DEFAULT 0,
    FrDocPref TEXT COLLATE NOCASE,
    FrDocNo REAL,
    ToDocPref TEXT COLLATE NOCASE,
    ToDocNo INTEGER,
    FrDate TEXT,
    ToDate TEXT,
    -- added with the stale-edit check: a random number the file gives the document when it is
    -- made (the trigger below) and no save changes, so that a document deleted and another made
    -- under its freed key and number are told apart
    MadeMark INTEGER
);
CREATE TRIGGER IF NOT EXISTS Ex1_MadeMark AFTER INSERT ON Ex1 FOR EACH ROW WHEN new.MadeMark IS NULL BEGIN UPDATE Ex1 SET MadeMark = random() WHERE rowid = new.rowid; END;
CREATE INDEX IF NOT EXISTS Ex1_Kind ON Ex1 (NewId, OldId, ExDocId, ExDocDate);
CREATE INDEX IF NOT EXISTS Ex1_ExTrnId ON Ex1 (ExTrnId);
CREATE INDEX IF NOT EXISTS Ex1_ExActId ON Ex1 (ExActId);
CREATE INDEX IF NOT EXISTS Ex1_ExPrdId ON Ex1 (ExPrdId);

-- Deposits by TR-6 challan (credits) and duty paid out by debit entries (debits).
CREATE TABLE PLA (
    PLAId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    LocId INTEGER DEFAULT 0,
    CostId INTEGER DEFAULT 0,
    PLASrNo INTEGER DEFAULT 0,
    PLADate TEXT,
    DocType TEXT COLLATE NOCASE,
    CrAmtEX REAL DEFAULT 0,
    CrAmtET REAL DEFAULT 0,
    DrAmtEX REAL DEFAULT 0,
    DrAmtET REAL DEFAULT 0,
    File1Id INTEGER DEFAULT 0,
    CrAmtHE REAL DEFAULT 0,
    DrAmtHE REAL DEFAULT 0,
    PLADocId INTEGER,
    FrDocPref TEXT COLLATE NOCASE,
    FrDocNo INTEGER,
    ToDocPref TEXT COLLATE NOCASE,
    ToDocNo INTEGER,
    FrDate TEXT,
    ToDate TEXT,
    Ex1Id INTEGER
);
CREATE INDEX IF NOT EXISTS PLA_Date ON PLA (NewId, OldId, PLADate);
CREATE INDEX IF NOT EXISTS PLA_File1Id ON PLA (File1Id);
CREATE INDEX IF NOT EXISTS PLA_Ex1Id ON PLA (Ex1Id);
