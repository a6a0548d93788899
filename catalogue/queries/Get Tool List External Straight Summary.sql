-- External tools of every family listed for external threads that reach the thread length (Set L1) and may cut its minor diameter (Set Di).
SELECT h.Family AS Family, c.HolderCode AS Holder, c.InsertCode AS "Insert",
       c.D2 AS D2, c.L1 AS L1, c.Le AS Le, c.Flutes AS Flutes, c.ID AS ToolID
FROM ToolCombinations c
JOIN Holders h ON h.Code = c.HolderCode
JOIN ToolFamilies f ON f.Code = h.Family
WHERE f.External = 1
  AND c.L1 >= [Set L1]
  AND (c.MinExternalDi IS NULL OR c.MinExternalDi <= [Set Di])
  AND h.UMTooling = [Set UM-Tooling]
  AND c.InsertCode IN (SELECT t.InsertCode FROM InsertThreads t
                       WHERE t.Standard = [Set Standard]
                         AND t.PitchDisp = [Set Pitch_Disp]
                         AND t.PitchUM = [Set Pitch UM_Disp]
                         AND t.Side IN ('E', 'B'))
ORDER BY c.D2 DESC, c.HolderCode, c.InsertCode
