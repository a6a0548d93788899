-- Largest offset-holder D2 for the bore, from the offset data of the thread; no row when none.
SELECT D2 FROM (
    SELECT MAX(o.D2) AS D2
    FROM OffsetData o
    WHERE o.Standard = [Set Standard]
      AND o.PitchDisp = [Set Pitch_Disp]
      AND o.PitchUM = [Set Pitch UM_Disp]
      AND o.UMTooling = [Set UM-Tooling]
      AND o.MinBore <= [SetD]
) WHERE D2 IS NOT NULL
