-- Print settings of a company: formats per document kind, the text-print printer and folder,
-- product-number captions and fixed heading lines.

-- OldId is the kind of format here: 1 a report template, 2 a text layout.
CREATE TABLE PrnFrmt (
    PrnFrmtId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    DocId INTEGER,
    -- template file name (OldId 1) or text layout code (OldId 2)
    FrmtName TEXT COLLATE NOCASE,
    FrmtListId INTEGER,
    FormListId INTEGER,
    RptHdng TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS PrnFrmt_Doc ON PrnFrmt (NewId, DocId, OldId);

-- One row per company.
CREATE TABLE PrintSet (
    PrintSetId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    -- printer device name for text printing, or "LPT1"
    PrintName TEXT COLLATE NOCASE,
    -- folder of text print files; empty means the program folder
    LocFldr TEXT COLLATE NOCASE,
    PrintExt1 TEXT COLLATE NOCASE,
    Pprsize INTEGER DEFAULT 0
);

-- One row per company: captions of the two product-number columns.
CREATE TABLE PrdNoCap (
    PrdNoCapId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    Cap1 TEXT COLLATE NOCASE,
    Cap2 TEXT COLLATE NOCASE
);

-- Five fixed heading lines per company and document kind.
CREATE TABLE RptHead (
    RptHeadId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    DocId INTEGER,
    Line1 TEXT COLLATE NOCASE,
    Line2 TEXT COLLATE NOCASE,
    Line3 TEXT COLLATE NOCASE,
    Line4 TEXT COLLATE NOCASE,
    Line5 TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS RptHead_Doc ON RptHead (NewId, DocId);
