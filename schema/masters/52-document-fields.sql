-- Extra fields a company defines per document kind (DocId): header fields of documents
-- (SPFldMst, values in SPFldDet of the year file) and fields of accounting vouchers
-- (File1FldMst, values in File1FldDet). The validation kind is the one of product extra fields:
-- "0" none, "1" not blank, "2" a number >= 0, "3" a number > 0, "4" any number.
CREATE TABLE SPFldMst (
    SPFldId INTEGER PRIMARY KEY,
    SPFldNewId INTEGER DEFAULT 0,
    -- always one blank
    SPFldDocType TEXT COLLATE NOCASE,
    SPFldDocId INTEGER DEFAULT 0,
    -- up to 20 characters
    SPFldName TEXT COLLATE NOCASE,
    SPFldValId TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS SPFldMst_Doc ON SPFldMst (SPFldNewId, SPFldDocId);
CREATE INDEX IF NOT EXISTS SPFldMst_ValId ON SPFldMst (SPFldValId);

CREATE TABLE File1FldMst (
    File1FldId INTEGER PRIMARY KEY,
    File1FldNewId INTEGER DEFAULT 0,
    File1FldDocType TEXT COLLATE NOCASE,
    File1FldDocId INTEGER DEFAULT 0,
    File1FldName TEXT COLLATE NOCASE,
    File1FldValId TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS File1FldMst_Doc ON File1FldMst (File1FldNewId, File1FldDocId);
