-- Items of a file made before the settled mark get it from their adjustments, so that the open
-- items of a busy party are found without passing over its settled ones.
UPDATE AgA1 SET Settled = (coalesce(DocAmt, 0) - coalesce((SELECT sum(AdjAmt) FROM AgA2 WHERE AgA2.AgA1Id = AgA1.AgA1Id AND +AgA2.NewId = AgA1.NewId), 0) < 0.004);
