-- Feed percentage of the coolant-through rule by carbide, material and holder family.
SELECT p.FeedPercentage AS FeedPercentage
FROM FeedPercentages p
JOIN Materials m ON m.ID = p.MaterialID
WHERE m.Name = [Set Workpiece Material]
  AND p.Carbide = [Set Carbide]
  AND p.HolderFamily = [holdFamly]
