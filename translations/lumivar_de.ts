<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="pt_PT">
<context>
    <name>Calculation</name>
    <message>
        <source>O comprimento e a largura do local têm de ser maiores que zero.</source>
        <translation>Länge und Breite des Raums müssen größer als null sein.</translation>
    </message>
    <message>
        <source>O plano de trabalho tem de ficar abaixo do tecto.</source>
        <translation>Die Nutzebene muss unterhalb der Decke liegen.</translation>
    </message>
    <message>
        <source>A margem não é um número válido.</source>
        <translation>Die Randzone ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source>A margem não deixa área no plano de trabalho.</source>
        <translation>Die Randzone lässt keine Fläche auf der Nutzebene übrig.</translation>
    </message>
    <message>
        <source>As reflectâncias têm de estar entre 0 e 100 %.</source>
        <translation>Die Reflexionsgrade müssen zwischen 0 und 100 % liegen.</translation>
    </message>
    <message>
        <source>As grelhas de cálculo têm de ter pelo menos uma divisão.</source>
        <translation>Die Berechnungsraster müssen mindestens eine Teilung haben.</translation>
    </message>
    <message>
        <source>O factor de manutenção tem de ser maior que zero.</source>
        <translation>Der Wartungsfaktor muss größer als null sein.</translation>
    </message>
    <message>
        <source>A luminária %1 tem uma posição inválida.</source>
        <translation>Die Leuchte %1 hat eine ungültige Position.</translation>
    </message>
    <message>
        <source>A luminária %1 não tem referência.</source>
        <translation>Die Leuchte %1 hat keine Referenz.</translation>
    </message>
    <message>
        <source>A referência &quot;%1&quot; tem dados fotométricos inválidos.</source>
        <translation>Die Referenz &quot;%1&quot; hat ungültige photometrische Daten.</translation>
    </message>
    <message>
        <source>Cálculo interrompido.</source>
        <translation>Berechnung abgebrochen.</translation>
    </message>
    <message>
        <source>O cálculo deu valores fora do alcance: verifique o fluxo e as intensidades das luminárias.</source>
        <translation>Die Berechnung ergab Werte außerhalb des gültigen Bereichs: Prüfen Sie Lichtstrom und Lichtstärken der Leuchten.</translation>
    </message>
    <message>
        <source>As reflexões precisam do cálculo directo das iluminâncias.</source>
        <translation>Die Reflexionen erfordern die direkte Berechnung der Beleuchtungsstärken.</translation>
    </message>
    <message>
        <source>As reflexões não têm solução: o local não absorve luz (reflectâncias de 100 %).</source>
        <translation>Die Reflexionen haben keine Lösung: Der Raum absorbiert kein Licht (Reflexionsgrade von 100 %).</translation>
    </message>
    <message>
        <source>As reflexões deram valores fora do alcance (reflectâncias próximas de 100 %).</source>
        <translation>Die Reflexionen ergaben Werte außerhalb des gültigen Bereichs (Reflexionsgrade nahe 100 %).</translation>
    </message>
    <message>
        <source>Espaço insuficiente para os valores da grelha.</source>
        <translation>Nicht genügend Platz für die Rasterwerte.</translation>
    </message>
    <message>
        <source>A luminária %1 está acima do tecto: a sua altura de montagem (Z) é maior que a altura do espaço.</source>
        <translation>Die Leuchte %1 liegt über der Decke: ihre Montagehöhe (Z) ist größer als die Raumhöhe.</translation>
    </message>
    <message>
        <source>A luminária %1 não está acima do plano de trabalho: a sua altura de montagem (Z) não é maior que a do plano de trabalho.</source>
        <translation>Die Leuchte %1 liegt nicht über der Nutzebene: ihre Montagehöhe (Z) ist nicht größer als die Höhe der Nutzebene.</translation>
    </message>
</context>
<context>
    <name>ComplianceCheck</name>
    <message>
        <source>parede A</source>
        <translation>Wand A</translation>
    </message>
    <message>
        <source>parede B</source>
        <translation>Wand B</translation>
    </message>
    <message>
        <source>parede C</source>
        <translation>Wand C</translation>
    </message>
    <message>
        <source>parede D</source>
        <translation>Wand D</translation>
    </message>
    <message>
        <source>cumpre</source>
        <translation>erfüllt</translation>
    </message>
    <message>
        <source>não cumpre</source>
        <translation>nicht erfüllt</translation>
    </message>
    <message>
        <source>incompleto</source>
        <translation>unvollständig</translation>
    </message>
    <message>
        <source>sem requisitos</source>
        <translation>keine Anforderungen</translation>
    </message>
    <message>
        <source>área de trabalho, grelha %1 × %2</source>
        <translation>Arbeitsbereich, Raster %1 × %2</translation>
    </message>
    <message>
        <source>plano de trabalho, grelha de cálculo %1 × %2</source>
        <translation>Nutzebene, Berechnungsraster %1 × %2</translation>
    </message>
    <message>
        <source>não pedido</source>
        <translation>nicht gefordert</translation>
    </message>
    <message>
        <source>sem resultados: o projecto não foi calculado</source>
        <translation>keine Ergebnisse: das Projekt wurde nicht berechnet</translation>
    </message>
    <message>
        <source>a mais escura: %1</source>
        <translation>die dunkelste: %1</translation>
    </message>
    <message>
        <source>a menos uniforme: %1</source>
        <translation>die ungleichmäßigste: %1</translation>
    </message>
    <message>
        <source>UGR do projecto não calculado</source>
        <translation>UGR des Projekts nicht berechnet</translation>
    </message>
    <message>
        <source>nenhuma luminária colocada</source>
        <translation>keine Leuchten platziert</translation>
    </message>
    <message>
        <source>Ra desconhecido: %1</source>
        <translation>Ra unbekannt: %1</translation>
    </message>
    <message>
        <source>a %1 m de altura</source>
        <translation>in %1 m Höhe</translation>
    </message>
    <message>
        <source>ainda não calculada</source>
        <translation>noch nicht berechnet</translation>
    </message>
</context>
<context>
    <name>ComplianceTexts</name>
    <message>
        <source>Grandeza</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Gefordert</translation>
    </message>
    <message>
        <source>Obtido</source>
        <translation>Erreicht</translation>
    </message>
    <message>
        <source>Margem</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Ēm</source>
        <translation>Ēm</translation>
    </message>
    <message>
        <source>U0</source>
        <translation>U0</translation>
    </message>
    <message>
        <source>UGR</source>
        <translation>UGR</translation>
    </message>
    <message>
        <source>Ra</source>
        <translation>Ra</translation>
    </message>
    <message>
        <source>Ēm,parede</source>
        <translation>Ēm,Wand</translation>
    </message>
    <message>
        <source>U0,parede</source>
        <translation>U0,Wand</translation>
    </message>
    <message>
        <source>Ēm,tecto</source>
        <translation>Ēm,Decke</translation>
    </message>
    <message>
        <source>U0,tecto</source>
        <translation>U0,Decke</translation>
    </message>
    <message>
        <source>Ēm,z</source>
        <translation>Ēm,z</translation>
    </message>
    <message>
        <source>cumpre</source>
        <translation>erfüllt</translation>
    </message>
    <message>
        <source>não cumpre</source>
        <translation>nicht erfüllt</translation>
    </message>
    <message>
        <source>Potência instalada %1 W: %2 W/m²</source>
        <translation>Installierte Leistung %1 W: %2 W/m²</translation>
    </message>
    <message>
        <source>%1 W/m² por 100 lx</source>
        <translation>%1 W/m² je 100 lx</translation>
    </message>
    <message>
        <source>limite %1 W/m²: %2</source>
        <translation>Grenzwert %1 W/m²: %2</translation>
    </message>
    <message>
        <source>Energia anual %1 kWh: LENI %2 kWh/(m²·a), sem créditos de luz natural nem de ocupação</source>
        <translation>Jahresenergie %1 kWh: LENI %2 kWh/(m²·a), ohne Tageslicht- und Präsenzgutschriften</translation>
    </message>
    <message>
        <source>limite %1 kWh/(m²·a): %2</source>
        <translation>Grenzwert %1 kWh/(m²·a): %2</translation>
    </message>
    <message>
        <source>Energia anual: os custos não indicam horas de utilização</source>
        <translation>Jahresenergie: die Kosten nennen keine Nutzungsstunden</translation>
    </message>
    <message>
        <source>Cumpre</source>
        <translation>Erfüllt</translation>
    </message>
    <message>
        <source>Não cumpre</source>
        <translation>Nicht erfüllt</translation>
    </message>
    <message>
        <source>Incompleto: há requisitos que não se podem verificar</source>
        <translation>Unvollständig: einige Anforderungen lassen sich nicht prüfen</translation>
    </message>
    <message>
        <source>Sem requisitos a verificar</source>
        <translation>Keine Anforderungen zu prüfen</translation>
    </message>
    <message>
        <source>Requisitos do projecto</source>
        <translation>Anforderungen des Projekts</translation>
    </message>
    <message>
        <source>Perfil de tarefa %1</source>
        <translation>Tätigkeitsprofil %1</translation>
    </message>
    <message>
        <source>a %1 m de altura</source>
        <translation>in %1 m Höhe</translation>
    </message>
    <message>
        <source>MF %1 = 1 / %2 (factor de manutenção dos dados do projecto)</source>
        <translation>WF %1 = 1 / %2 (Wartungsfaktor der Projektdaten)</translation>
    </message>
    <message>
        <source>(valores em parte por confirmar)</source>
        <translation>(Werte teils unbestätigt)</translation>
    </message>
    <message>
        <source>(valores por confirmar)</source>
        <translation>(Werte unbestätigt)</translation>
    </message>
</context>
<context>
    <name>CostComparison</name>
    <message>
        <source>Custos de aquisição</source>
        <translation>Anschaffungskosten</translation>
    </message>
    <message>
        <source>Custos de energia anual</source>
        <translation>Jährliche Energiekosten</translation>
    </message>
    <message>
        <source>Custos de manutenção anual</source>
        <translation>Jährliche Wartungskosten</translation>
    </message>
    <message>
        <source>Somatório dos custos 1º Ano</source>
        <translation>Summe der Kosten im 1. Jahr</translation>
    </message>
    <message>
        <source>Poupança Anual</source>
        <translation>Jährliche Einsparung</translation>
    </message>
    <message>
        <source>Amortização</source>
        <translation>Amortisation</translation>
    </message>
    <message>
        <source>Custos de aquisição  =  Solução A - Solução B</source>
        <translation>Anschaffungskosten  =  Variante A - Variante B</translation>
    </message>
</context>
<context>
    <name>CylindricalIlluminance</name>
    <message>
        <source>a altura %1 m não fica entre o plano de trabalho e o tecto, onde há luz reflectida</source>
        <translation>die Höhe %1 m liegt nicht zwischen Nutzebene und Decke, wo es reflektiertes Licht gibt</translation>
    </message>
    <message>
        <source>grelha vazia</source>
        <translation>leeres Raster</translation>
    </message>
</context>
<context>
    <name>DescriptionCatalogue</name>
    <message>
        <source>Não foi encontrada a luminária: %1</source>
        <translation>Die Leuchte wurde nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Não foi possível determinar o bloco de informações da luminária: %1</source>
        <translation>Der Informationsblock der Leuchte konnte nicht ermittelt werden: %1</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>FileTypeRegistration</name>
    <message>
        <source>Não foi possível registar o tipo de ficheiro dos projectos (%1).</source>
        <translation>Der Dateityp der Projekte konnte nicht registriert werden (%1).</translation>
    </message>
    <message>
        <source>Não foi possível registar o tipo de ficheiro dos projectos.</source>
        <translation>Der Dateityp der Projekte konnte nicht registriert werden.</translation>
    </message>
</context>
<context>
    <name>GldfReader</name>
    <message>
        <source>não é um arquivo zip legível (%1)</source>
        <translation>es ist kein lesbares ZIP-Archiv (%1)</translation>
    </message>
    <message>
        <source>o arquivo tem %1 membros, acima do limite de %2</source>
        <translation>das Archiv enthält %1 Einträge, mehr als die Grenze von %2</translation>
    </message>
    <message>
        <source>o membro nº %1 do arquivo não pode ser lido</source>
        <translation>Eintrag Nr. %1 des Archivs kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>o membro &quot;%1&quot; tem um caminho inseguro (absoluto ou com &quot;..&quot;)</source>
        <translation>der Eintrag „%1“ hat einen unsicheren Pfad (absolut oder mit „..“)</translation>
    </message>
    <message>
        <source>o membro %1 tem %2 descomprimido, acima do limite de %3 por membro</source>
        <translation>der Eintrag %1 ist entpackt %2 groß, mehr als die Grenze von %3 je Eintrag</translation>
    </message>
    <message>
        <source>o membro %1 está comprimido %2 vezes, acima do limite de %3 vezes (bomba zip)</source>
        <translation>der Eintrag %1 ist %2-fach komprimiert, mehr als die Grenze von %3-fach (ZIP-Bombe)</translation>
    </message>
    <message>
        <source>os membros somam mais de %1 descomprimidos, acima do limite do arquivo</source>
        <translation>die Einträge ergeben entpackt mehr als %1, mehr als die Grenze für das Archiv</translation>
    </message>
    <message>
        <source>falta o membro %1 no arquivo</source>
        <translation>der Eintrag %1 fehlt im Archiv</translation>
    </message>
    <message>
        <source>o membro %1 não pode ser lido (%2)</source>
        <translation>der Eintrag %1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>o membro %1 não tem o tamanho que o arquivo indica</source>
        <translation>der Eintrag %1 hat nicht die im Archiv angegebene Größe</translation>
    </message>
    <message>
        <source>Não foi possível abrir o contentor GLDF!
%1</source>
        <translation>Der GLDF-Container konnte nicht geöffnet werden!
%1</translation>
    </message>
    <message>
        <source>Não foi possível abrir o contentor GLDF!
%1: %2</source>
        <translation>Der GLDF-Container konnte nicht geöffnet werden!
%1: %2</translation>
    </message>
    <message>
        <source>o product.xml dá a %1 o valor &quot;%2&quot;, que não é um número válido</source>
        <translation>product.xml gibt %1 den Wert „%2“, der keine gültige Zahl ist</translation>
    </message>
    <message>
        <source>o product.xml refere o ficheiro &quot;%1&quot;, que não está no arquivo</source>
        <translation>product.xml verweist auf die Datei „%1“, die nicht im Archiv ist</translation>
    </message>
    <message>
        <source>a fotometria &quot;%1&quot; está num endereço da internet, que não é lido</source>
        <translation>die Photometrie „%1“ liegt unter einer Internetadresse, die nicht gelesen wird</translation>
    </message>
    <message>
        <source>o product.xml não descreve nenhuma variante do produto</source>
        <translation>product.xml beschreibt keine Variante des Produkts</translation>
    </message>
    <message>
        <source>o product.xml refere em %1 o identificador &quot;%2&quot;, que não está definido</source>
        <translation>product.xml verweist in %1 auf den Bezeichner „%2“, der nicht definiert ist</translation>
    </message>
    <message>
        <source>%1: a fotometria está num formato que o programa não lê (%2)</source>
        <translation>%1: die Photometrie liegt in einem Format vor, das das Programm nicht liest (%2)</translation>
    </message>
    <message>
        <source>%1: o ficheiro é demasiado grande (%2 bytes)</source>
        <translation>%1: die Datei ist zu groß (%2 Bytes)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>falta o product.xml, que descreve o produto</source>
        <translation>product.xml, das das Produkt beschreibt, fehlt</translation>
    </message>
    <message>
        <source>o product.xml não é XML válido: %1 (byte %2)</source>
        <translation>product.xml ist kein gültiges XML: %1 (Byte %2)</translation>
    </message>
    <message>
        <source>o product.xml não tem o elemento Root de um produto GLDF</source>
        <translation>product.xml fehlt das Root-Element eines GLDF-Produkts</translation>
    </message>
    <message>
        <source>o ficheiro não existe ou não pode ser lido</source>
        <translation>die Datei existiert nicht oder kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>o ficheiro é demasiado grande (%1 bytes)</source>
        <translation>die Datei ist zu groß (%1 Bytes)</translation>
    </message>
    <message>
        <source>erro de leitura do ficheiro</source>
        <translation>Fehler beim Lesen der Datei</translation>
    </message>
    <message>
        <source>o product.xml dá a Rotation/%1 o valor %2, fora de 0 a 360</source>
        <translation>product.xml gibt Rotation/%1 den Wert %2, außerhalb von 0 bis 360</translation>
    </message>
</context>
<context>
    <name>GldfReference</name>
    <message>
        <source>o produto não tem a variante %1</source>
        <translation>das Produkt hat keine Variante %1</translation>
    </message>
    <message>
        <source>%1: a fotometria não foi lida</source>
        <translation>%1: die Photometrie wurde nicht gelesen</translation>
    </message>
    <message>
        <source>a variante &quot;%1&quot; não tem emissores de luz para o funcionamento normal</source>
        <translation>die Variante „%1“ hat keine Lichtemitter für den Normalbetrieb</translation>
    </message>
</context>
<context>
    <name>LampBase</name>
    <message>
        <source>Convencional</source>
        <translation>Konventionell</translation>
    </message>
    <message>
        <source>Electrónico</source>
        <translation>Elektronisch</translation>
    </message>
    <message>
        <source>Elect. Reg. Fluxo</source>
        <translation>Elektr. dimmbar</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Stabförmig</translation>
    </message>
    <message>
        <source>Compacta</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Circulínea</source>
        <translation>Ringförmig</translation>
    </message>
    <message>
        <source>Descarga</source>
        <translation>Entladung</translation>
    </message>
    <message>
        <source>Fluorescente</source>
        <translation>Leuchtstoff</translation>
    </message>
    <message>
        <source>Halogéneo</source>
        <translation>Halogen</translation>
    </message>
