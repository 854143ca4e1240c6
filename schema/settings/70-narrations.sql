-- The default narration of a document kind, per company: a new payment voucher starts with its
-- kind's, and the bulk narration update writes one into a period's documents. NarrSetId is the
-- largest plus one; NarrSetExt is kept empty.
CREATE TABLE NarrSet (
    NarrSetId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    DocId INTEGER DEFAULT 0,
    -- up to 200 characters
    Narration TEXT COLLATE NOCASE,
    NarrSetExt TEXT COLLATE NOCASE DEFAULT ''
);
CREATE INDEX IF NOT EXISTS NarrSet_NewId ON NarrSet (NewId);
CREATE INDEX IF NOT EXISTS NarrSet_DocId ON NarrSet (DocId);
