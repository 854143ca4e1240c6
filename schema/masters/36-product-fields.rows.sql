-- The fixed extra fields every company starts with; NewId takes the company's id when it is made.
INSERT INTO PrdFld (PrdFldId, NewId, PrdFldName, PrdFldValId) VALUES
    (1, 0, 'Loaction', 0),
    (2, 0, 'Liters', 0),
    (3, 0, 'Length', 0),
    (4, 0, 'Width', 0),
    (5, 0, 'Thickness', 0),
    (6, 0, 'Start prd code range', 0),
    (7, 0, 'End prd code range', 0),
    (8, 0, 'Weight', 0),
    (9, 0, 'Rate factor', 0);