</context>
<context>
    <name>LumenMethod</name>
    <message>
        <source>O número de luminárias necessário é demasiado grande.</source>
        <translation>Die erforderliche Anzahl an Leuchten ist zu groß.</translation>
    </message>
    <message>
        <source>O factor de utilização não tem solução: o local não absorve luz (reflectâncias de 100 %).</source>
        <translation>Der Beleuchtungswirkungsgrad hat keine Lösung: Der Raum absorbiert kein Licht (Reflexionsgrade von 100 %).</translation>
    </message>
    <message>
        <source>O factor de utilização deu um valor fora do alcance.</source>
        <translation>Der Beleuchtungswirkungsgrad ergab einen Wert außerhalb des gültigen Bereichs.</translation>
    </message>
    <message>
        <source>O comprimento e a largura do local têm de ser maiores que zero.</source>
        <translation>Länge und Breite des Raums müssen größer als null sein.</translation>
    </message>
    <message>
        <source>O factor de manutenção tem de ser maior que zero.</source>
        <translation>Der Wartungsfaktor muss größer als null sein.</translation>
    </message>
    <message>
        <source>A iluminância pretendida não pode ser negativa.</source>
        <translation>Die geforderte Beleuchtungsstärke darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>A luminária não tem fluxo luminoso: verifique as lâmpadas da referência.</source>
        <translation>Die Leuchte hat keinen Lichtstrom: Prüfen Sie die Lampen der Referenz.</translation>
    </message>
    <message>
        <source>A tabela de intensidades da luminária tem valores inválidos.</source>
        <translation>Die Lichtstärketabelle der Leuchte enthält ungültige Werte.</translation>
    </message>
    <message>
        <source>A área de trabalho não tem dimensões válidas.</source>
        <translation>Der Arbeitsbereich hat keine gültigen Abmessungen.</translation>
    </message>
    <message>
        <source>O plano de trabalho tem de ficar abaixo do tecto.</source>
        <translation>Die Nutzebene muss unterhalb der Decke liegen.</translation>
    </message>
    <message>
        <source>A luminária não tem intensidades nos planos C180 e C270: o método dos lúmens não se aplica.</source>
        <translation>Die Leuchte hat keine Lichtstärken in den Ebenen C180 und C270: Das Wirkungsgradverfahren ist nicht anwendbar.</translation>
    </message>
    <message>
        <source>A luminária não emite fluxo segundo a sua tabela de intensidades e o seu rendimento.</source>
        <translation>Die Leuchte gibt laut ihrer Lichtstärketabelle und ihrem Wirkungsgrad keinen Lichtstrom ab.</translation>
    </message>
    <message>
        <source>O índice do local é demasiado grande para o método dos lúmens.</source>
        <translation>Der Raumindex ist zu groß für das Wirkungsgradverfahren.</translation>
    </message>
    <message>
        <source>O factor de utilização da luminária neste local é nulo.</source>
        <translation>Der Beleuchtungswirkungsgrad der Leuchte in diesem Raum ist null.</translation>
    </message>
</context>
<context>
    <name>LuminairePlacement</name>
    <message>
        <source>Referência de luminária inexistente.</source>
        <translation>Leuchtenreferenz nicht vorhanden.</translation>
    </message>
    <message>
        <source>Demasiadas luminárias para colocar de uma só vez.</source>
        <translation>Zu viele Leuchten, um sie auf einmal anzuordnen.</translation>
    </message>
</context>
<context>
    <name>LuminousAreaSection</name>
    <message>
        <source>As áreas luminosas guardadas no projecto estão danificadas; usam-se as medidas das luminárias.</source>
        <translation>Die im Projekt gespeicherten Leuchtflächen sind beschädigt; die Maße der Leuchten werden verwendet.</translation>
    </message>
</context>
<context>
    <name>MailHandoff</name>
    <message>
        <source>Não foi possível criar a pasta temporária %1.</source>
        <translation>Der temporäre Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária: %1</source>
        <translation>Der temporäre Ordner konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Não foi encontrado um programa de correio electrónico.</source>
        <translation>Es wurde kein E-Mail-Programm gefunden.</translation>
    </message>
    <message>
        <source>Não existe o ficheiro %1.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o programa de correio electrónico: %1</source>
        <translation>Das E-Mail-Programm konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>O programa de correio electrónico terminou com um erro.</source>
        <translation>Das E-Mail-Programm wurde mit einem Fehler beendet.</translation>
    </message>
    <message>
        <source>O programa de correio electrónico não abriu a mensagem (código %1).</source>
        <translation>Das E-Mail-Programm hat die Nachricht nicht geöffnet (Code %1).</translation>
    </message>
</context>
<context>
    <name>MemoDocument</name>
    <message>
        <source>Não foi possível abrir %1: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 é demasiado grande para ser um documento.</source>
        <translation>%1 ist zu groß für ein Dokument.</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>PageMargins</name>
    <message>
        <source>As margens das páginas do relatório guardadas no projecto não deixam espaço para imprimir: são usadas as margens por omissão (15 mm; 25 mm em baixo).</source>
        <translation>Die im Projekt gespeicherten Seitenränder des Berichts lassen keinen Platz zum Drucken: Stattdessen werden die Standardränder verwendet (15 mm; unten 25 mm).</translation>
    </message>
</context>
<context>
    <name>PhotometryReaders</name>
    <message>
        <source>da assinatura</source>
        <translation>der Signatur</translation>
    </message>
    <message>
        <source>da descrição da luminária</source>
        <translation>der Leuchtenbeschreibung</translation>
    </message>
    <message>
        <source>do número de ângulos</source>
        <translation>der Winkelanzahl</translation>
    </message>
    <message>
        <source>da tabela de intensidades</source>
        <translation>der Lichtstärketabelle</translation>
    </message>
    <message>
        <source>da tabela UGR</source>
        <translation>der UGR-Tabelle</translation>
    </message>
    <message>
        <source>linha %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>o ficheiro acaba na linha %1 antes da linha %2 (%3)</source>
        <translation>die Datei endet in Zeile %1 vor Zeile %2 (%3)</translation>
    </message>
    <message>
        <source>%1: esperava-se um número (%2) e encontrou-se &quot;%3&quot;</source>
        <translation>%1: Zahl erwartet (%2), gefunden: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1: %2 inválido (%3)</source>
        <translation>%1: ungültiger Wert für %2 (%3)</translation>
    </message>
    <message>
        <source>o ficheiro EULUMDAT está vazio</source>
        <translation>die EULUMDAT-Datei ist leer</translation>
    </message>
    <message>
        <source>empresa</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>indicador de tipo Ityp</source>
        <translation>Typkennzahl Ityp</translation>
    </message>
    <message>
        <source>indicador de simetria Isym</source>
        <translation>Symmetriekennzahl Isym</translation>
    </message>
    <message>
        <source>número de planos C Mc</source>
        <translation>Anzahl der C-Ebenen Mc</translation>
    </message>
    <message>
        <source>número de ângulos gama Ng</source>
        <translation>Anzahl der Gamma-Winkel Ng</translation>
    </message>
    <message>
        <source>número do relatório</source>
        <translation>Messbericht-Nummer</translation>
    </message>
    <message>
        <source>nome da luminária</source>
        <translation>Leuchtenname</translation>
    </message>
    <message>
        <source>número da luminária</source>
        <translation>Leuchtennummer</translation>
    </message>
    <message>
        <source>data/utilizador</source>
        <translation>Datum/Benutzer</translation>
    </message>
    <message>
        <source>comprimento ou diâmetro</source>
        <translation>Länge oder Durchmesser</translation>
    </message>
    <message>
        <source>largura</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>altura</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>rendimento LORL</source>
        <translation>Betriebswirkungsgrad LORL</translation>
    </message>
    <message>
        <source>factor de conversão das intensidades</source>
        <translation>Umrechnungsfaktor der Lichtstärken</translation>
    </message>
    <message>
        <source>inclinação durante a medição</source>
        <translation>Neigung bei der Messung</translation>
    </message>
    <message>
        <source>número de conjuntos de lâmpadas</source>
        <translation>Anzahl der Lampenbestückungen</translation>
    </message>
    <message>
        <source>%1: factor de conversão das intensidades inválido (%2)</source>
        <translation>%1: ungültiger Umrechnungsfaktor der Lichtstärken (%2)</translation>
    </message>
    <message>
        <source>%1: rendimento LORL fora de 0 a 100 % (%2)</source>
        <translation>%1: Betriebswirkungsgrad LORL außerhalb von 0 bis 100 % (%2)</translation>
    </message>
    <message>
        <source>%1: %2 conjuntos de lâmpadas; uma luminária guarda no máximo quatro</source>
        <translation>%1: %2 Lampenbestückungen; eine Leuchte speichert höchstens vier</translation>
    </message>
    <message>
        <source>número de lâmpadas</source>
        <translation>Anzahl der Lampen</translation>
    </message>
    <message>
        <source>%1: conjunto de lâmpadas sem lâmpadas</source>
        <translation>%1: Lampenbestückung ohne Lampen</translation>
    </message>
    <message>
        <source>tipo de lâmpada</source>
        <translation>Lampentyp</translation>
    </message>
    <message>
        <source>fluxo luminoso das lâmpadas</source>
        <translation>Lichtstrom der Lampen</translation>
    </message>
    <message>
        <source>%1: fluxo luminoso das lâmpadas inválido</source>
        <translation>%1: ungültiger Lichtstrom der Lampen</translation>
    </message>
    <message>
        <source>potência com balastro</source>
        <translation>Leistung mit Vorschaltgerät</translation>
    </message>
    <message>
        <source>o ficheiro tem %1 linhas; Mc = %2, Ng = %3 e Isym = %4 pedem %5</source>
        <translation>die Datei hat %1 Zeilen; Mc = %2, Ng = %3 und Isym = %4 erfordern %5</translation>
    </message>
    <message>
        <source>%1: há linhas a mais depois das intensidades (contagens Mc, Ng ou Isym erradas?)</source>
        <translation>%1: überzählige Zeilen nach den Lichtstärken (Mc, Ng oder Isym falsch?)</translation>
    </message>
    <message>
        <source>ângulo C</source>
        <translation>C-Winkel</translation>
    </message>
    <message>
        <source>%1: ângulo C %2 fora de 0 a 360 graus</source>
        <translation>%1: C-Winkel %2 außerhalb von 0 bis 360 Grad</translation>
    </message>
    <message>
        <source>%1: os ângulos C não são crescentes</source>
        <translation>%1: die C-Winkel sind nicht aufsteigend</translation>
    </message>
    <message>
        <source>%1: com Isym = %2 este ângulo C devia ser %3 e é %4</source>
        <translation>%1: bei Isym = %2 müsste dieser C-Winkel %3 sein, ist aber %4</translation>
    </message>
    <message>
        <source>ângulo gama</source>
        <translation>Gamma-Winkel</translation>
    </message>
    <message>
        <source>%1: ângulo gama %2 fora de 0 a 180 graus</source>
        <translation>%1: Gamma-Winkel %2 außerhalb von 0 bis 180 Grad</translation>
    </message>
    <message>
        <source>%1: os ângulos gama não são crescentes</source>
        <translation>%1: die Gamma-Winkel sind nicht aufsteigend</translation>
    </message>
    <message>
        <source>intensidade</source>
        <translation>Lichtstärke</translation>
    </message>
    <message>
        <source>o ficheiro acaba na %1 antes de %2</source>
        <translation>die Datei endet in %1, es fehlt: %2</translation>
    </message>
    <message>
        <source>o ficheiro IES está vazio</source>
        <translation>die IES-Datei ist leer</translation>
    </message>
    <message>
        <source>não é um ficheiro IES: falta a linha TILT=</source>
        <translation>keine IES-Datei: die Zeile TILT= fehlt</translation>
    </message>
    <message>
        <source>geometria da lâmpada na tabela de inclinação</source>
        <translation>Lampengeometrie in der Neigungstabelle</translation>
    </message>
    <message>
        <source>número de ângulos de inclinação</source>
        <translation>Anzahl der Neigungswinkel</translation>
    </message>
    <message>
        <source>%1: a tabela de inclinação anuncia %2 ângulos, mas o ficheiro não tem valores que cheguem</source>
        <translation>%1: die Neigungstabelle kündigt %2 Winkel an, aber die Datei enthält nicht genügend Werte</translation>
    </message>
    <message>
        <source>ângulo de inclinação</source>
        <translation>Neigungswinkel</translation>
    </message>
    <message>
        <source>%1: os ângulos de inclinação não são crescentes</source>
        <translation>%1: die Neigungswinkel sind nicht aufsteigend</translation>
    </message>
    <message>
        <source>factor de inclinação</source>
        <translation>Neigungsfaktor</translation>
    </message>
    <message>
        <source>%1: factor de inclinação negativo</source>
        <translation>%1: negativer Neigungsfaktor</translation>
    </message>
    <message>
        <source>lúmens por lâmpada</source>
        <translation>Lumen pro Lampe</translation>
    </message>
    <message>
        <source>%1: lúmens por lâmpada inválidos (%2)</source>
        <translation>%1: ungültige Lumen pro Lampe (%2)</translation>
    </message>
    <message>
        <source>multiplicador das candelas</source>
        <translation>Candela-Multiplikator</translation>
    </message>
    <message>
        <source>%1: multiplicador das candelas inválido</source>
        <translation>%1: ungültiger Candela-Multiplikator</translation>
    </message>
    <message>
        <source>número de ângulos verticais</source>
        <translation>Anzahl der vertikalen Winkel</translation>
    </message>
    <message>
        <source>número de ângulos horizontais</source>
        <translation>Anzahl der horizontalen Winkel</translation>
    </message>
    <message>
        <source>tipo fotométrico</source>
        <translation>photometrischer Typ</translation>
    </message>
    <message>
        <source>%1: fotometria do tipo A não é suportada (só os tipos C, o das luminárias de interior, e B, o dos projectores)</source>
        <translation>%1: Photometrie vom Typ A wird nicht unterstützt (nur Typ C für Innenleuchten und Typ B für Scheinwerfer)</translation>
    </message>
    <message>
        <source>tipo de unidades (1 pés, 2 metros)</source>
        <translation>Einheitentyp (1 Fuß, 2 Meter)</translation>
    </message>
    <message>
        <source>dimensões da abertura luminosa</source>
        <translation>Abmessungen der Lichtaustrittsfläche</translation>
    </message>
    <message>
        <source>factor do balastro</source>
        <translation>Vorschaltgerätefaktor</translation>
    </message>
    <message>
        <source>%1: factor do balastro inválido</source>
        <translation>%1: ungültiger Vorschaltgerätefaktor</translation>
    </message>
    <message>
        <source>factor fotométrico balastro-lâmpada</source>
        <translation>photometrischer Faktor Vorschaltgerät-Lampe</translation>
    </message>
    <message>
        <source>potência de entrada</source>
        <translation>Eingangsleistung</translation>
    </message>
    <message>
        <source>%1: o ficheiro anuncia %2 ângulos verticais e %3 horizontais, mas tem só %4 dos %5 valores que se seguem</source>
        <translation>%1: die Datei kündigt %2 vertikale und %3 horizontale Winkel an, enthält aber nur %4 der %5 folgenden Werte</translation>
    </message>
    <message>
        <source>ângulo vertical</source>
        <translation>vertikaler Winkel</translation>
    </message>
    <message>
        <source>%1: ângulo vertical %2 fora de %3 a %4 graus</source>
        <translation>%1: vertikaler Winkel %2 außerhalb von %3 bis %4 Grad</translation>
    </message>
    <message>
        <source>%1: os ângulos verticais não são crescentes</source>
        <translation>%1: die vertikalen Winkel sind nicht aufsteigend</translation>
    </message>
    <message>
        <source>ângulo horizontal</source>
        <translation>horizontaler Winkel</translation>
    </message>
    <message>
        <source>%1: ângulo horizontal %2 fora de %3 a %4 graus</source>
        <translation>%1: horizontaler Winkel %2 außerhalb von %3 bis %4 Grad</translation>
    </message>
    <message>
        <source>%1: os ângulos horizontais não são crescentes</source>
        <translation>%1: die horizontalen Winkel sind nicht aufsteigend</translation>
    </message>
    <message>
        <source>ângulos horizontais de %1 a %2: não correspondem a nenhuma simetria (0, 0–90, 0–180, 90–270, 0–360)</source>
        <translation>horizontale Winkel von %1 bis %2: entsprechen keiner Symmetrie (0, 0–90, 0–180, 90–270, 0–360)</translation>
    </message>
    <message>
        <source>valor de candela</source>
        <translation>Candela-Wert</translation>
    </message>
    <message>
        <source>%1: há %2 valores a mais depois da tabela de candelas (contagens erradas?)</source>
        <translation>%1: %2 überzählige Werte nach der Candela-Tabelle (Anzahlen falsch?)</translation>
    </message>
    <message>
        <source>a tabela de candelas não emite fluxo luminoso</source>
        <translation>die Candela-Tabelle ergibt keinen Lichtstrom</translation>
    </message>
    <message>
        <source>do cabeçalho</source>
        <translation>des Dateikopfs</translation>
    </message>
    <message>
        <source>do fluxo da lâmpada</source>
        <translation>des Lampenlichtstroms</translation>
    </message>
    <message>
        <source>dos valores auxiliares</source>
        <translation>der Hilfswerte</translation>
    </message>
    <message>
        <source>das dimensões da luminária</source>
        <translation>der Leuchtenabmessungen</translation>
    </message>
    <message>
        <source>número de ângulos gama (%1) ou de planos C (%2) negativo</source>
        <translation>negative Anzahl der Gamma-Winkel (%1) oder der C-Ebenen (%2)</translation>
    </message>
    <message>
        <source>dos multiplicadores da tabela de intensidades</source>
        <translation>der Multiplikatoren der Lichtstärketabelle</translation>
    </message>
    <message>
        <source>Não foi possível abrir o ficheiro da Luminária!
%1</source>
        <translation>Die Leuchtendatei konnte nicht geöffnet werden!
%1</translation>
    </message>
    <message>
        <source>Não foi possível abrir o ficheiro da Luminária!
%1: %2</source>
        <translation>Die Leuchtendatei konnte nicht geöffnet werden!
%1: %2</translation>
    </message>
    <message>
        <source>o ficheiro não existe ou não pode ser lido</source>
        <translation>die Datei existiert nicht oder kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>o ficheiro é demasiado grande (%1 bytes)</source>
        <translation>die Datei ist zu groß (%1 Bytes)</translation>
    </message>
    <message>
        <source>o ficheiro não pode ser aberto para leitura</source>
        <translation>die Datei kann nicht zum Lesen geöffnet werden</translation>
    </message>
    <message>
        <source>erro de leitura do ficheiro</source>
        <translation>Fehler beim Lesen der Datei</translation>
    </message>
    <message>
        <source>o ficheiro termina no byte %1, antes do fim %2</source>
        <translation>die Datei endet bei Byte %1, vor dem Ende %2</translation>
    </message>
    <message>
        <source>A distribuição não tem ângulos.</source>
        <translation>Die Lichtstärkeverteilung hat keine Winkel.</translation>
    </message>
    <message>
        <source>O número de intensidades não condiz com o número de ângulos.</source>
        <translation>Die Anzahl der Lichtstärken passt nicht zur Anzahl der Winkel.</translation>
    </message>
    <message>
        <source>Ângulo gama fora de 0 a 180 graus.</source>
        <translation>Gamma-Winkel außerhalb von 0 bis 180 Grad.</translation>
    </message>
    <message>
        <source>Os ângulos gama não são crescentes.</source>
        <translation>Die Gamma-Winkel sind nicht aufsteigend.</translation>
    </message>
    <message>
        <source>Ângulo C fora de 0 a 360 graus.</source>
        <translation>C-Winkel außerhalb von 0 bis 360 Grad.</translation>
    </message>
    <message>
        <source>Intensidade que não é um número finito.</source>
        <translation>Lichtstärke ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>Ângulo do tipo B fora de -90 a 90 graus.</source>
        <translation>Winkel vom Typ B außerhalb von -90 bis 90 Grad.</translation>
    </message>
    <message>
        <source>Os ângulos do tipo B não são crescentes.</source>
        <translation>Die Winkel vom Typ B sind nicht aufsteigend.</translation>
    </message>
    <message>
        <source>restituição de cor</source>
        <translation>Farbwiedergabe</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>O método das reflexões do projecto está incompleto.</source>
        <translation>Die Reflexionsmethode des Projekts ist unvollständig.</translation>
    </message>
    <message>
        <source>O método das reflexões do projecto é de uma versão desconhecida.</source>
        <translation>Die Reflexionsmethode des Projekts hat eine unbekannte Version.</translation>
    </message>
    <message>
        <source>O método das reflexões do projecto é desconhecido.</source>
        <translation>Die Reflexionsmethode des Projekts ist unbekannt.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>A Drive não se encontra preparada!</source>
        <translation>Das Laufwerk ist nicht bereit!</translation>
    </message>
    <message>
        <source>Há um erro de I/O: %1

