-- Text-print margins of a company (one file per company): blank lines written before and after
-- each page's content, per document kind.
CREATE TABLE Frmt1 (
    FrmtId INTEGER PRIMARY KEY,
    DocId INTEGER,
    -- a name for the setting, at most 10 characters
    FrmtName TEXT COLLATE NOCASE,
    TopMargin INTEGER DEFAULT 0,
    BotMargin INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Frmt1_DocId ON Frmt1 (DocId);
