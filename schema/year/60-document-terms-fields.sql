-- Rows of the year that name masters kept by the terms and extra-field windows: the terms a
-- quotation carries (SPTerm), the values of document header fields (SPFldDet) and of voucher
-- fields (File1FldDet). The masters refuse to delete a term or field that a row here names.
CREATE TABLE SPTerm (
    SPTermId INTEGER PRIMARY KEY,
    SPId INTEGER DEFAULT 0,
    TermId INTEGER DEFAULT 0,
    -- added by the quotation's save: the value typed for the term
    TermVal TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS SPTerm_TermId ON SPTerm (TermId);
CREATE INDEX IF NOT EXISTS SPTerm_SPId ON SPTerm (SPId);

-- SPFldDet.SPId is the key of a sales or purchase document (SP) or of an order (SPOrd):
-- SPFldDocType " " for a document, "O" for an order, so that the two never share rows.
CREATE TABLE SPFldDet (
    SPFldDetId INTEGER PRIMARY KEY,
    SPId INTEGER DEFAULT 0,
    SPFldId INTEGER DEFAULT 0,
    SPFldVal TEXT COLLATE NOCASE,
    -- added by the purchase save: whose key SPId holds (" " document, "O" order)
    SPFldDocType TEXT COLLATE NOCASE DEFAULT ' '
);
CREATE INDEX IF NOT EXISTS SPFldDet_SPFldId ON SPFldDet (SPFldId);
CREATE INDEX IF NOT EXISTS SPFldDet_SPId ON SPFldDet (SPId);

CREATE TABLE File1FldDet (
    File1FldDetId INTEGER PRIMARY KEY,
    File1Id INTEGER DEFAULT 0,
    File1FldId INTEGER DEFAULT 0,
    File1FldVal TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS File1FldDet_File1FldId ON File1FldDet (File1FldId);