%2</source>
        <translation>Ein-/Ausgabefehler: %1

%2</translation>
    </message>
    <message>
        <source>O ficheiro não é um projecto Lumivar.</source>
        <translation>Die Datei ist kein Lumivar-Projekt.</translation>
    </message>
    <message>
        <source>O ficheiro termina antes do fim dos dados do projecto.</source>
        <translation>Die Datei endet vor dem Ende der Projektdaten.</translation>
    </message>
    <message>
        <source>O comprimento das observações ou da fotografia não é plausível para o tamanho do ficheiro.</source>
        <translation>Die Länge der Bemerkungen oder des Fotos ist für die Dateigröße nicht plausibel.</translation>
    </message>
    <message>
        <source>O número de %1 (%2) não cabe no resto do ficheiro: o ficheiro está truncado ou danificado.</source>
        <translation>Die Anzahl der %1 (%2) passt nicht in den Rest der Datei: Die Datei ist abgeschnitten oder beschädigt.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o ficheiro!
%1
%2</source>
        <translation>Die Datei konnte nicht geöffnet werden!
%1
%2</translation>
    </message>
    <message>
        <source>O ficheiro  %1  não foi encontrado!</source>
        <translation>Die Datei  %1  wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Não foi possível abrir o ficheiro!
%1</source>
        <translation>Die Datei konnte nicht geöffnet werden!
%1</translation>
    </message>
    <message>
        <source>O ficheiro &quot;%1&quot; é um projecto Lumivar %2

Vai ser convertido para um novo projecto Lumivar 3.1</source>
        <translation>Die Datei &quot;%1&quot; ist ein Projekt von Lumivar %2

Sie wird in ein neues Projekt für Lumivar 3.1 umgewandelt</translation>
    </message>
    <message>
        <source>referências de luminárias</source>
        <translation>Leuchtenreferenzen</translation>
    </message>
    <message>
        <source>luminárias colocadas</source>
        <translation>angeordneten Leuchten</translation>
    </message>
    <message>
        <source>A luminária nº %1 refere-se a uma referência inexistente (%2).</source>
        <translation>Die Leuchte Nr. %1 verweist auf eine nicht vorhandene Referenz (%2).</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro!

%1</source>
        <translation>Die Datei konnte nicht gespeichert werden!

%1</translation>
    </message>
    <message>
        <source>Os dados do projecto que seguem a fotografia estão danificados.</source>
        <translation>Die Projektdaten nach dem Foto sind beschädigt.</translation>
    </message>
    <message>
        <source>O projecto foi gravado por uma versão mais recente do programa (dados adicionais na versão %1).</source>
        <translation>Das Projekt wurde von einer neueren Programmversion gespeichert (Zusatzdaten in Version %1).</translation>
    </message>
</context>
<context>
    <name>ProjectRequirements</name>
    <message>
        <source>perfil de tarefa desconhecido: %1</source>
        <translation>unbekanntes Tätigkeitsprofil: %1</translation>
    </message>
</context>
<context>
    <name>ProjectUgr</name>
    <message>
        <source>sem resultados do cálculo das iluminâncias</source>
        <translation>keine Ergebnisse der Beleuchtungsstärkeberechnung</translation>
    </message>
    <message>
        <source>não há luminárias colocadas</source>
        <translation>es sind keine Leuchten platziert</translation>
    </message>
    <message>
        <source>uma luminária não tem fluxo das lâmpadas</source>
        <translation>eine Leuchte hat keinen Lampenlichtstrom</translation>
    </message>
    <message>
        <source>as luminárias não estão acima dos olhos de um observador sentado</source>
        <translation>die Leuchten befinden sich nicht über den Augen eines sitzenden Beobachters</translation>
    </message>
    <message>
        <source>nenhuma luminária no campo de visão</source>
        <translation>keine Leuchte im Gesichtsfeld</translation>
    </message>
    <message>
        <source>sem luz reflectida no olho</source>
        <translation>kein reflektiertes Licht am Auge</translation>
    </message>
    <message>
        <source>não há observadores</source>
        <translation>es gibt keine Beobachter</translation>
    </message>
</context>
<context>
    <name>ReferenceExtras</name>
    <message>
        <source>secção %1 do projecto: %2</source>
        <translation>Projektabschnitt %1: %2</translation>
    </message>
    <message>
        <source>versão desconhecida</source>
        <translation>unbekannte Version</translation>
    </message>
    <message>
        <source>número de entradas inválido</source>
        <translation>ungültige Anzahl von Einträgen</translation>
    </message>
    <message>
        <source>índice de referência inválido</source>
        <translation>ungültiger Referenzindex</translation>
    </message>
    <message>
        <source>a secção termina antes do fim</source>
        <translation>der Abschnitt endet zu früh</translation>
    </message>
    <message>
        <source>valores de cor inválidos</source>
        <translation>ungültige Farbwerte</translation>
    </message>
    <message>
        <source>comprimento de imagem inválido</source>
        <translation>ungültige Bildlänge</translation>
    </message>
    <message>
        <source>a imagem não é JPEG nem PNG</source>
        <translation>das Bild ist weder JPEG noch PNG</translation>
    </message>
</context>
<context>
    <name>ReferenceListEdit</name>
    <message>
        <source>%1 x %2 mm  (A x D)</source>
        <translation>%1 x %2 mm  (H x D)</translation>
    </message>
    <message>
        <source>%1 x %2 x %3 mm  (C x L x A)</source>
        <translation>%1 x %2 x %3 mm  (L x B x H)</translation>
    </message>
    <message>
        <source>Medidas:  %1</source>
        <translation>Abmessungen:  %1</translation>
    </message>
    <message>
        <source>Ref.  %1</source>
        <translation>Ref.  %1</translation>
    </message>
    <message>
        <source>Medidas : %1</source>
        <translation>Abmessungen : %1</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Foi cancelada a impressão.</source>
        <translation>Der Druck wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <source>Adobe PDF (*.pdf)</source>
        <translation>Adobe PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Enhanced Metafiles (*.emf)</source>
        <translation>Enhanced Metafiles (*.emf)</translation>
    </message>
    <message>
        <source>Gravar como</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Existe já um ficheiro %1

Deseja sobrepor o novo ficheiro ao existente?</source>
        <translation>Die Datei %1 ist bereits vorhanden.

Möchten Sie die vorhandene Datei durch die neue ersetzen?</translation>
    </message>
    <message>
        <source>A efectuar a impressão...</source>
        <translation>Druckvorgang läuft...</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Imagens Bitmap (*.bmp)</source>
        <translation>Bitmap-Bilder (*.bmp)</translation>
    </message>
    <message>
        <source>Imagens JPEG (*.jpg)</source>
        <translation>JPEG-Bilder (*.jpg)</translation>
    </message>
    <message>
        <source>Gravado: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Gravadas %1 páginas: %2 a %3</source>
        <translation>%1 Seiten gespeichert: %2 bis %3</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1:
%2</source>
        <translation>%1 konnte nicht gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária do anexo.</source>
        <translation>Der temporäre Ordner für den Anhang konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>As folhas não foram entregues ao programa de correio electrónico:
%1</source>
        <translation>Die Blätter wurden nicht an das E-Mail-Programm übergeben:
%1</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>O texto formatado tem grupos encaixados em demasia.</source>
        <translation>Der formatierte Text enthält zu tief verschachtelte Gruppen.</translation>
    </message>
</context>
<context>
    <name>TAmortiGrf</name>
    <message>
        <source>Custos de exploração</source>
        <translation>Betriebskosten</translation>
    </message>
    <message>
        <source>Anos</source>
        <translation>Jahre</translation>
    </message>
</context>
<context>
    <name>TIluminChart3D</name>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>lx</source>
        <translation>lx</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>ainda não disponível nesta versão</source>
        <translation>in dieser Version noch nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>TObjectoGrafico</name>
    <message>
        <source>Luminária</source>
        <translation>Leuchte</translation>
    </message>
</context>
<context>
    <name>TPlanoGrafico</name>
    <message>
        <source>Luminárias: posição</source>
        <translation>Leuchten: Position</translation>
    </message>
    <message>
        <source>Luminárias: ângulo</source>
        <translation>Leuchten: Winkel</translation>
    </message>
    <message>
        <source>Luminárias: propriedades</source>
        <translation>Leuchten: Eigenschaften</translation>
    </message>
    <message>
        <source>Luminárias: apagar</source>
        <translation>Leuchten: löschen</translation>
    </message>
    <message>
        <source>Luminárias: duplicar</source>
        <translation>Leuchten: duplizieren</translation>
    </message>
    <message>
        <source>Referências Luminárias</source>
        <translation>Leuchtenreferenzen</translation>
    </message>
</context>
<context>
    <name>TPrintPreview</name>
    <message>
        <source>%1 relatório</source>
        <translation>Bericht %1</translation>
    </message>
    <message>
        <source>Tecto</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Parede %1</source>
        <translation>Wand %1</translation>
    </message>
    <message>
        <source>Local de Trabalho</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <source>Plano Trabalho</source>
        <translation>Nutzebene</translation>
    </message>
    <message>
        <source>Iluminâncias directas %1</source>
        <translation>Direkte Beleuchtungsstärken %1</translation>
    </message>
    <message>
        <source>Iluminâncias indirectas %1</source>
        <translation>Indirekte Beleuchtungsstärken %1</translation>
    </message>
    <message>
        <source>Iluminância %1</source>
        <translation>Beleuchtungsstärke %1</translation>
    </message>
    <message>
        <source>Apresentação do Projecto</source>
        <translation>Projektübersicht</translation>
    </message>
    <message>
        <source>Desenho Cotado</source>
        <translation>Bemaßte Zeichnung</translation>
    </message>
    <message>
        <source>Desenho Não Cotado</source>
        <translation>Unbemaßte Zeichnung</translation>
    </message>
    <message>
        <source>Ficha de Produto</source>
        <translation>Produktdatenblatt</translation>
    </message>
    <message>
        <source>Listagem de Cotas</source>
        <translation>Bemaßungsliste</translation>
    </message>
    <message>
        <source>Linhas Isolux</source>
        <translation>Isoluxlinien</translation>
    </message>
    <message>
        <source>Iluminância em 3D</source>
        <translation>Beleuchtungsstärke in 3D</translation>
    </message>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Beleuchtungsstärke-Schnitte</translation>
    </message>
    <message>
        <source>Custo do Projecto</source>
        <translation>Projektkosten</translation>
    </message>
    <message>
        <source>Custos comparativos de Projectos</source>
        <translation>Kostenvergleich der Projekte</translation>
    </message>
    <message>
        <source>Memória Descritiva</source>
        <translation>Erläuterungsbericht</translation>
    </message>
    <message>
        <source>Não existem folhas de relatório seleccionadas!!</source>
        <translation>Es sind keine Berichtsblätter ausgewählt!!</translation>
    </message>
    <message>
        <source>Página de Rosto</source>
        <translation>Deckblatt</translation>
    </message>
    <message>
        <source>Projecto:</source>
        <translation>Projekt:</translation>
    </message>
    <message>
        <source>Nº:</source>
        <translation>Nr.:</translation>
    </message>
    <message>
        <source>Espaço:</source>
        <translation>Raum:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Projectista:</source>
        <translation>Planer:</translation>
    </message>
    <message>
        <source>Rub.</source>
        <translation>Unterschr.</translation>
    </message>
    <message>
        <source>projectado com o Lumivar %1</source>
        <translation>geplant mit Lumivar %1</translation>
    </message>
    <message>
        <source>Verificação de Requisitos</source>
        <translation>Anforderungsprüfung</translation>
    </message>
</context>
<context>
    <name>TPrnCustosComp</name>
    <message>
        <source>Solução %1</source>
        <translation>Variante %1</translation>
    </message>
    <message>
        <source>Ficheiro</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Projecto</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Custos de Aquisição</source>
        <translation>Anschaffungskosten</translation>
    </message>
    <message>
        <source>Custos Consumo de Energia Anual</source>
        <translation>Jährliche Energiekosten</translation>
    </message>
    <message>
        <source>Custos de Manutenção Anual</source>
        <translation>Jährliche Wartungskosten</translation>
    </message>
    <message>
        <source>Somatório de Custos do 1º Ano</source>
        <translation>Summe der Kosten im 1. Jahr</translation>
    </message>
    <message>
        <source>Poupança Anual</source>
        <translation>Jährliche Einsparung</translation>
    </message>
    <message>
        <source>Amortização</source>
        <translation>Amortisation</translation>
    </message>
    <message>
        <source>Anos</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Custos de aquisição = Solução A - Solução B</source>
        <translation>Anschaffungskosten = Variante A - Variante B</translation>
    </message>
