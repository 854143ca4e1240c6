-- A stock batch (stock entry), opened by a purchase or the opening stock; its movements are the
-- PrdEntDet rows of the same PrdEntId. PrdExt3 holds the batch's exempted rate. An RG23D entry of
-- excise trading is one of these, known by product, entry number and page number.
CREATE TABLE PrdEnt (
    PrdEntId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    PrdId INTEGER DEFAULT 0,
    RgEntNo TEXT COLLATE NOCASE,
    PrdExt3 TEXT COLLATE NOCASE,
    RgPgNo TEXT COLLATE NOCASE,
    PrdExt4 TEXT COLLATE NOCASE,
    PrdExt5 TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS PrdEnt_Prd ON PrdEnt (PrdId);
-- A product's batch by its code, as a purchase looks it up (trimmed, without case) for each line:
-- by the product alone the look-up would read every batch the year's purchases opened for it.
CREATE INDEX IF NOT EXISTS PrdEnt_Code ON PrdEnt (PrdId, upper(trim(RgEntNo)));
