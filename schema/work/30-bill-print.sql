-- The quantity break-up of a bill's lines as text (" 10X2, 5X3"), for the bill templates that
-- print it: written under a run id of WorkRun just before the template runs and deleted right
-- after, so two prints (on this PC or another) never see each other's rows.
CREATE TABLE SPDETQTY1 (
    SpdetQty1Id INTEGER PRIMARY KEY,
    RunId INTEGER DEFAULT 0,
    SpDetId INTEGER DEFAULT 0,
    qtyBreak TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS SPDETQTY1_Run ON SPDETQTY1 (RunId, SpDetId);
