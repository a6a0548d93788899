-- Largest D2 of the bore table 'BoreTable' for the bore; no row when none fits.
SELECT D2max FROM (
    SELECT MAX(b.D2Max) AS D2max
    FROM BoreLimits b
    WHERE b.ListGroup = 'BoreTable'
      AND b.MinBore <= [Set Di]
      AND (b.Standard = [Set Standard] OR b.Standard = '*')
      AND (b.PitchDisp = [Set Pitch_Disp] OR b.PitchDisp = '*')
      AND (b.PitchUM = [Set Pitch UM_Disp] OR b.PitchUM = '*')
      AND (b.UMTooling = [Set UM-Tooling] OR b.UMTooling = '*')
) WHERE D2max IS NOT NULL
