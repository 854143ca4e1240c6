-- Products of a company: one PrdMst row per product, the five name-part value lists PrdMst1 to
-- PrdMst5, the values of a product's extra fields (PrdDetFld), the values offered per extra field
-- (PrdFldValMst) and the suppliers of a product (PrdSource). Rates are dated rows of PrtyWRate.

CREATE TABLE PrdMst (
    PrdId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    -- at most 200 characters, unique per company
    PrdName TEXT COLLATE NOCASE,
    PrdSpec TEXT COLLATE NOCASE,
    PrdSpec2 TEXT COLLATE NOCASE,
    -- 1 Raw, 2 Semi, 3 Finished, 4 Service, 5 Special
    Prdtype INTEGER DEFAULT 3,
    PrdCode TEXT COLLATE NOCASE,
    PrdGrpId INTEGER DEFAULT 0,
    PrdUnit1Id INTEGER DEFAULT 0,
    PrdTerifCls TEXT COLLATE NOCASE,
    PrdMinLevel REAL DEFAULT 0,
    PrdMaxLevel REAL DEFAULT 0,
    PrdReOrd REAL DEFAULT 0,
    PrdIdMark TEXT COLLATE NOCASE,
    -- "1" under number control, else "0"
    PrdNoCtrl TEXT COLLATE NOCASE,
    PrdChaptHead TEXT COLLATE NOCASE,
    PrdExt1 TEXT COLLATE NOCASE,
    PrdExt2 TEXT COLLATE NOCASE,
    PrdId1 INTEGER DEFAULT 0,
    PrdId2 INTEGER DEFAULT 0,
    PrdId3 INTEGER DEFAULT 0,
    PrdId4 INTEGER DEFAULT 0,
    PrdId5 INTEGER DEFAULT 0,
    UPC TEXT COLLATE NOCASE,
    UPCBar TEXT COLLATE NOCASE,
    PrdCatId INTEGER
);
CREATE INDEX IF NOT EXISTS PrdMst_Name ON PrdMst (NewId, PrdName);
CREATE INDEX IF NOT EXISTS PrdMst_Code ON PrdMst (NewId, PrdCode);
CREATE INDEX IF NOT EXISTS PrdMst_PrdGrpId ON PrdMst (PrdGrpId);

-- The five name parts; each value once per company (compared trimmed, upper-cased), 40 characters.
CREATE TABLE PrdMst1 (
    PrdId1 INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    PrdName1 TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS PrdMst1_Name ON PrdMst1 (PrdName1);
CREATE TABLE PrdMst2 (
    PrdId2 INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    PrdName2 TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS PrdMst2_Name ON PrdMst2 (PrdName2);
CREATE TABLE PrdMst3 (
    PrdId3 INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    PrdName3 TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS PrdMst3_Name ON PrdMst3 (PrdName3);
CREATE TABLE PrdMst4 (
    PrdId4 INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    PrdName4 TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS PrdMst4_Name ON PrdMst4 (PrdName4);
CREATE TABLE PrdMst5 (
    PrdId5 INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    PrdName5 TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS PrdMst5_Name ON PrdMst5 (PrdName5);

-- Value of one extra field of a product (field 1 location, 6 and 7 the product-number range).
CREATE TABLE PrdDetFld (
    PrdDetFldId INTEGER PRIMARY KEY,
    PrdId INTEGER DEFAULT 0,
    PrdFldId INTEGER DEFAULT 0,
    PrdFldVal TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS PrdDetFld_Prd ON PrdDetFld (PrdId, PrdFldId);
CREATE INDEX IF NOT EXISTS PrdDetFld_Fld ON PrdDetFld (PrdFldId, PrdId);

CREATE TABLE PrdFldValMst (
    PrdFldValId INTEGER PRIMARY KEY,
    PrdFldId INTEGER DEFAULT 0,
    PrdFldVal TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS PrdFldValMst_Fld ON PrdFldValMst (PrdFldId);

CREATE TABLE PrdSource (
    PrdSourceId INTEGER PRIMARY KEY,
    -- the date entered for this supplier, as typed ("dd/MMM/yyyy")
    PrdSourceDt TEXT,
    PrdId INTEGER DEFAULT 0,
    ActId INTEGER DEFAULT 0,
    SupplCode TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS PrdSource_PrdId ON PrdSource (PrdId);
CREATE INDEX IF NOT EXISTS PrdSource_ActId ON PrdSource (ActId);
