-- Example constructions, one for each category whose constructions are shown
-- by their picture only (the catalogue cannot create those), so that a new
-- installation can reach those categories and their price lists. Their
-- pictures are added to the picture folder with the databases. The matrices
-- are the all-zero 4,000 entries of "000,00".
INSERT INTO Kufomata (ID, Katigoria, Perigrafi, Kodekf, NumTxt1, NumTxt2, MinMaxKuf, NewKerdos, Ergatora, Prosteta, fores, Korbel)
  SELECT ID, Katigoria, Perigrafi, Kodekf, '', '', MinMaxKuf,
         replace(hex(zeroblob(4000)), '00', '000,00'),
         replace(hex(zeroblob(4000)), '00', '000,00'),
         replace(hex(zeroblob(80)), '0', '@'),
         hex(zeroblob(30)),
         'F'
  FROM (SELECT 1 AS ID, 7 AS Katigoria, 'Example sliding window' AS Perigrafi, 'EX-07' AS Kodekf, '0600040040002800' AS MinMaxKuf
        UNION ALL SELECT 2, 9, 'Example folding door', 'EX-09', '1200180060002600'
        UNION ALL SELECT 3, 10, 'Example arched window', 'EX-10', '0500050020002500'
        UNION ALL SELECT 4, 12, 'Example roller shutter', 'EX-12', '0500050040003000'
        UNION ALL SELECT 5, 13, 'Example louvred shutters', 'EX-13', '0400040020002800'
        UNION ALL SELECT 6, 14, 'Example insect screen', 'EX-14', '0300030020002600'
        UNION ALL SELECT 7, 15, 'Example out-of-square window', 'EX-15', '0400040030002500'
        UNION ALL SELECT 8, 16, 'Example triangular window', 'EX-16', '0400040025002000'
        UNION ALL SELECT 9, 17, 'Example round window', 'EX-17', '0400040015001500');
