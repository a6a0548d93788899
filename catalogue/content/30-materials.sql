-- Workpiece materials by ISO group (P steel, M stainless steel, K cast iron, N non-ferrous metals
-- and plastics, S heat-resistant alloys and titanium, H hardened materials). Name is the
-- catalogue's own key of the cutting-data tables; MaterialNames holds what the materials grid
-- shows in each language, under the language id of its language pack (0 English).
-- Row 4 of the grid (material 5) is the wizard's starting choice.

INSERT INTO Materials(ID, ISOGroup, Name) VALUES
  ( 1, 'P', 'P1 Low carbon steel'),
  ( 2, 'P', 'P2 Medium carbon steel'),
  ( 3, 'P', 'P3 High carbon steel'),
  ( 4, 'P', 'P4 Free-cutting steel'),
  ( 5, 'P', 'P5 Low alloy steel annealed'),
  ( 6, 'P', 'P6 Low alloy steel hardened and tempered'),
  ( 7, 'P', 'P7 High alloy steel and tool steel'),
  ( 8, 'P', 'P8 Cast steel'),
  ( 9, 'M', 'M1 Ferritic and martensitic stainless steel'),
  (10, 'M', 'M2 Austenitic stainless steel'),
  (11, 'M', 'M3 Duplex stainless steel'),
  (12, 'M', 'M4 Stainless cast steel'),
  (13, 'K', 'K1 Grey cast iron'),
  (14, 'K', 'K2 Nodular cast iron'),
  (15, 'K', 'K3 Malleable cast iron'),
  (16, 'K', 'K4 Compacted graphite iron'),
  (17, 'N', 'N1 Wrought aluminium alloys'),
  (18, 'N', 'N2 Cast aluminium alloys Si below 12%'),
  (19, 'N', 'N3 Cast aluminium alloys Si above 12%'),
  (20, 'N', 'N4 Copper and brass'),
  (21, 'N', 'N5 Bronze'),
  (22, 'N', 'N6 Plastics'),
  (23, 'S', 'S1 Heat-resistant iron-based alloys'),
  (24, 'S', 'S2 Nickel-based alloys'),
  (25, 'S', 'S3 Cobalt-based alloys'),
  (26, 'S', 'S4 Titanium alloys'),
  (27, 'H', 'H1 Hardened steel 45-55 HRC'),
  (28, 'H', 'H2 Hardened steel 55-63 HRC');

