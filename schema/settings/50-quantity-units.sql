-- The company's units for calculation: the units whose quantities the entry forms add up. The
-- list is saved whole, rows in the order shown; QtySetId rises in that order.
CREATE TABLE QtySet (
    QtySetId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    UnitId INTEGER DEFAULT 0,
    -- always written empty
    QtySetExt1 TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS QtySet_NewId ON QtySet (NewId, QtySetId);
