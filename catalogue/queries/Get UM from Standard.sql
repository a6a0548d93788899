-- The unit of a standard's pitch texts.
SELECT PitchUM FROM Standards WHERE Code = [Set Standard]
