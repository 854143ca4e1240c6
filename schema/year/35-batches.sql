-- A stock batch (stock entry), opened by a purchase or the opening stock; its movements are the
-- PrdEntDet rows of the same PrdEntId. PrdExt3 holds the batch's exempted rate.
CREATE TABLE PrdEnt (
    PrdEntId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    OldId INTEGER DEFAULT 0,
    PrdId INTEGER DEFAULT 0,
    RgEntNo TEXT COLLATE NOCASE,
    PrdExt3 TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS PrdEnt_Prd ON PrdEnt (PrdId);
