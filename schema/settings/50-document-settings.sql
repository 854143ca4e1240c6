-- Per company and document kind: how a saved document is printed, the captions of the free
-- footer amounts, and default footer rates.

CREATE TABLE DocSet (
    DocSetId INTEGER PRIMARY KEY,
    LocId INTEGER DEFAULT 0,
    NewId INTEGER DEFAULT 0,
    MdlId INTEGER DEFAULT 0,
    DocId INTEGER,
    ERPDocType TEXT COLLATE NOCASE,
    -- character 42: 0 ask, 1 graphics preview, 2 graphics printer, 3 text printer
    Set1 TEXT COLLATE NOCASE,
    Set2 TEXT COLLATE NOCASE,
    Set3 TEXT COLLATE NOCASE,
    Set4 TEXT COLLATE NOCASE,
    Set5 TEXT COLLATE NOCASE,
    Set6 TEXT COLLATE NOCASE,
    Set7 TEXT COLLATE NOCASE,
    Set8 TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS DocSet_LocId ON DocSet (LocId);
CREATE INDEX IF NOT EXISTS DocSet_NewId ON DocSet (NewId);
CREATE INDEX IF NOT EXISTS DocSet_MdlId ON DocSet (MdlId);
CREATE INDEX IF NOT EXISTS DocSet_DocId ON DocSet (DocId);

-- Captions (at most 15 characters) of the footer amounts; FldCap3 and FldCap4 replace "Add Other"
-- and "Less Other" on the entry forms.
CREATE TABLE CapSet (
    CapSetId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    DocId INTEGER,
    FldCap1 TEXT COLLATE NOCASE,
    FldCap2 TEXT COLLATE NOCASE,
    FldCap3 TEXT COLLATE NOCASE,
    FldCap4 TEXT COLLATE NOCASE,
    FldCap5 TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS CapSet_Doc ON CapSet (NewId, DocId);

-- Default footer rates (percent); TaxType 1 VAT, 2 CST, 3 LST, 4 RST, Null when none.
CREATE TABLE DFVSet (
    DFVId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    DocId INTEGER,
    DiscRate REAL DEFAULT 0,
    TaxType INTEGER,
    TaxRate REAL DEFAULT 0,
    AddRate REAL DEFAULT 0,
    LessRate REAL DEFAULT 0,
    TrptRate REAL DEFAULT 0
);