</context>
<context>
    <name>TPrnRelatorio</name>
    <message>
        <source>x = %1 m</source>
        <translation>x = %1 m</translation>
    </message>
    <message>
        <source>y = %1 m</source>
        <translation>y = %1 m</translation>
    </message>
    <message>
        <source>Local de Trabalho :</source>
        <translation>Arbeitsbereich :</translation>
    </message>
    <message>
        <source>início :</source>
        <translation>Anfang :</translation>
    </message>
    <message>
        <source>fim :</source>
        <translation>Ende :</translation>
    </message>
    <message>
        <source>Projecto de Iluminação</source>
        <translation>Beleuchtungsprojekt</translation>
    </message>
    <message>
        <source>Projecto</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Projectista</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Nº. de processo</source>
        <translation>Vorgangs-Nr.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Rubrica</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>projectado com o Lumivar %1</source>
        <translation>geplant mit Lumivar %1</translation>
    </message>
    <message>
        <source>Índices de reflexão</source>
        <translation>Reflexionsgrade</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Comprimento</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Largura</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Altura</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Altura Plano Trab.</source>
        <translation>Höhe Nutzebene</translation>
    </message>
    <message>
        <source>Margem</source>
        <translation>Randzone</translation>
    </message>
    <message>
        <source>Factor manutenção</source>
        <translation>Wartungsfaktor</translation>
    </message>
    <message>
        <source>Parede A</source>
        <translation>Wand A</translation>
    </message>
    <message>
        <source>Parede B</source>
        <translation>Wand B</translation>
    </message>
    <message>
        <source>Parede C</source>
        <translation>Wand C</translation>
    </message>
    <message>
        <source>Parede D</source>
        <translation>Wand D</translation>
    </message>
    <message>
        <source>Tecto</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Plano Trabalho</source>
        <translation>Nutzebene</translation>
    </message>
    <message>
        <source>Luminárias</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Referência</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Nº lâmpadas</source>
        <translation>Anzahl Lampen</translation>
    </message>
    <message>
        <source>Tipo lâmpada</source>
        <translation>Lampentyp</translation>
    </message>
    <message>
        <source>Rendimento</source>
        <translation>Wirkungsgrad</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Resultados luminotécnicos</source>
        <translation>Lichttechnische Ergebnisse</translation>
    </message>
    <message>
        <source>Lux    em  x = %1m    y = %2m</source>
        <translation>Lux    bei  x = %1m    y = %2m</translation>
    </message>
    <message>
        <source>Iluminância Média</source>
        <translation>Mittlere Beleuchtungsstärke</translation>
    </message>
    <message>
        <source>Em</source>
        <translation>Em</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>Lux</translation>
    </message>
    <message>
        <source>Iluminância Mínima</source>
        <translation>Minimale Beleuchtungsstärke</translation>
    </message>
    <message>
        <source>Emin</source>
        <translation>Emin</translation>
    </message>
    <message>
        <source>Iluminância Máxima</source>
        <translation>Maximale Beleuchtungsstärke</translation>
    </message>
    <message>
        <source>Emax</source>
        <translation>Emax</translation>
    </message>
    <message>
        <source>Uniformidade</source>
        <translation>Gleichmäßigkeit</translation>
    </message>
    <message>
        <source>Emin/Em</source>
        <translation>Emin/Em</translation>
    </message>
    <message>
        <source>Emin/Emax</source>
        <translation>Emin/Emax</translation>
    </message>
    <message>
        <source>Fluxo luminoso total das lâmpadas</source>
        <translation>Gesamtlichtstrom der Lampen</translation>
    </message>
    <message>
        <source>Lm</source>
        <translation>lm</translation>
    </message>
    <message>
        <source>Fluxo luminoso por unidades de área</source>
        <translation>Lichtstrom je Flächeneinheit</translation>
    </message>
    <message>
        <source>Lm/m²</source>
        <translation>lm/m²</translation>
    </message>
    <message>
        <source>Factor de utilização</source>
        <translation>Beleuchtungswirkungsgrad</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Resultados eléctricos</source>
        <translation>Elektrische Werte</translation>
    </message>
    <message>
        <source>Potência eléctrica  (só lâmpadas)</source>
        <translation>Elektrische Leistung  (nur Lampen)</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Potência eléctrica por unidade de área</source>
        <translation>Elektrische Leistung je Flächeneinheit</translation>
    </message>
    <message>
        <source>W/m²</source>
        <translation>W/m²</translation>
    </message>
    <message>
        <source>Características</source>
        <translation>Merkmale</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Diâmetro:</source>
        <translation>Durchmesser:</translation>
    </message>
    <message>
        <source>Comprimento:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Largura:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Rendimento:</source>
        <translation>Wirkungsgrad:</translation>
    </message>
    <message>
        <source>Diagrama Polar</source>
        <translation>Polardiagramm</translation>
    </message>
    <message>
        <source>Valores UGR corrigidos</source>
        <translation>Korrigierte UGR-Werte</translation>
    </message>
    <message>
        <source>Paredes</source>
        <translation>Wände</translation>
    </message>
    <message>
        <source>Dimensões do espaço</source>
        <translation>Raumabmessungen</translation>
    </message>
    <message>
        <source>Vista transversal à(s) lâmpada(s)</source>
        <translation>Blickrichtung quer zur Lampenachse</translation>
    </message>
    <message>
        <source>Vista longitudinal à(s) lâmpada(s)</source>
        <translation>Blickrichtung längs zur Lampenachse</translation>
    </message>
    <message>
        <source>Cotas</source>
        <translation>Bemaßung</translation>
    </message>
    <message>
        <source>Luminária</source>
        <translation>Leuchte</translation>
    </message>
    <message>
        <source>Posição:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>X (m)</source>
        <translation>X (m)</translation>
    </message>
    <message>
        <source>Y (m)</source>
        <translation>Y (m)</translation>
    </message>
    <message>
        <source>Z(m)</source>
        <translation>Z(m)</translation>
    </message>
    <message>
        <source>Ang.(º)</source>
        <translation>Winkel(°)</translation>
    </message>
    <message>
        <source>LUMINARIA</source>
        <translation>LEUCHTE</translation>
    </message>
    <message>
        <source>Quant.</source>
        <translation>Anz.</translation>
    </message>
    <message>
        <source>Preço Tabela</source>
        <translation>Listenpreis</translation>
    </message>
    <message>
        <source>Utilização Anual</source>
        <translation>Jährliche Nutzung</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>LÂMPADA(S)</source>
        <translation>LAMPE(N)</translation>
    </message>
    <message>
        <source>Preço unit.</source>
        <translation>Stückpreis</translation>
    </message>
    <message>
        <source>Balastro</source>
        <translation>Vorschaltgerät</translation>
    </message>
    <message>
        <source>Consumo</source>
        <translation>Verbrauch</translation>
    </message>
    <message>
        <source>Tempo vida</source>
        <translation>Lebensdauer</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>CUSTOS</source>
        <translation>KOSTEN</translation>
    </message>
    <message>
        <source>Montagem</source>
        <translation>Montage</translation>
    </message>
    <message>
        <source>Energia/KWh</source>
        <translation>Energie/kWh</translation>
    </message>
    <message>
        <source>Limpeza</source>
        <translation>Reinigung</translation>
    </message>
    <message>
        <source>Substituição</source>
        <translation>Lampenwechsel</translation>
    </message>
    <message>
        <source>Custos de aquisição</source>
        <translation>Anschaffungskosten</translation>
    </message>
    <message>
        <source>Consumo de Energia Anual</source>
        <translation>Jährlicher Energieverbrauch</translation>
    </message>
    <message>
        <source>Custos de Manutenção Anual</source>
        <translation>Jährliche Wartungskosten</translation>
    </message>
    <message>
        <source>SOMATÓRIO DOS CUSTOS DO 1º ANO</source>
        <translation>SUMME DER KOSTEN IM 1. JAHR</translation>
    </message>
    <message>
        <source> Lux   em  x = %1 m     y = %2 m</source>
        <translation> Lux   bei  x = %1 m     y = %2 m</translation>
    </message>
    <message>
        <source>Altura do plano de trabalho : %1 m</source>
        <translation>Höhe der Nutzebene : %1 m</translation>
    </message>
    <message>
        <source>Iluminâncias:</source>
        <translation>Beleuchtungsstärken:</translation>
    </message>
    <message>
        <source>Uniformidades:</source>
        <translation>Gleichmäßigkeiten:</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Mínima</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Mínima/Máxima</source>
        <translation>Minimum/Maximum</translation>
    </message>
    <message>
        <source>Máxima</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Mínima/Média</source>
        <translation>Minimum/Mittel</translation>
    </message>
    <message>
        <source>Secções:</source>
        <translation>Schnitte:</translation>
    </message>
    <message>
        <source>Secção %1</source>
        <translation>Schnitt %1</translation>
    </message>
    <message>
        <source>(grelha %1 × %2)</source>
        <translation>(Raster %1 × %2)</translation>
    </message>
    <message>
        <source>Plano de trabalho, grelha de cálculo %1 × %2</source>
        <translation>Nutzebene, Berechnungsraster %1 × %2</translation>
    </message>
    <message>
        <source>o projecto não tem secções definidas</source>
        <translation>im Projekt sind keine Schnitte festgelegt</translation>
    </message>
    <message>
        <source>o projecto não tem luminárias colocadas</source>
        <translation>im Projekt sind keine Leuchten platziert</translation>
    </message>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Beleuchtungsstärke-Schnitte</translation>
    </message>
    <message>
        <source>Ficha Técnica das Luminárias</source>
        <translation>Technisches Datenblatt der Leuchten</translation>
    </message>
    <message>
        <source>A folha &quot;%1&quot; fica de fora: %2.</source>
        <translation>Das Blatt „%1“ entfällt: %2.</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Energia</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Veredicto: %1</source>
        <translation>Ergebnis: %1</translation>
    </message>
    <message>
        <source>Iluminância cilíndrica Ēm,z a %1 m, luz directa e reflectida (grelha %2 × %3): média %4 lx, mínima %5 lx, máxima %6 lx</source>
        <translation>Zylindrische Beleuchtungsstärke Ēm,z in %1 m, direktes und reflektiertes Licht (Raster %2 × %3): Mittel %4 lx, Minimum %5 lx, Maximum %6 lx</translation>
    </message>
    <message>
        <source>Encandeamento (UGR)</source>
        <translation>Blendung (UGR)</translation>
    </message>
    <message>
        <source>Valores UGR corrigidos, calculados da fotometria</source>
        <translation>Korrigierte UGR-Werte, aus der Photometrie berechnet</translation>
    </message>
</context>
<context>
    <name>TResPlanoGrf</name>
    <message>
        <source> Ilum = %1  lux</source>
        <translation> E = %1  lux</translation>
    </message>
    <message>
        <source> X= %1   Y= %2
 Ilum = %3  lux</source>
        <translation> X= %1   Y= %2
 E = %3  lux</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>lx</source>
        <translation>lx</translation>
    </message>
</context>
<context>
    <name>TaskChoice</name>
    <message>
        <source>Perfil da tarefa ilegível no ficheiro (byte %1).</source>
        <translation>Das Aufgabenprofil in der Datei ist nicht lesbar (Byte %1).</translation>
    </message>
    <message>
        <source>Perfil da tarefa numa versão desconhecida (%1).</source>
        <translation>Aufgabenprofil in einer unbekannten Version (%1).</translation>
    </message>
</context>
<context>
    <name>UgrLines</name>
    <message>
        <source>Observador %1</source>
        <translation>Beobachter %1</translation>
    </message>
    <message>
        <source>sem valor: %1</source>
        <translation>kein Wert: %1</translation>
    </message>
    <message>
        <source>%1 (método tabular)</source>
        <translation>%1 (Tabellenverfahren)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>; método tabular %1</source>
        <translation>; Tabellenverfahren %1</translation>
    </message>
</context>
<context>
    <name>UgrObserverEditor</name>
    <message>
        <source>Observadores: direcção</source>
        <translation>Beobachter: Blickrichtung</translation>
    </message>
    <message>
        <source>Observadores: posição</source>
        <translation>Beobachter: Position</translation>
    </message>
    <message>
        <source>Observadores: acrescentar</source>
        <translation>Beobachter: hinzufügen</translation>
    </message>
    <message>
        <source>Observadores: remover</source>
        <translation>Beobachter: entfernen</translation>
    </message>
    <message>
        <source>Observadores: alterar</source>
        <translation>Beobachter: ändern</translation>
    </message>
</context>
<context>
    <name>UgrObservers</name>
    <message>
        <source>Os observadores guardados no projecto estão danificados; usam-se os do meio de cada parede.</source>
        <translation>Die im Projekt gespeicherten Beobachter sind beschädigt; es werden die in der Mitte jeder Wand verwendet.</translation>
    </message>
</context>
<context>
    <name>UgrTable</name>
    <message>
        <source>O espaçamento das luminárias tem de ser positivo.</source>
        <translation>Der Leuchtenabstand muss positiv sein.</translation>
    </message>
    <message>
        <source>A luminária não tem área luminosa: sem ela não há luminância nem tabela UGR.</source>
        <translation>Die Leuchte hat keine leuchtende Fläche: Ohne sie gibt es weder Leuchtdichte noch UGR-Tabelle.</translation>
    </message>
    <message>
        <source>A luminária não emite luz para baixo: não há tabela UGR.</source>
        <translation>Die Leuchte strahlt kein Licht nach unten ab: Es gibt keine UGR-Tabelle.</translation>
    </message>
    <message>
        <source>A luminária não tem fluxo das lâmpadas: só há tabela para 1000 lm.</source>
        <translation>Die Leuchte hat keinen Lampenlichtstrom: Es gibt nur eine Tabelle für 1000 lm.</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Anular %1 Acção</source>
        <translation>%1 Aktion rückgängig machen</translation>
    </message>
    <message>
        <source>Anular %1 Acções</source>
        <translation>%1 Aktionen rückgängig machen</translation>
    </message>
    <message>
        <source>Repetir %1 Acção</source>
        <translation>%1 Aktion wiederholen</translation>
    </message>
    <message>
        <source>Repetir %1 Acções</source>
        <translation>%1 Aktionen wiederholen</translation>
    </message>
    <message>
        <source>Dados</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Luminárias Automáticas</source>
        <translation>Automatische Leuchtenanzahl</translation>
    </message>
    <message>
        <source>Bloco Luminárias</source>
        <translation>Leuchtenblock</translation>
    </message>
    <message>
        <source>Referências Luminárias: custos</source>
        <translation>Leuchtenreferenzen: Kosten</translation>
    </message>
</context>
<context>
    <name>lumivar::Chart3DHost</name>
    <message>
        <source>Rodar|Rodar a representação 3D nos diversos eixos</source>
        <translation>Drehen|Dreht die 3D-Darstellung um die einzelnen Achsen</translation>
    </message>
    <message>
        <source>Mover|Move a representação 3D para outra posição</source>
        <translation>Verschieben|Verschiebt die 3D-Darstellung an eine andere Position</translation>
    </message>
    <message>
        <source>Zoom|Permite alterar o Zoom aplicado a representação 3D</source>
        <translation>Zoom|Ändert den Zoomfaktor der 3D-Darstellung</translation>
    </message>
    <message>
        <source>Níveis|Apresenta as curvas Isolux por níveis</source>
        <translation>Stufen|Zeigt die Isoluxlinien in Stufen</translation>
    </message>
    <message>
        <source>Mostra a 2D|Mostra a 2D</source>
        <translation>In 2D zeigen|In 2D zeigen</translation>
    </message>
    <message>
        <source>Linhas Isolux|Linhas Isolux</source>
        <translation>Isoluxlinien|Isoluxlinien</translation>
    </message>
    <message>
        <source>Superfície 3D|Apresenta a superfície 3D da iluminância</source>
        <translation>3D-Fläche|Zeigt die 3D-Fläche der Beleuchtungsstärke</translation>
    </message>
    <message>
        <source>Contorno|Apresenta apenas os contornos da superfície</source>
        <translation>Kontur|Zeigt nur die Konturen der Fläche</translation>
    </message>
    <message>
        <source>Iluminância em 3D</source>
        <translation>Beleuchtungsstärke in 3D</translation>
    </message>
    <message>
        <source>Linhas Isolux</source>
        <translation>Isoluxlinien</translation>
    </message>
    <message>
        <source>Gráfico interrompido</source>
        <translation>Diagramm abgebrochen</translation>
    </message>
</context>
<context>
    <name>lumivar::CylindricalViewDlg</name>
    <message>
        <source>Iluminância cilíndrica</source>
        <translation>Zylindrische Beleuchtungsstärke</translation>
    </message>
    <message>
        <source>Ēz, luz directa e reflectida, a %1 m do pavimento, na grelha %2 × %3 em que a verificação de requisitos a avalia.</source>
        <translation>Ēz, direktes und reflektiertes Licht, %1 m über dem Boden, auf dem Raster %2 × %3, auf dem die Anforderungsprüfung sie bewertet.</translation>
    </message>
    <message>
        <source>Apresentação</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>&amp;Valores</source>
        <translation>&amp;Werte</translation>
    </message>
    <message>
        <source>&amp;Escala de tons</source>
        <translation>&amp;Falschfarbendarstellung</translation>
    </message>
    <message>
        <source>M&amp;ostra os aparelhos no plano</source>
        <translation>&amp;Leuchten im Plan anzeigen</translation>
    </message>
</context>
<context>
    <name>lumivar::HelpWindow</name>
    <message>
        <source>Ajuda do Lumivar</source>
        <translation>Lumivar-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Voltar</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Avançar</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Início</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>Escreva a palavra a procurar</source>
        <translation>Suchbegriff eingeben</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>&lt;p&gt;Os tópicos de ajuda não foram encontrados.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Hilfethemen wurden nicht gefunden.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>lumivar::ObserverDialog</name>
    <message>
        <source>Posição &amp;X:</source>
        <translation>Position &amp;X:</translation>
    </message>
    <message>
        <source>Posição &amp;Y:</source>
        <translation>Position &amp;Y:</translation>
    </message>
    <message>
        <source>&amp;Altura dos olhos:</source>
        <translation>&amp;Augenhöhe:</translation>
    </message>
    <message>
        <source>&amp;Direcção da vista (0° = eixo X):</source>
        <translation>&amp;Blickrichtung (0° = X-Achse):</translation>
    </message>
</context>
<context>
    <name>lumivar::PhotoFrame</name>
    <message>
        <source>Ler...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>&amp;Apagar</source>
        <translation>&amp;Löschen</translation>
    </message>
</context>
<context>
    <name>lumivar::PlanWidget</name>
    <message>
        <source>&amp;Nova...</source>
        <translation>&amp;Neue Leuchte...</translation>
    </message>
    <message>
        <source>&amp;Duplicar</source>
        <translation>Dupli&amp;zieren</translation>
    </message>
    <message>
        <source>&amp;Apagar</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Deseja mesmo apagar o(s) aparelho(s) seleccinado(s) ? 
Verifique muito bem a sua escolha!</source>
        <translation>Möchten Sie die ausgewählte(n) Leuchte(n) wirklich löschen? 
Bitte prüfen Sie Ihre Auswahl sorgfältig!</translation>
    </message>
    <message>
        <source>Ver &amp;Cotas</source>
        <translation>&amp;Bemaßung anzeigen</translation>
    </message>
    <message>
        <source>&amp;Luminárias...</source>
        <translation>Leuch&amp;ten...</translation>
    </message>
    <message>
        <source>Selecciona &amp;tudo</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>Ver A&amp;ntes</source>
        <translation>Seiten&amp;ansicht</translation>
    </message>
    <message>
        <source>&amp;Imprime página</source>
        <translation>Seite &amp;drucken</translation>
    </message>
    <message>
        <source>Deseja mesmo apagar este(s) aparelho(s) ? 
Verifique muito bem a sua escolha!</source>
        <translation>Möchten Sie diese Leuchte(n) wirklich löschen? 
Bitte prüfen Sie Ihre Auswahl sorgfältig!</translation>
    </message>
    <message>
        <source>Posição      &amp;0°</source>
        <translation>Drehung      &amp;0°</translation>
    </message>
    <message>
        <source>Posição     &amp;90°</source>
        <translation>Drehung     &amp;90°</translation>
    </message>
    <message>
        <source>Posição    &amp;180°</source>
        <translation>Drehung    &amp;180°</translation>
    </message>
    <message>
        <source>Posição    &amp;270°</source>
        <translation>Drehung    &amp;270°</translation>
    </message>
    <message>
        <source>Coloca na &amp;frente</source>
        <translation>In den &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Envia para &amp;tras</source>
        <translation>In den &amp;Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Propriedades...</source>
        <translation>&amp;Eigenschaften...</translation>
    </message>
    <message>
        <source>Acrescentar &amp;observador</source>
        <translation>&amp;Beobachter hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remover observador</source>
        <translation>Beobachter &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Propriedades do observador...</source>
        <translation>Beobachter-&amp;Eigenschaften...</translation>
    </message>
</context>
<context>
    <name>lumivar::PreviewPanel</name>
    <message>
        <source>Previsão</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>lumivar::ProjectDataPage</name>
    <message>
        <source>O comprimento é menor que a largura!</source>
        <translation>Die Länge ist kleiner als die Breite!</translation>
    </message>
    <message>
        <source>A altura é menor que a altura do plano de trabalho!</source>
        <translation>Die Raumhöhe ist kleiner als die Höhe der Nutzebene!</translation>
    </message>
    <message>
        <source>A margem é maior que 40% do comprimento!</source>
        <translation>Die Randzone ist größer als 40 % der Länge!</translation>
    </message>
    <message>
        <source>A margem é maior que 40% da largura!</source>
        <translation>Die Randzone ist größer als 40 % der Breite!</translation>
    </message>
    <message>
        <source>O valor X1 do local de trabalho é maior que o comprimento!</source>
        <translation>Der Wert X1 des Arbeitsbereichs ist größer als die Länge!</translation>
    </message>
    <message>
        <source>O valor X2 do local de trabalho é maior que o comprimento!</source>
        <translation>Der Wert X2 des Arbeitsbereichs ist größer als die Länge!</translation>
    </message>
    <message>
        <source>O valor X1 do local de trabalho é maior que o X2!</source>
        <translation>Der Wert X1 des Arbeitsbereichs ist größer als X2!</translation>
    </message>
    <message>
        <source>O valor Y1 do local de trabalho é maior que a largura!</source>
        <translation>Der Wert Y1 des Arbeitsbereichs ist größer als die Breite!</translation>
    </message>
    <message>
        <source>O valor Y2 do local de trabalho é maior que a largura!</source>
        <translation>Der Wert Y2 des Arbeitsbereichs ist größer als die Breite!</translation>
    </message>
    <message>
        <source>O valor Y1 do local de trabalho é maior que o Y2!</source>
        <translation>Der Wert Y1 des Arbeitsbereichs ist größer als Y2!</translation>
    </message>
    <message>
        <source> Informação </source>
        <translation> Informationen </translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>Datu&amp;m</translation>
    </message>
    <message>
        <source>&amp;Hora</source>
        <translation>&amp;Uhrzeit</translation>
    </message>
    <message>
        <source> Medidas do espaço </source>
        <translation> Raumabmessungen </translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source> Indices de Reflexão </source>
        <translation> Reflexionsgrade </translation>
    </message>
    <message>
        <source>Parede A</source>
        <translation>Wand A</translation>
    </message>
    <message>
        <source>Parede B</source>
        <translation>Wand B</translation>
    </message>
    <message>
        <source>Parede C</source>
        <translation>Wand C</translation>
    </message>
    <message>
        <source>Parede D</source>
        <translation>Wand D</translation>
    </message>
    <message>
        <source>Tecto</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Plano Trabalho</source>
        <translation>Nutzebene</translation>
    </message>
    <message>
        <source> Valores </source>
        <translation> Werte </translation>
    </message>
    <message>
        <source>lux</source>
        <translation>lux</translation>
    </message>
    <message>
        <source>Local Trabalho</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <source> Posição </source>
        <translation> Position </translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>X :</source>
        <translation>X :</translation>
    </message>
    <message>
        <source>Y :</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source> Esquema </source>
        <translation> Skizze </translation>
    </message>
    <message>
        <source> Descrição </source>
        <translation> Beschreibung </translation>
    </message>
    <message>
        <source> Foto </source>
        <translation> Foto </translation>
    </message>
    <message>
        <source>O&amp;bservações</source>
        <translation>Bemer&amp;kungen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>A imagem é demasiado grande para a foto do projecto.
