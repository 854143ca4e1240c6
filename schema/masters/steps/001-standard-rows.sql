-- Rows and values this build expects in a company's masters that files of older builds may
-- lack. The company's id is the one its cash account carries.

-- The fixed account every patti is debited to. An account 30 the company renamed is kept.
INSERT INTO ActMst (ActId, NewId, OldId, ActName, ActType, ActGrpId, ActUsrCode1, ActUsrCode2, Mstts,
    SManId, ActReserve)
SELECT 30, coalesce((SELECT NewId FROM ActMst WHERE ActId = 1), 0), 0, 'Patti Account', 'PATI', 7, 'PATI',
    0, 0, 0, 0
WHERE NOT EXISTS (SELECT 1 FROM ActMst WHERE ActId = 30);

-- The PLA account of the secondary and higher education cess, found by its reserve mark 31.
INSERT INTO ActMst (ActId, NewId, OldId, ActName, ActType, ActGrpId, ActUsrCode1, ActUsrCode2, Mstts,
    SManId, ActReserve)
SELECT (SELECT coalesce(max(ActId), 0) + 1 FROM ActMst), coalesce((SELECT NewId FROM ActMst WHERE ActId = 1), 0),
    0, 'PLA - SH&SE Cess', 'EXPN', 8, 'PLAHE', 0, 0, 0, 31
WHERE NOT EXISTS (SELECT 1 FROM ActMst WHERE ActReserve = 31);

UPDATE ActMst SET SManId = coalesce(SManId, 0), ActReserve = coalesce(ActReserve, 0)
WHERE SManId IS NULL OR ActReserve IS NULL;

-- The nine fixed product extra fields: a missing one is added; the names users gave them stay.
INSERT OR IGNORE INTO PrdFld (PrdFldId, NewId, PrdFldName, PrdFldValId)
SELECT f.column1, coalesce((SELECT NewId FROM ActMst WHERE ActId = 1), 0), f.column2, 0
FROM (VALUES (1, 'Loaction'), (2, 'Liters'), (3, 'Length'), (4, 'Width'), (5, 'Thickness'),
    (6, 'Start prd code range'), (7, 'End prd code range'), (8, 'Weight'), (9, 'Rate factor')) AS f;

-- A rate definition without its item kind is a product's.
UPDATE PrtyWRate SET DefType = '1' WHERE DefType IS NULL OR trim(DefType) = '';

UPDATE ActLimit SET ActId = 0 WHERE ActId IS NULL;
