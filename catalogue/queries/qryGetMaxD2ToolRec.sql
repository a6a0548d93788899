-- Largest recommended D2 of the families of the recommendation table for the thread diameter; no row when none.
SELECT D2 FROM (
    SELECT MAX(r.D2) AS D2
    FROM Recommendations r
    JOIN ToolFamilies f ON f.Code = r.Family
    WHERE f.InternalList = 'RecTable'
      AND r.MinThreadDia <= [Set Minimum Dia]
      AND r.MaxThreadDia >= [Set Maximum Diameter]
      AND (r.Standard = [Set Standard] OR r.Standard = '*')
      AND (r.PitchDisp = [Set Pitch_Disp] OR r.PitchDisp = '*')
      AND (r.PitchUM = [Set Pitch UM_Disp] OR r.PitchUM = '*')
      AND (r.UMTooling = [Set UM-Tooling] OR r.UMTooling = '*')
) WHERE D2 IS NOT NULL
