-- Product groups of a company on two levels: main groups (PrdGrpMn) and the sub groups under
-- them (PrdGrpMst). Every product belongs to one sub group (PrdMst.PrdGrpId). Keys are the largest
-- key of the whole table plus one, so ids are unique over all companies of a file.

CREATE TABLE PrdGrpMn (
    PrdGrpMnId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    -- required, unique within the company (trimmed, upper case); up to 100 characters
    PrdGrpMnName TEXT COLLATE NOCASE,
    -- two characters as proposed ("01" to "99"); may be blank
    PrdGrpMnCode TEXT COLLATE NOCASE,
    PrdGrpMnRmk TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS PrdGrpMn_Name ON PrdGrpMn (NewId, PrdGrpMnName);

CREATE TABLE PrdGrpMst (
    PrdGrpId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    PrdGrpMnId INTEGER DEFAULT 0,
    -- required, unique within the company (trimmed, upper case)
    PrdGrpName TEXT COLLATE NOCASE,
    -- the main group's code and a two-digit serial ("0101"); the prefix of its products' codes
    PrdGrpCode TEXT COLLATE NOCASE,
    -- "Remarks / Name of Excisable Goods"
    PrdGrpRmk TEXT COLLATE NOCASE,
    -- excise chapter heading number of the goods, up to 30 characters
    ChapHeadNo TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS PrdGrpMst_Name ON PrdGrpMst (NewId, PrdGrpName);
CREATE INDEX IF NOT EXISTS PrdGrpMst_Main ON PrdGrpMst (PrdGrpMnId);
