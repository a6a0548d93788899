-- Data of one holder and insert combination of any other family.
SELECT c.D2 AS D2, c.L1 AS L1, c.Le AS Le, c.Flutes AS Inserts,
       i.IC AS IC, i.IFamily AS IFamily, i.Standard AS Standard
FROM ToolCombinations c
JOIN Holders h ON h.Code = c.HolderCode
JOIN Inserts i ON i.Code = c.InsertCode
WHERE c.InsertCode = [Set Insert Ordering Code]
  AND c.HolderCode = [Set Holder Ordering Code]
  AND h.Family <> 'ZQO'
