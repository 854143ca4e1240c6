-- Rows of the group-wise ledger: the rows of ActLedg, and on each row the account of the other
-- side of the posting and that account's group as the posting stored it, so that a template can
-- total the ledger account's movements per contra group. A grouped voucher's head row names no
-- account (ActId and GrpId 0) and carries the voucher in the running balance only.
CREATE TABLE ActLedgGrp (
    ActLedgGrpId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    SrNo INTEGER DEFAULT 0,
    PageNo INTEGER DEFAULT 1,
    DocGroup INTEGER,
    DocDate TEXT,
    DocNo TEXT COLLATE NOCASE,
    DocType TEXT COLLATE NOCASE,
    DocIND TEXT COLLATE NOCASE,
    ActId INTEGER DEFAULT 0,
    GrpId INTEGER DEFAULT 0,
    Particulars TEXT COLLATE NOCASE,
    Narration TEXT COLLATE NOCASE,
    ChNo TEXT COLLATE NOCASE,
    ChBank TEXT COLLATE NOCASE,
    InnerCol REAL DEFAULT 0,
    DrAmt REAL DEFAULT 0,
    CrAmt REAL DEFAULT 0,
    Interest REAL,
    BalAmt REAL DEFAULT 0,
    TrnId INTEGER DEFAULT 0,
    DocId INTEGER DEFAULT 0,
    MdlId INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ActLedgGrpRun ON ActLedgGrp (RunId, SrNo);
