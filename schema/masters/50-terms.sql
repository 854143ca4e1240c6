-- Terms a quotation can carry (chosen per document in SPTerm of the year file). The masters file
-- belongs to one company, so the table has no company column. Names are stored as typed; no two
-- terms share a name (trimmed, upper case).
CREATE TABLE TermMst (
    TermId INTEGER PRIMARY KEY,
    TermName TEXT COLLATE NOCASE
);
