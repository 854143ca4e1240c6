-- Extra fields a product can carry values for (values in PrdDetFld). Ids 1 to 9 are fixed:
-- 1 location, 2 liters, 6 and 7 the code range, 9 the rate factor.
CREATE TABLE PrdFld (
    PrdFldId INTEGER PRIMARY KEY,
    NewId INTEGER DEFAULT 0,
    PrdFldName TEXT COLLATE NOCASE,
    -- validation of typed values: 0 none, 1 not blank, 2 number >= 0, 3 number > 0, 4 any number
    PrdFldValId INTEGER DEFAULT 0
);
