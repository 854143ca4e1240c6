-- Product labels of one print run (the label window of a purchase), one row per label in printing
-- order: empty labels (PrdId 0) first, then each product's labels together. Rows belong to the
-- run id of the window that wrote them (WorkRun); a print deletes its own run's rows first, and
-- the window deletes them when it closes.
CREATE TABLE TblPrintLbl (
    PrintId INTEGER PRIMARY KEY,
    PrdId INTEGER DEFAULT 0,
    RetlCode TEXT COLLATE NOCASE,
    MrpRate REAL DEFAULT 0,
    DiscRate REAL DEFAULT 0,
    WSQty REAL,
    WSRate REAL,
    DatePack TEXT,
    DateExp TEXT,
    Remarks TEXT COLLATE NOCASE,
    CompName TEXT COLLATE NOCASE,
    CompAdd TEXT COLLATE NOCASE,
    CompPhone TEXT COLLATE NOCASE,
    Tax TEXT COLLATE NOCASE,
    ProdCode TEXT COLLATE NOCASE,
    RunId INTEGER DEFAULT 0,
    -- position of the label within its run, from 1
    LblNo INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS TblPrintLblRun ON TblPrintLbl (RunId, LblNo);
