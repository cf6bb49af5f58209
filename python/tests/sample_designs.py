"""The two sample designs of host/samples/, built with the terracore
package, value for value as the files give them."""

from decimal import Decimal

import terracore as tc
from terracore import greenhost


def add_plant(host, plant_id, name, used, saving, plant_class, expected, **properties):
    """A plant in every list of the design, as greenhost reads one from a file."""
    plant = greenhost.AddPlant(host)
    plant.properties.PlantID = plant.used.PlantID = plant_id
    plant.row.PlantID = plant_id
    for entry in (plant.properties, plant.row, plant.used):
        entry.PlantName = name
        entry.UsedType = used
        entry.SavingType = saving
    plant.properties.PlantClass = plant_class
    for key, value in properties.items():
        setattr(plant.properties, key, value)
    plant.row.A = expected
    return plant


def work(design, name, place, company, year, month):
    design.WorkInfo.WorkName = name
    design.WorkInfo.WorkPlace = place
    design.WorkInfo.CompanyName = company
    design.WorkInfo.CreatedReportYM.Year = year
    design.WorkInfo.CreatedReportYM.Month = month


def tree_cut_slope():
    host = greenhost.HostDesign()
    d = host.design
    work(d, "県道上田真田線 道路改良工事 切土のり面緑化", "長野県上田市真田町", "信濃緑化設計株式会社", 2026, 5)
    d.BookType = tc.BookType.Green
    d.TargetType = tc.TargetType.Tree
    site = d.SiteCondition
    site.SlopePitch = Decimal("0.8")
    site.SlopeHeight = Decimal("14.5")
    site.SoilType = tc.SoilType.HardRock
    site.KirimoriClass = tc.KirimoriClass.Kirido
    site.Direction = tc.Direction.South
    site.SoilHardness = 30
    site.SoilAcidity = Decimal("6.4")
    site.CrackInterval = 35
    d.ObservationInfo.Precipitarion = 890
    d.ObservationInfo.WarmthIndex = Decimal("92.5")
    d.ObservationInfo.TemperatureAvg = Decimal("11.9")
    d.ObservationInfo.CityID = 482
    w = d.VegetationWorkInfo
    w.VegetationWorkID = tc.VegetationWorkID.Syokuseikizaifukitukekou
    w.MaterialThickness = 5
    w.MinMaterialThickness = 3
    w.MaxMaterialThickness = 10
    w.ErosionResistance = tc.ErosionResistance.Hard
    w.HasSoilImproving = tc.YesNo.No
    w.WeatherType = tc.WeatherType.CrackedFace
    w.CrackIntervalNumeric = 50
    w.CrackIntervalSign = tc.SignType.LessThan
    w.IsPionnerPlant = True
    d.SeedingMonth = 7
    host.siteArea = 1200
    main, supplement, grass = tc.UsedType.Main, tc.UsedType.Supplement, tc.UsedType.Grass
    books, woody, native = tc.SavingType.Books, tc.PlantClass.ArboreousPlant, tc.PlantClass.NativeGrass
    add_plant(host, 101, "ヤシャブシ", main, books, woody, 20, ColdGeLow=10, ColdGeHigh=20, WarmGeLow=20,
              WarmGeHigh=30, GerminatingDepthLow=Decimal("0.5"), GerminatingDepthHigh=1, GerminatingRateLow=30,
              GerminatingRateHigh=50, SeedingSeasonBegin1=3, SeedingSeasonEnd1=6, GrainPerGram=1200, Purity=60)
    add_plant(host, 102, "ヤマハンノキ", main, books, woody, 10, ColdGeLow=10, ColdGeHigh=20, WarmGeLow=10,
              WarmGeHigh=20, GerminatingDepthLow=Decimal("0.5"), GerminatingDepthHigh=1, GerminatingRateLow=30,
              GerminatingRateHigh=40, SeedingSeasonBegin1=3, SeedingSeasonEnd1=6, GrainPerGram=1500, Purity=50)
    add_plant(host, 201, "コマツナギ", supplement, books, woody, 20, ColdGeLow=10, WarmGeLow=10, WarmGeHigh=30,
              GerminatingDepthLow=1, GerminatingDepthHigh=2, GerminatingRateLow=50, GerminatingRateHigh=70,
              SeedingSeasonBegin1=4, SeedingSeasonEnd1=7, GrainPerGram=250, Purity=90)
    add_plant(host, 301, "ヨモギ", grass, books, native, 100, ColdGeLow=50, ColdGeHigh=100, WarmGeLow=100,
              WarmGeHigh=200, GerminatingDepthLow=Decimal("0.5"), GerminatingRateLow=40, GerminatingRateHigh=60,
              SeedingSeasonBegin1=3, SeedingSeasonEnd1=5, SeedingSeasonBegin2=9, SeedingSeasonEnd2=10,
              GrainPerGram=10000, Purity=80)
    add_plant(host, 302, "メドハギ", grass, books, native, 50, ColdGeLow=30, ColdGeHigh=50, WarmGeLow=50,
              WarmGeHigh=100, GerminatingDepthLow=Decimal("0.5"), GerminatingDepthHigh=1, GerminatingRateLow=50,
              GerminatingRateHigh=70, SeedingSeasonBegin1=4, SeedingSeasonEnd1=7, GrainPerGram=600, Purity=90)
    return host