O limite é de %1 MB e de %2 × %2 pixels.</source>
        <translation>Das Bild ist zu groß für das Projektfoto.
Die Grenze liegt bei %1 MB und %2 × %2 Pixeln.</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>&amp;Nr.</translation>
    </message>
    <message>
        <source>Projec&amp;to</source>
        <translation>Pro&amp;jekt</translation>
    </message>
    <message>
        <source>E&amp;spaço</source>
        <translation>&amp;Raum</translation>
    </message>
    <message>
        <source>Project&amp;ista</source>
        <translation>P&amp;laner</translation>
    </message>
    <message>
        <source>Co&amp;mprimento</source>
        <translation>Län&amp;ge</translation>
    </message>
    <message>
        <source>Larg&amp;ura</source>
        <translation>Bre&amp;ite</translation>
    </message>
    <message>
        <source>A&amp;ltura</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Pla&amp;no Trabalho</source>
        <translation>Nu&amp;tzebene</translation>
    </message>
    <message>
        <source>Mar&amp;gem</source>
        <translation>Rand&amp;zone</translation>
    </message>
    <message>
        <source>Nivel iluminância</source>
        <translation>Beleuchtungs&amp;stärke</translation>
    </message>
    <message>
        <source>Factor manutenção</source>
        <translation>&amp;Wartungsfaktor</translation>
    </message>
    <message>
        <source>Escolher a tarefa (perfil de requisitos)</source>
        <translation>Aufgabe wählen (Anforderungsprofil)</translation>
    </message>
    <message>
        <source>Tarefa</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Factor de manutenção como o escrevem as normas: MF = 1 / factor do projecto, quando este é maior que 1</source>
        <translation>Wartungsfaktor in der Schreibweise der Normen: WF = 1 / Faktor des Projekts, wenn dieser größer als 1 ist</translation>
    </message>
    <message>
        <source>MF %1</source>
        <translation>WF %1</translation>
    </message>
    <message>
        <source>MF –</source>
        <translation>WF –</translation>
    </message>
    <message>
        <source>Uniforme (6 superfícies)</source>
        <translation>Gleichmäßig (6 Flächen)</translation>
    </message>
    <message>
        <source>Por elementos (radiosidade)</source>
        <translation>Elementweise (Radiosity)</translation>
    </message>
    <message>
        <source>Inter-reflexão</source>
        <translation>Interreflexion</translation>
    </message>
</context>
<context>
    <name>lumivar::RequirementsPanel</name>
    <message>
        <source>Requisitos</source>
        <translation>Anforderungen</translation>
    </message>
    <message>
        <source>Veredicto: %1</source>
        <translation>Ergebnis: %1</translation>
    </message>
</context>
<context>
    <name>lumivar::ResultsPage</name>
    <message>
        <source>Tecto</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Plano de trabalho</source>
        <translation>Nutzebene</translation>
    </message>
    <message>
        <source>Parede %1</source>
        <translation>Wand %1</translation>
    </message>
    <message>
        <source>Iluminâncias directas</source>
        <translation>Direkte Beleuchtungsstärken</translation>
    </message>
    <message>
        <source>Iluminâncias indirectas</source>
        <translation>Indirekte Beleuchtungsstärken</translation>
    </message>
    <message>
        <source>Iluminância</source>
        <translation>Beleuchtungsstärke</translation>
    </message>
    <message>
        <source>Opções 3D</source>
        <translation>3D-Optionen</translation>
    </message>
    <message>
        <source>Rodar</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Rodar|Rodar a representação 3D nos diversos eixos</source>
        <translation>Drehen|Dreht die 3D-Darstellung um die einzelnen Achsen</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Mover|Mover a representação 3D</source>
        <translation>Verschieben|Verschiebt die 3D-Darstellung</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom|Ampliar ou reduzir a representação 3D</source>
        <translation>Zoom|Vergrößert oder verkleinert die 3D-Darstellung</translation>
    </message>
    <message>
        <source>Níveis</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>Níveis|Linhas isolux por níveis</source>
        <translation>Stufen|Isoluxlinien in Stufen</translation>
    </message>
    <message>
        <source>Mostra a 2D</source>
        <translation>In 2D zeigen</translation>
    </message>
    <message>
        <source>Mostra a 2D|Mostra as linhas isolux em 2D</source>
        <translation>In 2D zeigen|Zeigt die Isoluxlinien in 2D</translation>
    </message>
    <message>
        <source>Linhas Isolux</source>
        <translation>Isoluxlinien</translation>
    </message>
    <message>
        <source>Linhas Isolux|Níveis e cores das linhas isolux</source>
        <translation>Isoluxlinien|Stufen und Farben der Isoluxlinien</translation>
    </message>
    <message>
        <source>Superfície 3D</source>
        <translation>3D-Fläche</translation>
    </message>
    <message>
        <source>Superfície 3D|Mostra a superfície 3D</source>
        <translation>3D-Fläche|Zeigt die 3D-Fläche</translation>
    </message>
    <message>
        <source>Contorno</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Contorno|Mostra a superfície 3D em contorno</source>
        <translation>Kontur|Zeigt die 3D-Fläche als Kontur</translation>
    </message>
    <message>
        <source>Ilumin.</source>
        <translation>Beleuchtungsst.</translation>
    </message>
    <message>
        <source>Mín.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Máx.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Vista 3D</source>
        <translation>3D-Ansicht</translation>
    </message>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Beleuchtungsstärke-Schnitte</translation>
    </message>
    <message>
        <source>lx</source>
        <translation>lx</translation>
    </message>
    <message>
        <source>Grelha %1 × %2</source>
        <translation>Raster %1 × %2</translation>
    </message>
    <message>
        <source>Que resultados quer ver?</source>
        <translation>Welche Ergebnisse möchten Sie sehen?</translation>
    </message>
    <message>
        <source>Valores de iluminância...</source>
        <translation>Beleuchtungsstärkewerte...</translation>
    </message>
    <message>
        <source>Escala de tons...</source>
        <translation>Falschfarbendarstellung...</translation>
    </message>
    <message>
        <source>Representação 3D</source>
        <translation>3D-Darstellung</translation>
    </message>
    <message>
        <source>Secções...</source>
        <translation>Schnitte...</translation>
    </message>
    <message>
        <source>(interrompida)</source>
        <translation>(abgebrochen)</translation>
    </message>
    <message>
        <source>Imagem interrompida: %1 de %2 colunas</source>
        <translation>Bild abgebrochen: %1 von %2 Spalten</translation>
    </message>
    <message>
        <source>%1 × %2 pontos das secções</source>
        <translation>%1 × %2 Schnittpunkte</translation>
    </message>
    <message>
        <source>Iluminância cilíndrica...</source>
        <translation>Zylindrische Beleuchtungsstärke...</translation>
    </message>
    <message>
        <source>Imagem interrompida: %1 de %2 linhas</source>
        <translation>Bild abgebrochen: %1 von %2 Zeilen</translation>
    </message>
    <message>
        <source>Iluminância cilíndrica Ēz a %1 m</source>
        <translation>Zylindrische Beleuchtungsstärke Ēz in %1 m</translation>
    </message>
    <message>
        <source>Grelha %1 × %2 a %3 m, a da verificação de requisitos</source>
        <translation>Raster %1 × %2 in %3 m, das der Anforderungsprüfung</translation>
    </message>
</context>
<context>
    <name>lumivar::SplashWindow</name>
    <message>
        <source>Versão %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Projecto de iluminação de interiores</source>
        <translation>Beleuchtungsplanung für Innenräume</translation>
    </message>
</context>
<context>
    <name>lumivar::TAboutBox</name>
    <message>
        <source>Acerca do Lumivar</source>
        <translation>Über Lumivar</translation>
    </message>
    <message>
        <source>Cálculo de Iluminação de interiores</source>
        <translation>Beleuchtungsberechnung für Innenräume</translation>
    </message>
    <message>
        <source>Versão %1  (%2)</source>
        <translation>Version %1  (%2)</translation>
    </message>
    <message>
        <source>Memória física total :</source>
        <translation>Physischer Speicher gesamt :</translation>
    </message>
    <message>
        <source>Memória em uso :</source>
        <translation>Belegter Speicher :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>lumivar::TCabecRodapeDlg</name>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Fonte de letra</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Número da página</source>
        <translation>Seitenzahl</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>H</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Secção &amp;Esquerda</source>
        <translation>&amp;Linker Bereich</translation>
    </message>
    <message>
        <source>Secção &amp;Central</source>
        <translation>&amp;Mittlerer Bereich</translation>
    </message>
    <message>
        <source>Secção &amp;Direita</source>
        <translation>&amp;Rechter Bereich</translation>
    </message>
    <message>
        <source>Cor da letra</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Para alterar o cabeçalho ou rodapé, deve seleccionar quais as secções que deseja usar e
escrever o que deseja, pode também incluir marcas para o nº de página, título, data e hora...</source>
        <translation>Um die Kopf- oder Fußzeile zu ändern, wählen Sie die gewünschten Bereiche aus und
geben den gewünschten Text ein; Sie können auch Platzhalter für Seitenzahl, Titel, Datum und Uhrzeit einfügen...</translation>
    </message>
    <message>
        <source>O carácter &quot;%1&quot; separa as secções: não pode ser escrito no texto de uma secção.</source>
        <translation>Das Zeichen „%1“ trennt die Abschnitte: Es kann nicht im Text eines Abschnitts stehen.</translation>
    </message>
</context>
<context>
    <name>lumivar::TCalcAuto</name>
    <message>
        <source>Cálculo Automático de Luminárias</source>
        <translation>Automatische Berechnung der Leuchtenanzahl</translation>
    </message>
    <message>
        <source>&amp;Ref. da Luminária</source>
        <translation>&amp;Ref. der Leuchte</translation>
    </message>
    <message>
        <source>Iluminância</source>
        <translation>Beleuchtungsstärke</translation>
    </message>
    <message>
        <source>Nº Luminárias</source>
        <translation>Anzahl Leuchten</translation>
    </message>
    <message>
        <source>Al&amp;tura (m)</source>
        <translation>Mon&amp;tagehöhe (m)</translation>
    </message>
    <message>
        <source>Âng&amp;ulo</source>
        <translation>&amp;Winkel</translation>
    </message>
    <message>
        <source>Nível (lux)</source>
        <translation>Niveau (lux)</translation>
    </message>
    <message>
        <source>Quant.</source>
        <translation>Anz.</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Distribuir por L&amp;inhas</source>
        <translation>Nach Re&amp;ihen verteilen</translation>
    </message>
    <message>
        <source>Distribuir por C&amp;olunas</source>
        <translation>Nach S&amp;palten verteilen</translation>
    </message>
    <message>
        <source>&amp;Colunas</source>
        <translation>&amp;Spalten</translation>
    </message>
    <message>
        <source>&amp;Linhas</source>
        <translation>Rei&amp;hen</translation>
    </message>
    <message>
        <source>Iluminância média da disposição proposta, pelo método dos lúmens</source>
        <translation>Mittlere Beleuchtungsstärke der vorgeschlagenen Anordnung nach dem Wirkungsgradverfahren</translation>
    </message>
    <message>
        <source>&amp;Distribuição</source>
        <translation>&amp;Verteilung</translation>
    </message>
    <message>
        <source>Distância à parede igual ao espaçamento</source>
        <translation>Wandabstand gleich dem Leuchtenabstand</translation>
    </message>
    <message>
        <source>Distância à parede igual a metade do espaçamento</source>
        <translation>Wandabstand gleich dem halben Leuchtenabstand</translation>
    </message>
    <message>
        <source> lux</source>
        <translation> lux</translation>
    </message>
    <message>
        <source>O método dos lúmens não pede nenhuma luminária: indique as colunas e as linhas.</source>
        <translation>Das Wirkungsgradverfahren ergibt keine Leuchte: Geben Sie die Spalten und Reihen an.</translation>
    </message>
    <message>
        <source>O método dos lúmens pede %1 luminárias, mais do que se podem colocar de uma só vez (%2).</source>
        <translation>Das Wirkungsgradverfahren ergibt %1 Leuchten, mehr als auf einmal angeordnet werden können (%2).</translation>
    </message>
    <message>
        <source>Em = %1 lux</source>
        <translation>Em = %1 lux</translation>
    </message>
    <message>
        <source>Em = %1 lux, abaixo dos %2 lux pedidos</source>
        <translation>Em = %1 lux, unter den geforderten %2 lux</translation>
    </message>
</context>
<context>
    <name>lumivar::TCalcBloco</name>
    <message>
        <source>Blocos de Luminárias</source>
        <translation>Leuchtenblöcke</translation>
    </message>
    <message>
        <source>&amp;Ref. da Luminária</source>
        <translation>&amp;Ref. der Leuchte</translation>
    </message>
    <message>
        <source>Nº Luminárias</source>
        <translation>Anzahl Leuchten</translation>
    </message>
    <message>
        <source>Al&amp;tura (m)</source>
        <translation>Mon&amp;tagehöhe (m)</translation>
    </message>
    <message>
        <source>Bloco</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Linhas contínuas</source>
        <translation>Lichtbänder</translation>
    </message>
    <message>
        <source>Especial</source>
        <translation>Spezial</translation>
    </message>
    <message>
        <source>&amp;Colunas</source>
        <translation>&amp;Spalten</translation>
    </message>
    <message>
        <source>&amp;Linhas</source>
        <translation>Rei&amp;hen</translation>
    </message>
    <message>
        <source>&amp;X inicial (m)</source>
        <translation>&amp;X Anfang (m)</translation>
    </message>
    <message>
        <source>&amp;Y inicial (m)</source>
        <translation>&amp;Y Anfang (m)</translation>
    </message>
    <message>
        <source>&amp;delta X (m)</source>
        <translation>&amp;delta X (m)</translation>
    </message>
    <message>
        <source>d&amp;elta Y (m)</source>
        <translation>d&amp;elta Y (m)</translation>
    </message>
    <message>
        <source>Âng&amp;ulo</source>
        <translation>&amp;Winkel</translation>
    </message>
    <message>
        <source>&amp;incremento</source>
        <translation>&amp;Inkrement</translation>
    </message>
    <message>
        <source>Orientação</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Linha contínua &amp;Vertical</source>
        <translation>Lichtband &amp;vertikal</translation>
    </message>
    <message>
        <source>Linha contínua &amp;Horizontal</source>
        <translation>Lichtband &amp;horizontal</translation>
    </message>
    <message>
        <source>&amp;Aparelhos</source>
        <translation>&amp;Leuchten</translation>
    </message>
    <message>
        <source>&amp;Quantidade</source>
        <translation>&amp;Anzahl</translation>
    </message>
    <message>
        <source>d&amp;elta (m)</source>
        <translation>d&amp;elta (m)</translation>
    </message>
    <message>
        <source>&amp;X (m)</source>
        <translation>&amp;X (m)</translation>
    </message>
    <message>
        <source>&amp;Y (m)</source>
        <translation>&amp;Y (m)</translation>
    </message>
    <message>
        <source>&amp;Raio (m)</source>
        <translation>Ra&amp;dius (m)</translation>
    </message>
    <message>
        <source>Âng. &amp;Inicial</source>
        <translation>Anfangs&amp;winkel</translation>
    </message>
    <message>
        <source>Âng. &amp;Final</source>
        <translation>&amp;Endwinkel</translation>
    </message>
    <message>
        <source>Distribuição</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Distribuição Ra&amp;dial</source>
        <translation>R&amp;adiale Anordnung</translation>
    </message>
    <message>
        <source>Distribuição &amp;Tangencial</source>
        <translation>Ta&amp;ngentiale Anordnung</translation>
    </message>
</context>
<context>
    <name>lumivar::TCustosComp</name>
    <message>
        <source>Para se poder efectuar uma comparação de custos entre projectos, devem existir pelo menos dois projectos abertos no Lumivar.</source>
        <translation>Für einen Kostenvergleich zwischen Projekten müssen in Lumivar mindestens zwei Projekte geöffnet sein.</translation>
    </message>
    <message>
        <source>Se realmente deseja efectuar uma comparação, primeiro efectue a abertura dos projectos que deseja comparar, e depois já pode seleccionar de novo esta opção.</source>
        <translation>Wenn Sie wirklich einen Vergleich durchführen möchten, öffnen Sie zuerst die zu vergleichenden Projekte und wählen Sie dann diese Option erneut.</translation>
    </message>
    <message>
        <source>Custos comparativos</source>
        <translation>Kostenvergleich</translation>
    </message>
    <message>
        <source>Projecto A  (projecto activo)</source>
        <translation>Projekt A  (aktives Projekt)</translation>
    </message>
    <message>
        <source>Projecto B  (projecto a comparar)</source>
        <translation>Projekt B  (Vergleichsprojekt)</translation>
    </message>
    <message>
        <source>Custos</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Projecto A</source>
        <translation>Projekt A</translation>
    </message>
    <message>
        <source>Projecto B</source>
        <translation>Projekt B</translation>
    </message>
    <message>
        <source>Projectos e custos</source>
        <translation>Projekte und Kosten</translation>
    </message>
    <message>
        <source>Gráfico de amortização</source>
        <translation>Amortisationsdiagramm</translation>
    </message>
    <message>
        <source>&amp;Impressão...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Impressão dos custos comparativos</source>
        <translation>Kostenvergleich drucken</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Anos</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>%1 -  Nº %2  |   %3  |   %4</source>
        <translation>%1 -  Nr. %2  |   %3  |   %4</translation>
    </message>
    <message>
        <source>O projecto: %1Não contêm informação suficiente para efectuar uma comparação de custos.

Se realmente deseja efectuar a respectiva comparação, introduza os valores necessários.</source>
        <translation>Das Projekt: %1Enthält nicht genügend Angaben für einen Kostenvergleich.

