-- Two open tickets of one main table never carry one number, whichever PC saved them (the save
-- checks inside its transaction as well). A billed ticket leaves the index, so a number may come
-- again once its ticket is billed.
CREATE UNIQUE INDEX IF NOT EXISTS KOT1OpenNumber ON KOT1 (NewId, OldId, TblId1, KotNo)
    WHERE Bill1Id <= 0 AND Bill2Id <= 0;
