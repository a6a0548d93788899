-- Internal coarse-pitch tools up to the recommended D2 for the thread diameter
-- (SetD: the diameter plus 0.01, or NTS Dec for a conical thread), smaller than the thread (Do).
-- The largest recommended D2 of each family is found once (m), not again for every combination.
SELECT h.Family AS Family, c.HolderCode AS Holder, c.InsertCode AS "Insert",
       c.D2 AS D2, c.L1 AS L1, c.Le AS Le, c.Flutes AS Flutes, c.ID AS ToolID
FROM ToolCombinations c
JOIN Holders h ON h.Code = c.HolderCode
JOIN ToolFamilies f ON f.Code = h.Family
JOIN (SELECT r.Family AS Family, MAX(r.D2) AS D2 FROM Recommendations r
      WHERE r.MinThreadDia <= [SetD]
        AND r.MaxThreadDia >= [SetD] - 0.01
        AND (r.Standard = [Set Standard] OR r.Standard = '*')
        AND (r.PitchDisp = [Set Pitch_Disp] OR r.PitchDisp = '*')
        AND (r.PitchUM = [Set Pitch UM_Disp] OR r.PitchUM = '*')
        AND (r.UMTooling = [Set UM-Tooling] OR r.UMTooling = '*')
      GROUP BY r.Family) m ON m.Family = h.Family
WHERE f.InternalList = 'CoarsePitch'
  AND c.D2 < [Do]
  AND c.D2 <= m.D2
  AND h.UMTooling = [Set UM-Tooling]
  AND c.InsertCode IN (SELECT t.InsertCode FROM InsertThreads t
                       WHERE t.Standard = [Set Standard]
                         AND t.PitchDisp = [Set Pitch_Disp]
                         AND t.PitchUM = [Set Pitch UM_Disp]
                         AND t.Side IN ('I', 'B')
                         AND t.InsertCode IN (SELECT p.InsertCode FROM HolderFamilyInserts p
                                              JOIN ToolFamilies pf ON pf.Code = p.Family
                                              WHERE pf.InternalList = 'CoarsePitch'))
ORDER BY c.D2 DESC, c.HolderCode, c.InsertCode