Wenn Sie den Vergleich wirklich durchführen möchten, geben Sie die erforderlichen Werte ein.</translation>
    </message>
    <message>
        <source>Entre o projecto:%1e o projecto:%2não existe um valor de poupança anual, porque os valores anuais de consumo de energia e de manutênção são iguais.
Isto impossibilita a determinação de um ponto de amortização.</source>
        <translation>Zwischen dem Projekt:%1und dem Projekt:%2gibt es keine jährliche Einsparung, da die jährlichen Energie- und Wartungskosten gleich sind.
Daher lässt sich kein Amortisationszeitpunkt bestimmen.</translation>
    </message>
    <message>
        <source>Entre o projecto:%1e o projecto:%2não existe um ponto de amortização, porque o projecto %3 tem custos de aquisição e custos anuais de energia e de manutenção inferiores.</source>
        <translation>Zwischen dem Projekt:%1und dem Projekt:%2gibt es keinen Amortisationszeitpunkt, da das Projekt %3 niedrigere Anschaffungskosten und niedrigere jährliche Energie- und Wartungskosten hat.</translation>
    </message>
</context>
<context>
    <name>lumivar::TCustosPage</name>
    <message>
        <source>Referência</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Quant.</source>
        <translation>Anz.</translation>
    </message>
    <message>
        <source>Preço Unit.</source>
        <translation>Stückpreis</translation>
    </message>
    <message>
        <source>Utiliz. Anual</source>
        <translation>Nutzung/Jahr</translation>
    </message>
    <message>
        <source>T. Vida</source>
        <translation>Lebensdauer</translation>
    </message>
    <message>
        <source>Balastro</source>
        <translation>Vorschaltgerät</translation>
    </message>
    <message>
        <source>Consumo</source>
        <translation>Verbrauch</translation>
    </message>
    <message>
        <source>Montagem</source>
        <translation>Montage</translation>
    </message>
    <message>
        <source>Energia KWh</source>
        <translation>Energie kWh</translation>
    </message>
    <message>
        <source>Limpeza</source>
        <translation>Reinigung</translation>
    </message>
    <message>
        <source>Substituição</source>
        <translation>Lampenwechsel</translation>
    </message>
    <message>
        <source>Custos</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>CUSTOS DE AQUISIÇÃO</source>
        <translation>ANSCHAFFUNGSKOSTEN</translation>
    </message>
    <message>
        <source>CONSUMO DE ENERGIA ANUAL</source>
        <translation>JÄHRLICHER ENERGIEVERBRAUCH</translation>
    </message>
    <message>
        <source>CUSTOS DE MANUTENÇÃO ANUAL</source>
        <translation>JÄHRLICHE WARTUNGSKOSTEN</translation>
    </message>
    <message>
        <source>SOMATÓRIO DOS CUSTOS 1º ANO</source>
        <translation>SUMME DER KOSTEN IM 1. JAHR</translation>
    </message>
    <message>
        <source>Luminária</source>
        <translation>Leuchte</translation>
    </message>
    <message>
        <source>Lâmpada</source>
        <translation>Lampe</translation>
    </message>
</context>
<context>
    <name>lumivar::TGldfVariantList</name>
    <message>
        <source>Variante</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>Potência</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Fluxo</source>
        <translation>Lichtstrom</translation>
    </message>
    <message>
        <source>Fotometria</source>
        <translation>Photometrie</translation>
    </message>
    <message>
        <source>&amp;Variante</source>
        <translation>&amp;Variante</translation>
    </message>
</context>
<context>
    <name>lumivar::TIluminanciasDlg</name>
    <message>
        <source>Escala de Tons da iluminância</source>
        <translation>Falschfarbendarstellung der Beleuchtungsstärke</translation>
    </message>
    <message>
        <source>Valores de iluminância</source>
        <translation>Beleuchtungsstärkewerte</translation>
    </message>
    <message>
        <source>Plano</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>&amp;Tecto</source>
        <translation>Dec&amp;ke</translation>
    </message>
    <message>
        <source>Parede &amp;A</source>
        <translation>Wand &amp;A</translation>
    </message>
    <message>
        <source>Parede &amp;B</source>
        <translation>Wand &amp;B</translation>
    </message>
    <message>
        <source>Parede &amp;C</source>
        <translation>Wand &amp;C</translation>
    </message>
    <message>
        <source>Parede &amp;D</source>
        <translation>Wand &amp;D</translation>
    </message>
    <message>
        <source>&amp;Plano de Trabalho</source>
        <translation>&amp;Nutzebene</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Bai&amp;xa</source>
        <translation>Niedri&amp;g</translation>
    </message>
    <message>
        <source>&amp;Média</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>A&amp;lta</source>
        <translation>&amp;Hoch</translation>
    </message>
    <message>
        <source>a &amp;escolha...</source>
        <translation>Ben&amp;utzerdefiniert...</translation>
    </message>
    <message>
        <source>&amp;Iluminâncias</source>
        <translation>Beleuchtungs&amp;stärke</translation>
    </message>
    <message>
        <source>Directa</source>
        <translation>Direkt</translation>
    </message>
    <message>
        <source>Indirecta</source>
        <translation>Indirekt</translation>
    </message>
    <message>
        <source>Directa + Indirecta</source>
        <translation>Direkt + Indirekt</translation>
    </message>
    <message>
        <source>M&amp;ostra os aparelhos no plano</source>
        <translation>&amp;Leuchten im Plan anzeigen</translation>
    </message>
    <message>
        <source>Apresenta apenas o &amp;Local de Trabalho</source>
        <translation>Nur Arbeitsbe&amp;reich anzeigen</translation>
    </message>
</context>
<context>
    <name>lumivar::TLinIsoluxDlg</name>
    <message>
        <source>Linhas Isolux</source>
        <translation>Isoluxlinien</translation>
    </message>
    <message>
        <source>&amp;Nº linhas</source>
        <translation>&amp;Anzahl Linien</translation>
    </message>
    <message>
        <source>Linhas &amp;Automáticas</source>
        <translation>Automatische &amp;Linien</translation>
    </message>
    <message>
        <source>Valores &amp;&amp; Cores</source>
        <translation>Werte &amp;&amp; Farben</translation>
    </message>
    <message>
        <source> lux</source>
        <translation> lux</translation>
    </message>
    <message>
        <source>Cor da linha</source>
        <translation>Linienfarbe</translation>
    </message>
</context>
<context>
    <name>lumivar::TListaPosLumin</name>
    <message>
        <source>Lista de posições</source>
        <translation>Positionsliste</translation>
    </message>
    <message>
        <source>&amp;Lista de posições</source>
        <translation>&amp;Positionsliste</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Nº %1   X = %2m ,  Y = %3m ,  Z = %4m        %5°</source>
        <translation>Nr. %1   X = %2m ,  Y = %3m ,  Z = %4m        %5°</translation>
    </message>
</context>
<context>
    <name>lumivar::TLumFichDlg</name>
    <message>
        <source>Luminárias</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>&amp;Família</source>
        <translation>&amp;Familie</translation>
    </message>
    <message>
        <source>&amp;Referência</source>
        <translation>&amp;Referenz</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Erro ao ler a referência!</source>
        <translation>Fehler beim Lesen der Referenz!</translation>
    </message>
    <message>
        <source>O directório não foi encontrado %1</source>
        <translation>Das Verzeichnis wurde nicht gefunden: %1</translation>
    </message>
    <message>
        <source>A Drive não se encontra preparada!</source>
        <translation>Das Laufwerk ist nicht bereit!</translation>
    </message>
    <message>
        <source>Ocorreu um erro de I/O: %1</source>
        <translation>Ein-/Ausgabefehler: %1</translation>
    </message>
    <message>
        <source>Ficheiro</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Ficheiro %1</source>
        <translation>%1-Datei</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Lampada</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Fluxo</source>
        <translation>Lichtstrom</translation>
    </message>
    <message>
        <source>Potência</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Sockel</translation>
    </message>
    <message>
        <source>Rendimento</source>
        <translation>Wirkungsgrad</translation>
    </message>
</context>
<context>
    <name>lumivar::TLuminDlg</name>
    <message>
        <source>Índices de Reflexão</source>
        <translation>Reflexionsgrade</translation>
    </message>
    <message>
        <source>Dimensões do espaço</source>
        <translation>Raumabmessungen</translation>
    </message>
    <message>
        <source>Vista transversal à(s) lâmpada(s)</source>
        <translation>Blickrichtung quer zur Lampenachse</translation>
    </message>
    <message>
        <source>Vista longitudinal à(s) lâmpada(s)</source>
        <translation>Blickrichtung längs zur Lampenachse</translation>
    </message>
    <message>
        <source>Luminárias</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Propriedades</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Custos</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Diag. Polar</source>
        <translation>Polardiagramm</translation>
    </message>
    <message>
        <source>Valores UGR</source>
        <translation>UGR-Werte</translation>
    </message>
    <message>
        <source>&amp;Luminárias</source>
        <translation>&amp;Leuchten</translation>
    </message>
    <message>
        <source>A&amp;diciona</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Propriedades</source>
        <translation>Eigen&amp;schaften</translation>
    </message>
    <message>
        <source>&amp;Custos</source>
        <translation>&amp;Kosten</translation>
    </message>
    <message>
        <source>&amp;Diag.  Polar</source>
        <translation>&amp;Polardiagramm</translation>
    </message>
    <message>
        <source>&amp;Valores  UGR</source>
        <translation>&amp;UGR-Werte</translation>
    </message>
    <message>
        <source>&amp;Ficha Produto</source>
        <translation>&amp;Datenblatt</translation>
    </message>
    <message>
        <source>Calc.  A&amp;uto...</source>
        <translation>&amp;Automatisch...</translation>
    </message>
    <message>
        <source>&amp;Bloco...</source>
        <translation>Bl&amp;ock...</translation>
    </message>
    <message>
        <source>Lis&amp;ta de...</source>
        <translation>Lis&amp;te...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Referência</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Rendimento</source>
        <translation>Wirkungsgrad</translation>
    </message>
    <message>
        <source>Características</source>
        <translation>Merkmale</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Deseja mesmo apagar esta(s) Luminária(s) ? </source>
        <translation>Möchten Sie diese Leuchte(n) wirklich löschen? </translation>
    </message>
    <message>
        <source>Verifique muito bem a sua escolha!</source>
        <translation>Bitte prüfen Sie Ihre Auswahl sorgfältig!</translation>
    </message>
    <message>
        <source>Lâmpada</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Fluxo</source>
        <translation>Lichtstrom</translation>
    </message>
    <message>
        <source>Potência</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Quant.</source>
        <translation>Anz.</translation>
    </message>
    <message>
        <source>Nº Lâmpadas</source>
        <translation>Anzahl Lampen</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Balastro</source>
        <translation>Vorschaltgerät</translation>
    </message>
    <message>
        <source>Consumo</source>
        <translation>Verbrauch</translation>
    </message>
    <message>
        <source>Preço Lamp.</source>
        <translation>Lampenpreis</translation>
    </message>
    <message>
        <source>T. Vida</source>
        <translation>Lebensdauer</translation>
    </message>
    <message>
        <source>Tecto</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Paredes</source>
        <translation>Wände</translation>
    </message>
    <message>
        <source>Plano Trabalho</source>
        <translation>Nutzebene</translation>
    </message>
    <message>
        <source>&amp;Preço da luminária</source>
        <translation>&amp;Leuchtenpreis</translation>
    </message>
    <message>
        <source>Custo de &amp;Montagem</source>
        <translation>&amp;Montagekosten</translation>
    </message>
    <message>
        <source>&amp;Energia Eléctrica</source>
        <translation>&amp;Energiepreis</translation>
    </message>
    <message>
        <source>&amp;Utilização Anual</source>
        <translation>&amp;Jährliche Nutzung</translation>
    </message>
    <message>
        <source>L&amp;impeza</source>
        <translation>&amp;Reinigung</translation>
    </message>
    <message>
        <source>&amp;Substituição</source>
        <translation>Lampen&amp;wechsel</translation>
    </message>
    <message>
        <source>Referências de Luminárias</source>
        <translation>Leuchtenreferenzen</translation>
    </message>
    <message>
        <source>Propriedades da Luminária</source>
        <translation>Leuchteneigenschaften</translation>
    </message>
    <message>
        <source>Custos da Luminária</source>
        <translation>Leuchtenkosten</translation>
    </message>
    <message>
        <source>Diagrama Polar</source>
        <translation>Polardiagramm</translation>
    </message>
    <message>
        <source>Valores UGR corrigidos</source>
        <translation>Korrigierte UGR-Werte</translation>
    </message>
    <message>
        <source>Tabela do fabricante (do ficheiro fotométrico)</source>
        <translation>Herstellertabelle (aus der photometrischen Datei)</translation>
    </message>
    <message>
        <source>Tabela calculada (método tabular CIE 117/190, espaçamento 0,25 H, %1 lm de lâmpadas por luminária; área luminosa: as medidas da luminária)</source>
        <translation>Berechnete Tabelle (Tabellenverfahren CIE 117/190, Abstand 0,25 H, %1 lm Lampenlichtstrom je Leuchte; leuchtende Fläche: die Abmessungen der Leuchte)</translation>
    </message>
    <message>
        <source>Sem tabela calculada: %1</source>
        <translation>Keine berechnete Tabelle: %1</translation>
    </message>
    <message>
        <source>Tabela calculada (método tabular CIE 117/190, espaçamento 0,25 H, %1 lm de lâmpadas por luminária; área luminosa: a do ficheiro fotométrico)</source>
        <translation>Berechnete Tabelle (Tabellenverfahren CIE 117/190, Abstand 0,25 H, %1 lm Lampenlichtstrom je Leuchte; Leuchtfläche: die der Photometriedatei)</translation>
    </message>
