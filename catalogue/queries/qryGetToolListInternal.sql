-- Internal tools of the families sized by the bore table up to the bound D2.
SELECT h.Family AS Family, c.HolderCode AS Holder, c.InsertCode AS "Insert",
       c.D2 AS D2, c.L1 AS L1, c.Le AS Le, c.Flutes AS Flutes, c.ID AS ToolID
FROM ToolCombinations c
JOIN Holders h ON h.Code = c.HolderCode
JOIN ToolFamilies f ON f.Code = h.Family
WHERE f.InternalList = 'BoreTable'
  AND c.D2 <= [Set D2]
  AND h.UMTooling = [Set UM-Tooling]
  AND c.InsertCode IN (SELECT t.InsertCode FROM InsertThreads t
                       WHERE t.Standard = [Set Standard]
                         AND t.PitchDisp = [Set Pitch_Disp]
                         AND t.PitchUM = [Set Pitch UM_Disp]
                         AND t.Side IN ('I', 'B')
                         AND t.InsertCode IN (SELECT p.InsertCode FROM HolderFamilyInserts p
                                              JOIN ToolFamilies pf ON pf.Code = p.Family
                                              WHERE pf.InternalList = 'BoreTable'))
ORDER BY c.D2 DESC, c.HolderCode, c.InsertCode
