// The built-in task profiles: activities of rectangular indoor rooms from the tables of
// EN 12464-1:2021 (offices, education, health care, retail, circulation areas).
//
// Columns: reference number, names (pt, en, fr, es, de: short activity names of our own),
// Ēm required and modified (lx; modified 0: none given), U0, RUGL, Ra (0: not asked),
// Ēm,z (lx, 0: none) with its height (1.2 m seated, 1.6 m standing), Ēm,wall and
// Ēm,ceiling (lx, 0: none; walls and ceiling take the general rule U0 >= 0.10), and the
// source mark: which public sources give which of the row's numbers, as
// "quantities: source keys" groups ("Em U0 RUGL Ra: G S; Emz: G F").
//
// What the mark amounts to is worked out from it (CheckSources): a row is confirmed when
// two independent sources give each of its numbers, partly confirmed when some have fewer,
// unconfirmed when no source was found. The program tells the user which.
// The columns the 2021 edition added (modified Ēm, Ēm,z, walls, ceiling) carry a number only
// where two sources agree on it; a value one source alone gives is left out (and named in
// the notes below). Rows with an empty mark keep the older edition's Ēm, U0, RUGL and Ra,
// unchecked.
//
// Sources (one maker's several pages count as one):
//  G  Glamox, "Lighting requirements in EN 12464-1:2021" tables on its application pages:
//     glamox.com/en-gb/pbs/application-guide/education/communal-and-circulation-areas-for-education
//     (also /de/.../gemeinschafts-verkehrsflaechen-bildungswesen), glamox.com/de-ch/pbs/
//     Lichtloesungen/buero/einzelbueros, .../buero/tagungs-konferenzraeume,
//     .../bildungswesen/hoersaele-vorlesungsraeume, glamox.com/de/pbs/beleuchtungsloesungen/
//     gesundheitswesen/gemeinschaftsraeume-verkehrsflaechen
//  S  Task-Safe, "Office Lighting Compliance" (BS EN 12464-1:2021):
//     schoolandworklighting.co.uk/office-compliance
//  P  Performance in Lighting, "EN 12464-1" (the office table): performanceinlighting.com/ww/us/en-12464-1
//  F  Fagerhult knowledge centre, cylindrical illuminance (Ēm,z >= 150 lx in offices and
//     education): fagerhult.com/ie/knowledge/light-planning/en-12464-1/cylindrical-illuminance/
//     requirements-for-illuminance (also the German page on fagerhult.ae)
//  T  TRILUX lighting practice: trilux.com/.../lighting-of-public-areas/corridors-entrance-halls-cloakrooms
//     (traffic areas 100 lx; walls 75, ceiling 50 lx in corridors, stairs, entrance halls),
//     .../lighting-of-design-and-cad-offices/design-offices (750 lx),
//     .../lighting-of-educational-facilities/photometric-requirements-according-to-en-12464-1
//     (classrooms Ēm,z 150 lx), trilux.com/de/.../beleuchtung-von-bueros-und-raeumen-mit-
//     bildschirmarbeitsplaetzen/guetemerkmale (Ēz 150 lx in offices and meeting rooms),
//     trilux.com/de/.../weitere-raeume-des-gesundheitswesens (hospital corridors 200 lx)
//  D  licht.de: licht.de/de/lichtplanung/sanierung/sanierungsprojekte/sanierung-flure-treppen
//     (corridors 100 lx), meeting rooms (500 lx on the table) as reprinted at
//     highlight-web.de/8401/licht-de-info-beleuchtung-besprechungsraum
//  H  Hildiberg, on the modified value of writing, typing, reading (1000 lx):
//     hildiberg.is/post/will-the-new-ēm-u-value-in-the-draft-of-en-12464-1-...
//  L  LichtRechner, "Medizinische Beleuchtung nach DIN EN 12464-1": lightrechner.pages.dev/tabellen/medizin-beleuchtung
//  E  Ebeling Licht, "Lux – Beleuchtungsstärke": ebeling-licht.de/lux-information
//
// Numbers one source alone gives, left out until a second agrees: modified Ēm 500 for
// filing (34.1, P); walls 150 and ceiling 100 lx for writing (34.2) and for conference
// rooms (34.5), modified 1000 lx for conference rooms (G); modified 750, walls 150, ceiling
// 50 lx for auditoriums (44.3, G); modified 300 and Ēm,z 75 lx for school entrance halls
// (44.16), modified 150/200, Ēm,z, walls 50 and ceiling 30 lx for school corridors and
// stairs (44.17, 44.18, G). Where sources disagree: stairs 9.2, 150 lx (S) against 100 lx
// (D), 150 kept; wards 47.1, RUGL 22 (L) against 19 in the older edition, left out. The T
// wall and ceiling levels are the older edition's general rule; they agree with G for
// school entrance halls only. T and F give Ēm,z 150 lx as a rule for offices, meeting rooms
// and education rather than row by row; H writes of the draft's upper value, which G's
// table gives as the modified one.
//
// Reference numbers: the 2021 edition numbers its tables consecutively (educational
// buildings are Table 44, as G shows); the numbers here are the 2011 edition's plus 8 and
// are not confirmed by the sources, which do not print them. Where the 2021 edition
// inserted rows into a table the later numbers of that table may differ.