</context>
<context>
    <name>lumivar::TMainForm</name>
    <message>
        <source>o ficheiro é demasiado grande</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>Não foi possível ler o catálogo de descrições %1: %2</source>
        <translation>Der Beschreibungskatalog %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Novo|Cria um novo ficheiro de projecto</source>
        <translation>Neu|Erstellt eine neue Projektdatei</translation>
    </message>
    <message>
        <source>&amp;Abrir...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Abrir|Abrir um ficheiro de projecto já existente</source>
        <translation>Öffnen|Öffnet eine vorhandene Projektdatei</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Fecha|Fecha o ficheiro de projecto corrente</source>
        <translation>Schließen|Schließt die aktuelle Projektdatei</translation>
    </message>
    <message>
        <source>&amp;Grava...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Grava|Grava o ficheiro de projecto corrente</source>
        <translation>Speichern|Speichert die aktuelle Projektdatei</translation>
    </message>
    <message>
        <source>Grava &amp;Como...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Grava o ficheiro de projecto corrente como um ficheiro em...</source>
        <translation>Speichert die aktuelle Projektdatei unter einem anderen Namen...</translation>
    </message>
    <message>
        <source>C&amp;onfigurar Página...</source>
        <translation>Seite &amp;einrichten...</translation>
    </message>
    <message>
        <source>Configuração da página que deseja para a impressão</source>
        <translation>Einrichten der Seite für den Druck</translation>
    </message>
    <message>
        <source>Folhas de &amp;Relatório...</source>
        <translation>Be&amp;richtsblätter...</translation>
    </message>
    <message>
        <source>Seleccionar e configurar as folhas de relatório que deseja imprimir</source>
        <translation>Auswählen und Einrichten der zu druckenden Berichtsblätter</translation>
    </message>
    <message>
        <source>Criar &amp;PDF...</source>
        <translation>&amp;PDF erstellen...</translation>
    </message>
    <message>
        <source>Criar PDF|Criar um ficheiro PDF com as folhas projecto</source>
        <translation>PDF erstellen|Erstellt eine PDF-Datei mit den Blättern des Projekts</translation>
    </message>
    <message>
        <source>&amp;Envia por Email...</source>
        <translation>Per E-&amp;Mail senden...</translation>
    </message>
    <message>
        <source>Envia por Email|Enviar por email as folhas do projecto</source>
        <translation>Per E-Mail senden|Sendet die Blätter des Projekts per E-Mail</translation>
    </message>
    <message>
        <source>&amp;Ver Antes</source>
        <translation>Seiten&amp;ansicht</translation>
    </message>
    <message>
        <source>Ver Antes|Previsão do que vai ser impresso</source>
        <translation>Seitenansicht|Vorschau auf den Ausdruck</translation>
    </message>
    <message>
        <source>&amp;Imprimir...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Imprimir o projecto</source>
        <translation>Druckt das Projekt</translation>
    </message>
    <message>
        <source>&amp;Preferências...</source>
        <translation>E&amp;instellungen...</translation>
    </message>
    <message>
        <source>Configuração das preferências que desejamos no programa Lumivar</source>
        <translation>Einstellungen des Programms Lumivar festlegen</translation>
    </message>
    <message>
        <source>&amp;Cotas dos Aparelhos</source>
        <translation>&amp;Bemaßung der Leuchten</translation>
    </message>
    <message>
        <source>Ctrl+F5</source>
        <translation>Ctrl+F5</translation>
    </message>
    <message>
        <source>Cotas|Visualizar ou não as cotas das luminárias</source>
        <translation>Bemaßung|Blendet die Bemaßung der Leuchten ein oder aus</translation>
    </message>
    <message>
        <source>&amp;Luminárias...</source>
        <translation>&amp;Leuchten...</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Luminárias|Referências das luminárias utilizadas no projecto</source>
        <translation>Leuchten|Die im Projekt verwendeten Leuchtentypen</translation>
    </message>
    <message>
        <source>&amp;Cálculo Automático...</source>
        <translation>&amp;Automatische Berechnung...</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Luminárias automáticas|Cálculo automático do número de luminarias para o projecto</source>
        <translation>Automatische Leuchtenanzahl|Automatische Berechnung der Leuchtenanzahl für das Projekt</translation>
    </message>
    <message>
        <source>&amp;Blocos de Luminárias...</source>
        <translation>Leuchten&amp;blöcke...</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Blocos de luminárias|Cálculo de um bloco de luminarias</source>
        <translation>Leuchtenblöcke|Berechnung eines Leuchtenblocks</translation>
    </message>
    <message>
        <source>Cálculo das &amp;Iluminâncias...</source>
        <translation>Beleuchtungsstärken be&amp;rechnen...</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Cálculo do projecto|Cálcula os valores médios de iluminância nos vários planos do projecto</source>
        <translation>Projektberechnung|Berechnet die mittleren Beleuchtungsstärken auf den einzelnen Flächen des Projekts</translation>
    </message>
    <message>
        <source>&amp;Memória Descritiva</source>
        <translation>&amp;Erläuterungsbericht</translation>
    </message>
    <message>
        <source>Visualização e edição da memória descritiva do projecto activo</source>
        <translation>Anzeigen und Bearbeiten des Erläuterungsberichts des aktiven Projekts</translation>
    </message>
    <message>
        <source>&amp;Valores de Iluminância...</source>
        <translation>&amp;Beleuchtungsstärkewerte...</translation>
    </message>
    <message>
        <source>Valores de iluminância|Os valores das iluminâncias nos diversos planos do projecto</source>
        <translation>Beleuchtungsstärkewerte|Die Werte der Beleuchtungsstärke auf den einzelnen Flächen des Projekts</translation>
    </message>
    <message>
        <source>&amp;Escala de Tons...</source>
        <translation>&amp;Falschfarbendarstellung...</translation>
    </message>
    <message>
        <source>Escala de tons da iluminância|A escala de tonalidades da iluminância nos diversos planos do projecto</source>
        <translation>Falschfarbendarstellung der Beleuchtungsstärke|Die Falschfarbendarstellung der Beleuchtungsstärke auf den einzelnen Flächen des Projekts</translation>
    </message>
    <message>
        <source>&amp;Linhas Isolux</source>
        <translation>&amp;Isoluxlinien</translation>
    </message>
    <message>
        <source>Linhas isolux da iluminância|As linhas isolux da iluminância nos diversos planos do projecto</source>
        <translation>Isoluxlinien der Beleuchtungsstärke|Die Isoluxlinien der Beleuchtungsstärke auf den einzelnen Flächen des Projekts</translation>
    </message>
    <message>
        <source>Representação em &amp;3D</source>
        <translation>&amp;3D-Darstellung</translation>
    </message>
    <message>
        <source>Iluminância em 3D|Representação em 3D das iluminâncias no plano de trabalho</source>
        <translation>Beleuchtungsstärke in 3D|3D-Darstellung der Beleuchtungsstärken auf der Nutzebene</translation>
    </message>
    <message>
        <source>&amp;Secções de Iluminância...</source>
        <translation>Beleuchtungsstärke-&amp;Schnitte...</translation>
    </message>
    <message>
        <source>Secções de iluminância|Secções verticais ou horizontais das iluminâncias do projecto</source>
        <translation>Beleuchtungsstärke-Schnitte|Vertikale oder horizontale Schnitte durch die Beleuchtungsstärken des Projekts</translation>
    </message>
    <message>
        <source>&amp;Custos do projecto</source>
        <translation>Projekt&amp;kosten</translation>
    </message>
    <message>
        <source>Custos do projecto|Cálculo dos custos do projecto</source>
        <translation>Projektkosten|Berechnung der Kosten des Projekts</translation>
    </message>
    <message>
        <source>Custos C&amp;omparativos...</source>
        <translation>Kosten&amp;vergleich...</translation>
    </message>
    <message>
        <source>Custos comparativos|Comparação dos custos do projecto com outros projectos</source>
        <translation>Kostenvergleich|Vergleich der Projektkosten mit anderen Projekten</translation>
    </message>
    <message>
        <source>&amp;Anular</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Anular acção</source>
        <translation>Aktion rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Repetir</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Shift+Ctrl+Z</source>
        <translation>Shift+Ctrl+Z</translation>
    </message>
    <message>
        <source>Repetir acção</source>
        <translation>Aktion wiederholen</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Conteudo da ajuda do Lumivar</source>
        <translation>Inhalt der Lumivar-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Sair do programa Lumivar</source>
        <translation>Beendet das Programm Lumivar</translation>
    </message>
    <message>
        <source>Cor&amp;tar</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Co&amp;lar</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Cascata</source>
        <translation>&amp;Überlappend</translation>
    </message>
    <message>
        <source>&amp;Mosaico</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>M&amp;inimiza Todas</source>
        <translation>Alle &amp;minimieren</translation>
    </message>
    <message>
        <source>&amp;Procurar por Ajuda em...</source>
        <translation>&amp;Hilfe durchsuchen nach...</translation>
    </message>
    <message>
        <source>C&amp;omo obter Ajuda...</source>
        <translation>Hilfe &amp;verwenden...</translation>
    </message>
    <message>
        <source>Tavik na &amp;Web</source>
        <translation>Tavik im &amp;Web</translation>
    </message>
    <message>
        <source>Tavik &amp;e-mail  suporte técnico</source>
        <translation>Tavik &amp;E-Mail  Technischer Support</translation>
    </message>
    <message>
        <source>Acerca do L&amp;umivar...</source>
        <translation>Über L&amp;umivar...</translation>
    </message>
    <message>
        <source>&amp;Ficheiros</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Visualizar</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Barra de &amp;Utilitários</source>
        <translation>&amp;Symbolleisten</translation>
    </message>
    <message>
        <source>&amp;Principal</source>
        <translation>&amp;Hauptleiste</translation>
    </message>
    <message>
        <source>P&amp;rojecto</source>
        <translation>&amp;Projekt</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Barra de &amp;Estado</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>&amp;Projecto</source>
        <translation>&amp;Projekt</translation>
    </message>
    <message>
        <source>&amp;Resultados</source>
        <translation>&amp;Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Janelas</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Barra principal</source>
        <translation>Hauptleiste</translation>
    </message>
    <message>
        <source>Projecto</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Permite dimensionar a % de Zoom</source>
        <translation>Ermöglicht das Einstellen des Zoomfaktors in %</translation>
    </message>
    <message>
        <source>% de Zoom a aplicar ao plano</source>
        <translation>Zoomfaktor in % für den Grundriss</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Hauptleiste</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Projectos de iluminação Lumivar   (*.prj)</source>
        <translation>Lumivar-Beleuchtungsprojekte   (*.prj)</translation>
    </message>
    <message>
        <source>Projecto de Iluminação %1</source>
        <translation>Beleuchtungsprojekt %1</translation>
    </message>
    <message>
        <source>&amp;Arranja Ícones</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>O projecto %1 já está aberto.</source>
        <translation>Das Projekt %1 ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>Iluminância cilíndrica|Os valores ou a escala de tons da iluminância cilíndrica à altura da tarefa, na grelha da verificação de requisitos</source>
        <translation>Zylindrische Beleuchtungsstärke|Die Werte oder die Falschfarbendarstellung der zylindrischen Beleuchtungsstärke in der Höhe der Sehaufgabe, auf dem Raster der Anforderungsprüfung</translation>
    </message>
    <message>
        <source>Iluminância C&amp;ilíndrica...</source>
        <translation>&amp;Zylindrische Beleuchtungsstärke...</translation>
    </message>
</context>
<context>
    <name>lumivar::TObjProp</name>
    <message>
        <source>Propriedades do Aparelho</source>
        <translation>Eigenschaften der Leuchte</translation>
    </message>
    <message>
        <source>&amp;Ref. de Luminárias</source>
        <translation>&amp;Ref. der Leuchte</translation>
    </message>
    <message>
        <source> Posição </source>
        <translation> Position </translation>
    </message>
    <message>
        <source>&amp;X</source>
        <translation>&amp;X</translation>
    </message>
    <message>
        <source>&amp;Y</source>
        <translation>&amp;Y</translation>
    </message>
    <message>
        <source>&amp;Z</source>
        <translation>&amp;Z</translation>
    </message>
    <message>
        <source>Ân&amp;gulo</source>
        <translation>Win&amp;kel</translation>
    </message>
    <message>
        <source>Utilizar como valores &amp;relativos</source>
        <translation>Als relative &amp;Werte verwenden</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>lumivar::TPageSetupDlg</name>
    <message>
        <source>Configurar Página</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Papel: A4 (%1 x %2 mm)</source>
        <translation>Papier: A4 (%1 x %2 mm)</translation>
    </message>
    <message>
        <source>Orientação</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>&amp;Horizontal</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>Margens (mm)</source>
        <translation>Ränder (mm)</translation>
    </message>
    <message>
        <source>Margens (polegadas)</source>
        <translation>Ränder (Zoll)</translation>
    </message>
    <message>
        <source>&amp;Superior:</source>
        <translation>&amp;Oben:</translation>
    </message>
    <message>
        <source>&amp;Inferior:</source>
        <translation>&amp;Unten:</translation>
    </message>
    <message>
        <source>&amp;Esquerda:</source>
        <translation>&amp;Links:</translation>
    </message>
    <message>
        <source>&amp;Direita:</source>
        <translation>&amp;Rechts:</translation>
    </message>
    <message>
        <source>As margens não deixam espaço para imprimir: entre elas o papel tem de ter pelo menos %1 mm de largura e %2 mm de altura.</source>
        <translation>Die Ränder lassen keinen Platz zum Drucken: Das Papier zwischen ihnen muss mindestens %1 mm breit und %2 mm hoch sein.</translation>
    </message>
</context>
<context>
    <name>lumivar::TParagraphDlg</name>
    <message>
        <source>Paragrafos</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Avanços</source>
        <translation>Einzüge</translation>
    </message>
    <message>
        <source>&amp;Esquerda</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;Direita</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>&amp;Primeira Linha</source>
        <translation>&amp;Erste Zeile</translation>
    </message>
    <message>
        <source>Esquerda</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Direita</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Justificado</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>&amp;Alinhamento</source>
        <translation>&amp;Ausrichtung</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>lumivar::TPreferenciasDlg</name>
    <message>
        <source>Parede A</source>
        <translation>Wand A</translation>
    </message>
    <message>
        <source>Parede B</source>
        <translation>Wand B</translation>
    </message>
    <message>
        <source>Parede C</source>
        <translation>Wand C</translation>
    </message>
    <message>
        <source>Parede D</source>
        <translation>Wand D</translation>
    </message>
    <message>
        <source>Plano de Trabalho</source>
        <translation>Nutzebene</translation>
    </message>
    <message>
        <source>Página de Rosto</source>
        <translation>Deckblatt</translation>
    </message>
    <message>
        <source>Apresentação do Projecto</source>
        <translation>Projektübersicht</translation>
    </message>
    <message>
        <source>Desenho cotado</source>
        <translation>Bemaßte Zeichnung</translation>
    </message>
    <message>
        <source>Ficha Técnica das Luminárias</source>
        <translation>Technisches Datenblatt der Leuchten</translation>
    </message>
    <message>
        <source>Listagem de cotas</source>
        <translation>Bemaßungsliste</translation>
    </message>
    <message>
        <source>Valores de Iluminância Tecto</source>
        <translation>Beleuchtungsstärkewerte Decke</translation>
    </message>
    <message>
        <source>Escala de tonalidades Tecto</source>
        <translation>Falschfarbendarstellung Decke</translation>
    </message>
    <message>
        <source>Linhas Isolux</source>
        <translation>Isoluxlinien</translation>
    </message>
    <message>
        <source>Representação em 3D</source>
        <translation>3D-Darstellung</translation>
    </message>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Beleuchtungsstärke-Schnitte</translation>
    </message>
    <message>
        <source>Cálculo dos custos</source>
        <translation>Kostenberechnung</translation>
    </message>
    <message>
        <source>Preferências</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Projecto</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Cálculos</source>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Relatórios</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Directório dos &amp;Aparelhos</source>
        <translation>&amp;Leuchtenverzeichnis</translation>
    </message>
    <message>
        <source>L&amp;ocalizar...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Seleccione a pasta ou directório que contém os ficheiros de aparelhos...</source>
        <translation>Wählen Sie den Ordner bzw. das Verzeichnis mit den Leuchtendateien...</translation>
    </message>
    <message>
        <source>Directório dos &amp;Projectos</source>
        <translation>&amp;Projektverzeichnis</translation>
    </message>
    <message>
        <source>Lo&amp;calizar...</source>
        <translation>D&amp;urchsuchen...</translation>
    </message>
    <message>
        <source>Seleccione a pasta ou directório que contém os ficheiros de projectos...</source>
        <translation>Wählen Sie den Ordner bzw. das Verzeichnis mit den Projektdateien...</translation>
    </message>
    <message>
        <source>Directório das &amp;Imagens</source>
        <translation>&amp;Bilderverzeichnis</translation>
    </message>
    <message>
        <source>Seleccione a pasta ou directório que contém as imagens dos aparelhos...</source>
        <translation>Wählen Sie den Ordner bzw. das Verzeichnis mit den Leuchtenbildern...</translation>
    </message>
    <message>
        <source>Mostra o logotipo &amp;Tavik</source>
        <translation>&amp;Tavik-Logo anzeigen</translation>
    </message>
    <message>
        <source>&amp;Linhas de fim de página</source>
        <translation>&amp;Fußzeilen</translation>
    </message>
    <message>
        <source>Associar os ficheiros de projecto (*.prj) a este programa</source>
        <translation>Projektdateien (*.prj) mit diesem Programm verknüpfen</translation>
    </message>
    <message>
        <source>Nível &amp;Iluminância (lux)</source>
        <translation>Beleuchtungs&amp;stärke (lux)</translation>
    </message>
    <message>
        <source>Factor &amp;Manutenção</source>
        <translation>&amp;Wartungsfaktor</translation>
    </message>
    <message>
        <source>Indices de Reflexão (%)</source>
        <translation>Reflexionsgrade (%)</translation>
    </message>
    <message>
        <source>Parede &amp;A</source>
        <translation>Wand &amp;A</translation>
    </message>
    <message>
        <source>Parede &amp;B</source>
        <translation>Wand &amp;B</translation>
    </message>
    <message>
        <source>Parede &amp;C</source>
        <translation>Wand &amp;C</translation>
    </message>
    <message>
        <source>Parede &amp;D</source>
        <translation>Wand &amp;D</translation>
    </message>
    <message>
        <source>&amp;Tecto</source>
        <translation>Dec&amp;ke</translation>
    </message>
    <message>
        <source>&amp;Plano Trabalho</source>
        <translation>&amp;Nutzebene</translation>
    </message>
    <message>
        <source>&amp;Valor mínimo para Cotas (m)</source>
        <translation>&amp;Mindestwert für Bemaßung (m)</translation>
    </message>
    <message>
        <source>Baixa</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Alta</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>a escolha...</source>
        <translation>Benutzerdefiniert...</translation>
    </message>
    <message>
        <source>Quadrículas [x, y]</source>
        <translation>Raster [x, y]</translation>
    </message>
    <message>
        <source>&amp;Plano de &amp;Trabalho</source>
        <translation>&amp;Nutzebene</translation>
    </message>
    <message>
        <source>&amp;Paredes</source>
        <translation>&amp;Wände</translation>
    </message>
    <message>
        <source>T&amp;ecto</source>
        <translation>De&amp;cke</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Valores</source>
        <translation>Wer&amp;te</translation>
    </message>
    <message>
        <source>&amp;Tonalidades</source>
        <translation>&amp;Falschfarben</translation>
    </message>
    <message>
        <source>Pontos  &amp;3D</source>
        <translation>&amp;3D-Punkte</translation>
    </message>
    <message>
        <source>&amp;Folhas</source>
        <translation>&amp;Blätter</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>&amp;Simples</source>
        <translation>&amp;Einfach</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>A&amp;vançado</source>
        <translation>Er&amp;weitert</translation>
    </message>
    <message>
        <source>&amp;Personalizado...</source>
        <translation>Ben&amp;utzerdefiniert...</translation>
    </message>
    <message>
        <source>&amp;Nenhuma</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>T&amp;odas</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>Pastas e Directórios</source>
        <translation>Ordner und Verzeichnisse</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>O novo idioma será usado quando o programa for iniciado de novo.</source>
        <translation>Die neue Sprache wird beim nächsten Programmstart verwendet.</translation>
    </message>
    <message>
        <source>I&amp;dioma</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>O símbolo escrito com os preços e os custos; pode ficar vazio.</source>
        <translation>Das Symbol, mit dem Preise und Kosten geschrieben werden; es darf leer bleiben.</translation>
    </message>
    <message>
        <source>depois do valor</source>
        <translation>nach dem Betrag</translation>
    </message>
    <message>
        <source>antes do valor</source>
        <translation>vor dem Betrag</translation>
    </message>
    <message>
        <source>&amp;Símbolo</source>
        <translation>&amp;Symbol</translation>
    </message>
    <message>
        <source>P&amp;osição</source>
        <translation>P&amp;osition</translation>
    </message>
    <message>
        <source>Exemplo: %1</source>
        <translation>Beispiel: %1</translation>
    </message>
    <message>
        <source>Verificação de requisitos</source>
        <translation>Anforderungsprüfung</translation>
    </message>
    <message>
        <source>Uniforme (6 superfícies)</source>
        <translation>Gleichmäßig (6 Flächen)</translation>
    </message>
    <message>
        <source>Por elementos (radiosidade)</source>
        <translation>Elementweise (Radiosity)</translation>
    </message>
    <message>
        <source>&amp;Inter-reflexão</source>
        <translation>&amp;Interreflexion</translation>
    </message>
    <message>
        <source>Cálculo automático</source>
        <translation>Automatische Berechnung</translation>
    </message>
    <message>
        <source>Os resultados acompanham cada alteração do espaço, das referências e das luminárias, sem esperar pelo comando de cálculo.</source>
        <translation>Die Ergebnisse folgen jeder Änderung des Raums, der Referenzen und der Leuchten, ohne auf den Berechnungsbefehl zu warten.</translation>
    </message>
