-- Sales schemes of a company and year: a discount on chosen products, sub groups or main groups
-- for a period (product schemes), or on the value of a bill by slabs (slab schemes). These are the
-- columns the scheme look-ups read; the tables come with the company's settings file.

-- SchmType "1"; SchmSubType "1" product scheme, "2" bill-value slab scheme; SchmStts "1" active.
-- The period runs from SchmFrDt to SchmToDt, both days included.
CREATE TABLE SchmMst (
    SchmId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    SchmType TEXT COLLATE NOCASE,
    SchmSubType TEXT COLLATE NOCASE,
    SchmStts TEXT COLLATE NOCASE,
    SchmFrDt TEXT,
    SchmToDt TEXT
);
CREATE INDEX IF NOT EXISTS SchmMst_Period ON SchmMst (NewId, OldId, SchmType, SchmSubType, SchmStts);

-- The discount of a scheme for one item: PrdType "3" a product, "2" a sub group, "1" a main
-- group, TypeId that item's id. DiscRate per cent of the base (or per unit, by the caller's mode);
-- DiscVal a fixed amount used when there is no rate.
CREATE TABLE SchmDisc (
    SchmDiscId INTEGER PRIMARY KEY,
    SchmId INTEGER DEFAULT 0,
    PrdType TEXT COLLATE NOCASE,
    TypeId INTEGER DEFAULT 0,
    DiscRate REAL DEFAULT 0,
    DiscVal REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS SchmDisc_Item ON SchmDisc (SchmId, PrdType, TypeId);

-- Bill-value slabs of a slab scheme: from FrVal to ToVal (0 = no upper limit).
CREATE TABLE SchmSlab (
    SchmSlabId INTEGER PRIMARY KEY,
    SchmId INTEGER DEFAULT 0,
    FrVal REAL DEFAULT 0,
    ToVal REAL DEFAULT 0,
    DiscRate REAL DEFAULT 0,
    DiscVal REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS SchmSlab_Scheme ON SchmSlab (SchmId, FrVal);