def grass_fill_slope():
    host = greenhost.HostDesign()
    d = host.design
    work(d, "市道八幡姉崎線 盛土のり面緑化工事", "千葉県市原市姉崎", "房総グリーン技研株式会社", 2026, 3)
    d.BookType = tc.BookType.Brown
    d.TargetType = tc.TargetType.Grass
    site = d.SiteCondition
    site.SlopePitch = Decimal("1.8")
    site.SlopeHeight = 6
    site.SoilType = tc.SoilType.SandySoil
    site.KirimoriClass = tc.KirimoriClass.Morido
    site.Direction = tc.Direction.East
    site.SoilHardness = 18
    site.SoilAcidity = Decimal("6.8")
    d.ObservationInfo.Precipitarion = 1540
    d.ObservationInfo.WarmthIndex = Decimal("128.3")
    d.ObservationInfo.TemperatureAvg = Decimal("15.7")
    d.ObservationInfo.CityID = 451
    w = d.VegetationWorkInfo
    w.VegetationWorkID = tc.VegetationWorkID.Syusisanpukou
    w.ErosionResistance = tc.ErosionResistance.Easy
    w.HasSoilImproving = tc.YesNo.yes
    w.CanSoilTamping = tc.YesNo.yes
    w.IsLowSlope = tc.YesNo.yes
    d.SeedingMonth = 4
    host.siteArea = 3000
    main, supplement = tc.UsedType.Main, tc.UsedType.Supplement
    books, exotic, native = tc.SavingType.Books, tc.PlantClass.ExoticGrass, tc.PlantClass.NativeGrass
    seasons = dict(SeedingSeasonBegin1=3, SeedingSeasonEnd1=5, SeedingSeasonBegin2=9, SeedingSeasonEnd2=10)
    add_plant(host, 401, "トールフェスク", main, books, exotic, 1000, ColdGeLow=1000, ColdGeHigh=2000,
              GerminatingDepthLow=Decimal("0.5"), GerminatingDepthHigh=1, GerminatingRateLow=80,
              GerminatingRateHigh=90, **seasons, GrainPerGram=500, Purity=95)
    add_plant(host, 402, "クリーピングレッドフェスク", main, books, exotic, 500, ColdGeLow=500, ColdGeHigh=1000,
              GerminatingDepthLow=Decimal("0.5"), GerminatingDepthHigh=1, GerminatingRateLow=75,
              GerminatingRateHigh=85, **seasons, GrainPerGram=1100, Purity=95)
    add_plant(host, 403, "ケンタッキーブルーグラス", supplement, books, exotic, 300, ColdGeLow=200, ColdGeHigh=500,
              GerminatingDepthLow=Decimal("0.2"), GerminatingDepthHigh=Decimal("0.5"), GerminatingRateLow=70,
              GerminatingRateHigh=80, **seasons, GrainPerGram=4000, Purity=90)
    add_plant(host, 301, "ヨモギ", supplement, books, native, 100, ColdGeLow=50, ColdGeHigh=100, WarmGeLow=100,
              WarmGeHigh=200, GerminatingDepthLow=Decimal("0.5"), GerminatingRateLow=40, GerminatingRateHigh=60,
              **seasons, GrainPerGram=10000, Purity=80)
    add_plant(host, 302, "メドハギ", supplement, books, native, 100, ColdGeLow=30, ColdGeHigh=50, WarmGeLow=50,
              WarmGeHigh=100, GerminatingDepthLow=Decimal("0.5"), GerminatingDepthHigh=1, GerminatingRateLow=50,
              GerminatingRateHigh=70, SeedingSeasonBegin1=4, SeedingSeasonEnd1=7, GrainPerGram=600, Purity=90)
    return host


SAMPLE_BUILDERS = {"tree-cut-slope.json": tree_cut_slope, "grass-fill-slope.json": grass_fill_slope}
