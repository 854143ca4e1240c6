-- The quantity break-up of the lines of documents being entered: each row is a count of packs
-- (Qty1) of a quantity each (Qty2), for line SrNo of the window whose key is TempLanId. A new
-- document's rows carry TempId (the break-up kind), a saved document's its SpId. They stay until
-- the document is saved or the window resets.
CREATE TABLE SpDetQty (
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
CREATE INDEX IF NOT EXISTS SpDetQty_Line ON SpDetQty (TempLanId, SrNo);
