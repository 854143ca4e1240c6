-- The products picked for the product-wise register of several choices, under the run id of the
-- window that picked them (WorkRun): each product once, with its code and "name  (PrdSpec)".
CREATE TABLE PrdAdv (
    PrdAdvId INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    PrdId INTEGER DEFAULT 0,
    PrdCode TEXT COLLATE NOCASE,
    PrdName TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS PrdAdv_Run ON PrdAdv (RunId, PrdId);
