-- The currency notes a cash deposit counts, one row per face value; Note is the value as text,
-- "-1" the row of the coins (counted in rupees). A masters file gets the usual notes when the
-- table is created; the company may change them afterwards.
CREATE TABLE NoteMst (
    Note TEXT COLLATE NOCASE PRIMARY KEY
);
INSERT INTO NoteMst (Note)
SELECT n FROM (SELECT '1000' AS n UNION ALL SELECT '500' UNION ALL SELECT '100' UNION ALL SELECT '50'
               UNION ALL SELECT '20' UNION ALL SELECT '10' UNION ALL SELECT '5' UNION ALL SELECT '2'
               UNION ALL SELECT '1' UNION ALL SELECT '-1')
WHERE NOT EXISTS (SELECT 1 FROM NoteMst);