-- One row per material: English, German (1031), French (1036), Italian (1040), Spanish (1034),
-- Polish (1045), Russian (1049), Chinese (2052), Japanese (1041), Korean (1042).
CREATE TEMP TABLE MaterialText(ID INTEGER, En TEXT, De TEXT, Fr TEXT, It TEXT, Es TEXT, Pl TEXT, Ru TEXT, Zh TEXT, Ja TEXT, Ko TEXT);
INSERT INTO MaterialText VALUES
  (1, 'Non-alloy steel, C < 0.25%', 'Unlegierter Stahl, C < 0,25 %', 'Acier non allié, C < 0,25 %',
      'Acciaio non legato, C < 0,25%', 'Acero no aleado, C < 0,25 %', 'Stal niestopowa, C < 0,25%',
      'Нелегированная сталь, C < 0,25%', '非合金钢，C < 0.25%', '非合金鋼 C < 0.25%', '비합금강, C < 0.25%'),
  (2, 'Non-alloy steel, C 0.25-0.55%', 'Unlegierter Stahl, C 0,25-0,55 %', 'Acier non allié, C 0,25-0,55 %',
      'Acciaio non legato, C 0,25-0,55%', 'Acero no aleado, C 0,25-0,55 %', 'Stal niestopowa, C 0,25-0,55%',
      'Нелегированная сталь, C 0,25-0,55%', '非合金钢，C 0.25-0.55%', '非合金鋼 C 0.25-0.55%', '비합금강, C 0.25-0.55%'),
  (3, 'Non-alloy steel, C > 0.55%', 'Unlegierter Stahl, C > 0,55 %', 'Acier non allié, C > 0,55 %',
      'Acciaio non legato, C > 0,55%', 'Acero no aleado, C > 0,55 %', 'Stal niestopowa, C > 0,55%',
      'Нелегированная сталь, C > 0,55%', '非合金钢，C > 0.55%', '非合金鋼 C > 0.55%', '비합금강, C > 0.55%'),
  (4, 'Free-cutting steel', 'Automatenstahl', 'Acier de décolletage',
      'Acciaio automatico', 'Acero de fácil mecanizado', 'Stal automatowa',
      'Автоматная сталь', '易切削钢', '快削鋼', '쾌삭강'),
  (5, 'Low-alloy steel, annealed', 'Niedriglegierter Stahl, geglüht', 'Acier faiblement allié, recuit',
      'Acciaio basso legato, ricotto', 'Acero de baja aleación, recocido', 'Stal niskostopowa, wyżarzona',
      'Низколегированная сталь, отожжённая', '低合金钢，退火', '低合金鋼（焼なまし）', '저합금강, 풀림'),
  (6, 'Low-alloy steel, hardened and tempered', 'Niedriglegierter Stahl, vergütet', 'Acier faiblement allié, trempé et revenu',
      'Acciaio basso legato, bonificato', 'Acero de baja aleación, templado y revenido', 'Stal niskostopowa, ulepszona cieplnie',
      'Низколегированная сталь, улучшенная', '低合金钢，调质', '低合金鋼（調質）', '저합금강, 조질'),
  (7, 'High-alloy steel and tool steel', 'Hochlegierter Stahl und Werkzeugstahl', 'Acier fortement allié et acier à outils',
      'Acciaio altolegato e acciaio per utensili', 'Acero de alta aleación y acero para herramientas', 'Stal wysokostopowa i narzędziowa',
      'Высоколегированная и инструментальная сталь', '高合金钢和工具钢', '高合金鋼・工具鋼', '고합금강 및 공구강'),
  (8, 'Cast steel', 'Stahlguss', 'Acier moulé',
      'Acciaio fuso', 'Acero fundido', 'Staliwo',
      'Стальное литьё', '铸钢', '鋳鋼', '주강'),
  (9, 'Ferritic and martensitic stainless steel', 'Ferritischer und martensitischer nichtrostender Stahl', 'Acier inoxydable ferritique et martensitique',
      'Acciaio inossidabile ferritico e martensitico', 'Acero inoxidable ferrítico y martensítico', 'Stal nierdzewna ferrytyczna i martenzytyczna',
      'Ферритная и мартенситная нержавеющая сталь', '铁素体和马氏体不锈钢', 'フェライト系・マルテンサイト系ステンレス鋼', '페라이트계 및 마르텐사이트계 스테인리스강'),
  (10, 'Austenitic stainless steel', 'Austenitischer nichtrostender Stahl', 'Acier inoxydable austénitique',
      'Acciaio inossidabile austenitico', 'Acero inoxidable austenítico', 'Stal nierdzewna austenityczna',
      'Аустенитная нержавеющая сталь', '奥氏体不锈钢', 'オーステナイト系ステンレス鋼', '오스테나이트계 스테인리스강'),
  (11, 'Duplex stainless steel', 'Duplexstahl', 'Acier inoxydable duplex',
      'Acciaio inossidabile duplex', 'Acero inoxidable dúplex', 'Stal nierdzewna dupleks',
      'Дуплексная нержавеющая сталь', '双相不锈钢', '二相ステンレス鋼', '듀플렉스 스테인리스강'),
  (12, 'Stainless cast steel', 'Nichtrostender Stahlguss', 'Acier inoxydable moulé',
      'Acciaio inossidabile fuso', 'Acero inoxidable fundido', 'Staliwo nierdzewne',
      'Нержавеющее стальное литьё', '不锈铸钢', 'ステンレス鋳鋼', '스테인리스 주강'),
  (13, 'Grey cast iron', 'Gusseisen mit Lamellengraphit', 'Fonte grise',
      'Ghisa grigia', 'Fundición gris', 'Żeliwo szare',
      'Серый чугун', '灰铸铁', 'ねずみ鋳鉄', '회주철'),
  (14, 'Nodular cast iron', 'Gusseisen mit Kugelgraphit', 'Fonte à graphite sphéroïdal',
      'Ghisa sferoidale', 'Fundición nodular', 'Żeliwo sferoidalne',
      'Высокопрочный чугун', '球墨铸铁', '球状黒鉛鋳鉄', '구상흑연주철'),
  (15, 'Malleable cast iron', 'Temperguss', 'Fonte malléable',
      'Ghisa malleabile', 'Fundición maleable', 'Żeliwo ciągliwe',
      'Ковкий чугун', '可锻铸铁', '可鍛鋳鉄', '가단주철'),
  (16, 'Compacted graphite iron', 'Gusseisen mit Vermiculargraphit', 'Fonte à graphite vermiculaire',
      'Ghisa a grafite compatta', 'Fundición de grafito compacto', 'Żeliwo wermikularne',
      'Чугун с вермикулярным графитом', '蠕墨铸铁', 'CV黒鉛鋳鉄', '버미큘러 흑연주철'),
  (17, 'Wrought aluminium alloys', 'Aluminium-Knetlegierungen', 'Alliages d''aluminium corroyés',
      'Leghe di alluminio da deformazione plastica', 'Aleaciones de aluminio forjado', 'Stopy aluminium do przeróbki plastycznej',
      'Деформируемые алюминиевые сплавы', '变形铝合金', 'アルミニウム展伸材', '가공용 알루미늄 합금'),
  (18, 'Cast aluminium alloys, Si < 12%', 'Aluminium-Gusslegierungen, Si < 12 %', 'Alliages d''aluminium de fonderie, Si < 12 %',
      'Leghe di alluminio da fonderia, Si < 12%', 'Aleaciones de aluminio fundido, Si < 12 %', 'Odlewnicze stopy aluminium, Si < 12%',
      'Литейные алюминиевые сплавы, Si < 12%', '铸造铝合金，Si < 12%', 'アルミニウム鋳物 Si < 12%', '주조 알루미늄 합금, Si < 12%'),
  (19, 'Cast aluminium alloys, Si > 12%', 'Aluminium-Gusslegierungen, Si > 12 %', 'Alliages d''aluminium de fonderie, Si > 12 %',
      'Leghe di alluminio da fonderia, Si > 12%', 'Aleaciones de aluminio fundido, Si > 12 %', 'Odlewnicze stopy aluminium, Si > 12%',
      'Литейные алюминиевые сплавы, Si > 12%', '铸造铝合金，Si > 12%', 'アルミニウム鋳物 Si > 12%', '주조 알루미늄 합금, Si > 12%'),
  (20, 'Copper and brass', 'Kupfer und Messing', 'Cuivre et laiton',
      'Rame e ottone', 'Cobre y latón', 'Miedź i mosiądz',
      'Медь и латунь', '铜和黄铜', '銅・黄銅', '구리 및 황동'),
  (21, 'Bronze', 'Bronze', 'Bronze',
      'Bronzo', 'Bronce', 'Brąz',
      'Бронза', '青铜', '青銅', '청동'),
  (22, 'Plastics', 'Kunststoffe', 'Matières plastiques',
      'Materie plastiche', 'Plásticos', 'Tworzywa sztuczne',
      'Пластмассы', '塑料', 'プラスチック', '플라스틱'),
  (23, 'Heat-resistant iron-based alloys', 'Warmfeste Eisenbasislegierungen', 'Alliages réfractaires base fer',
      'Leghe resistenti al calore a base di ferro', 'Aleaciones termorresistentes base hierro', 'Żarowytrzymałe stopy na osnowie żelaza',
      'Жаропрочные сплавы на основе железа', '铁基耐热合金', '鉄基耐熱合金', '철기 내열합금'),
  (24, 'Nickel-based alloys', 'Nickelbasislegierungen', 'Alliages base nickel',
      'Leghe a base di nichel', 'Aleaciones base níquel', 'Stopy na osnowie niklu',
      'Сплавы на основе никеля', '镍基合金', 'ニッケル基合金', '니켈기 합금'),
  (25, 'Cobalt-based alloys', 'Kobaltbasislegierungen', 'Alliages base cobalt',
      'Leghe a base di cobalto', 'Aleaciones base cobalto', 'Stopy na osnowie kobaltu',
      'Сплавы на основе кобальта', '钴基合金', 'コバルト基合金', '코발트기 합금'),
  (26, 'Titanium alloys', 'Titanlegierungen', 'Alliages de titane',
      'Leghe di titanio', 'Aleaciones de titanio', 'Stopy tytanu',
      'Титановые сплавы', '钛合金', 'チタン合金', '티타늄 합금'),
  (27, 'Hardened steel, 45-55 HRC', 'Gehärteter Stahl, 45-55 HRC', 'Acier trempé, 45-55 HRC',
      'Acciaio temprato, 45-55 HRC', 'Acero templado, 45-55 HRC', 'Stal hartowana, 45-55 HRC',
      'Закалённая сталь, 45-55 HRC', '淬硬钢，45-55 HRC', '焼入れ鋼 45-55 HRC', '경화강, 45-55 HRC'),
  (28, 'Hardened steel, 55-63 HRC', 'Gehärteter Stahl, 55-63 HRC', 'Acier trempé, 55-63 HRC',
      'Acciaio temprato, 55-63 HRC', 'Acero templado, 55-63 HRC', 'Stal hartowana, 55-63 HRC',
      'Закалённая сталь, 55-63 HRC', '淬硬钢，55-63 HRC', '焼入れ鋼 55-63 HRC', '경화강, 55-63 HRC');

INSERT INTO MaterialNames(MaterialID, LangID, Name)
            SELECT ID, 0, En FROM MaterialText
  UNION ALL SELECT ID, 1031, De FROM MaterialText
  UNION ALL SELECT ID, 1036, Fr FROM MaterialText
  UNION ALL SELECT ID, 1040, It FROM MaterialText
  UNION ALL SELECT ID, 1034, Es FROM MaterialText
  UNION ALL SELECT ID, 1045, Pl FROM MaterialText
  UNION ALL SELECT ID, 1049, Ru FROM MaterialText
  UNION ALL SELECT ID, 2052, Zh FROM MaterialText
  UNION ALL SELECT ID, 1041, Ja FROM MaterialText
  UNION ALL SELECT ID, 1042, Ko FROM MaterialText;

DROP TABLE MaterialText;
