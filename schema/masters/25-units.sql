-- Units of measure. The masters file belongs to one company, so the table has no company column.
-- Names are stored as typed; no two units share a name or a short name (trimmed, upper case).
CREATE TABLE UnitMst (
    UnitId INTEGER PRIMARY KEY,
    UnitName TEXT COLLATE NOCASE,
    -- shown in the unit lists of the entry forms and printed beside quantities (also read as UnitsName)
    UnitSName TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS UnitMst_SName ON UnitMst (UnitSName);
