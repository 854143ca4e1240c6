-- What the five parts of a product name are called in a company: at most one row per company.
-- Without a row the parts are "Part1" to "Part5". OldId is the year open at the last save.
CREATE TABLE PrdCaption (
    PrdCapId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    -- required
    Cap1 TEXT COLLATE NOCASE,
    -- a blank caption means the part is not used
    Cap2 TEXT COLLATE NOCASE,
    Cap3 TEXT COLLATE NOCASE,
    Cap4 TEXT COLLATE NOCASE,
    Cap5 TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS PrdCaption_NewId ON PrdCaption (NewId);
