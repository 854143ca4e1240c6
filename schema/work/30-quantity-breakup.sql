-- The quantity break-up of the lines of the documents open in windows: the break-up dialog keeps
-- its rows here under the window's key (TempLanId, a run id no other window gets) until the
-- document is saved, which copies them into the year file's SPDetQty. TempId 1 the rows of a new
-- bill, 2 those of its attached return; SpId the document being edited (0 for a new one).
CREATE TABLE SPDetQty (
    SpDetQtyId INTEGER PRIMARY KEY,
    SpDetId INTEGER DEFAULT 0,
    Qty1 REAL DEFAULT 0,
    Qty2 REAL DEFAULT 0,
    Qty3 REAL DEFAULT 0,
    Qty4 REAL DEFAULT 0,
    Qty5 REAL DEFAULT 0,
    PrdId INTEGER DEFAULT 0,
    Extra INTEGER DEFAULT 0,
    SpId INTEGER DEFAULT 0,
    SrNo INTEGER DEFAULT 0,
    TempId INTEGER DEFAULT 0,
    TempLanId INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS SPDetQty_Window ON SPDetQty (TempLanId, TempId, SpId, SrNo);
