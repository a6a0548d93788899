-- Internal tools of one family up to the recommended D2 for the thread diameter (SetD).
-- The holder or cutter code is also named Cutter. The unary + keeps SQLite from walking every holder
-- of the family: the few inserts of the thread lead to their combinations instead. The recommended
-- D2 is asked for the family named, once, not for each combination's holder.
SELECT h.Family AS Family, c.HolderCode AS Cutter, c.InsertCode AS "Insert",
       c.D2 AS D2, c.L1 AS L1, c.Le AS Le, c.Flutes AS Flutes, c.ID AS ToolID
FROM ToolCombinations c
JOIN Holders h ON h.Code = c.HolderCode
JOIN ToolFamilies f ON f.Code = h.Family
WHERE +h.Family = [familyName]
  AND c.D2 <= (SELECT MAX(r.D2) FROM Recommendations r
               WHERE r.Family = [familyName]
                 AND r.MinThreadDia <= [SetD]
                 AND r.MaxThreadDia >= [SetD]
                 AND (r.Standard = [Set Standard] OR r.Standard = '*')
                 AND (r.PitchDisp = [Set Pitch_Disp] OR r.PitchDisp = '*')
                 AND (r.PitchUM = [Set Pitch UM_Disp] OR r.PitchUM = '*')
                 AND (r.UMTooling = [Set UM-Tooling] OR r.UMTooling = '*'))
  AND h.UMTooling = [Set UM-Tooling]
  AND c.InsertCode IN (SELECT t.InsertCode FROM InsertThreads t
                       WHERE t.Standard = [Set Standard]
                         AND t.PitchDisp = [Set Pitch_Disp]
                         AND t.PitchUM = [Set Pitch UM_Disp]
                         AND t.Side IN ('I', 'B')
                         AND t.InsertCode IN (SELECT p.InsertCode FROM HolderFamilyInserts p
                                              WHERE p.Family = [familyName]))
ORDER BY c.D2 DESC, c.HolderCode, c.InsertCode