#include "calc/TaskProfiles.h"

namespace lumivar {

namespace {

struct Row {
    const char* Ref;
    const char* Pt;
    const char* En;
    const char* Fr;
    const char* Es;
    const char* De;
    double Em, EmModified, U0;
    int Rugl, Ra;
    int Emz;
    double EmzHeight;
    int Wall, Ceiling;
    const char* Sources; // the source mark (see above); empty: none found
};

constexpr double Seated = 1.2;
constexpr double Standing = 1.6;

// clang-format off
constexpr Row Rows[] = {
    // Traffic zones inside buildings
    {"9.1", "Zonas de circulação e corredores", "Circulation areas and corridors", "Zones de circulation et couloirs", "Zonas de circulación y pasillos", "Verkehrsflächen und Flure", 100, 0, 0.40, 28, 40, 0, 0, 0, 0, "Em: S T D; U0 RUGL Ra: S"},
    {"9.2", "Escadas, escadas rolantes, tapetes rolantes", "Stairs, escalators, travelators", "Escaliers, escaliers mécaniques, trottoirs roulants", "Escaleras, escaleras mecánicas, cintas transportadoras", "Treppen, Rolltreppen, Fahrbänder", 150, 0, 0.40, 25, 40, 0, 0, 0, 0, "Em U0 RUGL Ra: S"},
    {"9.4", "Rampas e cais de carga", "Loading ramps and bays", "Rampes et quais de chargement", "Rampas y muelles de carga", "Laderampen und Ladebereiche", 150, 0, 0.40, 25, 40, 0, 0, 0, 0, ""},
    // Rest, sanitation and first aid rooms
    {"10.1", "Cantinas, copas", "Canteens, pantries", "Cantines, offices", "Comedores, oficios", "Kantinen, Teeküchen", 200, 0, 0.40, 22, 80, 0, 0, 0, 0, ""},
    {"10.2", "Salas de descanso", "Rest rooms", "Salles de repos", "Salas de descanso", "Pausenräume", 100, 0, 0.40, 22, 80, 0, 0, 0, 0, ""},
    {"10.3", "Salas de exercício físico", "Rooms for physical exercise", "Salles d'exercice physique", "Salas de ejercicio físico", "Räume für körperliche Ausgleichsübungen", 300, 0, 0.40, 22, 80, 0, 0, 0, 0, ""},
    {"10.4", "Vestiários, lavabos, casas de banho, sanitários", "Cloakrooms, washrooms, bathrooms, toilets", "Vestiaires, lavabos, salles de bains, toilettes", "Vestuarios, lavabos, baños, aseos", "Garderoben, Waschräume, Bäder, Toiletten", 200, 0, 0.40, 25, 80, 0, 0, 0, 0, ""},
    {"10.5", "Posto de primeiros socorros", "Sick bay", "Infirmerie", "Enfermería", "Sanitätsräume", 500, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    {"10.6", "Salas de cuidados médicos", "Rooms for medical attention", "Salles de soins médicaux", "Salas de atención médica", "Räume für medizinische Betreuung", 500, 0, 0.60, 16, 90, 0, 0, 0, 0, ""},
    // Control rooms
    {"11.1", "Salas de máquinas, quadros eléctricos", "Plant rooms, switch gear rooms", "Locaux techniques, salles d'appareillage", "Salas de máquinas, cuadros eléctricos", "Technikräume, Schaltanlagenräume", 200, 0, 0.40, 25, 60, 0, 0, 0, 0, ""},
    {"11.2", "Salas de correio, central telefónica", "Post rooms, switchboards", "Salles de courrier, standards téléphoniques", "Salas de correo, centralitas", "Poststellen, Telefonvermittlungen", 500, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    // Storage rooms
    {"12.1", "Armazéns e arrecadações", "Store and stock rooms", "Magasins et réserves", "Almacenes y depósitos", "Vorrats- und Lagerräume", 100, 0, 0.40, 25, 60, 0, 0, 0, 0, ""},
    {"12.2", "Áreas de expedição e embalagem", "Dispatch and packing areas", "Zones d'expédition et d'emballage", "Zonas de expedición y embalaje", "Versand- und Verpackungsbereiche", 300, 0, 0.60, 25, 60, 0, 0, 0, 0, ""},
    // Bakeries
    {"15.1", "Padaria: preparação e cozedura", "Bakery: preparation and baking", "Boulangerie : préparation et cuisson", "Panadería: preparación y horneado", "Bäckerei: Vorbereiten und Backen", 300, 0, 0.60, 22, 80, 0, 0, 0, 0, ""},
    {"15.2", "Padaria: acabamento, vidragem, decoração", "Bakery: finishing, glazing, decorating", "Boulangerie : finition, glaçage, décoration", "Panadería: acabado, glaseado, decoración", "Bäckerei: Fertigmachen, Glasieren, Dekorieren", 500, 0, 0.70, 22, 80, 0, 0, 0, 0, ""},
    // Electrical and electronic industry
    {"19.1", "Fabrico de cabos e fios", "Cable and wire manufacture", "Fabrication de câbles et de fils", "Fabricación de cables e hilos", "Kabel- und Drahtherstellung", 300, 0, 0.60, 25, 80, 0, 0, 0, 0, ""},
    {"19.7", "Montagem eléctrica grosseira", "Electrical assembly: rough", "Montage électrique grossier", "Montaje eléctrico basto", "Elektromontage: grob", 300, 0, 0.60, 25, 80, 0, 0, 0, 0, ""},
    {"19.8", "Montagem eléctrica média", "Electrical assembly: medium", "Montage électrique moyen", "Montaje eléctrico medio", "Elektromontage: mittelfein", 500, 0, 0.60, 22, 80, 0, 0, 0, 0, ""},
    {"19.9", "Montagem eléctrica fina", "Electrical assembly: fine", "Montage électrique fin", "Montaje eléctrico fino", "Elektromontage: fein", 750, 0, 0.70, 19, 80, 0, 0, 0, 0, ""},
    {"19.10", "Montagem eléctrica de precisão", "Electrical assembly: precision", "Montage électrique de précision", "Montaje eléctrico de precisión", "Elektromontage: sehr fein", 1000, 0, 0.70, 16, 80, 0, 0, 0, 0, ""},
    {"19.11", "Oficinas de electrónica, ensaio e afinação", "Electronic workshops, testing, adjusting", "Ateliers d'électronique, essais, réglages", "Talleres de electrónica, ensayo, ajuste", "Elektronikwerkstätten, Prüfen, Justieren", 1500, 0, 0.70, 16, 80, 0, 0, 0, 0, ""},
    // Hairdressers; jewellery
    {"22.1", "Cabeleireiro", "Hairdressing", "Coiffure", "Peluquería", "Friseurarbeiten", 500, 0, 0.60, 19, 90, 0, 0, 0, 0, ""},
    {"23.1", "Trabalho com pedras preciosas", "Working with precious stones", "Travail des pierres précieuses", "Trabajo con piedras preciosas", "Bearbeitung von Edelsteinen", 1500, 0, 0.70, 16, 90, 0, 0, 0, 0, ""},
    {"23.2", "Fabrico de joalharia", "Manufacture of jewellery", "Fabrication de bijoux", "Fabricación de joyas", "Schmuckherstellung", 1000, 0, 0.70, 16, 90, 0, 0, 0, 0, ""},
    // Laundries and dry cleaning
    {"24.1", "Lavandaria: recepção, marcação e triagem", "Laundry: goods in, marking, sorting", "Blanchisserie : réception, marquage, tri", "Lavandería: recepción, marcado, clasificación", "Wäscherei: Wareneingang, Auszeichnen, Sortieren", 300, 0, 0.60, 25, 80, 0, 0, 0, 0, ""},
    {"24.4", "Lavandaria: inspecção e reparação", "Laundry: inspection and repairs", "Blanchisserie : contrôle et réparations", "Lavandería: inspección y reparaciones", "Wäscherei: Kontrolle und Ausbessern", 750, 0, 0.70, 19, 80, 0, 0, 0, 0, ""},
    // Metal working and processing
    {"26.3", "Soldadura", "Welding", "Soudage", "Soldadura", "Schweißen", 300, 0, 0.60, 25, 60, 0, 0, 0, 0, ""},
    {"26.4", "Maquinagem grosseira e média (tolerância ≥ 0,1 mm)", "Rough and average machining (tolerance ≥ 0.1 mm)", "Usinage grossier et moyen (tolérance ≥ 0,1 mm)", "Mecanizado basto y medio (tolerancia ≥ 0,1 mm)", "Grobe und mittlere Maschinenarbeiten (Toleranz ≥ 0,1 mm)", 300, 0, 0.60, 22, 60, 0, 0, 0, 0, ""},
    {"26.5", "Maquinagem de precisão, rectificação (tolerância < 0,1 mm)", "Precision machining, grinding (tolerance < 0.1 mm)", "Usinage de précision, rectification (tolérance < 0,1 mm)", "Mecanizado de precisión, rectificado (tolerancia < 0,1 mm)", "Feine Maschinenarbeiten, Schleifen (Toleranz < 0,1 mm)", 500, 0, 0.70, 19, 60, 0, 0, 0, 0, ""},
    {"26.6", "Traçagem, inspecção", "Scribing, inspection", "Traçage, contrôle", "Trazado, inspección", "Anreißen, Kontrolle", 750, 0, 0.70, 19, 60, 0, 0, 0, 0, ""},
    {"26.10", "Fabrico de ferramentas e cutelaria", "Making tools and cutting equipment", "Fabrication d'outils et de coutellerie", "Fabricación de herramientas y cuchillería", "Werkzeug- und Schneidwarenherstellung", 750, 0, 0.70, 19, 60, 0, 0, 0, 0, ""},
    {"26.11", "Montagem grosseira", "Assembly: rough", "Montage grossier", "Montaje basto", "Montage: grob", 200, 0, 0.60, 25, 80, 0, 0, 0, 0, ""},
    {"26.12", "Montagem média", "Assembly: medium", "Montage moyen", "Montaje medio", "Montage: mittelfein", 300, 0, 0.60, 25, 80, 0, 0, 0, 0, ""},
    {"26.13", "Montagem fina", "Assembly: fine", "Montage fin", "Montaje fino", "Montage: fein", 500, 0, 0.60, 22, 80, 0, 0, 0, 0, ""},
    {"26.14", "Montagem de precisão", "Assembly: precision", "Montage de précision", "Montaje de precisión", "Montage: sehr fein", 750, 0, 0.70, 19, 80, 0, 0, 0, 0, ""},
    // Printers
    {"29.3", "Composição, retoque, litografia", "Type setting, retouching, lithography", "Composition, retouche, lithographie", "Composición, retoque, litografía", "Setzen, Retuschieren, Lithografie", 1000, 0, 0.70, 19, 80, 0, 0, 0, 0, ""},
    {"29.4", "Controlo de cor em impressão policromática", "Colour inspection in multicoloured printing", "Contrôle des couleurs en impression polychrome", "Control del color en impresión policroma", "Farbkontrolle beim Mehrfarbendruck", 1500, 0, 0.70, 16, 90, 0, 0, 0, 0, ""},
    // Vehicle construction
    {"32.1", "Carroçaria e montagem de veículos", "Vehicle body work and assembly", "Carrosserie et montage de véhicules", "Carrocería y montaje de vehículos", "Karosseriebau und Montage", 500, 0, 0.60, 22, 80, 0, 0, 0, 0, ""},
    {"32.2", "Cabinas de pintura e de polimento", "Painting, spraying and polishing booths", "Cabines de peinture et de polissage", "Cabinas de pintura y pulido", "Lackier-, Spritz- und Schleifkabinen", 750, 0, 0.70, 22, 80, 0, 0, 0, 0, ""},
    {"32.3", "Pintura: retoque, inspecção", "Painting: touch-up, inspection", "Peinture : retouche, contrôle", "Pintura: retoque, inspección", "Lackieren: Ausbessern, Inspektion", 1000, 0, 0.70, 19, 90, 0, 0, 0, 0, ""},
    {"32.6", "Manutenção, reparação e ensaio de veículos", "Vehicle servicing, repair and testing", "Entretien, réparation et essais de véhicules", "Mantenimiento, reparación y ensayo de vehículos", "Kfz-Service, Reparatur und Prüfung", 300, 0, 0.60, 22, 80, 0, 0, 0, 0, ""},
    // Wood working and processing
    {"33.4", "Bancada de carpinteiro, colagem, montagem", "Joiner's bench work, gluing, assembly", "Travail à l'établi, collage, assemblage", "Banco de carpintero, encolado, montaje", "Hobelbankarbeiten, Leimen, Zusammenbau", 300, 0, 0.60, 25, 80, 0, 0, 0, 0, ""},
    {"33.5", "Polimento, pintura, marcenaria fina", "Polishing, painting, fancy joinery", "Ponçage, peinture, ébénisterie fine", "Pulido, pintura, ebanistería fina", "Schleifen, Lackieren, Modelltischlerei", 750, 0, 0.70, 22, 80, 0, 0, 0, 0, ""},
    {"33.6", "Trabalho em máquinas de madeira", "Work on wood working machines", "Travail sur machines à bois", "Trabajo en máquinas de carpintería", "Arbeiten an Holzbearbeitungsmaschinen", 500, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    {"33.9", "Madeira: controlo de qualidade, inspecção", "Wood: quality control, inspection", "Bois : contrôle de qualité, inspection", "Madera: control de calidad, inspección", "Holz: Qualitätskontrolle, Inspektion", 1000, 0, 0.70, 19, 90, 0, 0, 0, 0, ""},
    // Offices
    {"34.1", "Arquivo, cópias", "Filing, copying", "Classement, photocopie", "Archivo, fotocopiado", "Ablegen, Kopieren", 300, 0, 0.40, 19, 80, 0, 0, 0, 0, "Em U0 Ra: S P; RUGL: S"},
    {"34.2", "Escrita, dactilografia, leitura, processamento de dados", "Writing, typing, reading, data processing", "Écriture, dactylographie, lecture, traitement de données", "Escritura, mecanografía, lectura, proceso de datos", "Schreiben, Tippen, Lesen, Datenverarbeitung", 500, 1000, 0.60, 19, 80, 150, Seated, 0, 0, "Em U0 RUGL Ra: G S; mod: G H; Emz: G F"},
    {"34.3", "Desenho técnico", "Technical drawing", "Dessin technique", "Dibujo técnico", "Technisches Zeichnen", 750, 0, 0.70, 16, 80, 0, 0, 0, 0, "Em: S T; U0 RUGL Ra: S"},
    {"34.4", "Postos de trabalho CAD", "CAD work stations", "Postes de travail CAO", "Puestos de trabajo CAD", "CAD-Arbeitsplätze", 500, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    {"34.5", "Salas de conferência e de reuniões", "Conference and meeting rooms", "Salles de conférence et de réunion", "Salas de conferencias y reuniones", "Konferenz- und Besprechungsräume", 500, 0, 0.60, 19, 80, 150, Seated, 0, 0, "Em: S D G; U0 RUGL Ra: S G; Emz: G T F"},
    {"34.6", "Balcão de recepção", "Reception desk", "Bureau d'accueil", "Mostrador de recepción", "Empfangstheke", 300, 0, 0.60, 22, 80, 0, 0, 0, 0, "Em: S G; U0 RUGL Ra: S"},
    {"34.7", "Arquivos", "Archives", "Archives", "Archivos", "Archive", 200, 0, 0.40, 25, 80, 0, 0, 0, 0, ""},
    // Retail premises
    {"35.1", "Área de vendas", "Sales area", "Surface de vente", "Zona de ventas", "Verkaufsbereich", 300, 0, 0, 0, 0, 0, 0, 0, 0, "Em: E"},
    {"35.2", "Zona de caixas", "Till area", "Zone de caisses", "Zona de cajas", "Kassenbereich", 500, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    {"35.3", "Mesa de embalagem", "Wrapping table", "Table d'emballage", "Mesa de empaquetado", "Packtisch", 500, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    // Places of public assembly
    {"36.1", "Átrios de entrada", "Entrance halls", "Halls d'entrée", "Vestíbulos de entrada", "Eingangshallen", 100, 0, 0, 0, 0, 0, 0, 0, 0, "Em: G"},
    {"36.3", "Salas de estar", "Lounges", "Salons", "Salones", "Aufenthaltsräume", 200, 0, 0.40, 22, 80, 0, 0, 0, 0, ""},
    {"36.4", "Bilheteiras", "Ticket offices", "Guichets", "Taquillas", "Kassenschalter", 300, 0, 0.60, 22, 80, 0, 0, 0, 0, ""},
    // Restaurants and hotels
    {"37.1", "Recepção, caixa, portaria", "Reception, cashier and porters' desks", "Réception, caisse, loge", "Recepción, caja, conserjería", "Empfang, Kasse, Portiersloge", 300, 0, 0.60, 22, 80, 0, 0, 0, 0, ""},
    {"37.2", "Cozinha", "Kitchen", "Cuisine", "Cocina", "Küche", 500, 0, 0.60, 22, 80, 0, 0, 0, 0, ""},
    {"37.4", "Restaurante de self-service", "Self-service restaurant", "Restaurant libre-service", "Restaurante de autoservicio", "Selbstbedienungsrestaurant", 200, 0, 0.40, 22, 80, 0, 0, 0, 0, ""},
    {"37.6", "Salas de conferências", "Conference rooms", "Salles de conférence", "Salas de conferencias", "Konferenzräume", 500, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    // Libraries
    {"41.1", "Biblioteca: estantes", "Library: bookshelves", "Bibliothèque : rayonnages", "Biblioteca: estanterías", "Bibliothek: Bücherregale", 200, 0, 0.40, 19, 80, 0, 0, 0, 0, ""},
    {"41.2", "Biblioteca: zona de leitura", "Library: reading area", "Bibliothèque : salle de lecture", "Biblioteca: zona de lectura", "Bibliothek: Lesebereich", 500, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    {"41.3", "Biblioteca: balcões", "Library: counters", "Bibliothèque : banques de prêt", "Biblioteca: mostradores", "Bibliothek: Theken", 500, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    // Educational premises: nursery school, play school
    {"43.1", "Jardim de infância: sala de actividades", "Nursery school: play room", "École maternelle : salle de jeux", "Escuela infantil: sala de juegos", "Kindergarten: Spielzimmer", 300, 0, 0.40, 22, 80, 0, 0, 0, 0, ""},
    {"43.2", "Creche", "Nursery", "Crèche", "Guardería", "Krippenraum", 300, 0, 0.40, 22, 80, 0, 0, 0, 0, ""},
    {"43.3", "Jardim de infância: sala de trabalhos manuais", "Nursery school: handicraft room", "École maternelle : salle d'activités manuelles", "Escuela infantil: sala de manualidades", "Kindergarten: Bastelraum", 300, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    // Educational buildings
    {"44.1", "Salas de aula, salas de tutoria", "Classrooms, tutorial rooms", "Salles de classe, salles de travaux dirigés", "Aulas, salas de tutoría", "Unterrichtsräume, Seminarräume", 500, 0, 0.60, 19, 80, 150, Seated, 0, 0, "Emz: T F"},
    {"44.2", "Salas de aula para ensino nocturno e de adultos", "Classrooms for evening classes and adult education", "Salles de cours du soir et de formation d'adultes", "Aulas para clases nocturnas y educación de adultos", "Unterrichtsräume für Abendklassen und Erwachsenenbildung", 500, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    {"44.3", "Auditórios, anfiteatros", "Auditoriums, lecture halls", "Auditoriums, amphithéâtres", "Auditorios, aulas magnas", "Auditorien, Hörsäle", 500, 0, 0.60, 19, 80, 150, Seated, 0, 0, "Em U0 RUGL Ra: G; Emz: G F"},
    {"44.4", "Quadros de escrever", "Black, green and white boards", "Tableaux noirs, verts et blancs", "Pizarras negras, verdes y blancas", "Wandtafeln", 500, 0, 0.70, 19, 80, 0, 0, 0, 0, ""},
    {"44.6", "Salas de artes visuais", "Art rooms", "Salles d'arts plastiques", "Aulas de arte", "Kunsträume", 500, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    {"44.8", "Salas de desenho técnico", "Technical drawing rooms", "Salles de dessin technique", "Aulas de dibujo técnico", "Technische Zeichenräume", 750, 0, 0.70, 16, 80, 0, 0, 0, 0, ""},
    {"44.9", "Salas de trabalhos práticos e laboratórios", "Practical rooms and laboratories", "Salles de travaux pratiques et laboratoires", "Aulas prácticas y laboratorios", "Übungsräume und Laboratorien", 500, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    {"44.10", "Salas de trabalhos manuais", "Handicraft rooms", "Salles d'activités manuelles", "Aulas de manualidades", "Werkräume", 500, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    {"44.12", "Salas de música", "Music practice rooms", "Salles de musique", "Aulas de música", "Musikübungsräume", 300, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    {"44.13", "Salas de informática", "Computer practice rooms", "Salles informatiques", "Aulas de informática", "Computerübungsräume", 300, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    {"44.14", "Laboratórios de línguas", "Language laboratories", "Laboratoires de langues", "Laboratorios de idiomas", "Sprachlabore", 300, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    {"44.16", "Escola: átrios de entrada", "School: entrance halls", "École : halls d'entrée", "Escuela: vestíbulos de entrada", "Schule: Eingangshallen", 200, 0, 0.40, 22, 80, 0, 0, 75, 50, "Em U0 RUGL Ra: G; wall ceiling: G T"},
    {"44.17", "Escola: zonas de circulação, corredores", "School: circulation areas, corridors", "École : zones de circulation, couloirs", "Escuela: zonas de circulación, pasillos", "Schule: Verkehrsflächen, Flure", 100, 0, 0.40, 25, 80, 0, 0, 0, 0, "Em: G T; U0 RUGL Ra: G"},
    {"44.18", "Escola: escadas", "School: stairs", "École : escaliers", "Escuela: escaleras", "Schule: Treppen", 150, 0, 0.40, 25, 80, 0, 0, 0, 0, "Em U0 RUGL Ra: G"},
    {"44.19", "Salas de convívio de alunos, salões de actos", "Student common rooms, assembly halls", "Foyers des élèves, salles de réunion", "Salas comunes de alumnos, salones de actos", "Schüleraufenthaltsräume, Versammlungshallen", 200, 0, 0.40, 22, 80, 0, 0, 0, 0, ""},
    {"44.20", "Salas de professores", "Teachers' rooms", "Salles des professeurs", "Salas de profesores", "Lehrerzimmer", 300, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    {"44.22", "Escola: biblioteca, zona de leitura", "School: library reading areas", "École : bibliothèque, salle de lecture", "Escuela: biblioteca, zona de lectura", "Schule: Bibliothek, Lesebereich", 500, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    {"44.24", "Pavilhões desportivos, ginásios, piscinas", "Sports halls, gymnasiums, swimming pools", "Salles de sport, gymnases, piscines", "Pabellones deportivos, gimnasios, piscinas", "Sporthallen, Turnhallen, Schwimmbäder", 300, 0, 0.60, 22, 80, 0, 0, 0, 0, ""},
    {"44.25", "Cantinas escolares", "School canteens", "Cantines scolaires", "Comedores escolares", "Schulkantinen", 200, 0, 0.40, 22, 80, 0, 0, 0, 0, ""},
    {"44.26", "Escola: cozinha", "School: kitchen", "École : cuisine", "Escuela: cocina", "Schule: Küche", 500, 0, 0.60, 22, 80, 0, 0, 0, 0, ""},
    // Health care premises
    {"45.1", "Salas de espera", "Waiting rooms", "Salles d'attente", "Salas de espera", "Warteräume", 200, 0, 0.40, 22, 80, 0, 0, 0, 0, ""},
    {"45.2", "Saúde: corredores durante o dia", "Health care: corridors by day", "Santé : couloirs le jour", "Sanidad: pasillos de día", "Gesundheitswesen: Flure am Tag", 200, 0, 0, 0, 0, 0, 0, 0, 0, "Em: T"},
    {"45.4", "Saúde: corredores durante a noite", "Health care: corridors at night", "Santé : couloirs la nuit", "Sanidad: pasillos de noche", "Gesundheitswesen: Flure in der Nacht", 50, 0, 0.40, 22, 80, 0, 0, 0, 0, ""},
    {"45.6", "Salas de dia", "Day rooms", "Salles de séjour", "Salas de día", "Tagesräume", 200, 0, 0.60, 22, 80, 0, 0, 0, 0, ""},
    {"46.1", "Gabinetes do pessoal", "Staff offices", "Bureaux du personnel", "Despachos del personal", "Personalbüros", 500, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    {"46.2", "Salas do pessoal", "Staff rooms", "Salles du personnel", "Salas del personal", "Personalräume", 300, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    {"47.1", "Enfermarias: iluminação geral", "Wards: general lighting", "Chambres de patients : éclairage général", "Habitaciones de pacientes: alumbrado general", "Bettenzimmer: Allgemeinbeleuchtung", 100, 0, 0, 0, 80, 0, 0, 0, 0, "Em Ra: L"},
    {"47.2", "Enfermarias: iluminação de leitura", "Wards: reading lighting", "Chambres de patients : éclairage de lecture", "Habitaciones de pacientes: alumbrado de lectura", "Bettenzimmer: Lesebeleuchtung", 300, 0, 0, 19, 80, 0, 0, 0, 0, "Em RUGL Ra: L"},
    {"47.3", "Enfermarias: exames simples", "Wards: simple examinations", "Chambres de patients : examens simples", "Habitaciones de pacientes: exploraciones sencillas", "Bettenzimmer: einfache Untersuchungen", 300, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    {"47.4", "Enfermarias: exame e tratamento", "Wards: examination and treatment", "Chambres de patients : examen et traitement", "Habitaciones de pacientes: exploración y tratamiento", "Bettenzimmer: Untersuchung und Behandlung", 1000, 0, 0.70, 19, 90, 0, 0, 0, 0, ""},
    {"47.6", "Casas de banho e sanitários de doentes", "Bathrooms and toilets for patients", "Salles de bains et toilettes des patients", "Baños y aseos de pacientes", "Bäder und Toiletten für Patienten", 200, 0, 0.40, 22, 80, 0, 0, 0, 0, ""},
    {"48.1", "Salas de observação: iluminação geral", "Examination rooms: general lighting", "Salles d'examen : éclairage général", "Salas de exploración: alumbrado general", "Untersuchungsräume: Allgemeinbeleuchtung", 500, 0, 0, 19, 90, 0, 0, 0, 0, "Em RUGL Ra: L"},
    {"48.2", "Salas de observação: exame e tratamento", "Examination rooms: examination and treatment", "Salles d'examen : examen et traitement", "Salas de exploración: exploración y tratamiento", "Untersuchungsräume: Untersuchung und Behandlung", 1000, 0, 0.70, 19, 90, 0, 0, 0, 0, ""},
    {"52.1", "Salas de partos: iluminação geral", "Delivery rooms: general lighting", "Salles d'accouchement : éclairage général", "Salas de partos: alumbrado general", "Kreißsäle: Allgemeinbeleuchtung", 300, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    {"53.1", "Diálise", "Dialysis", "Dialyse", "Diálisis", "Dialyse", 500, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    {"53.3", "Salas de endoscopia", "Endoscopy rooms", "Salles d'endoscopie", "Salas de endoscopia", "Endoskopieräume", 300, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    {"53.6", "Massagem e radioterapia", "Massage and radiotherapy", "Massage et radiothérapie", "Masaje y radioterapia", "Massage und Strahlentherapie", 300, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    {"54.1", "Salas de preparação e de recobro", "Pre-op and recovery rooms", "Salles de préparation et de réveil", "Salas de preanestesia y de recuperación", "Vorbereitungs- und Aufwachräume", 500, 0, 0.60, 19, 90, 0, 0, 0, 0, ""},
    {"54.2", "Sala de operações", "Operating theatre", "Salle d'opération", "Quirófano", "Operationsraum", 1000, 0, 0, 19, 90, 0, 0, 0, 0, "Em RUGL Ra: L"},
    {"55.3", "Cuidados intensivos: exame e tratamento", "Intensive care: examination and treatment", "Soins intensifs : examen et traitement", "Cuidados intensivos: exploración y tratamiento", "Intensivstation: Untersuchung und Behandlung", 1000, 0, 0.70, 19, 90, 0, 0, 0, 0, ""},
    {"56.1", "Medicina dentária: iluminação geral", "Dentistry: general lighting", "Dentisterie : éclairage général", "Odontología: alumbrado general", "Zahnmedizin: Allgemeinbeleuchtung", 500, 0, 0, 19, 90, 0, 0, 0, 0, "Em RUGL Ra: L"},
    {"57.1", "Laboratórios e farmácias: iluminação geral", "Laboratories and pharmacies: general lighting", "Laboratoires et pharmacies : éclairage général", "Laboratorios y farmacias: alumbrado general", "Labore und Apotheken: Allgemeinbeleuchtung", 500, 0, 0.60, 19, 80, 0, 0, 0, 0, ""},
    {"58.1", "Salas de esterilização", "Sterilisation rooms", "Salles de stérilisation", "Salas de esterilización", "Sterilisationsräume", 300, 0, 0.60, 22, 80, 0, 0, 0, 0, ""},
};
// clang-format on

std::vector<TaskProfile> BuildCatalogue()
{
    std::vector<TaskProfile> out;
    out.reserve(std::size(Rows));
    for (const Row& r : Rows) {
        TaskProfile p;
        p.Ref = r.Ref;
        p.Names = {r.Pt, r.En, r.Fr, r.Es, r.De};
        p.Em = r.Em;
        p.EmModified = r.EmModified;
        if (r.U0 > 0)
            p.U0 = r.U0;
        if (r.Rugl > 0)
            p.Rugl = r.Rugl;
        if (r.Ra > 0)
            p.Ra = r.Ra;
        if (r.Emz > 0) {
            p.Emz = r.Emz;
            p.EmzHeight = r.EmzHeight;
        }
        if (r.Wall > 0)
            p.EmWall = r.Wall;
        if (r.Ceiling > 0)
            p.EmCeiling = r.Ceiling;
        p.Sources = r.Sources;
        p.Check = CheckSources(p, r.Sources);
        out.push_back(std::move(p));
    }
    return out;
}

constexpr ProfileSource Sources[] = {
    {"G", "Glamox", "Glamox, \"Lighting requirements in EN 12464-1:2021\", application guide pages (glamox.com)"},
    {"S", "Task-Safe", "Task-Safe, \"Office Lighting Compliance\" (schoolandworklighting.co.uk/office-compliance)"},
    {"P", "Performance in Lighting",
     "Performance in Lighting, \"EN 12464-1\" (performanceinlighting.com/ww/us/en-12464-1)"},
    {"F", "Fagerhult", "Fagerhult, knowledge centre, cylindrical illuminance requirements (fagerhult.com)"},
    {"T", "TRILUX", "TRILUX, lighting practice pages (trilux.com)"},
    {"D", "licht.de", "licht.de, renovation of corridors and stairs; meeting rooms (licht.de, highlight-web.de)"},
    {"H", "Hildiberg", "Hildiberg, on the modified illuminance of the 2021 edition (hildiberg.is)"},
    {"L", "LichtRechner", "LichtRechner, \"Medizinische Beleuchtung nach DIN EN 12464-1\" (lightrechner.pages.dev)"},
    {"E", "Ebeling Licht", "Ebeling Licht, \"Lux – Beleuchtungsstärke\" (ebeling-licht.de/lux-information)"},
};

} // namespace

std::span<const ProfileSource> TaskProfileSources()
{
    return Sources;
}

std::span<const TaskProfile> BuiltInTaskProfiles()
{
    static const std::vector<TaskProfile> catalogue = BuildCatalogue();
    return catalogue;
}

} // namespace lumivar
