-- The stock journal of the year (SF1 headers, SF2 lines), the opening stock (OpStk) and the
-- physically counted stock (PhysStk). A line's quantity is plain; whether it is a receipt or an
-- issue comes from the header's document kind.

CREATE TABLE SF1 (
    SF1Id INTEGER PRIMARY KEY,
    DocPrefix TEXT COLLATE NOCASE,
    DocNo INTEGER DEFAULT 0,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    SttsId INTEGER DEFAULT 1,
    DocId INTEGER DEFAULT 0,
    DocDate TEXT,
    PartyId INTEGER DEFAULT 0,
    -- added with the stale-edit check: a random number the file gives the document when it is
    -- made (the trigger below) and no save changes, so that a document deleted and another made
    -- under its freed key and number are told apart
    MadeMark INTEGER
);
CREATE TRIGGER IF NOT EXISTS SF1_MadeMark AFTER INSERT ON SF1 FOR EACH ROW WHEN new.MadeMark IS NULL BEGIN UPDATE SF1 SET MadeMark = random() WHERE rowid = new.rowid; END;
CREATE INDEX IF NOT EXISTS SF1_Kind ON SF1 (NewId, OldId, DocId, DocDate);
CREATE INDEX IF NOT EXISTS SF1_Date ON SF1 (NewId, OldId, DocDate);

CREATE TABLE SF2 (
    SF2Id INTEGER PRIMARY KEY,
    SF1Id INTEGER DEFAULT 0,
    SrNo INTEGER DEFAULT 0,
    PrdId INTEGER DEFAULT 0,
    Qty REAL DEFAULT 0,
    UnitId INTEGER DEFAULT 0,
    Rate REAL DEFAULT 0,
    -- copies of the product's sub group and main group, for the group stock figures
    PrdGrpId INTEGER DEFAULT 0,
    PrdGrpMnId INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS SF2_SF1Id ON SF2 (SF1Id);
CREATE INDEX IF NOT EXISTS SF2_PrdId ON SF2 (PrdId, SF1Id);
CREATE INDEX IF NOT EXISTS SF2_PrdGrpId ON SF2 (PrdGrpId, SF1Id);
CREATE INDEX IF NOT EXISTS SF2_PrdGrpMnId ON SF2 (PrdGrpMnId, SF1Id);

-- Opening stock of the year, one row per line; DocId 85 rows belong to the opening stock window,
-- 84, 98, 99 and 202 are kept by other parts of the program.
CREATE TABLE OpStk (
    OpStkId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    DocId INTEGER DEFAULT 0,
    SrNo INTEGER DEFAULT 0,
    PrdId INTEGER DEFAULT 0,
    -- quantity in the line's unit
    Qty REAL DEFAULT 0,
    UnitId INTEGER DEFAULT 0,
    -- rate per unit
    Rate REAL DEFAULT 0,
    RefId INTEGER DEFAULT 0,
    PrdExt1 TEXT COLLATE NOCASE,
    PrdExt2 TEXT COLLATE NOCASE,
    PrdExt3 TEXT COLLATE NOCASE,
    PrdExt4 TEXT COLLATE NOCASE,
    PrdExt5 TEXT COLLATE NOCASE,
    TaxType INTEGER DEFAULT 0,
    -- per cent
    TaxRate REAL DEFAULT 0,
    TaxVal REAL DEFAULT 0,
    MRP REAL DEFAULT 0,
    SalRate REAL DEFAULT 0,
    Rmk TEXT COLLATE NOCASE,
    PrdGrpMnId INTEGER DEFAULT 0,
    PrdGrpId INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS OpStk_PrdId ON OpStk (NewId, OldId, PrdId);
CREATE INDEX IF NOT EXISTS OpStk_PrdGrpId ON OpStk (PrdGrpId);
CREATE INDEX IF NOT EXISTS OpStk_PrdGrpMnId ON OpStk (PrdGrpMnId);

-- Physically counted stock of a product on a date; counts carry DocId 198.
CREATE TABLE PhysStk (
    PhysStkId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    DocId INTEGER DEFAULT 0,
    DocDate TEXT,
    PrdId INTEGER DEFAULT 0,
    Qty REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS PhysStk_PrdId ON PhysStk (PrdId, DocDate);
