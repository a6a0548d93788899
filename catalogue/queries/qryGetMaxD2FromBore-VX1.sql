-- Largest D2 of the bore table 'VX1' for the bore; no row when none fits.
SELECT D2 FROM (
    SELECT MAX(b.D2Max) AS D2
    FROM BoreLimits b
    WHERE b.ListGroup = 'VX1'
      AND b.MinBore <= [SetD]
      AND (b.Standard = [Set Standard] OR b.Standard = '*')
      AND (b.PitchDisp = [Set Pitch_Disp] OR b.PitchDisp = '*')
      AND (b.PitchUM = [Set Pitch UM_Disp] OR b.PitchUM = '*')
      AND (b.UMTooling = [Set UM-Tooling] OR b.UMTooling = '*')
) WHERE D2 IS NOT NULL