</context>
<context>
    <name>lumivar::TPrintPreviewWindow</name>
    <message>
        <source>Lumivar - %1</source>
        <translation>Lumivar - %1</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Página seguinte</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Altura da Página</source>
        <translation>Seitenhöhe</translation>
    </message>
    <message>
        <source>Toda a Página</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Margens</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>Mostrar as margens</source>
        <translation>Ränder anzeigen</translation>
    </message>
    <message>
        <source>Configurar</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Configurar a página</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Gravar para ficheiro</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Enviar por e-mail</source>
        <translation>Per E-Mail senden</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Fechar a pré-visualização</source>
        <translation>Seitenansicht schließen</translation>
    </message>
    <message>
        <source>Pag. %1  de %2</source>
        <translation>Seite %1  von %2</translation>
    </message>
    <message>
        <source>!! Não há nada para imprimir !!</source>
        <translation>!! Es gibt nichts zu drucken !!</translation>
    </message>
    <message>
        <source>Foi cancelada a impressão.</source>
        <translation>Der Druck wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>lumivar::TProjMDIChild</name>
    <message>
        <source>Gravar como</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Projectos (*.prj)</source>
        <translation>Projekte (*.prj)</translation>
    </message>
    <message>
        <source>Imagens (*.bmp *.ico *.wmf *.emf *.jpg *.jpeg)</source>
        <translation>Bilder (*.bmp *.ico *.wmf *.emf *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Dados do projecto</source>
        <translation>Projektdaten</translation>
    </message>
    <message>
        <source>Dados e informações que definem o projecto</source>
        <translation>Daten und Angaben, die das Projekt festlegen</translation>
    </message>
    <message>
        <source>Espaço e Luminárias</source>
        <translation>Raum und Leuchten</translation>
    </message>
    <message>
        <source>Disposição das luminárias no espaço do projecto</source>
        <translation>Anordnung der Leuchten im Raum des Projekts</translation>
    </message>
    <message>
        <source>Resumo dos cálculos</source>
        <translation>Berechnungsübersicht</translation>
    </message>
    <message>
        <source>Resumo dos resultados do cálculo do projecto</source>
        <translation>Übersicht über die Berechnungsergebnisse des Projekts</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Resultados do projecto</source>
        <translation>Ergebnisse des Projekts</translation>
    </message>
    <message>
        <source>Custos</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Custos do projecto</source>
        <translation>Kosten des Projekts</translation>
    </message>
    <message>
        <source>Parede A</source>
        <translation>Wand A</translation>
    </message>
    <message>
        <source>Parede B</source>
        <translation>Wand B</translation>
    </message>
    <message>
        <source>Parede C</source>
        <translation>Wand C</translation>
    </message>
    <message>
        <source>Parede D</source>
        <translation>Wand D</translation>
    </message>
    <message>
        <source>Tecto</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Plano Trabalho</source>
        <translation>Nutzebene</translation>
    </message>
    <message>
        <source>Ilumin.  Média</source>
        <translation>E  mittel</translation>
    </message>
    <message>
        <source>Ilumin.  Min</source>
        <translation>E  min.</translation>
    </message>
    <message>
        <source>Ilumin.  Máx</source>
        <translation>E  max.</translation>
    </message>
    <message>
        <source>Unif.  Min/Max</source>
        <translation>Gleichm.  Emin/Emax</translation>
    </message>
    <message>
        <source>Unif.  Min/Méd</source>
        <translation>Gleichm.  Emin/Em</translation>
    </message>
    <message>
        <source>em   X:</source>
        <translation>bei   X:</translation>
    </message>
    <message>
        <source>em   Y:</source>
        <translation>bei   Y:</translation>
    </message>
    <message>
        <source>&amp;Valores iluminância...</source>
        <translation>&amp;Beleuchtungsstärkewerte...</translation>
    </message>
    <message>
        <source>&amp;Escala de tons...</source>
        <translation>&amp;Falschfarbendarstellung...</translation>
    </message>
    <message>
        <source>&amp;Linhas Isolux</source>
        <translation>&amp;Isoluxlinien</translation>
    </message>
    <message>
        <source>&amp;Representação 3D</source>
        <translation>&amp;3D-Darstellung</translation>
    </message>
    <message>
        <source>&amp;Secções...</source>
        <translation>&amp;Schnitte...</translation>
    </message>
    <message>
        <source>Ver A&amp;ntes</source>
        <translation>Seiten&amp;ansicht</translation>
    </message>
    <message>
        <source>&amp;Imprimir página</source>
        <translation>Seite &amp;drucken</translation>
    </message>
    <message>
        <source>Este projecto ainda não foi gravado!   Gostaria de o gravar?</source>
        <translation>Dieses Projekt wurde noch nicht gespeichert!   Möchten Sie es speichern?</translation>
    </message>
    <message>
        <source>O projecto  %1  foi modificado.  Gostaria de gravar as modificações?</source>
        <translation>Das Projekt  %1  wurde geändert.  Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>As novas medidas deixam %1 das %2 luminárias fora do espaço entre o plano de trabalho e o tecto:
%3
O cálculo só é possível depois de corrigir a altura de montagem (Z) destas luminárias ou as medidas do espaço.</source>
        <translation>Die neuen Maße lassen %1 der %2 Leuchten außerhalb des Bereichs zwischen Nutzebene und Decke:
%3
Die Berechnung ist erst möglich, nachdem die Montagehöhe (Z) dieser Leuchten oder die Raummaße korrigiert wurden.</translation>
    </message>
    <message>
        <source>O ficheiro %1 está aberto noutra janela. Feche essa janela ou grave com outro nome.</source>
        <translation>Die Datei %1 ist in einem anderen Fenster geöffnet. Schließen Sie dieses Fenster oder speichern Sie unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>Plano de trabalho: grelha de cálculo %1 × %2; paredes %3 × %4; tecto %5 × %6</source>
        <translation>Nutzebene: Berechnungsraster %1 × %2; Wände %3 × %4; Decke %5 × %6</translation>
    </message>
    <message>
        <source>Encandeamento (UGR):  %1</source>
        <translation>Blendung (UGR):  %1</translation>
    </message>
    <message>
        <source>Iluminância &amp;cilíndrica...</source>
        <translation>&amp;Zylindrische Beleuchtungsstärke...</translation>
    </message>
    <message>
        <source>A completar os resultados guardados…</source>
        <translation>Gespeicherte Ergebnisse werden vervollständigt…</translation>
    </message>
</context>
<context>
    <name>lumivar::TREAboutBox</name>
    <message>
        <source>Acerca...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Versão 1.1</source>
        <translation>Version 1.1</translation>
    </message>
    <message>
        <source>desconhecida</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Memória física disponível:</source>
        <translation>Verfügbarer physischer Speicher:</translation>
    </message>
    <message>
        <source>Memória em uso:</source>
        <translation>Belegter Speicher:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>lumivar::TRelatoriosDlg</name>
    <message>
        <source>Relatórios</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Folhas de Relatórios</source>
        <translation>Berichtsblätter</translation>
    </message>
    <message>
        <source>Cabeçalho / Rodapé</source>
        <translation>Kopf- / Fußzeile</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>&amp;Simples       (relatórios curtos)</source>
        <translation>&amp;Einfach       (kurze Berichte)</translation>
    </message>
    <message>
        <source>&amp;Normal        (mais informação)</source>
        <translation>&amp;Normal        (mehr Informationen)</translation>
    </message>
    <message>
        <source>A&amp;vançado   (muitos pormenores)</source>
        <translation>Er&amp;weitert   (viele Details)</translation>
    </message>
    <message>
        <source>&amp;Personalizado...</source>
        <translation>Ben&amp;utzerdefiniert...</translation>
    </message>
    <message>
        <source>&amp;Folhas</source>
        <translation>&amp;Blätter</translation>
    </message>
    <message>
        <source>&amp;Nenhuma</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>T&amp;odas</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>Zoom &amp; Bordos</source>
        <translation>Zoom &amp; Rahmen</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Altura da Página</source>
        <translation>Seitenhöhe</translation>
    </message>
    <message>
        <source>Toda a Página</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Bordos da página</source>
        <translation>Seitenrahmen</translation>
    </message>
    <message>
        <source>Bordo superior</source>
        <translation>Rahmen oben</translation>
    </message>
    <message>
        <source>Bordo inferior</source>
        <translation>Rahmen unten</translation>
    </message>
    <message>
        <source>Bordo esquerdo</source>
        <translation>Rahmen links</translation>
    </message>
    <message>
        <source>Bordo direito</source>
        <translation>Rahmen rechts</translation>
    </message>
    <message>
        <source>Mostrar as margens</source>
        <translation>Ränder anzeigen</translation>
    </message>
    <message>
        <source>Margens</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>&amp;Cabeçalho</source>
        <translation>&amp;Kopfzeile</translation>
    </message>
    <message>
        <source>&amp;Rodapé</source>
        <translation>&amp;Fußzeile</translation>
    </message>
    <message>
        <source>&amp;Grava nas Pref.</source>
        <translation>In Einstellungen &amp;speichern</translation>
    </message>
    <message>
        <source>Cabeçalho</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Rodapé</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <source>Parede A</source>
        <translation>Wand A</translation>
    </message>
    <message>
        <source>Parede B</source>
        <translation>Wand B</translation>
    </message>
    <message>
        <source>Parede C</source>
        <translation>Wand C</translation>
    </message>
    <message>
        <source>Parede D</source>
        <translation>Wand D</translation>
    </message>
    <message>
        <source>Plano de Trabalho</source>
        <translation>Nutzebene</translation>
    </message>
    <message>
        <source>Página de Rosto</source>
        <translation>Deckblatt</translation>
    </message>
    <message>
        <source>Apresentação do Projecto</source>
        <translation>Projektübersicht</translation>
    </message>
    <message>
        <source>Desenho cotado</source>
        <translation>Bemaßte Zeichnung</translation>
    </message>
    <message>
        <source>Ficha Técnica das Luminárias</source>
        <translation>Technisches Datenblatt der Leuchten</translation>
    </message>
    <message>
        <source>Listagem de cotas</source>
        <translation>Bemaßungsliste</translation>
    </message>
    <message>
        <source>Valores de Iluminância Tecto</source>
        <translation>Beleuchtungsstärkewerte Decke</translation>
    </message>
    <message>
        <source>Escala de tonalidades Tecto</source>
        <translation>Falschfarbendarstellung Decke</translation>
    </message>
    <message>
        <source>Linhas Isolux</source>
        <translation>Isoluxlinien</translation>
    </message>
    <message>
        <source>Representação em 3D</source>
        <translation>3D-Darstellung</translation>
    </message>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Beleuchtungsstärke-Schnitte</translation>
    </message>
    <message>
        <source>Cálculo dos custos</source>
        <translation>Kostenberechnung</translation>
    </message>
    <message>
        <source>%1
    (fica de fora: %2)</source>
        <translation>%1
    (entfällt: %2)</translation>
    </message>
    <message>
        <source>Esta folha não entra no relatório: %1.</source>
        <translation>Dieses Blatt ist nicht Teil des Berichts: %1.</translation>
    </message>
    <message>
        <source>Verificação de requisitos</source>
        <translation>Anforderungsprüfung</translation>
    </message>
</context>
<context>
    <name>lumivar::TRichEditForm</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Novo|Cria um novo ficheiro</source>
        <translation>Neu|Erstellt eine neue Datei</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Abrir...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Abrir|Abre um ficheiro já existente</source>
        <translation>Öffnen|Öffnet eine vorhandene Datei</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Grava|Grava o ficheiro actual</source>
        <translation>Speichern|Speichert die aktuelle Datei</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Grava &amp;Como...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Grava Como|Grava com um novo nome</source>
        <translation>Speichern unter|Speichert die Datei unter einem neuen Namen</translation>
    </message>
    <message>
        <source>&amp;Ver Antes...</source>
        <translation>Seiten&amp;ansicht...</translation>
    </message>
    <message>
        <source>Ver Antes|Ver uma previsão da impresão</source>
        <translation>Seitenansicht|Zeigt eine Vorschau des Ausdrucks</translation>
    </message>
    <message>
        <source>&amp;Imprimir...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Imprimir|Imprime o ficheiro actual</source>
        <translation>Drucken|Druckt die aktuelle Datei</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Anular</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Anular|Anula a última acção</source>
        <translation>Rückgängig|Macht die letzte Aktion rückgängig</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Corta</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Corta|Corta o que estiver seleccionado para a area de transferência</source>
        <translation>Ausschneiden|Schneidet die Auswahl aus und legt sie in die Zwischenablage</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>C&amp;opia</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copia|Copia o que estiver seleccionado para a area de transferência</source>
        <translation>Kopieren|Kopiert die Auswahl in die Zwischenablage</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Col&amp;a</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Cola|Cola o conteúdo da area de transferência</source>
        <translation>Einfügen|Fügt den Inhalt der Zwischenablage ein</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Selecciona Tudo</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Selecciona todo o texto</source>
        <translation>Markiert den gesamten Text</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Fonte...</source>
        <translation>&amp;Schriftart...</translation>
    </message>
    <message>
        <source>As fontes de letra</source>
        <translation>Schriftart auswählen</translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>&amp;Parágrafo...</source>
        <translation>&amp;Absatz...</translation>
    </message>
    <message>
        <source>O tipo de parágrafo</source>
        <translation>Absatzformat</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Itálico</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Sublinhado</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Left Align</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Alinhado a Esquerda</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Center Align</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Centrado</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right Align</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Alinhado a Direita</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>Justificar</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>&amp;Marcas</source>
        <translation>Auf&amp;zählungszeichen</translation>
    </message>
    <message>
        <source>Marcas|Activa ou desliga as marcas</source>
        <translation>Aufzählungszeichen|Schaltet die Aufzählungszeichen ein oder aus</translation>
    </message>
    <message>
        <source>&amp;Numerações</source>
        <translation>&amp;Nummerierung</translation>
    </message>
    <message>
        <source>Numerações|Activa ou desliga numerações</source>
        <translation>Nummerierung|Schaltet die Nummerierung ein oder aus</translation>
    </message>
    <message>
        <source>Dec Indent</source>
        <translation>Einzug verkleinern</translation>
    </message>
    <message>
        <source>Decrementa Indentação</source>
        <translation>Einzug verkleinern</translation>
    </message>
    <message>
        <source>Inc Indent</source>
        <translation>Einzug vergrößern</translation>
    </message>
    <message>
        <source>Incrementa Indentação</source>
        <translation>Einzug vergrößern</translation>
    </message>
    <message>
        <source>&amp;Ficheiro</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Sair desta aplicação</source>
        <translation>Beendet diese Anwendung</translation>
    </message>
    <message>
        <source>&amp;Edita</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Barra de Ferramentas</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Formatar Texto</source>
        <translation>Formatierungsleiste</translation>
    </message>
    <message>
        <source>&amp;Barra de ferramentas</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Formatar texto</source>
        <translation>&amp;Formatierungsleiste</translation>
    </message>
    <message>
        <source>For&amp;matar</source>
        <translation>For&amp;mat</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Conteúdos</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Procurar por Ajuda em...</source>
        <translation>&amp;Hilfe durchsuchen nach...</translation>
    </message>
    <message>
        <source>C&amp;omo obter Ajuda</source>
        <translation>Hilfe &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;Acerca...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>Formatar texto</source>
        <translation>Formatierungsleiste</translation>
    </message>
    <message>
        <source>Tipo de letra</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Tamanho da letra</source>
        <translation>Schriftgrad</translation>
    </message>
    <message>
        <source>Gravar as alterações do %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>OK para sobrepor %1</source>
        <translation>%1 überschreiben?</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Grava Como</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Ficheiros  Rich Text (*.rtf)</source>
        <translation>Rich-Text-Dateien (*.rtf)</translation>
    </message>
    <message>
        <source>Ficheiros de texto (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>ficheiros de texto (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Sem nome</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>N</source>
        <comment>letter on the bold button</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>I</source>
        <comment>letter on the italic button</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>S</source>
        <comment>letter on the underline button</comment>
        <translation>U</translation>
    </message>
    <message>
        <source>Lin: %1   Col: %2</source>
        <translation>Z: %1   Sp: %2</translation>
    </message>
</context>
<context>
    <name>lumivar::TSeccoesDlg</name>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Beleuchtungsstärke-Schnitte</translation>
    </message>
    <message>
        <source>Secções</source>
        <translation>Schnitte</translation>
    </message>
    <message>
        <source>&amp;Longitudinal  ( Y constante )</source>
        <translation>&amp;Längsschnitt  ( Y konstant )</translation>
    </message>
    <message>
        <source>&amp;Transversal   ( X constante )</source>
        <translation>&amp;Querschnitt   ( X konstant )</translation>
    </message>
    <message>
        <source>Previsão</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>lumivar::TaskProfileDialog</name>
    <message>
        <source>(desconhecida)</source>
        <translation>(unbekannt)</translation>
    </message>
    <message>
        <source>(do utilizador)</source>
        <translation>(eigenes)</translation>
    </message>
    <message>
        <source>Em modificada</source>
        <translation>modifizierter Em</translation>
    </message>
    <message>
        <source>Tarefa</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Número de referência ou parte do nome</source>
        <translation>Referenznummer oder Teil des Namens</translation>
    </message>
    <message>
        <source>&amp;Procurar</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.-Nr.</translation>
    </message>
    <message>
        <source>Em (lx)</source>
        <translation>Em (lx)</translation>
    </message>
    <message>
        <source>Em mod. (lx)</source>
        <translation>Em mod. (lx)</translation>
    </message>
    <message>
        <source>U0</source>
        <translation>U0</translation>
    </message>
    <message>
        <source>RUGL</source>
        <translation>RUGL</translation>
    </message>
    <message>
        <source>Ra</source>
        <translation>Ra</translation>
    </message>
    <message>
        <source>Usar o Em &amp;modificado</source>
        <translation>&amp;Modifizierten Em verwenden</translation>
    </message>
    <message>
        <source>Perfis do &amp;utilizador...</source>
        <translation>&amp;Eigene Profile...</translation>
    </message>
    <message>
        <source>(nenhuma)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>confirmados</source>
        <translation>bestätigt</translation>
    </message>
    <message>
        <source>em parte por confirmar</source>
        <translation>teils unbestätigt</translation>
    </message>
    <message>
        <source>por confirmar</source>
        <translation>unbestätigt</translation>
    </message>
    <message>
        <source>Valores confirmados: cada um dado por duas fontes públicas (%1).</source>
        <translation>Werte bestätigt: jeder von zwei öffentlichen Quellen angegeben (%1).</translation>
    </message>
    <message>
        <source>Valores por confirmar: nenhuma fonte pública encontrada; são os da edição anterior da norma. Confira-os na norma.</source>
        <translation>Werte unbestätigt: keine öffentliche Quelle gefunden; es sind die der vorigen Ausgabe der Norm. Prüfen Sie sie anhand der Norm.</translation>
    </message>
    <message>
        <source>Valores</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Valores em parte por confirmar: nem todos são dados por duas fontes públicas (%1). Confira-os na norma.</source>
        <translation>Werte teils unbestätigt: nicht alle geben zwei öffentliche Quellen an (%1). Prüfen Sie sie anhand der Norm.</translation>
    </message>
</context>
<context>
    <name>lumivar::UserTaskProfilesDialog</name>
    <message>
        <source>Perfis do utilizador</source>
        <translation>Eigene Profile</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>A&amp;pagar</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>1,2 m (sentado)</source>
        <translation>1,2 m (sitzend)</translation>
    </message>
    <message>
        <source>1,6 m (de pé)</source>
        <translation>1,6 m (stehend)</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Em necessária (lx)</source>
        <translation>Erforderlicher Em (lx)</translation>
    </message>
    <message>
        <source>Em modificada (lx)</source>
        <translation>Modifizierter Em (lx)</translation>
    </message>
    <message>
        <source>U0</source>
        <translation>U0</translation>
    </message>
    <message>
        <source>RUGL</source>
        <translation>RUGL</translation>
    </message>
    <message>
        <source>Ra</source>
        <translation>Ra</translation>
    </message>
    <message>
        <source>Em,z (lx)</source>
        <translation>Em,z (lx)</translation>
    </message>
    <message>
        <source>Altura de Em,z</source>
        <translation>Höhe von Em,z</translation>
    </message>
    <message>
        <source>Em,parede (lx)</source>
        <translation>Em,Wand (lx)</translation>
    </message>
    <message>
        <source>Em,tecto (lx)</source>
        <translation>Em,Decke (lx)</translation>
    </message>
    <message>
        <source>Novo perfil</source>
        <translation>Neues Profil</translation>
    </message>
</context>
</TS>
