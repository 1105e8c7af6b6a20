<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="pt_PT">
<context>
    <name>Calculation</name>
    <message>
        <source>O comprimento e a largura do local têm de ser maiores que zero.</source>
        <translation>La longueur et la largeur du local doivent être supérieures à zéro.</translation>
    </message>
    <message>
        <source>O plano de trabalho tem de ficar abaixo do tecto.</source>
        <translation>Le plan utile doit se trouver sous le plafond.</translation>
    </message>
    <message>
        <source>A margem não é um número válido.</source>
        <translation>La marge n&apos;est pas un nombre valide.</translation>
    </message>
    <message>
        <source>A margem não deixa área no plano de trabalho.</source>
        <translation>La marge ne laisse aucune surface sur le plan utile.</translation>
    </message>
    <message>
        <source>As reflectâncias têm de estar entre 0 e 100 %.</source>
        <translation>Les facteurs de réflexion doivent être compris entre 0 et 100 %.</translation>
    </message>
    <message>
        <source>As grelhas de cálculo têm de ter pelo menos uma divisão.</source>
        <translation>Les maillages de calcul doivent avoir au moins une division.</translation>
    </message>
    <message>
        <source>O factor de manutenção tem de ser maior que zero.</source>
        <translation>Le facteur de maintenance doit être supérieur à zéro.</translation>
    </message>
    <message>
        <source>A luminária %1 tem uma posição inválida.</source>
        <translation>Le luminaire %1 a une position non valide.</translation>
    </message>
    <message>
        <source>A luminária %1 não tem referência.</source>
        <translation>Le luminaire %1 n&apos;a pas de référence.</translation>
    </message>
    <message>
        <source>A referência &quot;%1&quot; tem dados fotométricos inválidos.</source>
        <translation>La référence « %1 » a des données photométriques non valides.</translation>
    </message>
    <message>
        <source>Cálculo interrompido.</source>
        <translation>Calcul interrompu.</translation>
    </message>
    <message>
        <source>O cálculo deu valores fora do alcance: verifique o fluxo e as intensidades das luminárias.</source>
        <translation>Le calcul a donné des valeurs hors limites : vérifiez le flux et les intensités des luminaires.</translation>
    </message>
    <message>
        <source>As reflexões precisam do cálculo directo das iluminâncias.</source>
        <translation>Le calcul des réflexions nécessite le calcul direct des éclairements.</translation>
    </message>
    <message>
        <source>As reflexões não têm solução: o local não absorve luz (reflectâncias de 100 %).</source>
        <translation>Les réflexions n&apos;ont pas de solution : le local n&apos;absorbe pas de lumière (facteurs de réflexion de 100 %).</translation>
    </message>
    <message>
        <source>As reflexões deram valores fora do alcance (reflectâncias próximas de 100 %).</source>
        <translation>Les réflexions ont donné des valeurs hors limites (facteurs de réflexion proches de 100 %).</translation>
    </message>
    <message>
        <source>Espaço insuficiente para os valores da grelha.</source>
        <translation>Place insuffisante pour les valeurs de la grille.</translation>
    </message>
    <message>
        <source>A luminária %1 está acima do tecto: a sua altura de montagem (Z) é maior que a altura do espaço.</source>
        <translation>Le luminaire %1 est au-dessus du plafond : sa hauteur de montage (Z) dépasse la hauteur du local.</translation>
    </message>
    <message>
        <source>A luminária %1 não está acima do plano de trabalho: a sua altura de montagem (Z) não é maior que a do plano de trabalho.</source>
        <translation>Le luminaire %1 n&apos;est pas au-dessus du plan utile : sa hauteur de montage (Z) ne dépasse pas celle du plan utile.</translation>
    </message>
</context>
<context>
    <name>ComplianceCheck</name>
    <message>
        <source>parede A</source>
        <translation>mur A</translation>
    </message>
    <message>
        <source>parede B</source>
        <translation>mur B</translation>
    </message>
    <message>
        <source>parede C</source>
        <translation>mur C</translation>
    </message>
    <message>
        <source>parede D</source>
        <translation>mur D</translation>
    </message>
    <message>
        <source>cumpre</source>
        <translation>conforme</translation>
    </message>
    <message>
        <source>não cumpre</source>
        <translation>non conforme</translation>
    </message>
    <message>
        <source>incompleto</source>
        <translation>incomplet</translation>
    </message>
    <message>
        <source>sem requisitos</source>
        <translation>aucune exigence</translation>
    </message>
    <message>
        <source>área de trabalho, grelha %1 × %2</source>
        <translation>zone de travail, grille %1 × %2</translation>
    </message>
    <message>
        <source>plano de trabalho, grelha de cálculo %1 × %2</source>
        <translation>plan de travail, grille de calcul %1 × %2</translation>
    </message>
    <message>
        <source>não pedido</source>
        <translation>non exigé</translation>
    </message>
    <message>
        <source>sem resultados: o projecto não foi calculado</source>
        <translation>aucun résultat : le projet n’a pas été calculé</translation>
    </message>
    <message>
        <source>a mais escura: %1</source>
        <translation>le plus sombre : %1</translation>
    </message>
    <message>
        <source>a menos uniforme: %1</source>
        <translation>le moins uniforme : %1</translation>
    </message>
    <message>
        <source>UGR do projecto não calculado</source>
        <translation>UGR du projet non calculé</translation>
    </message>
    <message>
        <source>nenhuma luminária colocada</source>
        <translation>aucun luminaire placé</translation>
    </message>
    <message>
        <source>Ra desconhecido: %1</source>
        <translation>Ra inconnu : %1</translation>
    </message>
    <message>
        <source>a %1 m de altura</source>
        <translation>à %1 m de hauteur</translation>
    </message>
    <message>
        <source>ainda não calculada</source>
        <translation>pas encore calculé</translation>
    </message>
</context>
<context>
    <name>ComplianceTexts</name>
    <message>
        <source>Grandeza</source>
        <translation>Grandeur</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Exigé</translation>
    </message>
    <message>
        <source>Obtido</source>
        <translation>Obtenu</translation>
    </message>
    <message>
        <source>Margem</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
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
        <translation>Ēm,mur</translation>
    </message>
    <message>
        <source>U0,parede</source>
        <translation>U0,mur</translation>
    </message>
    <message>
        <source>Ēm,tecto</source>
        <translation>Ēm,plafond</translation>
    </message>
    <message>
        <source>U0,tecto</source>
        <translation>U0,plafond</translation>
    </message>
    <message>
        <source>Ēm,z</source>
        <translation>Ēm,z</translation>
    </message>
    <message>
        <source>cumpre</source>
        <translation>conforme</translation>
    </message>
    <message>
        <source>não cumpre</source>
        <translation>non conforme</translation>
    </message>
    <message>
        <source>Potência instalada %1 W: %2 W/m²</source>
        <translation>Puissance installée %1 W : %2 W/m²</translation>
    </message>
    <message>
        <source>%1 W/m² por 100 lx</source>
        <translation>%1 W/m² par 100 lx</translation>
    </message>
    <message>
        <source>limite %1 W/m²: %2</source>
        <translation>limite %1 W/m² : %2</translation>
    </message>
    <message>
        <source>Energia anual %1 kWh: LENI %2 kWh/(m²·a), sem créditos de luz natural nem de ocupação</source>
        <translation>Énergie annuelle %1 kWh : LENI %2 kWh/(m²·a), sans crédit de lumière naturelle ni d’occupation</translation>
    </message>
    <message>
        <source>limite %1 kWh/(m²·a): %2</source>
        <translation>limite %1 kWh/(m²·a) : %2</translation>
    </message>
    <message>
        <source>Energia anual: os custos não indicam horas de utilização</source>
        <translation>Énergie annuelle : les coûts n’indiquent pas d’heures d’utilisation</translation>
    </message>
    <message>
        <source>Cumpre</source>
        <translation>Conforme</translation>
    </message>
    <message>
        <source>Não cumpre</source>
        <translation>Non conforme</translation>
    </message>
    <message>
        <source>Incompleto: há requisitos que não se podem verificar</source>
        <translation>Incomplet : certaines exigences ne peuvent pas être vérifiées</translation>
    </message>
    <message>
        <source>Sem requisitos a verificar</source>
        <translation>Aucune exigence à vérifier</translation>
    </message>
    <message>
        <source>Requisitos do projecto</source>
        <translation>Exigences du projet</translation>
    </message>
    <message>
        <source>Perfil de tarefa %1</source>
        <translation>Profil de tâche %1</translation>
    </message>
    <message>
        <source>a %1 m de altura</source>
        <translation>à %1 m de hauteur</translation>
    </message>
    <message>
        <source>MF %1 = 1 / %2 (factor de manutenção dos dados do projecto)</source>
        <translation>MF %1 = 1 / %2 (facteur de maintenance des données du projet)</translation>
    </message>
    <message>
        <source>(valores em parte por confirmar)</source>
        <translation>(valeurs en partie à confirmer)</translation>
    </message>
    <message>
        <source>(valores por confirmar)</source>
        <translation>(valeurs à confirmer)</translation>
    </message>
</context>
<context>
    <name>CostComparison</name>
    <message>
        <source>Custos de aquisição</source>
        <translation>Coûts d&apos;acquisition</translation>
    </message>
    <message>
        <source>Custos de energia anual</source>
        <translation>Coûts annuels d&apos;énergie</translation>
    </message>
    <message>
        <source>Custos de manutenção anual</source>
        <translation>Coûts de maintenance annuels</translation>
    </message>
    <message>
        <source>Somatório dos custos 1º Ano</source>
        <translation>Total des coûts 1re année</translation>
    </message>
    <message>
        <source>Poupança Anual</source>
        <translation>Économie annuelle</translation>
    </message>
    <message>
        <source>Amortização</source>
        <translation>Amortissement</translation>
    </message>
    <message>
        <source>Custos de aquisição  =  Solução A - Solução B</source>
        <translation>Coûts d&apos;acquisition  =  Solution A - Solution B</translation>
    </message>
</context>
<context>
    <name>CylindricalIlluminance</name>
    <message>
        <source>a altura %1 m não fica entre o plano de trabalho e o tecto, onde há luz reflectida</source>
        <translation>la hauteur %1 m n’est pas comprise entre le plan de travail et le plafond, où il y a de la lumière réfléchie</translation>
    </message>
    <message>
        <source>grelha vazia</source>
        <translation>grille vide</translation>
    </message>
</context>
<context>
    <name>DescriptionCatalogue</name>
    <message>
        <source>Não foi encontrada a luminária: %1</source>
        <translation>Luminaire introuvable : %1</translation>
    </message>
    <message>
        <source>Não foi possível determinar o bloco de informações da luminária: %1</source>
        <translation>Impossible de déterminer le bloc d&apos;informations du luminaire : %1</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>Aid&amp;e</translation>
    </message>
</context>
<context>
    <name>FileTypeRegistration</name>
    <message>
        <source>Não foi possível registar o tipo de ficheiro dos projectos (%1).</source>
        <translation>Impossible d&apos;associer le type de fichier des projets (%1).</translation>
    </message>
    <message>
        <source>Não foi possível registar o tipo de ficheiro dos projectos.</source>
        <translation>Impossible d&apos;associer le type de fichier des projets.</translation>
    </message>
</context>
<context>
    <name>GldfReader</name>
    <message>
        <source>não é um arquivo zip legível (%1)</source>
        <translation>ce n&apos;est pas une archive zip lisible (%1)</translation>
    </message>
    <message>
        <source>o arquivo tem %1 membros, acima do limite de %2</source>
        <translation>l&apos;archive contient %1 éléments, au-delà de la limite de %2</translation>
    </message>
    <message>
        <source>o membro nº %1 do arquivo não pode ser lido</source>
        <translation>l&apos;élément n° %1 de l&apos;archive ne peut pas être lu</translation>
    </message>
    <message>
        <source>o membro &quot;%1&quot; tem um caminho inseguro (absoluto ou com &quot;..&quot;)</source>
        <translation>l&apos;élément « %1 » a un chemin non sûr (absolu ou avec « .. »)</translation>
    </message>
    <message>
        <source>o membro %1 tem %2 descomprimido, acima do limite de %3 por membro</source>
        <translation>l&apos;élément %1 fait %2 décompressé, au-delà de la limite de %3 par élément</translation>
    </message>
    <message>
        <source>o membro %1 está comprimido %2 vezes, acima do limite de %3 vezes (bomba zip)</source>
        <translation>l&apos;élément %1 est compressé %2 fois, au-delà de la limite de %3 fois (bombe zip)</translation>
    </message>
    <message>
        <source>os membros somam mais de %1 descomprimidos, acima do limite do arquivo</source>
        <translation>les éléments totalisent plus de %1 décompressés, au-delà de la limite de l&apos;archive</translation>
    </message>
    <message>
        <source>falta o membro %1 no arquivo</source>
        <translation>l&apos;élément %1 manque dans l&apos;archive</translation>
    </message>
    <message>
        <source>o membro %1 não pode ser lido (%2)</source>
        <translation>l&apos;élément %1 ne peut pas être lu (%2)</translation>
    </message>
    <message>
        <source>o membro %1 não tem o tamanho que o arquivo indica</source>
        <translation>l&apos;élément %1 n&apos;a pas la taille indiquée par l&apos;archive</translation>
    </message>
    <message>
        <source>Não foi possível abrir o contentor GLDF!
%1</source>
        <translation>Impossible d&apos;ouvrir le conteneur GLDF !
%1</translation>
    </message>
    <message>
        <source>Não foi possível abrir o contentor GLDF!
%1: %2</source>
        <translation>Impossible d&apos;ouvrir le conteneur GLDF !
%1 : %2</translation>
    </message>
    <message>
        <source>o product.xml dá a %1 o valor &quot;%2&quot;, que não é um número válido</source>
        <translation>product.xml donne à %1 la valeur « %2 », qui n&apos;est pas un nombre valide</translation>
    </message>
    <message>
        <source>o product.xml refere o ficheiro &quot;%1&quot;, que não está no arquivo</source>
        <translation>product.xml fait référence au fichier « %1 », absent de l&apos;archive</translation>
    </message>
    <message>
        <source>a fotometria &quot;%1&quot; está num endereço da internet, que não é lido</source>
        <translation>la photométrie « %1 » se trouve à une adresse internet, qui n&apos;est pas lue</translation>
    </message>
    <message>
        <source>o product.xml não descreve nenhuma variante do produto</source>
        <translation>product.xml ne décrit aucune variante du produit</translation>
    </message>
    <message>
        <source>o product.xml refere em %1 o identificador &quot;%2&quot;, que não está definido</source>
        <translation>product.xml fait référence dans %1 à l&apos;identifiant « %2 », qui n&apos;est pas défini</translation>
    </message>
    <message>
        <source>%1: a fotometria está num formato que o programa não lê (%2)</source>
        <translation>%1 : la photométrie est dans un format que le programme ne lit pas (%2)</translation>
    </message>
    <message>
        <source>%1: o ficheiro é demasiado grande (%2 bytes)</source>
        <translation>%1 : le fichier est trop volumineux (%2 octets)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>falta o product.xml, que descreve o produto</source>
        <translation>product.xml, qui décrit le produit, est absent</translation>
    </message>
    <message>
        <source>o product.xml não é XML válido: %1 (byte %2)</source>
        <translation>product.xml n&apos;est pas un XML valide : %1 (octet %2)</translation>
    </message>
    <message>
        <source>o product.xml não tem o elemento Root de um produto GLDF</source>
        <translation>product.xml n&apos;a pas l&apos;élément Root d&apos;un produit GLDF</translation>
    </message>
    <message>
        <source>o ficheiro não existe ou não pode ser lido</source>
        <translation>le fichier n&apos;existe pas ou ne peut pas être lu</translation>
    </message>
    <message>
        <source>o ficheiro é demasiado grande (%1 bytes)</source>
        <translation>le fichier est trop volumineux (%1 octets)</translation>
    </message>
    <message>
        <source>erro de leitura do ficheiro</source>
        <translation>erreur de lecture du fichier</translation>
    </message>
    <message>
        <source>o product.xml dá a Rotation/%1 o valor %2, fora de 0 a 360</source>
        <translation>le product.xml donne à Rotation/%1 la valeur %2, hors de 0 à 360</translation>
    </message>
</context>
<context>
    <name>GldfReference</name>
    <message>
        <source>o produto não tem a variante %1</source>
        <translation>le produit n’a pas de variante %1</translation>
    </message>
    <message>
        <source>%1: a fotometria não foi lida</source>
        <translation>%1 : la photométrie n’a pas été lue</translation>
    </message>
    <message>
        <source>a variante &quot;%1&quot; não tem emissores de luz para o funcionamento normal</source>
        <translation>la variante « %1 » n’a pas d’émetteurs de lumière pour le fonctionnement normal</translation>
    </message>
</context>
<context>
    <name>LampBase</name>
    <message>
        <source>Convencional</source>
        <translation>Conventionnel</translation>
    </message>
    <message>
        <source>Electrónico</source>
        <translation>Électronique</translation>
    </message>
    <message>
        <source>Elect. Reg. Fluxo</source>
        <translation>Électr. gradable</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Compacta</source>
        <translation>Compacte</translation>
    </message>
    <message>
        <source>Circulínea</source>
        <translation>Circulaire</translation>
    </message>
    <message>
        <source>Descarga</source>
        <translation>Décharge</translation>
    </message>
    <message>
        <source>Fluorescente</source>
        <translation>Fluorescente</translation>
    </message>
    <message>
        <source>Halogéneo</source>
        <translation>Halogène</translation>
    </message>
</context>
<context>
    <name>LumenMethod</name>
    <message>
        <source>O número de luminárias necessário é demasiado grande.</source>
        <translation>Le nombre de luminaires nécessaire est trop grand.</translation>
    </message>
    <message>
        <source>O factor de utilização não tem solução: o local não absorve luz (reflectâncias de 100 %).</source>
        <translation>Le facteur d&apos;utilisation n&apos;a pas de solution : le local n&apos;absorbe pas de lumière (facteurs de réflexion de 100 %).</translation>
    </message>
    <message>
        <source>O factor de utilização deu um valor fora do alcance.</source>
        <translation>Le facteur d&apos;utilisation a donné une valeur hors limites.</translation>
    </message>
    <message>
        <source>O comprimento e a largura do local têm de ser maiores que zero.</source>
        <translation>La longueur et la largeur du local doivent être supérieures à zéro.</translation>
    </message>
    <message>
        <source>O factor de manutenção tem de ser maior que zero.</source>
        <translation>Le facteur de maintenance doit être supérieur à zéro.</translation>
    </message>
    <message>
        <source>A iluminância pretendida não pode ser negativa.</source>
        <translation>L&apos;éclairement demandé ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>A luminária não tem fluxo luminoso: verifique as lâmpadas da referência.</source>
        <translation>Le luminaire n&apos;a pas de flux lumineux : vérifiez les lampes de la référence.</translation>
    </message>
    <message>
        <source>A tabela de intensidades da luminária tem valores inválidos.</source>
        <translation>La table des intensités du luminaire contient des valeurs non valides.</translation>
    </message>
    <message>
        <source>A área de trabalho não tem dimensões válidas.</source>
        <translation>La zone de travail n&apos;a pas de dimensions valides.</translation>
    </message>
    <message>
        <source>O plano de trabalho tem de ficar abaixo do tecto.</source>
        <translation>Le plan utile doit se trouver sous le plafond.</translation>
    </message>
    <message>
        <source>A luminária não tem intensidades nos planos C180 e C270: o método dos lúmens não se aplica.</source>
        <translation>Le luminaire n&apos;a pas d&apos;intensités dans les plans C180 et C270 : la méthode des lumens ne s&apos;applique pas.</translation>
    </message>
    <message>
        <source>A luminária não emite fluxo segundo a sua tabela de intensidades e o seu rendimento.</source>
        <translation>Le luminaire n&apos;émet aucun flux selon sa table des intensités et son rendement.</translation>
    </message>
    <message>
        <source>O índice do local é demasiado grande para o método dos lúmens.</source>
        <translation>L&apos;indice du local est trop grand pour la méthode des lumens.</translation>
    </message>
    <message>
        <source>O factor de utilização da luminária neste local é nulo.</source>
        <translation>Le facteur d&apos;utilisation du luminaire dans ce local est nul.</translation>
    </message>
</context>
<context>
    <name>LuminairePlacement</name>
    <message>
        <source>Referência de luminária inexistente.</source>
        <translation>Référence de luminaire inexistante.</translation>
    </message>
    <message>
        <source>Demasiadas luminárias para colocar de uma só vez.</source>
        <translation>Trop de luminaires à placer en une seule fois.</translation>
    </message>
</context>
<context>
    <name>LuminousAreaSection</name>
    <message>
        <source>As áreas luminosas guardadas no projecto estão danificadas; usam-se as medidas das luminárias.</source>
        <translation>Les surfaces lumineuses enregistrées dans le projet sont endommagées ; les dimensions des luminaires sont utilisées.</translation>
    </message>
</context>
<context>
    <name>MailHandoff</name>
    <message>
        <source>Não foi possível criar a pasta temporária %1.</source>
        <translation>Impossible de créer le dossier temporaire %1.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária: %1</source>
        <translation>Impossible de créer le dossier temporaire : %1</translation>
    </message>
    <message>
        <source>Não foi encontrado um programa de correio electrónico.</source>
        <translation>Aucun programme de messagerie n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Não existe o ficheiro %1.</source>
        <translation>Le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o programa de correio electrónico: %1</source>
        <translation>Impossible d&apos;ouvrir le programme de messagerie : %1</translation>
    </message>
    <message>
        <source>O programa de correio electrónico terminou com um erro.</source>
        <translation>Le programme de messagerie s&apos;est terminé sur une erreur.</translation>
    </message>
    <message>
        <source>O programa de correio electrónico não abriu a mensagem (código %1).</source>
        <translation>Le programme de messagerie n&apos;a pas ouvert le message (code %1).</translation>
    </message>
</context>
<context>
    <name>MemoDocument</name>
    <message>
        <source>Não foi possível abrir %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>%1 é demasiado grande para ser um documento.</source>
        <translation>%1 est trop volumineux pour être un document.</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
</context>
<context>
    <name>PageMargins</name>
    <message>
        <source>As margens das páginas do relatório guardadas no projecto não deixam espaço para imprimir: são usadas as margens por omissão (15 mm; 25 mm em baixo).</source>
        <translation>Les marges des pages du rapport enregistrées dans le projet ne laissent aucune place pour imprimer : les marges par défaut sont utilisées (15 mm ; 25 mm en bas).</translation>
    </message>
</context>
<context>
    <name>PhotometryReaders</name>
    <message>
        <source>da assinatura</source>
        <translation>de la signature</translation>
    </message>
    <message>
        <source>da descrição da luminária</source>
        <translation>de la description du luminaire</translation>
    </message>
    <message>
        <source>do número de ângulos</source>
        <translation>du nombre d&apos;angles</translation>
    </message>
    <message>
        <source>da tabela de intensidades</source>
        <translation>de la table des intensités</translation>
    </message>
    <message>
        <source>da tabela UGR</source>
        <translation>de la table UGR</translation>
    </message>
    <message>
        <source>linha %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>o ficheiro acaba na linha %1 antes da linha %2 (%3)</source>
        <translation>le fichier se termine à la ligne %1, avant la ligne %2 (%3)</translation>
    </message>
    <message>
        <source>%1: esperava-se um número (%2) e encontrou-se &quot;%3&quot;</source>
        <translation>%1 : nombre attendu (%2), trouvé « %3 »</translation>
    </message>
    <message>
        <source>%1: %2 inválido (%3)</source>
        <translation>%1 : %2 non valide (%3)</translation>
    </message>
    <message>
        <source>o ficheiro EULUMDAT está vazio</source>
        <translation>le fichier EULUMDAT est vide</translation>
    </message>
    <message>
        <source>empresa</source>
        <translation>société</translation>
    </message>
    <message>
        <source>indicador de tipo Ityp</source>
        <translation>indicateur de type Ityp</translation>
    </message>
    <message>
        <source>indicador de simetria Isym</source>
        <translation>indicateur de symétrie Isym</translation>
    </message>
    <message>
        <source>número de planos C Mc</source>
        <translation>nombre de plans C Mc</translation>
    </message>
    <message>
        <source>número de ângulos gama Ng</source>
        <translation>nombre d&apos;angles gamma Ng</translation>
    </message>
    <message>
        <source>número do relatório</source>
        <translation>numéro du rapport de mesure</translation>
    </message>
    <message>
        <source>nome da luminária</source>
        <translation>nom du luminaire</translation>
    </message>
    <message>
        <source>número da luminária</source>
        <translation>numéro du luminaire</translation>
    </message>
    <message>
        <source>data/utilizador</source>
        <translation>date/utilisateur</translation>
    </message>
    <message>
        <source>comprimento ou diâmetro</source>
        <translation>longueur ou diamètre</translation>
    </message>
    <message>
        <source>largura</source>
        <translation>largeur</translation>
    </message>
    <message>
        <source>altura</source>
        <translation>hauteur</translation>
    </message>
    <message>
        <source>rendimento LORL</source>
        <translation>rendement LORL</translation>
    </message>
    <message>
        <source>factor de conversão das intensidades</source>
        <translation>facteur de conversion des intensités</translation>
    </message>
    <message>
        <source>inclinação durante a medição</source>
        <translation>inclinaison pendant la mesure</translation>
    </message>
    <message>
        <source>número de conjuntos de lâmpadas</source>
        <translation>nombre de jeux de lampes</translation>
    </message>
    <message>
        <source>%1: factor de conversão das intensidades inválido (%2)</source>
        <translation>%1 : facteur de conversion des intensités non valide (%2)</translation>
    </message>
    <message>
        <source>%1: rendimento LORL fora de 0 a 100 % (%2)</source>
        <translation>%1 : rendement LORL hors de 0 à 100 % (%2)</translation>
    </message>
    <message>
        <source>%1: %2 conjuntos de lâmpadas; uma luminária guarda no máximo quatro</source>
        <translation>%1 : %2 jeux de lampes ; un luminaire en contient au plus quatre</translation>
    </message>
    <message>
        <source>número de lâmpadas</source>
        <translation>nombre de lampes</translation>
    </message>
    <message>
        <source>%1: conjunto de lâmpadas sem lâmpadas</source>
        <translation>%1 : jeu de lampes sans lampe</translation>
    </message>
    <message>
        <source>tipo de lâmpada</source>
        <translation>type de lampe</translation>
    </message>
    <message>
        <source>fluxo luminoso das lâmpadas</source>
        <translation>flux lumineux des lampes</translation>
    </message>
    <message>
        <source>%1: fluxo luminoso das lâmpadas inválido</source>
        <translation>%1 : flux lumineux des lampes non valide</translation>
    </message>
    <message>
        <source>potência com balastro</source>
        <translation>puissance avec ballast</translation>
    </message>
    <message>
        <source>o ficheiro tem %1 linhas; Mc = %2, Ng = %3 e Isym = %4 pedem %5</source>
        <translation>le fichier a %1 lignes ; Mc = %2, Ng = %3 et Isym = %4 en demandent %5</translation>
    </message>
    <message>
        <source>%1: há linhas a mais depois das intensidades (contagens Mc, Ng ou Isym erradas?)</source>
        <translation>%1 : lignes en trop après les intensités (valeurs Mc, Ng ou Isym erronées ?)</translation>
    </message>
    <message>
        <source>ângulo C</source>
        <translation>angle C</translation>
    </message>
    <message>
        <source>%1: ângulo C %2 fora de 0 a 360 graus</source>
        <translation>%1 : angle C %2 hors de 0 à 360 degrés</translation>
    </message>
    <message>
        <source>%1: os ângulos C não são crescentes</source>
        <translation>%1 : les angles C ne sont pas croissants</translation>
    </message>
    <message>
        <source>%1: com Isym = %2 este ângulo C devia ser %3 e é %4</source>
        <translation>%1 : avec Isym = %2, cet angle C devrait être %3 et vaut %4</translation>
    </message>
    <message>
        <source>ângulo gama</source>
        <translation>angle gamma</translation>
    </message>
    <message>
        <source>%1: ângulo gama %2 fora de 0 a 180 graus</source>
        <translation>%1 : angle gamma %2 hors de 0 à 180 degrés</translation>
    </message>
    <message>
        <source>%1: os ângulos gama não são crescentes</source>
        <translation>%1 : les angles gamma ne sont pas croissants</translation>
    </message>
    <message>
        <source>intensidade</source>
        <translation>intensité</translation>
    </message>
    <message>
        <source>o ficheiro acaba na %1 antes de %2</source>
        <translation>le fichier se termine à la %1, il manque : %2</translation>
    </message>
    <message>
        <source>o ficheiro IES está vazio</source>
        <translation>le fichier IES est vide</translation>
    </message>
    <message>
        <source>não é um ficheiro IES: falta a linha TILT=</source>
        <translation>ce n&apos;est pas un fichier IES : la ligne TILT= manque</translation>
    </message>
    <message>
        <source>geometria da lâmpada na tabela de inclinação</source>
        <translation>géométrie de la lampe dans la table d&apos;inclinaison</translation>
    </message>
    <message>
        <source>número de ângulos de inclinação</source>
        <translation>nombre d&apos;angles d&apos;inclinaison</translation>
    </message>
    <message>
        <source>%1: a tabela de inclinação anuncia %2 ângulos, mas o ficheiro não tem valores que cheguem</source>
        <translation>%1 : la table d&apos;inclinaison annonce %2 angles, mais le fichier n&apos;a pas assez de valeurs</translation>
    </message>
    <message>
        <source>ângulo de inclinação</source>
        <translation>angle d&apos;inclinaison</translation>
    </message>
    <message>
        <source>%1: os ângulos de inclinação não são crescentes</source>
        <translation>%1 : les angles d&apos;inclinaison ne sont pas croissants</translation>
    </message>
    <message>
        <source>factor de inclinação</source>
        <translation>facteur d&apos;inclinaison</translation>
    </message>
    <message>
        <source>%1: factor de inclinação negativo</source>
        <translation>%1 : facteur d&apos;inclinaison négatif</translation>
    </message>
    <message>
        <source>lúmens por lâmpada</source>
        <translation>lumens par lampe</translation>
    </message>
    <message>
        <source>%1: lúmens por lâmpada inválidos (%2)</source>
        <translation>%1 : lumens par lampe non valides (%2)</translation>
    </message>
    <message>
        <source>multiplicador das candelas</source>
        <translation>multiplicateur des candelas</translation>
    </message>
    <message>
        <source>%1: multiplicador das candelas inválido</source>
        <translation>%1 : multiplicateur des candelas non valide</translation>
    </message>
    <message>
        <source>número de ângulos verticais</source>
        <translation>nombre d&apos;angles verticaux</translation>
    </message>
    <message>
        <source>número de ângulos horizontais</source>
        <translation>nombre d&apos;angles horizontaux</translation>
    </message>
    <message>
        <source>tipo fotométrico</source>
        <translation>type photométrique</translation>
    </message>
    <message>
        <source>%1: fotometria do tipo A não é suportada (só os tipos C, o das luminárias de interior, e B, o dos projectores)</source>
        <translation>%1 : la photométrie de type A n&apos;est pas prise en charge (seulement les types C, celui des luminaires d&apos;intérieur, et B, celui des projecteurs)</translation>
    </message>
    <message>
        <source>tipo de unidades (1 pés, 2 metros)</source>
        <translation>type d&apos;unités (1 pieds, 2 mètres)</translation>
    </message>
    <message>
        <source>dimensões da abertura luminosa</source>
        <translation>dimensions de la surface lumineuse</translation>
    </message>
    <message>
        <source>factor do balastro</source>
        <translation>facteur de ballast</translation>
    </message>
    <message>
        <source>%1: factor do balastro inválido</source>
        <translation>%1 : facteur de ballast non valide</translation>
    </message>
    <message>
        <source>factor fotométrico balastro-lâmpada</source>
        <translation>facteur photométrique ballast-lampe</translation>
    </message>
    <message>
        <source>potência de entrada</source>
        <translation>puissance absorbée</translation>
    </message>
    <message>
        <source>%1: o ficheiro anuncia %2 ângulos verticais e %3 horizontais, mas tem só %4 dos %5 valores que se seguem</source>
        <translation>%1 : le fichier annonce %2 angles verticaux et %3 horizontaux, mais ne contient que %4 des %5 valeurs qui suivent</translation>
    </message>
    <message>
        <source>ângulo vertical</source>
        <translation>angle vertical</translation>
    </message>
    <message>
        <source>%1: ângulo vertical %2 fora de %3 a %4 graus</source>
        <translation>%1 : angle vertical %2 hors de %3 à %4 degrés</translation>
    </message>
    <message>
        <source>%1: os ângulos verticais não são crescentes</source>
        <translation>%1 : les angles verticaux ne sont pas croissants</translation>
    </message>
    <message>
        <source>ângulo horizontal</source>
        <translation>angle horizontal</translation>
    </message>
    <message>
        <source>%1: ângulo horizontal %2 fora de %3 a %4 graus</source>
        <translation>%1 : angle horizontal %2 hors de %3 à %4 degrés</translation>
    </message>
    <message>
        <source>%1: os ângulos horizontais não são crescentes</source>
        <translation>%1 : les angles horizontaux ne sont pas croissants</translation>
    </message>
    <message>
        <source>ângulos horizontais de %1 a %2: não correspondem a nenhuma simetria (0, 0–90, 0–180, 90–270, 0–360)</source>
        <translation>angles horizontaux de %1 à %2 : ne correspondent à aucune symétrie (0, 0–90, 0–180, 90–270, 0–360)</translation>
    </message>
    <message>
        <source>valor de candela</source>
        <translation>valeur de candela</translation>
    </message>
    <message>
        <source>%1: há %2 valores a mais depois da tabela de candelas (contagens erradas?)</source>
        <translation>%1 : %2 valeurs en trop après la table des candelas (nombres erronés ?)</translation>
    </message>
    <message>
        <source>a tabela de candelas não emite fluxo luminoso</source>
        <translation>la table des candelas n&apos;émet aucun flux lumineux</translation>
    </message>
    <message>
        <source>do cabeçalho</source>
        <translation>de l&apos;en-tête</translation>
    </message>
    <message>
        <source>do fluxo da lâmpada</source>
        <translation>du flux de la lampe</translation>
    </message>
    <message>
        <source>dos valores auxiliares</source>
        <translation>des valeurs auxiliaires</translation>
    </message>
    <message>
        <source>das dimensões da luminária</source>
        <translation>des dimensions du luminaire</translation>
    </message>
    <message>
        <source>número de ângulos gama (%1) ou de planos C (%2) negativo</source>
        <translation>nombre d&apos;angles gamma (%1) ou de plans C (%2) négatif</translation>
    </message>
    <message>
        <source>dos multiplicadores da tabela de intensidades</source>
        <translation>des multiplicateurs de la table des intensités</translation>
    </message>
    <message>
        <source>Não foi possível abrir o ficheiro da Luminária!
%1</source>
        <translation>Impossible d&apos;ouvrir le fichier du luminaire !
%1</translation>
    </message>
    <message>
        <source>Não foi possível abrir o ficheiro da Luminária!
%1: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier du luminaire !
%1 : %2</translation>
    </message>
    <message>
        <source>o ficheiro não existe ou não pode ser lido</source>
        <translation>le fichier n&apos;existe pas ou ne peut pas être lu</translation>
    </message>
    <message>
        <source>o ficheiro é demasiado grande (%1 bytes)</source>
        <translation>le fichier est trop volumineux (%1 octets)</translation>
    </message>
    <message>
        <source>o ficheiro não pode ser aberto para leitura</source>
        <translation>le fichier ne peut pas être ouvert en lecture</translation>
    </message>
    <message>
        <source>erro de leitura do ficheiro</source>
        <translation>erreur de lecture du fichier</translation>
    </message>
    <message>
        <source>o ficheiro termina no byte %1, antes do fim %2</source>
        <translation>le fichier se termine à l&apos;octet %1, avant la fin %2</translation>
    </message>
    <message>
        <source>A distribuição não tem ângulos.</source>
        <translation>La répartition lumineuse ne comporte aucun angle.</translation>
    </message>
    <message>
        <source>O número de intensidades não condiz com o número de ângulos.</source>
        <translation>Le nombre d&apos;intensités ne correspond pas au nombre d&apos;angles.</translation>
    </message>
    <message>
        <source>Ângulo gama fora de 0 a 180 graus.</source>
        <translation>Angle gamma hors de 0 à 180 degrés.</translation>
    </message>
    <message>
        <source>Os ângulos gama não são crescentes.</source>
        <translation>Les angles gamma ne sont pas croissants.</translation>
    </message>
    <message>
        <source>Ângulo C fora de 0 a 360 graus.</source>
        <translation>Angle C hors de 0 à 360 degrés.</translation>
    </message>
    <message>
        <source>Intensidade que não é um número finito.</source>
        <translation>Intensité qui n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>Ângulo do tipo B fora de -90 a 90 graus.</source>
        <translation>Angle de type B hors de -90 à 90 degrés.</translation>
    </message>
    <message>
        <source>Os ângulos do tipo B não são crescentes.</source>
        <translation>Les angles de type B ne sont pas croissants.</translation>
    </message>
    <message>
        <source>restituição de cor</source>
        <translation>rendu des couleurs</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>O método das reflexões do projecto está incompleto.</source>
        <translation>La méthode des réflexions du projet est incomplète.</translation>
    </message>
    <message>
        <source>O método das reflexões do projecto é de uma versão desconhecida.</source>
        <translation>La méthode des réflexions du projet est d&apos;une version inconnue.</translation>
    </message>
    <message>
        <source>O método das reflexões do projecto é desconhecido.</source>
        <translation>La méthode des réflexions du projet est inconnue.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>A Drive não se encontra preparada!</source>
        <translation>Le lecteur n&apos;est pas prêt !</translation>
    </message>
    <message>
        <source>Há um erro de I/O: %1

%2</source>
        <translation>Une erreur d&apos;entrée/sortie s&apos;est produite : %1

%2</translation>
    </message>
    <message>
        <source>O ficheiro não é um projecto Lumivar.</source>
        <translation>Le fichier n&apos;est pas un projet Lumivar.</translation>
    </message>
    <message>
        <source>O ficheiro termina antes do fim dos dados do projecto.</source>
        <translation>Le fichier se termine avant la fin des données du projet.</translation>
    </message>
    <message>
        <source>O comprimento das observações ou da fotografia não é plausível para o tamanho do ficheiro.</source>
        <translation>La longueur des observations ou de la photo n&apos;est pas plausible pour la taille du fichier.</translation>
    </message>
    <message>
        <source>O número de %1 (%2) não cabe no resto do ficheiro: o ficheiro está truncado ou danificado.</source>
        <translation>Le nombre de %1 (%2) ne tient pas dans le reste du fichier : le fichier est tronqué ou endommagé.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o ficheiro!
%1
%2</source>
        <translation>Impossible d&apos;ouvrir le fichier !
%1
%2</translation>
    </message>
    <message>
        <source>O ficheiro  %1  não foi encontrado!</source>
        <translation>Le fichier  %1  est introuvable !</translation>
    </message>
    <message>
        <source>Não foi possível abrir o ficheiro!
%1</source>
        <translation>Impossible d&apos;ouvrir le fichier !
%1</translation>
    </message>
    <message>
        <source>O ficheiro &quot;%1&quot; é um projecto Lumivar %2

Vai ser convertido para um novo projecto Lumivar 3.1</source>
        <translation>Le fichier « %1 » est un projet Lumivar %2

Il va être converti en un nouveau projet Lumivar 3.1</translation>
    </message>
    <message>
        <source>referências de luminárias</source>
        <translation>références de luminaires</translation>
    </message>
    <message>
        <source>luminárias colocadas</source>
        <translation>luminaires placés</translation>
    </message>
    <message>
        <source>A luminária nº %1 refere-se a uma referência inexistente (%2).</source>
        <translation>Le luminaire n° %1 renvoie à une référence inexistante (%2).</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro!

%1</source>
        <translation>Impossible d&apos;enregistrer le fichier !

%1</translation>
    </message>
    <message>
        <source>Os dados do projecto que seguem a fotografia estão danificados.</source>
        <translation>Les données du projet qui suivent la photographie sont endommagées.</translation>
    </message>
    <message>
        <source>O projecto foi gravado por uma versão mais recente do programa (dados adicionais na versão %1).</source>
        <translation>Le projet a été enregistré par une version plus récente du programme (données supplémentaires en version %1).</translation>
    </message>
</context>
<context>
    <name>ProjectRequirements</name>
    <message>
        <source>perfil de tarefa desconhecido: %1</source>
        <translation>profil de tâche inconnu : %1</translation>
    </message>
</context>
<context>
    <name>ProjectUgr</name>
    <message>
        <source>sem resultados do cálculo das iluminâncias</source>
        <translation>pas de résultats du calcul des éclairements</translation>
    </message>
    <message>
        <source>não há luminárias colocadas</source>
        <translation>aucun luminaire n&apos;est placé</translation>
    </message>
    <message>
        <source>uma luminária não tem fluxo das lâmpadas</source>
        <translation>un luminaire n&apos;a pas de flux de lampes</translation>
    </message>
    <message>
        <source>as luminárias não estão acima dos olhos de um observador sentado</source>
        <translation>les luminaires ne sont pas au-dessus des yeux d&apos;un observateur assis</translation>
    </message>
    <message>
        <source>nenhuma luminária no campo de visão</source>
        <translation>aucun luminaire dans le champ de vision</translation>
    </message>
    <message>
        <source>sem luz reflectida no olho</source>
        <translation>pas de lumière réfléchie à l&apos;œil</translation>
    </message>
    <message>
        <source>não há observadores</source>
        <translation>il n&apos;y a pas d&apos;observateurs</translation>
    </message>
</context>
<context>
    <name>ReferenceExtras</name>
    <message>
        <source>secção %1 do projecto: %2</source>
        <translation>section %1 du projet : %2</translation>
    </message>
    <message>
        <source>versão desconhecida</source>
        <translation>version inconnue</translation>
    </message>
    <message>
        <source>número de entradas inválido</source>
        <translation>nombre d’entrées invalide</translation>
    </message>
    <message>
        <source>índice de referência inválido</source>
        <translation>index de référence invalide</translation>
    </message>
    <message>
        <source>a secção termina antes do fim</source>
        <translation>la section se termine trop tôt</translation>
    </message>
    <message>
        <source>valores de cor inválidos</source>
        <translation>valeurs de couleur invalides</translation>
    </message>
    <message>
        <source>comprimento de imagem inválido</source>
        <translation>longueur d’image invalide</translation>
    </message>
    <message>
        <source>a imagem não é JPEG nem PNG</source>
        <translation>l’image n’est ni JPEG ni PNG</translation>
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
        <translation>%1 x %2 x %3 mm  (L x l x H)</translation>
    </message>
    <message>
        <source>Medidas:  %1</source>
        <translation>Dimensions :  %1</translation>
    </message>
    <message>
        <source>Ref.  %1</source>
        <translation>Réf.  %1</translation>
    </message>
    <message>
        <source>Medidas : %1</source>
        <translation>Dimensions : %1</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Foi cancelada a impressão.</source>
        <translation>L&apos;impression a été annulée.</translation>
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
        <translation>Métafichiers améliorés (*.emf)</translation>
    </message>
    <message>
        <source>Gravar como</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Existe já um ficheiro %1

Deseja sobrepor o novo ficheiro ao existente?</source>
        <translation>Le fichier %1 existe déjà.

Voulez-vous le remplacer par le nouveau fichier ?</translation>
    </message>
    <message>
        <source>A efectuar a impressão...</source>
        <translation>Impression en cours...</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Imagens Bitmap (*.bmp)</source>
        <translation>Images bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Imagens JPEG (*.jpg)</source>
        <translation>Images JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Gravado: %1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <source>Gravadas %1 páginas: %2 a %3</source>
        <translation>%1 pages enregistrées : %2 à %3</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1:
%2</source>
        <translation>Impossible d&apos;enregistrer %1 :
%2</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária do anexo.</source>
        <translation>Impossible de créer le dossier temporaire de la pièce jointe.</translation>
    </message>
    <message>
        <source>As folhas não foram entregues ao programa de correio electrónico:
%1</source>
        <translation>Les feuilles n&apos;ont pas été transmises au programme de messagerie :
%1</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>O texto formatado tem grupos encaixados em demasia.</source>
        <translation>Le texte mis en forme contient trop de groupes imbriqués.</translation>
    </message>
</context>
<context>
    <name>TAmortiGrf</name>
    <message>
        <source>Custos de exploração</source>
        <translation>Coûts d&apos;exploitation</translation>
    </message>
    <message>
        <source>Anos</source>
        <translation>Années</translation>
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
        <translation>pas encore disponible dans cette version</translation>
    </message>
</context>
<context>
    <name>TObjectoGrafico</name>
    <message>
        <source>Luminária</source>
        <translation>Luminaire</translation>
    </message>
</context>
<context>
    <name>TPlanoGrafico</name>
    <message>
        <source>Luminárias: posição</source>
        <translation>Luminaires : position</translation>
    </message>
    <message>
        <source>Luminárias: ângulo</source>
        <translation>Luminaires : angle</translation>
    </message>
    <message>
        <source>Luminárias: propriedades</source>
        <translation>Luminaires : propriétés</translation>
    </message>
    <message>
        <source>Luminárias: apagar</source>
        <translation>Luminaires : suppression</translation>
    </message>
    <message>
        <source>Luminárias: duplicar</source>
        <translation>Luminaires : duplication</translation>
    </message>
    <message>
        <source>Referências Luminárias</source>
        <translation>Références des luminaires</translation>
    </message>
</context>
<context>
    <name>TPrintPreview</name>
    <message>
        <source>%1 relatório</source>
        <translation>Rapport %1</translation>
    </message>
    <message>
        <source>Tecto</source>
        <translation>Plafond</translation>
    </message>
    <message>
        <source>Parede %1</source>
        <translation>Mur %1</translation>
    </message>
    <message>
        <source>Local de Trabalho</source>
        <translation>Zone de travail</translation>
    </message>
    <message>
        <source>Plano Trabalho</source>
        <translation>Plan utile</translation>
    </message>
    <message>
        <source>Iluminâncias directas %1</source>
        <translation>Éclairements directs %1</translation>
    </message>
    <message>
        <source>Iluminâncias indirectas %1</source>
        <translation>Éclairements indirects %1</translation>
    </message>
    <message>
        <source>Iluminância %1</source>
        <translation>Éclairement %1</translation>
    </message>
    <message>
        <source>Apresentação do Projecto</source>
        <translation>Présentation du projet</translation>
    </message>
    <message>
        <source>Desenho Cotado</source>
        <translation>Plan coté</translation>
    </message>
    <message>
        <source>Desenho Não Cotado</source>
        <translation>Plan non coté</translation>
    </message>
    <message>
        <source>Ficha de Produto</source>
        <translation>Fiche produit</translation>
    </message>
    <message>
        <source>Listagem de Cotas</source>
        <translation>Liste des cotes</translation>
    </message>
    <message>
        <source>Linhas Isolux</source>
        <translation>Courbes isolux</translation>
    </message>
    <message>
        <source>Iluminância em 3D</source>
        <translation>Éclairement en 3D</translation>
    </message>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Coupes d&apos;éclairement</translation>
    </message>
    <message>
        <source>Custo do Projecto</source>
        <translation>Coût du projet</translation>
    </message>
    <message>
        <source>Custos comparativos de Projectos</source>
        <translation>Comparaison des coûts des projets</translation>
    </message>
    <message>
        <source>Memória Descritiva</source>
        <translation>Mémoire descriptif</translation>
    </message>
    <message>
        <source>Não existem folhas de relatório seleccionadas!!</source>
        <translation>Aucune page de rapport sélectionnée !!</translation>
    </message>
    <message>
        <source>Página de Rosto</source>
        <translation>Page de garde</translation>
    </message>
    <message>
        <source>Projecto:</source>
        <translation>Projet :</translation>
    </message>
    <message>
        <source>Nº:</source>
        <translation>N° :</translation>
    </message>
    <message>
        <source>Espaço:</source>
        <translation>Local :</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Projectista:</source>
        <translation>Concepteur :</translation>
    </message>
    <message>
        <source>Rub.</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>projectado com o Lumivar %1</source>
        <translation>conçu avec Lumivar %1</translation>
    </message>
    <message>
        <source>Verificação de Requisitos</source>
        <translation>Vérification des exigences</translation>
    </message>
</context>
<context>
    <name>TPrnCustosComp</name>
    <message>
        <source>Solução %1</source>
        <translation>Solution %1</translation>
    </message>
    <message>
        <source>Ficheiro</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Projecto</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Custos de Aquisição</source>
        <translation>Coûts d&apos;acquisition</translation>
    </message>
    <message>
        <source>Custos Consumo de Energia Anual</source>
        <translation>Coûts annuels de consommation d&apos;énergie</translation>
    </message>
    <message>
        <source>Custos de Manutenção Anual</source>
        <translation>Coûts de maintenance annuels</translation>
    </message>
    <message>
        <source>Somatório de Custos do 1º Ano</source>
        <translation>Total des coûts de la 1re année</translation>
    </message>
    <message>
        <source>Poupança Anual</source>
        <translation>Économie annuelle</translation>
    </message>
    <message>
        <source>Amortização</source>
        <translation>Amortissement</translation>
    </message>
    <message>
        <source>Anos</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>Custos de aquisição = Solução A - Solução B</source>
        <translation>Coûts d&apos;acquisition = Solution A - Solution B</translation>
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
        <translation>Zone de travail :</translation>
    </message>
    <message>
        <source>início :</source>
        <translation>début :</translation>
    </message>
    <message>
        <source>fim :</source>
        <translation>fin :</translation>
    </message>
    <message>
        <source>Projecto de Iluminação</source>
        <translation>Projet d&apos;éclairage</translation>
    </message>
    <message>
        <source>Projecto</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observations</translation>
    </message>
    <message>
        <source>Projectista</source>
        <translation>Concepteur</translation>
    </message>
    <message>
        <source>Nº. de processo</source>
        <translation>N° de dossier</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Rubrica</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>projectado com o Lumivar %1</source>
        <translation>conçu avec Lumivar %1</translation>
    </message>
    <message>
        <source>Índices de reflexão</source>
        <translation>Facteurs de réflexion</translation>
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
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Largura</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Altura</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Altura Plano Trab.</source>
        <translation>Haut. plan utile</translation>
    </message>
    <message>
        <source>Margem</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Factor manutenção</source>
        <translation>Facteur de maintenance</translation>
    </message>
    <message>
        <source>Parede A</source>
        <translation>Mur A</translation>
    </message>
    <message>
        <source>Parede B</source>
        <translation>Mur B</translation>
    </message>
    <message>
        <source>Parede C</source>
        <translation>Mur C</translation>
    </message>
    <message>
        <source>Parede D</source>
        <translation>Mur D</translation>
    </message>
    <message>
        <source>Tecto</source>
        <translation>Plafond</translation>
    </message>
    <message>
        <source>Plano Trabalho</source>
        <translation>Plan utile</translation>
    </message>
    <message>
        <source>Luminárias</source>
        <translation>Luminaires</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Referência</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Nº lâmpadas</source>
        <translation>Nb de lampes</translation>
    </message>
    <message>
        <source>Tipo lâmpada</source>
        <translation>Type de lampe</translation>
    </message>
    <message>
        <source>Rendimento</source>
        <translation>Rendement</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Resultados luminotécnicos</source>
        <translation>Résultats photométriques</translation>
    </message>
    <message>
        <source>Lux    em  x = %1m    y = %2m</source>
        <translation>lux    en  x = %1m    y = %2m</translation>
    </message>
    <message>
        <source>Iluminância Média</source>
        <translation>Éclairement moyen</translation>
    </message>
    <message>
        <source>Em</source>
        <translation>Em</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>lux</translation>
    </message>
    <message>
        <source>Iluminância Mínima</source>
        <translation>Éclairement minimal</translation>
    </message>
    <message>
        <source>Emin</source>
        <translation>Emin</translation>
    </message>
    <message>
        <source>Iluminância Máxima</source>
        <translation>Éclairement maximal</translation>
    </message>
    <message>
        <source>Emax</source>
        <translation>Emax</translation>
    </message>
    <message>
        <source>Uniformidade</source>
        <translation>Uniformité</translation>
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
        <translation>Flux lumineux total des lampes</translation>
    </message>
    <message>
        <source>Lm</source>
        <translation>lm</translation>
    </message>
    <message>
        <source>Fluxo luminoso por unidades de área</source>
        <translation>Flux lumineux par unité de surface</translation>
    </message>
    <message>
        <source>Lm/m²</source>
        <translation>lm/m²</translation>
    </message>
    <message>
        <source>Factor de utilização</source>
        <translation>Facteur d&apos;utilisation</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Resultados eléctricos</source>
        <translation>Résultats électriques</translation>
    </message>
    <message>
        <source>Potência eléctrica  (só lâmpadas)</source>
        <translation>Puissance électrique  (lampes seules)</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Potência eléctrica por unidade de área</source>
        <translation>Puissance électrique par unité de surface</translation>
    </message>
    <message>
        <source>W/m²</source>
        <translation>W/m²</translation>
    </message>
    <message>
        <source>Características</source>
        <translation>Caractéristiques</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Diâmetro:</source>
        <translation>Diamètre :</translation>
    </message>
    <message>
        <source>Comprimento:</source>
        <translation>Longueur :</translation>
    </message>
    <message>
        <source>Largura:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Rendimento:</source>
        <translation>Rendement :</translation>
    </message>
    <message>
        <source>Diagrama Polar</source>
        <translation>Diagramme polaire</translation>
    </message>
    <message>
        <source>Valores UGR corrigidos</source>
        <translation>Valeurs UGR corrigées</translation>
    </message>
    <message>
        <source>Paredes</source>
        <translation>Murs</translation>
    </message>
    <message>
        <source>Dimensões do espaço</source>
        <translation>Dimensions du local</translation>
    </message>
    <message>
        <source>Vista transversal à(s) lâmpada(s)</source>
        <translation>Vue perpendiculaire à l&apos;axe des lampes</translation>
    </message>
    <message>
        <source>Vista longitudinal à(s) lâmpada(s)</source>
        <translation>Vue dans l&apos;axe des lampes</translation>
    </message>
    <message>
        <source>Cotas</source>
        <translation>Cotes</translation>
    </message>
    <message>
        <source>Luminária</source>
        <translation>Luminaire</translation>
    </message>
    <message>
        <source>Posição:</source>
        <translation>Position :</translation>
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
        <translation>Ang.(°)</translation>
    </message>
    <message>
        <source>LUMINARIA</source>
        <translation>LUMINAIRE</translation>
    </message>
    <message>
        <source>Quant.</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>Preço Tabela</source>
        <translation>Prix catalogue</translation>
    </message>
    <message>
        <source>Utilização Anual</source>
        <translation>Utilisation annuelle</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>LÂMPADA(S)</source>
        <translation>LAMPE(S)</translation>
    </message>
    <message>
        <source>Preço unit.</source>
        <translation>Prix unit.</translation>
    </message>
    <message>
        <source>Balastro</source>
        <translation>Ballast</translation>
    </message>
    <message>
        <source>Consumo</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <source>Tempo vida</source>
        <translation>Durée de vie</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>CUSTOS</source>
        <translation>COÛTS</translation>
    </message>
    <message>
        <source>Montagem</source>
        <translation>Montage</translation>
    </message>
    <message>
        <source>Energia/KWh</source>
        <translation>Énergie/kWh</translation>
    </message>
    <message>
        <source>Limpeza</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Substituição</source>
        <translation>Remplacement</translation>
    </message>
    <message>
        <source>Custos de aquisição</source>
        <translation>Coûts d&apos;acquisition</translation>
    </message>
    <message>
        <source>Consumo de Energia Anual</source>
        <translation>Consommation d&apos;énergie annuelle</translation>
    </message>
    <message>
        <source>Custos de Manutenção Anual</source>
        <translation>Coûts de maintenance annuels</translation>
    </message>
    <message>
        <source>SOMATÓRIO DOS CUSTOS DO 1º ANO</source>
        <translation>TOTAL DES COÛTS DE LA 1re ANNÉE</translation>
    </message>
    <message>
        <source> Lux   em  x = %1 m     y = %2 m</source>
        <translation> lux   en  x = %1 m     y = %2 m</translation>
    </message>
    <message>
        <source>Altura do plano de trabalho : %1 m</source>
        <translation>Hauteur du plan utile : %1 m</translation>
    </message>
    <message>
        <source>Iluminâncias:</source>
        <translation>Éclairements :</translation>
    </message>
    <message>
        <source>Uniformidades:</source>
        <translation>Uniformités :</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Moyenne</translation>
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
        <translation>Minimum/Moyenne</translation>
    </message>
    <message>
        <source>Secções:</source>
        <translation>Coupes :</translation>
    </message>
    <message>
        <source>Secção %1</source>
        <translation>Coupe %1</translation>
    </message>
    <message>
        <source>(grelha %1 × %2)</source>
        <translation>(grille %1 × %2)</translation>
    </message>
    <message>
        <source>Plano de trabalho, grelha de cálculo %1 × %2</source>
        <translation>Plan utile, grille de calcul %1 × %2</translation>
    </message>
    <message>
        <source>o projecto não tem secções definidas</source>
        <translation>le projet n&apos;a aucune coupe définie</translation>
    </message>
    <message>
        <source>o projecto não tem luminárias colocadas</source>
        <translation>le projet n&apos;a aucun luminaire placé</translation>
    </message>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Coupes d&apos;éclairement</translation>
    </message>
    <message>
        <source>Ficha Técnica das Luminárias</source>
        <translation>Fiches techniques des luminaires</translation>
    </message>
    <message>
        <source>A folha &quot;%1&quot; fica de fora: %2.</source>
        <translation>La feuille « %1 » est omise : %2.</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Energia</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Veredicto: %1</source>
        <translation>Verdict : %1</translation>
    </message>
    <message>
        <source>Iluminância cilíndrica Ēm,z a %1 m, luz directa e reflectida (grelha %2 × %3): média %4 lx, mínima %5 lx, máxima %6 lx</source>
        <translation>Éclairement cylindrique Ēm,z à %1 m, lumière directe et réfléchie (grille %2 × %3) : moyen %4 lx, minimum %5 lx, maximum %6 lx</translation>
    </message>
    <message>
        <source>Encandeamento (UGR)</source>
        <translation>Éblouissement (UGR)</translation>
    </message>
    <message>
        <source>Valores UGR corrigidos, calculados da fotometria</source>
        <translation>Valeurs UGR corrigées, calculées à partir de la photométrie</translation>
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
        <translation>Le profil de tâche du fichier est illisible (octet %1).</translation>
    </message>
    <message>
        <source>Perfil da tarefa numa versão desconhecida (%1).</source>
        <translation>Profil de tâche dans une version inconnue (%1).</translation>
    </message>
</context>
<context>
    <name>UgrLines</name>
    <message>
        <source>Observador %1</source>
        <translation>Observateur %1</translation>
    </message>
    <message>
        <source>sem valor: %1</source>
        <translation>pas de valeur : %1</translation>
    </message>
    <message>
        <source>%1 (método tabular)</source>
        <translation>%1 (méthode tabulaire)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>; método tabular %1</source>
        <translation> ; méthode tabulaire %1</translation>
    </message>
</context>
<context>
    <name>UgrObserverEditor</name>
    <message>
        <source>Observadores: direcção</source>
        <translation>Observateurs : direction</translation>
    </message>
    <message>
        <source>Observadores: posição</source>
        <translation>Observateurs : position</translation>
    </message>
    <message>
        <source>Observadores: acrescentar</source>
        <translation>Observateurs : ajouter</translation>
    </message>
    <message>
        <source>Observadores: remover</source>
        <translation>Observateurs : supprimer</translation>
    </message>
    <message>
        <source>Observadores: alterar</source>
        <translation>Observateurs : modifier</translation>
    </message>
</context>
<context>
    <name>UgrObservers</name>
    <message>
        <source>Os observadores guardados no projecto estão danificados; usam-se os do meio de cada parede.</source>
        <translation>Les observateurs enregistrés dans le projet sont endommagés ; ceux du milieu de chaque paroi sont utilisés.</translation>
    </message>
</context>
<context>
    <name>UgrTable</name>
    <message>
        <source>O espaçamento das luminárias tem de ser positivo.</source>
        <translation>L&apos;espacement des luminaires doit être positif.</translation>
    </message>
    <message>
        <source>A luminária não tem área luminosa: sem ela não há luminância nem tabela UGR.</source>
        <translation>Le luminaire n&apos;a pas de surface lumineuse : sans elle, il n&apos;y a ni luminance ni tableau UGR.</translation>
    </message>
    <message>
        <source>A luminária não emite luz para baixo: não há tabela UGR.</source>
        <translation>Le luminaire n&apos;émet pas de lumière vers le bas : il n&apos;y a pas de tableau UGR.</translation>
    </message>
    <message>
        <source>A luminária não tem fluxo das lâmpadas: só há tabela para 1000 lm.</source>
        <translation>Le luminaire n&apos;a pas de flux de lampes : il n&apos;y a qu&apos;un tableau pour 1000 lm.</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Anular %1 Acção</source>
        <translation>Annuler %1 action</translation>
    </message>
    <message>
        <source>Anular %1 Acções</source>
        <translation>Annuler %1 actions</translation>
    </message>
    <message>
        <source>Repetir %1 Acção</source>
        <translation>Rétablir %1 action</translation>
    </message>
    <message>
        <source>Repetir %1 Acções</source>
        <translation>Rétablir %1 actions</translation>
    </message>
    <message>
        <source>Dados</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Luminárias Automáticas</source>
        <translation>Calcul automatique des luminaires</translation>
    </message>
    <message>
        <source>Bloco Luminárias</source>
        <translation>Bloc de luminaires</translation>
    </message>
    <message>
        <source>Referências Luminárias: custos</source>
        <translation>Références des luminaires : coûts</translation>
    </message>
</context>
<context>
    <name>lumivar::Chart3DHost</name>
    <message>
        <source>Rodar|Rodar a representação 3D nos diversos eixos</source>
        <translation>Pivoter|Fait pivoter la représentation 3D autour des différents axes</translation>
    </message>
    <message>
        <source>Mover|Move a representação 3D para outra posição</source>
        <translation>Déplacer|Déplace la représentation 3D vers une autre position</translation>
    </message>
    <message>
        <source>Zoom|Permite alterar o Zoom aplicado a representação 3D</source>
        <translation>Zoom|Modifie le zoom appliqué à la représentation 3D</translation>
    </message>
    <message>
        <source>Níveis|Apresenta as curvas Isolux por níveis</source>
        <translation>Niveaux|Affiche les courbes isolux par niveaux</translation>
    </message>
    <message>
        <source>Mostra a 2D|Mostra a 2D</source>
        <translation>Vue 2D|Affiche en 2D</translation>
    </message>
    <message>
        <source>Linhas Isolux|Linhas Isolux</source>
        <translation>Courbes isolux|Courbes isolux</translation>
    </message>
    <message>
        <source>Superfície 3D|Apresenta a superfície 3D da iluminância</source>
        <translation>Surface 3D|Affiche la surface 3D de l&apos;éclairement</translation>
    </message>
    <message>
        <source>Contorno|Apresenta apenas os contornos da superfície</source>
        <translation>Contours|Affiche uniquement les contours de la surface</translation>
    </message>
    <message>
        <source>Iluminância em 3D</source>
        <translation>Éclairement en 3D</translation>
    </message>
    <message>
        <source>Linhas Isolux</source>
        <translation>Courbes isolux</translation>
    </message>
    <message>
        <source>Gráfico interrompido</source>
        <translation>Graphique interrompu</translation>
    </message>
</context>
<context>
    <name>lumivar::CylindricalViewDlg</name>
    <message>
        <source>Iluminância cilíndrica</source>
        <translation>Éclairement cylindrique</translation>
    </message>
    <message>
        <source>Ēz, luz directa e reflectida, a %1 m do pavimento, na grelha %2 × %3 em que a verificação de requisitos a avalia.</source>
        <translation>Ēz, lumière directe et réfléchie, à %1 m du sol, sur la grille %2 × %3 sur laquelle la vérification des exigences l’évalue.</translation>
    </message>
    <message>
        <source>Apresentação</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>&amp;Valores</source>
        <translation>&amp;Valeurs</translation>
    </message>
    <message>
        <source>&amp;Escala de tons</source>
        <translation>Échelle de &amp;teintes</translation>
    </message>
    <message>
        <source>M&amp;ostra os aparelhos no plano</source>
        <translation>A&amp;fficher les luminaires sur le plan</translation>
    </message>
</context>
<context>
    <name>lumivar::HelpWindow</name>
    <message>
        <source>Ajuda do Lumivar</source>
        <translation>Aide de Lumivar</translation>
    </message>
    <message>
        <source>&amp;Voltar</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Avançar</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Início</source>
        <translation>&amp;Accueil</translation>
    </message>
    <message>
        <source>Escreva a palavra a procurar</source>
        <translation>Saisissez le mot à rechercher</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>&lt;p&gt;Os tópicos de ajuda não foram encontrados.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les rubriques d&apos;aide sont introuvables.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>lumivar::ObserverDialog</name>
    <message>
        <source>Posição &amp;X:</source>
        <translation>Position &amp;X :</translation>
    </message>
    <message>
        <source>Posição &amp;Y:</source>
        <translation>Position &amp;Y :</translation>
    </message>
    <message>
        <source>&amp;Altura dos olhos:</source>
        <translation>&amp;Hauteur des yeux :</translation>
    </message>
    <message>
        <source>&amp;Direcção da vista (0° = eixo X):</source>
        <translation>&amp;Direction du regard (0° = axe X) :</translation>
    </message>
</context>
<context>
    <name>lumivar::PhotoFrame</name>
    <message>
        <source>Ler...</source>
        <translation>Charger...</translation>
    </message>
    <message>
        <source>&amp;Apagar</source>
        <translation>&amp;Effacer</translation>
    </message>
</context>
<context>
    <name>lumivar::PlanWidget</name>
    <message>
        <source>&amp;Nova...</source>
        <translation>&amp;Nouveau luminaire...</translation>
    </message>
    <message>
        <source>&amp;Duplicar</source>
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <source>&amp;Apagar</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Deseja mesmo apagar o(s) aparelho(s) seleccinado(s) ? 
Verifique muito bem a sua escolha!</source>
        <translation>Voulez-vous vraiment supprimer le(s) luminaire(s) sélectionné(s) ? 
Vérifiez bien votre choix !</translation>
    </message>
    <message>
        <source>Ver &amp;Cotas</source>
        <translation>Afficher les &amp;cotes</translation>
    </message>
    <message>
        <source>&amp;Luminárias...</source>
        <translation>&amp;Luminaires...</translation>
    </message>
    <message>
        <source>Selecciona &amp;tudo</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Ver A&amp;ntes</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>&amp;Imprime página</source>
        <translation>&amp;Imprimer la page</translation>
    </message>
    <message>
        <source>Deseja mesmo apagar este(s) aparelho(s) ? 
Verifique muito bem a sua escolha!</source>
        <translation>Voulez-vous vraiment supprimer ce(s) luminaire(s) ? 
Vérifiez bien votre choix !</translation>
    </message>
    <message>
        <source>Posição      &amp;0°</source>
        <translation>Position      &amp;0°</translation>
    </message>
    <message>
        <source>Posição     &amp;90°</source>
        <translation>Position     &amp;90°</translation>
    </message>
    <message>
        <source>Posição    &amp;180°</source>
        <translation>Position    &amp;180°</translation>
    </message>
    <message>
        <source>Posição    &amp;270°</source>
        <translation>Position    &amp;270°</translation>
    </message>
    <message>
        <source>Coloca na &amp;frente</source>
        <translation>Mettre au premier pla&amp;n</translation>
    </message>
    <message>
        <source>Envia para &amp;tras</source>
        <translation>Mettre à l&apos;&amp;arrière-plan</translation>
    </message>
    <message>
        <source>&amp;Propriedades...</source>
        <translation>&amp;Propriétés...</translation>
    </message>
    <message>
        <source>Acrescentar &amp;observador</source>
        <translation>Ajouter un &amp;observateur</translation>
    </message>
    <message>
        <source>&amp;Remover observador</source>
        <translation>&amp;Supprimer l&apos;observateur</translation>
    </message>
    <message>
        <source>&amp;Propriedades do observador...</source>
        <translation>&amp;Propriétés de l&apos;observateur...</translation>
    </message>
</context>
<context>
    <name>lumivar::PreviewPanel</name>
    <message>
        <source>Previsão</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>lumivar::ProjectDataPage</name>
    <message>
        <source>O comprimento é menor que a largura!</source>
        <translation>La longueur est inférieure à la largeur !</translation>
    </message>
    <message>
        <source>A altura é menor que a altura do plano de trabalho!</source>
        <translation>La hauteur est inférieure à la hauteur du plan utile !</translation>
    </message>
    <message>
        <source>A margem é maior que 40% do comprimento!</source>
        <translation>La marge dépasse 40 % de la longueur !</translation>
    </message>
    <message>
        <source>A margem é maior que 40% da largura!</source>
        <translation>La marge dépasse 40 % de la largeur !</translation>
    </message>
    <message>
        <source>O valor X1 do local de trabalho é maior que o comprimento!</source>
        <translation>La valeur X1 de la zone de travail est supérieure à la longueur !</translation>
    </message>
    <message>
        <source>O valor X2 do local de trabalho é maior que o comprimento!</source>
        <translation>La valeur X2 de la zone de travail est supérieure à la longueur !</translation>
    </message>
    <message>
        <source>O valor X1 do local de trabalho é maior que o X2!</source>
        <translation>La valeur X1 de la zone de travail est supérieure à X2 !</translation>
    </message>
    <message>
        <source>O valor Y1 do local de trabalho é maior que a largura!</source>
        <translation>La valeur Y1 de la zone de travail est supérieure à la largeur !</translation>
    </message>
    <message>
        <source>O valor Y2 do local de trabalho é maior que a largura!</source>
        <translation>La valeur Y2 de la zone de travail est supérieure à la largeur !</translation>
    </message>
    <message>
        <source>O valor Y1 do local de trabalho é maior que o Y2!</source>
        <translation>La valeur Y1 de la zone de travail est supérieure à Y2 !</translation>
    </message>
    <message>
        <source> Informação </source>
        <translation> Informations </translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>&amp;Hora</source>
        <translation>&amp;Heure</translation>
    </message>
    <message>
        <source> Medidas do espaço </source>
        <translation> Dimensions du local </translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source> Indices de Reflexão </source>
        <translation> Facteurs de réflexion </translation>
    </message>
    <message>
        <source>Parede A</source>
        <translation>Mur A</translation>
    </message>
    <message>
        <source>Parede B</source>
        <translation>Mur B</translation>
    </message>
    <message>
        <source>Parede C</source>
        <translation>Mur C</translation>
    </message>
    <message>
        <source>Parede D</source>
        <translation>Mur D</translation>
    </message>
    <message>
        <source>Tecto</source>
        <translation>Plafond</translation>
    </message>
    <message>
        <source>Plano Trabalho</source>
        <translation>Plan utile</translation>
    </message>
    <message>
        <source> Valores </source>
        <translation> Valeurs </translation>
    </message>
    <message>
        <source>lux</source>
        <translation>lux</translation>
    </message>
    <message>
        <source>Local Trabalho</source>
        <translation>Zone de travail</translation>
    </message>
    <message>
        <source> Posição </source>
        <translation> Position </translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Début</translation>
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
        <translation>Fin</translation>
    </message>
    <message>
        <source> Esquema </source>
        <translation> Schéma </translation>
    </message>
    <message>
        <source> Descrição </source>
        <translation> Description </translation>
    </message>
    <message>
        <source> Foto </source>
        <translation> Photo </translation>
    </message>
    <message>
        <source>O&amp;bservações</source>
        <translation>O&amp;bservations</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>A imagem é demasiado grande para a foto do projecto.
O limite é de %1 MB e de %2 × %2 pixels.</source>
        <translation>L&apos;image est trop grande pour la photo du projet.
La limite est de %1 Mo et de %2 × %2 pixels.</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Projec&amp;to</source>
        <translation>Pro&amp;jet</translation>
    </message>
    <message>
        <source>E&amp;spaço</source>
        <translation>&amp;Local</translation>
    </message>
    <message>
        <source>Project&amp;ista</source>
        <translation>&amp;Concepteur</translation>
    </message>
    <message>
        <source>Co&amp;mprimento</source>
        <translation>Lon&amp;gueur</translation>
    </message>
    <message>
        <source>Larg&amp;ura</source>
        <translation>Large&amp;ur</translation>
    </message>
    <message>
        <source>A&amp;ltura</source>
        <translation>Hau&amp;teur</translation>
    </message>
    <message>
        <source>Pla&amp;no Trabalho</source>
        <translation>Plan ut&amp;ile</translation>
    </message>
    <message>
        <source>Mar&amp;gem</source>
        <translation>&amp;Marge</translation>
    </message>
    <message>
        <source>Nivel iluminância</source>
        <translation>Ni&amp;veau d&apos;éclairement</translation>
    </message>
    <message>
        <source>Factor manutenção</source>
        <translation>Facteur de maintenance</translation>
    </message>
    <message>
        <source>Escolher a tarefa (perfil de requisitos)</source>
        <translation>Choisir la tâche (profil d&apos;exigences)</translation>
    </message>
    <message>
        <source>Tarefa</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>Factor de manutenção como o escrevem as normas: MF = 1 / factor do projecto, quando este é maior que 1</source>
        <translation>Facteur de maintenance tel que l&apos;écrivent les normes : MF = 1 / facteur du projet, quand celui-ci dépasse 1</translation>
    </message>
    <message>
        <source>MF %1</source>
        <translation>MF %1</translation>
    </message>
    <message>
        <source>MF –</source>
        <translation>MF –</translation>
    </message>
    <message>
        <source>Uniforme (6 superfícies)</source>
        <translation>Uniforme (6 surfaces)</translation>
    </message>
    <message>
        <source>Por elementos (radiosidade)</source>
        <translation>Par éléments (radiosité)</translation>
    </message>
    <message>
        <source>Inter-reflexão</source>
        <translation>Inter-réflexion</translation>
    </message>
</context>
<context>
    <name>lumivar::RequirementsPanel</name>
    <message>
        <source>Requisitos</source>
        <translation>Exigences</translation>
    </message>
    <message>
        <source>Veredicto: %1</source>
        <translation>Verdict : %1</translation>
    </message>
</context>
<context>
    <name>lumivar::ResultsPage</name>
    <message>
        <source>Tecto</source>
        <translation>Plafond</translation>
    </message>
    <message>
        <source>Plano de trabalho</source>
        <translation>Plan utile</translation>
    </message>
    <message>
        <source>Parede %1</source>
        <translation>Mur %1</translation>
    </message>
    <message>
        <source>Iluminâncias directas</source>
        <translation>Éclairements directs</translation>
    </message>
    <message>
        <source>Iluminâncias indirectas</source>
        <translation>Éclairements indirects</translation>
    </message>
    <message>
        <source>Iluminância</source>
        <translation>Éclairement</translation>
    </message>
    <message>
        <source>Opções 3D</source>
        <translation>Options 3D</translation>
    </message>
    <message>
        <source>Rodar</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Rodar|Rodar a representação 3D nos diversos eixos</source>
        <translation>Pivoter|Fait pivoter la représentation 3D autour des différents axes</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Mover|Mover a representação 3D</source>
        <translation>Déplacer|Déplace la représentation 3D</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom|Ampliar ou reduzir a representação 3D</source>
        <translation>Zoom|Agrandit ou réduit la représentation 3D</translation>
    </message>
    <message>
        <source>Níveis</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Níveis|Linhas isolux por níveis</source>
        <translation>Niveaux|Courbes isolux par niveaux</translation>
    </message>
    <message>
        <source>Mostra a 2D</source>
        <translation>Vue 2D</translation>
    </message>
    <message>
        <source>Mostra a 2D|Mostra as linhas isolux em 2D</source>
        <translation>Vue 2D|Affiche les courbes isolux en 2D</translation>
    </message>
    <message>
        <source>Linhas Isolux</source>
        <translation>Courbes isolux</translation>
    </message>
    <message>
        <source>Linhas Isolux|Níveis e cores das linhas isolux</source>
        <translation>Courbes isolux|Niveaux et couleurs des courbes isolux</translation>
    </message>
    <message>
        <source>Superfície 3D</source>
        <translation>Surface 3D</translation>
    </message>
    <message>
        <source>Superfície 3D|Mostra a superfície 3D</source>
        <translation>Surface 3D|Affiche la surface 3D</translation>
    </message>
    <message>
        <source>Contorno</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>Contorno|Mostra a superfície 3D em contorno</source>
        <translation>Contours|Affiche la surface 3D en contours</translation>
    </message>
    <message>
        <source>Ilumin.</source>
        <translation>Éclair.</translation>
    </message>
    <message>
        <source>Mín.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Máx.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Vista 3D</source>
        <translation>Vue 3D</translation>
    </message>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Coupes d&apos;éclairement</translation>
    </message>
    <message>
        <source>lx</source>
        <translation>lx</translation>
    </message>
    <message>
        <source>Grelha %1 × %2</source>
        <translation>Grille %1 × %2</translation>
    </message>
    <message>
        <source>Que resultados quer ver?</source>
        <translation>Quels résultats voulez-vous voir ?</translation>
    </message>
    <message>
        <source>Valores de iluminância...</source>
        <translation>Valeurs d&apos;éclairement...</translation>
    </message>
    <message>
        <source>Escala de tons...</source>
        <translation>Échelle de teintes...</translation>
    </message>
    <message>
        <source>Representação 3D</source>
        <translation>Représentation 3D</translation>
    </message>
    <message>
        <source>Secções...</source>
        <translation>Coupes...</translation>
    </message>
    <message>
        <source>(interrompida)</source>
        <translation>(interrompue)</translation>
    </message>
    <message>
        <source>Imagem interrompida: %1 de %2 colunas</source>
        <translation>Image interrompue : %1 colonnes sur %2</translation>
    </message>
    <message>
        <source>%1 × %2 pontos das secções</source>
        <translation>%1 × %2 points des coupes</translation>
    </message>
    <message>
        <source>Iluminância cilíndrica...</source>
        <translation>Éclairement cylindrique...</translation>
    </message>
    <message>
        <source>Imagem interrompida: %1 de %2 linhas</source>
        <translation>Image interrompue : %1 lignes sur %2</translation>
    </message>
    <message>
        <source>Iluminância cilíndrica Ēz a %1 m</source>
        <translation>Éclairement cylindrique Ēz à %1 m</translation>
    </message>
    <message>
        <source>Grelha %1 × %2 a %3 m, a da verificação de requisitos</source>
        <translation>Grille %1 × %2 à %3 m, celle de la vérification des exigences</translation>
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
        <translation>Projet d&apos;éclairage intérieur</translation>
    </message>
</context>
<context>
    <name>lumivar::TAboutBox</name>
    <message>
        <source>Acerca do Lumivar</source>
        <translation>À propos de Lumivar</translation>
    </message>
    <message>
        <source>Cálculo de Iluminação de interiores</source>
        <translation>Calcul d&apos;éclairage intérieur</translation>
    </message>
    <message>
        <source>Versão %1  (%2)</source>
        <translation>Version %1  (%2)</translation>
    </message>
    <message>
        <source>Memória física total :</source>
        <translation>Mémoire physique totale :</translation>
    </message>
    <message>
        <source>Memória em uso :</source>
        <translation>Mémoire utilisée :</translation>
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
        <translation>Police</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Número da página</source>
        <translation>Numéro de page</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Secção &amp;Esquerda</source>
        <translation>Section &amp;gauche</translation>
    </message>
    <message>
        <source>Secção &amp;Central</source>
        <translation>Section &amp;centrale</translation>
    </message>
    <message>
        <source>Secção &amp;Direita</source>
        <translation>Section &amp;droite</translation>
    </message>
    <message>
        <source>Cor da letra</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Para alterar o cabeçalho ou rodapé, deve seleccionar quais as secções que deseja usar e
escrever o que deseja, pode também incluir marcas para o nº de página, título, data e hora...</source>
        <translation>Pour modifier l&apos;en-tête ou le pied de page, sélectionnez les sections à utiliser et
saisissez le texte voulu ; vous pouvez aussi insérer des marques pour le n° de page, le titre, la date et l&apos;heure...</translation>
    </message>
    <message>
        <source>O carácter &quot;%1&quot; separa as secções: não pode ser escrito no texto de uma secção.</source>
        <translation>Le caractère « %1 » sépare les sections : il ne peut pas être saisi dans le texte d’une section.</translation>
    </message>
</context>
<context>
    <name>lumivar::TCalcAuto</name>
    <message>
        <source>Cálculo Automático de Luminárias</source>
        <translation>Calcul automatique des luminaires</translation>
    </message>
    <message>
        <source>&amp;Ref. da Luminária</source>
        <translation>&amp;Réf. du luminaire</translation>
    </message>
    <message>
        <source>Iluminância</source>
        <translation>Éclairement</translation>
    </message>
    <message>
        <source>Nº Luminárias</source>
        <translation>Nombre de luminaires</translation>
    </message>
    <message>
        <source>Al&amp;tura (m)</source>
        <translation>Hau&amp;teur (m)</translation>
    </message>
    <message>
        <source>Âng&amp;ulo</source>
        <translation>An&amp;gle</translation>
    </message>
    <message>
        <source>Nível (lux)</source>
        <translation>Niveau (lux)</translation>
    </message>
    <message>
        <source>Quant.</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Distribuir por L&amp;inhas</source>
        <translation>Répartir par l&amp;ignes</translation>
    </message>
    <message>
        <source>Distribuir por C&amp;olunas</source>
        <translation>Répartir par c&amp;olonnes</translation>
    </message>
    <message>
        <source>&amp;Colunas</source>
        <translation>&amp;Colonnes</translation>
    </message>
    <message>
        <source>&amp;Linhas</source>
        <translation>&amp;Lignes</translation>
    </message>
    <message>
        <source>Iluminância média da disposição proposta, pelo método dos lúmens</source>
        <translation>Éclairement moyen de l&apos;implantation proposée, par la méthode des lumens</translation>
    </message>
    <message>
        <source>&amp;Distribuição</source>
        <translation>Ré&amp;partition</translation>
    </message>
    <message>
        <source>Distância à parede igual ao espaçamento</source>
        <translation>Distance au mur égale à l&apos;entraxe</translation>
    </message>
    <message>
        <source>Distância à parede igual a metade do espaçamento</source>
        <translation>Distance au mur égale à la moitié de l&apos;entraxe</translation>
    </message>
    <message>
        <source> lux</source>
        <translation> lux</translation>
    </message>
    <message>
        <source>O método dos lúmens não pede nenhuma luminária: indique as colunas e as linhas.</source>
        <translation>La méthode des lumens ne demande aucun luminaire : indiquez les colonnes et les lignes.</translation>
    </message>
    <message>
        <source>O método dos lúmens pede %1 luminárias, mais do que se podem colocar de uma só vez (%2).</source>
        <translation>La méthode des lumens demande %1 luminaires, plus qu&apos;il n&apos;est possible d&apos;en placer en une seule fois (%2).</translation>
    </message>
    <message>
        <source>Em = %1 lux</source>
        <translation>Em = %1 lux</translation>
    </message>
    <message>
        <source>Em = %1 lux, abaixo dos %2 lux pedidos</source>
        <translation>Em = %1 lux, inférieur aux %2 lux demandés</translation>
    </message>
</context>
<context>
    <name>lumivar::TCalcBloco</name>
    <message>
        <source>Blocos de Luminárias</source>
        <translation>Blocs de luminaires</translation>
    </message>
    <message>
        <source>&amp;Ref. da Luminária</source>
        <translation>&amp;Réf. du luminaire</translation>
    </message>
    <message>
        <source>Nº Luminárias</source>
        <translation>Nombre de luminaires</translation>
    </message>
    <message>
        <source>Al&amp;tura (m)</source>
        <translation>Hau&amp;teur (m)</translation>
    </message>
    <message>
        <source>Bloco</source>
        <translation>Bloc</translation>
    </message>
    <message>
        <source>Linhas contínuas</source>
        <translation>Lignes continues</translation>
    </message>
    <message>
        <source>Especial</source>
        <translation>Spécial</translation>
    </message>
    <message>
        <source>&amp;Colunas</source>
        <translation>&amp;Colonnes</translation>
    </message>
    <message>
        <source>&amp;Linhas</source>
        <translation>&amp;Lignes</translation>
    </message>
    <message>
        <source>&amp;X inicial (m)</source>
        <translation>&amp;X initial (m)</translation>
    </message>
    <message>
        <source>&amp;Y inicial (m)</source>
        <translation>&amp;Y initial (m)</translation>
    </message>
    <message>
        <source>&amp;delta X (m)</source>
        <translation>&amp;delta X (m)</translation>
    </message>
    <message>
        <source>d&amp;elta Y (m)</source>
        <translation>delt&amp;a Y (m)</translation>
    </message>
    <message>
        <source>Âng&amp;ulo</source>
        <translation>An&amp;gle</translation>
    </message>
    <message>
        <source>&amp;incremento</source>
        <translation>&amp;incrément</translation>
    </message>
    <message>
        <source>Orientação</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Linha contínua &amp;Vertical</source>
        <translation>Ligne continue &amp;verticale</translation>
    </message>
    <message>
        <source>Linha contínua &amp;Horizontal</source>
        <translation>Ligne continue &amp;horizontale</translation>
    </message>
    <message>
        <source>&amp;Aparelhos</source>
        <translation>&amp;Luminaires</translation>
    </message>
    <message>
        <source>&amp;Quantidade</source>
        <translation>&amp;Quantité</translation>
    </message>
    <message>
        <source>d&amp;elta (m)</source>
        <translation>delt&amp;a (m)</translation>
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
        <translation>R&amp;ayon (m)</translation>
    </message>
    <message>
        <source>Âng. &amp;Inicial</source>
        <translation>Angle &amp;initial</translation>
    </message>
    <message>
        <source>Âng. &amp;Final</source>
        <translation>Angle &amp;final</translation>
    </message>
    <message>
        <source>Distribuição</source>
        <translation>Répartition</translation>
    </message>
    <message>
        <source>Distribuição Ra&amp;dial</source>
        <translation>Répartition ra&amp;diale</translation>
    </message>
    <message>
        <source>Distribuição &amp;Tangencial</source>
        <translation>Répartition tan&amp;gentielle</translation>
    </message>
</context>
<context>
    <name>lumivar::TCustosComp</name>
    <message>
        <source>Para se poder efectuar uma comparação de custos entre projectos, devem existir pelo menos dois projectos abertos no Lumivar.</source>
        <translation>Pour comparer les coûts de plusieurs projets, au moins deux projets doivent être ouverts dans Lumivar.</translation>
    </message>
    <message>
        <source>Se realmente deseja efectuar uma comparação, primeiro efectue a abertura dos projectos que deseja comparar, e depois já pode seleccionar de novo esta opção.</source>
        <translation>Si vous souhaitez effectuer une comparaison, ouvrez d&apos;abord les projets à comparer, puis sélectionnez de nouveau cette option.</translation>
    </message>
    <message>
        <source>Custos comparativos</source>
        <translation>Coûts comparés</translation>
    </message>
    <message>
        <source>Projecto A  (projecto activo)</source>
        <translation>Projet A  (projet actif)</translation>
    </message>
    <message>
        <source>Projecto B  (projecto a comparar)</source>
        <translation>Projet B  (projet à comparer)</translation>
    </message>
    <message>
        <source>Custos</source>
        <translation>Coûts</translation>
    </message>
    <message>
        <source>Projecto A</source>
        <translation>Projet A</translation>
    </message>
    <message>
        <source>Projecto B</source>
        <translation>Projet B</translation>
    </message>
    <message>
        <source>Projectos e custos</source>
        <translation>Projets et coûts</translation>
    </message>
    <message>
        <source>Gráfico de amortização</source>
        <translation>Graphique d&apos;amortissement</translation>
    </message>
    <message>
        <source>&amp;Impressão...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Impressão dos custos comparativos</source>
        <translation>Impression des coûts comparés</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Anos</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>%1 -  Nº %2  |   %3  |   %4</source>
        <translation>%1 -  N° %2  |   %3  |   %4</translation>
    </message>
    <message>
        <source>O projecto: %1Não contêm informação suficiente para efectuar uma comparação de custos.

Se realmente deseja efectuar a respectiva comparação, introduza os valores necessários.</source>
        <translation>Le projet : %1ne contient pas assez d&apos;informations pour effectuer une comparaison des coûts.

Si vous souhaitez effectuer cette comparaison, saisissez les valeurs nécessaires.</translation>
    </message>
    <message>
        <source>Entre o projecto:%1e o projecto:%2não existe um valor de poupança anual, porque os valores anuais de consumo de energia e de manutênção são iguais.
Isto impossibilita a determinação de um ponto de amortização.</source>
        <translation>Entre le projet :%1et le projet :%2il n&apos;y a pas d&apos;économie annuelle, car les coûts annuels de consommation d&apos;énergie et de maintenance sont identiques.
Il est donc impossible de déterminer un point d&apos;amortissement.</translation>
    </message>
    <message>
        <source>Entre o projecto:%1e o projecto:%2não existe um ponto de amortização, porque o projecto %3 tem custos de aquisição e custos anuais de energia e de manutenção inferiores.</source>
        <translation>Entre le projet :%1et le projet :%2il n&apos;y a pas de point d&apos;amortissement, car le projet %3 a des coûts d&apos;acquisition et des coûts annuels d&apos;énergie et de maintenance inférieurs.</translation>
    </message>
</context>
<context>
    <name>lumivar::TCustosPage</name>
    <message>
        <source>Referência</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Quant.</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>Preço Unit.</source>
        <translation>Prix unit.</translation>
    </message>
    <message>
        <source>Utiliz. Anual</source>
        <translation>Util. annuelle</translation>
    </message>
    <message>
        <source>T. Vida</source>
        <translation>Durée de vie</translation>
    </message>
    <message>
        <source>Balastro</source>
        <translation>Ballast</translation>
    </message>
    <message>
        <source>Consumo</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <source>Montagem</source>
        <translation>Montage</translation>
    </message>
    <message>
        <source>Energia KWh</source>
        <translation>Énergie kWh</translation>
    </message>
    <message>
        <source>Limpeza</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Substituição</source>
        <translation>Remplacement</translation>
    </message>
    <message>
        <source>Custos</source>
        <translation>Coûts</translation>
    </message>
    <message>
        <source>CUSTOS DE AQUISIÇÃO</source>
        <translation>COÛTS D&apos;ACQUISITION</translation>
    </message>
    <message>
        <source>CONSUMO DE ENERGIA ANUAL</source>
        <translation>CONSOMMATION D&apos;ÉNERGIE ANNUELLE</translation>
    </message>
    <message>
        <source>CUSTOS DE MANUTENÇÃO ANUAL</source>
        <translation>COÛTS DE MAINTENANCE ANNUELS</translation>
    </message>
    <message>
        <source>SOMATÓRIO DOS CUSTOS 1º ANO</source>
        <translation>TOTAL DES COÛTS 1re ANNÉE</translation>
    </message>
    <message>
        <source>Luminária</source>
        <translation>Luminaire</translation>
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
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Fluxo</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Fotometria</source>
        <translation>Photométrie</translation>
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
        <translation>Échelle de teintes de l&apos;éclairement</translation>
    </message>
    <message>
        <source>Valores de iluminância</source>
        <translation>Valeurs d&apos;éclairement</translation>
    </message>
    <message>
        <source>Plano</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>&amp;Tecto</source>
        <translation>&amp;Plafond</translation>
    </message>
    <message>
        <source>Parede &amp;A</source>
        <translation>Mur &amp;A</translation>
    </message>
    <message>
        <source>Parede &amp;B</source>
        <translation>Mur &amp;B</translation>
    </message>
    <message>
        <source>Parede &amp;C</source>
        <translation>Mur &amp;C</translation>
    </message>
    <message>
        <source>Parede &amp;D</source>
        <translation>Mur &amp;D</translation>
    </message>
    <message>
        <source>&amp;Plano de Trabalho</source>
        <translation>Plan &amp;utile</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Bai&amp;xa</source>
        <translation>Ba&amp;sse</translation>
    </message>
    <message>
        <source>&amp;Média</source>
        <translation>&amp;Moyenne</translation>
    </message>
    <message>
        <source>A&amp;lta</source>
        <translation>&amp;Haute</translation>
    </message>
    <message>
        <source>a &amp;escolha...</source>
        <translation>Au choi&amp;x...</translation>
    </message>
    <message>
        <source>&amp;Iluminâncias</source>
        <translation>Éc&amp;lairements</translation>
    </message>
    <message>
        <source>Directa</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Indirecta</source>
        <translation>Indirect</translation>
    </message>
    <message>
        <source>Directa + Indirecta</source>
        <translation>Direct + indirect</translation>
    </message>
    <message>
        <source>M&amp;ostra os aparelhos no plano</source>
        <translation>A&amp;fficher les luminaires sur le plan</translation>
    </message>
    <message>
        <source>Apresenta apenas o &amp;Local de Trabalho</source>
        <translation>Afficher uniquement la &amp;zone de travail</translation>
    </message>
</context>
<context>
    <name>lumivar::TLinIsoluxDlg</name>
    <message>
        <source>Linhas Isolux</source>
        <translation>Courbes isolux</translation>
    </message>
    <message>
        <source>&amp;Nº linhas</source>
        <translation>&amp;Nombre de courbes</translation>
    </message>
    <message>
        <source>Linhas &amp;Automáticas</source>
        <translation>Courbes &amp;automatiques</translation>
    </message>
    <message>
        <source>Valores &amp;&amp; Cores</source>
        <translation>Valeurs &amp;&amp; couleurs</translation>
    </message>
    <message>
        <source> lux</source>
        <translation> lux</translation>
    </message>
    <message>
        <source>Cor da linha</source>
        <translation>Couleur de la courbe</translation>
    </message>
</context>
<context>
    <name>lumivar::TListaPosLumin</name>
    <message>
        <source>Lista de posições</source>
        <translation>Liste des positions</translation>
    </message>
    <message>
        <source>&amp;Lista de posições</source>
        <translation>&amp;Liste des positions</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Nº %1   X = %2m ,  Y = %3m ,  Z = %4m        %5°</source>
        <translation>N° %1   X = %2m ,  Y = %3m ,  Z = %4m        %5°</translation>
    </message>
</context>
<context>
    <name>lumivar::TLumFichDlg</name>
    <message>
        <source>Luminárias</source>
        <translation>Luminaires</translation>
    </message>
    <message>
        <source>&amp;Família</source>
        <translation>&amp;Famille</translation>
    </message>
    <message>
        <source>&amp;Referência</source>
        <translation>&amp;Référence</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Erro ao ler a referência!</source>
        <translation>Erreur de lecture de la référence !</translation>
    </message>
    <message>
        <source>O directório não foi encontrado %1</source>
        <translation>Le dossier %1 est introuvable</translation>
    </message>
    <message>
        <source>A Drive não se encontra preparada!</source>
        <translation>Le lecteur n&apos;est pas prêt !</translation>
    </message>
    <message>
        <source>Ocorreu um erro de I/O: %1</source>
        <translation>Une erreur d&apos;entrée/sortie s&apos;est produite : %1</translation>
    </message>
    <message>
        <source>Ficheiro</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Ficheiro %1</source>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>octets</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Lampada</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Fluxo</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Potência</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Culot</translation>
    </message>
    <message>
        <source>Rendimento</source>
        <translation>Rendement</translation>
    </message>
</context>
<context>
    <name>lumivar::TLuminDlg</name>
    <message>
        <source>Índices de Reflexão</source>
        <translation>Facteurs de réflexion</translation>
    </message>
    <message>
        <source>Dimensões do espaço</source>
        <translation>Dimensions du local</translation>
    </message>
    <message>
        <source>Vista transversal à(s) lâmpada(s)</source>
        <translation>Vue perpendiculaire à l&apos;axe des lampes</translation>
    </message>
    <message>
        <source>Vista longitudinal à(s) lâmpada(s)</source>
        <translation>Vue dans l&apos;axe des lampes</translation>
    </message>
    <message>
        <source>Luminárias</source>
        <translation>Luminaires</translation>
    </message>
    <message>
        <source>Propriedades</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Custos</source>
        <translation>Coûts</translation>
    </message>
    <message>
        <source>Diag. Polar</source>
        <translation>Diag. polaire</translation>
    </message>
    <message>
        <source>Valores UGR</source>
        <translation>Valeurs UGR</translation>
    </message>
    <message>
        <source>&amp;Luminárias</source>
        <translation>&amp;Luminaires</translation>
    </message>
    <message>
        <source>A&amp;diciona</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Propriedades</source>
        <translation>&amp;Propriétés</translation>
    </message>
    <message>
        <source>&amp;Custos</source>
        <translation>&amp;Coûts</translation>
    </message>
    <message>
        <source>&amp;Diag.  Polar</source>
        <translation>&amp;Diag.  polaire</translation>
    </message>
    <message>
        <source>&amp;Valores  UGR</source>
        <translation>&amp;Valeurs  UGR</translation>
    </message>
    <message>
        <source>&amp;Ficha Produto</source>
        <translation>&amp;Fiche produit</translation>
    </message>
    <message>
        <source>Calc.  A&amp;uto...</source>
        <translation>Calc.  a&amp;uto...</translation>
    </message>
    <message>
        <source>&amp;Bloco...</source>
        <translation>&amp;Bloc...</translation>
    </message>
    <message>
        <source>Lis&amp;ta de...</source>
        <translation>Lis&amp;te des positions...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Referência</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Rendimento</source>
        <translation>Rendement</translation>
    </message>
    <message>
        <source>Características</source>
        <translation>Caractéristiques</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Réf.</translation>
    </message>
    <message>
        <source>Deseja mesmo apagar esta(s) Luminária(s) ? </source>
        <translation>Voulez-vous vraiment supprimer ce(s) luminaire(s) ? </translation>
    </message>
    <message>
        <source>Verifique muito bem a sua escolha!</source>
        <translation>Vérifiez bien votre choix !</translation>
    </message>
    <message>
        <source>Lâmpada</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Fluxo</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Potência</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Quant.</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>Nº Lâmpadas</source>
        <translation>Nb de lampes</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Balastro</source>
        <translation>Ballast</translation>
    </message>
    <message>
        <source>Consumo</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <source>Preço Lamp.</source>
        <translation>Prix lampe</translation>
    </message>
    <message>
        <source>T. Vida</source>
        <translation>Durée de vie</translation>
    </message>
    <message>
        <source>Tecto</source>
        <translation>Plafond</translation>
    </message>
    <message>
        <source>Paredes</source>
        <translation>Murs</translation>
    </message>
    <message>
        <source>Plano Trabalho</source>
        <translation>Plan utile</translation>
    </message>
    <message>
        <source>&amp;Preço da luminária</source>
        <translation>&amp;Prix du luminaire</translation>
    </message>
    <message>
        <source>Custo de &amp;Montagem</source>
        <translation>Coût de &amp;montage</translation>
    </message>
    <message>
        <source>&amp;Energia Eléctrica</source>
        <translation>É&amp;nergie électrique</translation>
    </message>
    <message>
        <source>&amp;Utilização Anual</source>
        <translation>&amp;Utilisation annuelle</translation>
    </message>
    <message>
        <source>L&amp;impeza</source>
        <translation>Ne&amp;ttoyage</translation>
    </message>
    <message>
        <source>&amp;Substituição</source>
        <translation>&amp;Remplacement</translation>
    </message>
    <message>
        <source>Referências de Luminárias</source>
        <translation>Références des luminaires</translation>
    </message>
    <message>
        <source>Propriedades da Luminária</source>
        <translation>Propriétés du luminaire</translation>
    </message>
    <message>
        <source>Custos da Luminária</source>
        <translation>Coûts du luminaire</translation>
    </message>
    <message>
        <source>Diagrama Polar</source>
        <translation>Diagramme polaire</translation>
    </message>
    <message>
        <source>Valores UGR corrigidos</source>
        <translation>Valeurs UGR corrigées</translation>
    </message>
    <message>
        <source>Tabela do fabricante (do ficheiro fotométrico)</source>
        <translation>Tableau du fabricant (du fichier photométrique)</translation>
    </message>
    <message>
        <source>Tabela calculada (método tabular CIE 117/190, espaçamento 0,25 H, %1 lm de lâmpadas por luminária; área luminosa: as medidas da luminária)</source>
        <translation>Tableau calculé (méthode tabulaire CIE 117/190, espacement 0,25 H, %1 lm de flux des lampes par luminaire ; surface lumineuse : les dimensions du luminaire)</translation>
    </message>
    <message>
        <source>Sem tabela calculada: %1</source>
        <translation>Pas de tableau calculé : %1</translation>
    </message>
    <message>
        <source>Tabela calculada (método tabular CIE 117/190, espaçamento 0,25 H, %1 lm de lâmpadas por luminária; área luminosa: a do ficheiro fotométrico)</source>
        <translation>Tableau calculé (méthode tabulaire CIE 117/190, espacement 0,25 H, %1 lm de lampes par luminaire ; surface lumineuse : celle du fichier photométrique)</translation>
    </message>
</context>
<context>
    <name>lumivar::TMainForm</name>
    <message>
        <source>o ficheiro é demasiado grande</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>Não foi possível ler o catálogo de descrições %1: %2</source>
        <translation>Impossible de lire le catalogue des descriptions %1 : %2</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Novo|Cria um novo ficheiro de projecto</source>
        <translation>Nouveau|Crée un nouveau fichier de projet</translation>
    </message>
    <message>
        <source>&amp;Abrir...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Abrir|Abrir um ficheiro de projecto já existente</source>
        <translation>Ouvrir|Ouvre un fichier de projet existant</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Fecha|Fecha o ficheiro de projecto corrente</source>
        <translation>Fermer|Ferme le fichier de projet en cours</translation>
    </message>
    <message>
        <source>&amp;Grava...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Grava|Grava o ficheiro de projecto corrente</source>
        <translation>Enregistrer|Enregistre le fichier de projet en cours</translation>
    </message>
    <message>
        <source>Grava &amp;Como...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Grava o ficheiro de projecto corrente como um ficheiro em...</source>
        <translation>Enregistre le fichier de projet en cours dans un autre fichier...</translation>
    </message>
    <message>
        <source>C&amp;onfigurar Página...</source>
        <translation>Mise en pa&amp;ge...</translation>
    </message>
    <message>
        <source>Configuração da página que deseja para a impressão</source>
        <translation>Configuration de la page pour l&apos;impression</translation>
    </message>
    <message>
        <source>Folhas de &amp;Relatório...</source>
        <translation>Pages du &amp;rapport...</translation>
    </message>
    <message>
        <source>Seleccionar e configurar as folhas de relatório que deseja imprimir</source>
        <translation>Sélectionner et configurer les pages du rapport à imprimer</translation>
    </message>
    <message>
        <source>Criar &amp;PDF...</source>
        <translation>Créer un P&amp;DF...</translation>
    </message>
    <message>
        <source>Criar PDF|Criar um ficheiro PDF com as folhas projecto</source>
        <translation>Créer un PDF|Crée un fichier PDF avec les pages du projet</translation>
    </message>
    <message>
        <source>&amp;Envia por Email...</source>
        <translation>Envoyer par e-&amp;mail...</translation>
    </message>
    <message>
        <source>Envia por Email|Enviar por email as folhas do projecto</source>
        <translation>Envoyer par e-mail|Envoie par e-mail les pages du projet</translation>
    </message>
    <message>
        <source>&amp;Ver Antes</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>Ver Antes|Previsão do que vai ser impresso</source>
        <translation>Aperçu avant impression|Aperçu de ce qui sera imprimé</translation>
    </message>
    <message>
        <source>&amp;Imprimir...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Imprimir o projecto</source>
        <translation>Imprimer le projet</translation>
    </message>
    <message>
        <source>&amp;Preferências...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>Configuração das preferências que desejamos no programa Lumivar</source>
        <translation>Configuration des préférences du programme Lumivar</translation>
    </message>
    <message>
        <source>&amp;Cotas dos Aparelhos</source>
        <translation>&amp;Cotes des luminaires</translation>
    </message>
    <message>
        <source>Ctrl+F5</source>
        <translation>Ctrl+F5</translation>
    </message>
    <message>
        <source>Cotas|Visualizar ou não as cotas das luminárias</source>
        <translation>Cotes|Affiche ou masque les cotes des luminaires</translation>
    </message>
    <message>
        <source>&amp;Luminárias...</source>
        <translation>&amp;Luminaires...</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Luminárias|Referências das luminárias utilizadas no projecto</source>
        <translation>Luminaires|Références des luminaires utilisés dans le projet</translation>
    </message>
    <message>
        <source>&amp;Cálculo Automático...</source>
        <translation>&amp;Calcul automatique...</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Luminárias automáticas|Cálculo automático do número de luminarias para o projecto</source>
        <translation>Calcul automatique|Calcul automatique du nombre de luminaires du projet</translation>
    </message>
    <message>
        <source>&amp;Blocos de Luminárias...</source>
        <translation>&amp;Blocs de luminaires...</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Blocos de luminárias|Cálculo de um bloco de luminarias</source>
        <translation>Blocs de luminaires|Calcul d&apos;un bloc de luminaires</translation>
    </message>
    <message>
        <source>Cálculo das &amp;Iluminâncias...</source>
        <translation>Calc&amp;ul des éclairements...</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Cálculo do projecto|Cálcula os valores médios de iluminância nos vários planos do projecto</source>
        <translation>Calcul du projet|Calcule les éclairements moyens sur les différentes surfaces du projet</translation>
    </message>
    <message>
        <source>&amp;Memória Descritiva</source>
        <translation>&amp;Mémoire descriptif</translation>
    </message>
    <message>
        <source>Visualização e edição da memória descritiva do projecto activo</source>
        <translation>Affichage et modification du mémoire descriptif du projet actif</translation>
    </message>
    <message>
        <source>&amp;Valores de Iluminância...</source>
        <translation>&amp;Valeurs d&apos;éclairement...</translation>
    </message>
    <message>
        <source>Valores de iluminância|Os valores das iluminâncias nos diversos planos do projecto</source>
        <translation>Valeurs d&apos;éclairement|Les valeurs d&apos;éclairement sur les différentes surfaces du projet</translation>
    </message>
    <message>
        <source>&amp;Escala de Tons...</source>
        <translation>Échelle de &amp;teintes...</translation>
    </message>
    <message>
        <source>Escala de tons da iluminância|A escala de tonalidades da iluminância nos diversos planos do projecto</source>
        <translation>Échelle de teintes de l&apos;éclairement|L&apos;échelle de teintes de l&apos;éclairement sur les différentes surfaces du projet</translation>
    </message>
    <message>
        <source>&amp;Linhas Isolux</source>
        <translation>Courbes &amp;isolux</translation>
    </message>
    <message>
        <source>Linhas isolux da iluminância|As linhas isolux da iluminância nos diversos planos do projecto</source>
        <translation>Courbes isolux de l&apos;éclairement|Les courbes isolux de l&apos;éclairement sur les différentes surfaces du projet</translation>
    </message>
    <message>
        <source>Representação em &amp;3D</source>
        <translation>Représentation en &amp;3D</translation>
    </message>
    <message>
        <source>Iluminância em 3D|Representação em 3D das iluminâncias no plano de trabalho</source>
        <translation>Éclairement en 3D|Représentation en 3D des éclairements sur le plan utile</translation>
    </message>
    <message>
        <source>&amp;Secções de Iluminância...</source>
        <translation>&amp;Coupes d&apos;éclairement...</translation>
    </message>
    <message>
        <source>Secções de iluminância|Secções verticais ou horizontais das iluminâncias do projecto</source>
        <translation>Coupes d&apos;éclairement|Coupes verticales ou horizontales des éclairements du projet</translation>
    </message>
    <message>
        <source>&amp;Custos do projecto</source>
        <translation>Coûts du &amp;projet</translation>
    </message>
    <message>
        <source>Custos do projecto|Cálculo dos custos do projecto</source>
        <translation>Coûts du projet|Calcul des coûts du projet</translation>
    </message>
    <message>
        <source>Custos C&amp;omparativos...</source>
        <translation>Coûts c&amp;omparés...</translation>
    </message>
    <message>
        <source>Custos comparativos|Comparação dos custos do projecto com outros projectos</source>
        <translation>Coûts comparés|Comparaison des coûts du projet avec d&apos;autres projets</translation>
    </message>
    <message>
        <source>&amp;Anular</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Anular acção</source>
        <translation>Annuler l&apos;action</translation>
    </message>
    <message>
        <source>&amp;Repetir</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Shift+Ctrl+Z</source>
        <translation>Shift+Ctrl+Z</translation>
    </message>
    <message>
        <source>Repetir acção</source>
        <translation>Rétablir l&apos;action</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Conteudo da ajuda do Lumivar</source>
        <translation>Sommaire de l&apos;aide de Lumivar</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Sair do programa Lumivar</source>
        <translation>Quitter le programme Lumivar</translation>
    </message>
    <message>
        <source>Cor&amp;tar</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Co&amp;lar</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Cascata</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Mosaico</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>M&amp;inimiza Todas</source>
        <translation>Réduire &amp;tout</translation>
    </message>
    <message>
        <source>&amp;Procurar por Ajuda em...</source>
        <translation>&amp;Rechercher dans l&apos;aide...</translation>
    </message>
    <message>
        <source>C&amp;omo obter Ajuda...</source>
        <translation>&amp;Comment utiliser l&apos;aide...</translation>
    </message>
    <message>
        <source>Tavik na &amp;Web</source>
        <translation>Tavik sur le &amp;Web</translation>
    </message>
    <message>
        <source>Tavik &amp;e-mail  suporte técnico</source>
        <translation>Assistance technique Tavik par &amp;e-mail</translation>
    </message>
    <message>
        <source>Acerca do L&amp;umivar...</source>
        <translation>À propos de L&amp;umivar...</translation>
    </message>
    <message>
        <source>&amp;Ficheiros</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Visualizar</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Barra de &amp;Utilitários</source>
        <translation>Barres d&apos;&amp;outils</translation>
    </message>
    <message>
        <source>&amp;Principal</source>
        <translation>&amp;Principale</translation>
    </message>
    <message>
        <source>P&amp;rojecto</source>
        <translation>P&amp;rojet</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Barra de &amp;Estado</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>&amp;Projecto</source>
        <translation>&amp;Projet</translation>
    </message>
    <message>
        <source>&amp;Resultados</source>
        <translation>&amp;Résultats</translation>
    </message>
    <message>
        <source>&amp;Janelas</source>
        <translation>Fe&amp;nêtres</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Barra principal</source>
        <translation>Barre principale</translation>
    </message>
    <message>
        <source>Projecto</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Permite dimensionar a % de Zoom</source>
        <translation>Permet de régler le % de zoom</translation>
    </message>
    <message>
        <source>% de Zoom a aplicar ao plano</source>
        <translation>% de zoom appliqué au plan</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Projectos de iluminação Lumivar   (*.prj)</source>
        <translation>Projets d&apos;éclairage Lumivar   (*.prj)</translation>
    </message>
    <message>
        <source>Projecto de Iluminação %1</source>
        <translation>Projet d&apos;éclairage %1</translation>
    </message>
    <message>
        <source>&amp;Arranja Ícones</source>
        <translation>&amp;Réorganiser les icônes</translation>
    </message>
    <message>
        <source>O projecto %1 já está aberto.</source>
        <translation>Le projet %1 est déjà ouvert.</translation>
    </message>
    <message>
        <source>Iluminância cilíndrica|Os valores ou a escala de tons da iluminância cilíndrica à altura da tarefa, na grelha da verificação de requisitos</source>
        <translation>Éclairement cylindrique|Les valeurs ou l’échelle de teintes de l’éclairement cylindrique à la hauteur de la tâche, sur la grille de la vérification des exigences</translation>
    </message>
    <message>
        <source>Iluminância C&amp;ilíndrica...</source>
        <translation>Éclairement c&amp;ylindrique...</translation>
    </message>
</context>
<context>
    <name>lumivar::TObjProp</name>
    <message>
        <source>Propriedades do Aparelho</source>
        <translation>Propriétés du luminaire</translation>
    </message>
    <message>
        <source>&amp;Ref. de Luminárias</source>
        <translation>&amp;Réf. du luminaire</translation>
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
        <translation>An&amp;gle</translation>
    </message>
    <message>
        <source>Utilizar como valores &amp;relativos</source>
        <translation>Utiliser comme valeurs relati&amp;ves</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>lumivar::TPageSetupDlg</name>
    <message>
        <source>Configurar Página</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Papel: A4 (%1 x %2 mm)</source>
        <translation>Papier : A4 (%1 x %2 mm)</translation>
    </message>
    <message>
        <source>Orientação</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Portrait</translation>
    </message>
    <message>
        <source>&amp;Horizontal</source>
        <translation>Pay&amp;sage</translation>
    </message>
    <message>
        <source>Margens (mm)</source>
        <translation>Marges (mm)</translation>
    </message>
    <message>
        <source>Margens (polegadas)</source>
        <translation>Marges (pouces)</translation>
    </message>
    <message>
        <source>&amp;Superior:</source>
        <translation>&amp;Haut :</translation>
    </message>
    <message>
        <source>&amp;Inferior:</source>
        <translation>&amp;Bas :</translation>
    </message>
    <message>
        <source>&amp;Esquerda:</source>
        <translation>&amp;Gauche :</translation>
    </message>
    <message>
        <source>&amp;Direita:</source>
        <translation>&amp;Droite :</translation>
    </message>
    <message>
        <source>As margens não deixam espaço para imprimir: entre elas o papel tem de ter pelo menos %1 mm de largura e %2 mm de altura.</source>
        <translation>Les marges ne laissent aucune place pour imprimer : le papier entre elles doit mesurer au moins %1 mm de large et %2 mm de haut.</translation>
    </message>
</context>
<context>
    <name>lumivar::TParagraphDlg</name>
    <message>
        <source>Paragrafos</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>Avanços</source>
        <translation>Retraits</translation>
    </message>
    <message>
        <source>&amp;Esquerda</source>
        <translation>&amp;Gauche</translation>
    </message>
    <message>
        <source>&amp;Direita</source>
        <translation>&amp;Droite</translation>
    </message>
    <message>
        <source>&amp;Primeira Linha</source>
        <translation>&amp;Première ligne</translation>
    </message>
    <message>
        <source>Esquerda</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Direita</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Justificado</source>
        <translation>Justifié</translation>
    </message>
    <message>
        <source>&amp;Alinhamento</source>
        <translation>&amp;Alignement</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>lumivar::TPreferenciasDlg</name>
    <message>
        <source>Parede A</source>
        <translation>Mur A</translation>
    </message>
    <message>
        <source>Parede B</source>
        <translation>Mur B</translation>
    </message>
    <message>
        <source>Parede C</source>
        <translation>Mur C</translation>
    </message>
    <message>
        <source>Parede D</source>
        <translation>Mur D</translation>
    </message>
    <message>
        <source>Plano de Trabalho</source>
        <translation>Plan utile</translation>
    </message>
    <message>
        <source>Página de Rosto</source>
        <translation>Page de garde</translation>
    </message>
    <message>
        <source>Apresentação do Projecto</source>
        <translation>Présentation du projet</translation>
    </message>
    <message>
        <source>Desenho cotado</source>
        <translation>Plan coté</translation>
    </message>
    <message>
        <source>Ficha Técnica das Luminárias</source>
        <translation>Fiches techniques des luminaires</translation>
    </message>
    <message>
        <source>Listagem de cotas</source>
        <translation>Liste des cotes</translation>
    </message>
    <message>
        <source>Valores de Iluminância Tecto</source>
        <translation>Valeurs d&apos;éclairement Plafond</translation>
    </message>
    <message>
        <source>Escala de tonalidades Tecto</source>
        <translation>Échelle de teintes Plafond</translation>
    </message>
    <message>
        <source>Linhas Isolux</source>
        <translation>Courbes isolux</translation>
    </message>
    <message>
        <source>Representação em 3D</source>
        <translation>Représentation en 3D</translation>
    </message>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Coupes d&apos;éclairement</translation>
    </message>
    <message>
        <source>Cálculo dos custos</source>
        <translation>Calcul des coûts</translation>
    </message>
    <message>
        <source>Preferências</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Projecto</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Cálculos</source>
        <translation>Calculs</translation>
    </message>
    <message>
        <source>Relatórios</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Directório dos &amp;Aparelhos</source>
        <translation>Dossier des &amp;luminaires</translation>
    </message>
    <message>
        <source>L&amp;ocalizar...</source>
        <translation>Parc&amp;ourir...</translation>
    </message>
    <message>
        <source>Seleccione a pasta ou directório que contém os ficheiros de aparelhos...</source>
        <translation>Sélectionnez le dossier qui contient les fichiers des luminaires...</translation>
    </message>
    <message>
        <source>Directório dos &amp;Projectos</source>
        <translation>Dossier des &amp;projets</translation>
    </message>
    <message>
        <source>Lo&amp;calizar...</source>
        <translation>Pa&amp;rcourir...</translation>
    </message>
    <message>
        <source>Seleccione a pasta ou directório que contém os ficheiros de projectos...</source>
        <translation>Sélectionnez le dossier qui contient les fichiers de projets...</translation>
    </message>
    <message>
        <source>Directório das &amp;Imagens</source>
        <translation>Dossier des &amp;images</translation>
    </message>
    <message>
        <source>Seleccione a pasta ou directório que contém as imagens dos aparelhos...</source>
        <translation>Sélectionnez le dossier qui contient les images des luminaires...</translation>
    </message>
    <message>
        <source>Mostra o logotipo &amp;Tavik</source>
        <translation>Afficher le logo &amp;Tavik</translation>
    </message>
    <message>
        <source>&amp;Linhas de fim de página</source>
        <translation>Lignes de &amp;bas de page</translation>
    </message>
    <message>
        <source>Associar os ficheiros de projecto (*.prj) a este programa</source>
        <translation>Associer les fichiers de projet (*.prj) à ce programme</translation>
    </message>
    <message>
        <source>Nível &amp;Iluminância (lux)</source>
        <translation>N&amp;iveau d&apos;éclairement (lux)</translation>
    </message>
    <message>
        <source>Factor &amp;Manutenção</source>
        <translation>Facteur de &amp;maintenance</translation>
    </message>
    <message>
        <source>Indices de Reflexão (%)</source>
        <translation>Facteurs de réflexion (%)</translation>
    </message>
    <message>
        <source>Parede &amp;A</source>
        <translation>Mur &amp;A</translation>
    </message>
    <message>
        <source>Parede &amp;B</source>
        <translation>Mur &amp;B</translation>
    </message>
    <message>
        <source>Parede &amp;C</source>
        <translation>Mur &amp;C</translation>
    </message>
    <message>
        <source>Parede &amp;D</source>
        <translation>Mur &amp;D</translation>
    </message>
    <message>
        <source>&amp;Tecto</source>
        <translation>&amp;Plafond</translation>
    </message>
    <message>
        <source>&amp;Plano Trabalho</source>
        <translation>Plan &amp;utile</translation>
    </message>
    <message>
        <source>&amp;Valor mínimo para Cotas (m)</source>
        <translation>&amp;Valeur minimale des cotes (m)</translation>
    </message>
    <message>
        <source>Baixa</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Alta</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>a escolha...</source>
        <translation>Au choix...</translation>
    </message>
    <message>
        <source>Quadrículas [x, y]</source>
        <translation>Maillage [x, y]</translation>
    </message>
    <message>
        <source>&amp;Plano de &amp;Trabalho</source>
        <translation>Plan &amp;utile</translation>
    </message>
    <message>
        <source>&amp;Paredes</source>
        <translation>&amp;Murs</translation>
    </message>
    <message>
        <source>T&amp;ecto</source>
        <translation>&amp;Plafond</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>&amp;Valores</source>
        <translation>&amp;Valeurs</translation>
    </message>
    <message>
        <source>&amp;Tonalidades</source>
        <translation>&amp;Teintes</translation>
    </message>
    <message>
        <source>Pontos  &amp;3D</source>
        <translation>Points  &amp;3D</translation>
    </message>
    <message>
        <source>&amp;Folhas</source>
        <translation>&amp;Pages</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>&amp;Simples</source>
        <translation>&amp;Simple</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>A&amp;vançado</source>
        <translation>A&amp;vancé</translation>
    </message>
    <message>
        <source>&amp;Personalizado...</source>
        <translation>Pe&amp;rsonnalisé...</translation>
    </message>
    <message>
        <source>&amp;Nenhuma</source>
        <translation>A&amp;ucune</translation>
    </message>
    <message>
        <source>T&amp;odas</source>
        <translation>&amp;Toutes</translation>
    </message>
    <message>
        <source>Pastas e Directórios</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>O novo idioma será usado quando o programa for iniciado de novo.</source>
        <translation>La nouvelle langue sera utilisée au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>I&amp;dioma</source>
        <translation>La&amp;ngue</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>O símbolo escrito com os preços e os custos; pode ficar vazio.</source>
        <translation>Le symbole écrit avec les prix et les coûts ; il peut rester vide.</translation>
    </message>
    <message>
        <source>depois do valor</source>
        <translation>après le montant</translation>
    </message>
    <message>
        <source>antes do valor</source>
        <translation>avant le montant</translation>
    </message>
    <message>
        <source>&amp;Símbolo</source>
        <translation>&amp;Symbole</translation>
    </message>
    <message>
        <source>P&amp;osição</source>
        <translation>P&amp;osition</translation>
    </message>
    <message>
        <source>Exemplo: %1</source>
        <translation>Exemple : %1</translation>
    </message>
    <message>
        <source>Verificação de requisitos</source>
        <translation>Vérification des exigences</translation>
    </message>
    <message>
        <source>Uniforme (6 superfícies)</source>
        <translation>Uniforme (6 surfaces)</translation>
    </message>
    <message>
        <source>Por elementos (radiosidade)</source>
        <translation>Par éléments (radiosité)</translation>
    </message>
    <message>
        <source>&amp;Inter-reflexão</source>
        <translation>&amp;Inter-réflexion</translation>
    </message>
    <message>
        <source>Cálculo automático</source>
        <translation>Calcul automatique</translation>
    </message>
    <message>
        <source>Os resultados acompanham cada alteração do espaço, das referências e das luminárias, sem esperar pelo comando de cálculo.</source>
        <translation>Les résultats suivent chaque modification du local, des références et des luminaires, sans attendre la commande de calcul.</translation>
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
        <translation>Première page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Página seguinte</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Largeur de la page</translation>
    </message>
    <message>
        <source>Altura da Página</source>
        <translation>Hauteur de la page</translation>
    </message>
    <message>
        <source>Toda a Página</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Margens</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>Mostrar as margens</source>
        <translation>Afficher les marges</translation>
    </message>
    <message>
        <source>Configurar</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Configurar a página</source>
        <translation>Configurer la page</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Gravar para ficheiro</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Enviar por e-mail</source>
        <translation>Envoyer par e-mail</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fechar a pré-visualização</source>
        <translation>Fermer l&apos;aperçu</translation>
    </message>
    <message>
        <source>Pag. %1  de %2</source>
        <translation>Page %1  sur %2</translation>
    </message>
    <message>
        <source>!! Não há nada para imprimir !!</source>
        <translation>!! Rien à imprimer !!</translation>
    </message>
    <message>
        <source>Foi cancelada a impressão.</source>
        <translation>L&apos;impression a été annulée.</translation>
    </message>
</context>
<context>
    <name>lumivar::TProjMDIChild</name>
    <message>
        <source>Gravar como</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Projectos (*.prj)</source>
        <translation>Projets (*.prj)</translation>
    </message>
    <message>
        <source>Imagens (*.bmp *.ico *.wmf *.emf *.jpg *.jpeg)</source>
        <translation>Images (*.bmp *.ico *.wmf *.emf *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Dados do projecto</source>
        <translation>Données du projet</translation>
    </message>
    <message>
        <source>Dados e informações que definem o projecto</source>
        <translation>Données et informations qui définissent le projet</translation>
    </message>
    <message>
        <source>Espaço e Luminárias</source>
        <translation>Local et luminaires</translation>
    </message>
    <message>
        <source>Disposição das luminárias no espaço do projecto</source>
        <translation>Implantation des luminaires dans le local du projet</translation>
    </message>
    <message>
        <source>Resumo dos cálculos</source>
        <translation>Résumé des calculs</translation>
    </message>
    <message>
        <source>Resumo dos resultados do cálculo do projecto</source>
        <translation>Résumé des résultats du calcul du projet</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Resultados do projecto</source>
        <translation>Résultats du projet</translation>
    </message>
    <message>
        <source>Custos</source>
        <translation>Coûts</translation>
    </message>
    <message>
        <source>Custos do projecto</source>
        <translation>Coûts du projet</translation>
    </message>
    <message>
        <source>Parede A</source>
        <translation>Mur A</translation>
    </message>
    <message>
        <source>Parede B</source>
        <translation>Mur B</translation>
    </message>
    <message>
        <source>Parede C</source>
        <translation>Mur C</translation>
    </message>
    <message>
        <source>Parede D</source>
        <translation>Mur D</translation>
    </message>
    <message>
        <source>Tecto</source>
        <translation>Plafond</translation>
    </message>
    <message>
        <source>Plano Trabalho</source>
        <translation>Plan utile</translation>
    </message>
    <message>
        <source>Ilumin.  Média</source>
        <translation>Éclair.  moyen</translation>
    </message>
    <message>
        <source>Ilumin.  Min</source>
        <translation>Éclair.  min</translation>
    </message>
    <message>
        <source>Ilumin.  Máx</source>
        <translation>Éclair.  max</translation>
    </message>
    <message>
        <source>Unif.  Min/Max</source>
        <translation>Unif.  min/max</translation>
    </message>
    <message>
        <source>Unif.  Min/Méd</source>
        <translation>Unif.  min/moy</translation>
    </message>
    <message>
        <source>em   X:</source>
        <translation>en   X :</translation>
    </message>
    <message>
        <source>em   Y:</source>
        <translation>en   Y :</translation>
    </message>
    <message>
        <source>&amp;Valores iluminância...</source>
        <translation>&amp;Valeurs d&apos;éclairement...</translation>
    </message>
    <message>
        <source>&amp;Escala de tons...</source>
        <translation>Échelle de &amp;teintes...</translation>
    </message>
    <message>
        <source>&amp;Linhas Isolux</source>
        <translation>Courbes &amp;isolux</translation>
    </message>
    <message>
        <source>&amp;Representação 3D</source>
        <translation>Représentation &amp;3D</translation>
    </message>
    <message>
        <source>&amp;Secções...</source>
        <translation>&amp;Coupes...</translation>
    </message>
    <message>
        <source>Ver A&amp;ntes</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>&amp;Imprimir página</source>
        <translation>Im&amp;primer la page</translation>
    </message>
    <message>
        <source>Este projecto ainda não foi gravado!   Gostaria de o gravar?</source>
        <translation>Ce projet n&apos;a pas encore été enregistré !   Voulez-vous l&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>O projecto  %1  foi modificado.  Gostaria de gravar as modificações?</source>
        <translation>Le projet  %1  a été modifié.  Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>As novas medidas deixam %1 das %2 luminárias fora do espaço entre o plano de trabalho e o tecto:
%3
O cálculo só é possível depois de corrigir a altura de montagem (Z) destas luminárias ou as medidas do espaço.</source>
        <translation>Les nouvelles dimensions laissent %1 des %2 luminaires hors de l&apos;espace entre le plan utile et le plafond :
%3
Le calcul ne sera possible qu&apos;après correction de la hauteur de montage (Z) de ces luminaires ou des dimensions du local.</translation>
    </message>
    <message>
        <source>O ficheiro %1 está aberto noutra janela. Feche essa janela ou grave com outro nome.</source>
        <translation>Le fichier %1 est ouvert dans une autre fenêtre. Fermez cette fenêtre ou enregistrez sous un autre nom.</translation>
    </message>
    <message>
        <source>Plano de trabalho: grelha de cálculo %1 × %2; paredes %3 × %4; tecto %5 × %6</source>
        <translation>Plan de travail : grille de calcul %1 × %2 ; murs %3 × %4 ; plafond %5 × %6</translation>
    </message>
    <message>
        <source>Encandeamento (UGR):  %1</source>
        <translation>Éblouissement (UGR) :  %1</translation>
    </message>
    <message>
        <source>Iluminância &amp;cilíndrica...</source>
        <translation>Éclairement c&amp;ylindrique...</translation>
    </message>
    <message>
        <source>A completar os resultados guardados…</source>
        <translation>Les résultats enregistrés sont complétés…</translation>
    </message>
</context>
<context>
    <name>lumivar::TREAboutBox</name>
    <message>
        <source>Acerca...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Versão 1.1</source>
        <translation>Version 1.1</translation>
    </message>
    <message>
        <source>desconhecida</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>Memória física disponível:</source>
        <translation>Mémoire physique disponible :</translation>
    </message>
    <message>
        <source>Memória em uso:</source>
        <translation>Mémoire utilisée :</translation>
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
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Folhas de Relatórios</source>
        <translation>Pages du rapport</translation>
    </message>
    <message>
        <source>Cabeçalho / Rodapé</source>
        <translation>En-tête / Pied de page</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>&amp;Simples       (relatórios curtos)</source>
        <translation>&amp;Simple        (rapports courts)</translation>
    </message>
    <message>
        <source>&amp;Normal        (mais informação)</source>
        <translation>&amp;Normal        (plus d&apos;informations)</translation>
    </message>
    <message>
        <source>A&amp;vançado   (muitos pormenores)</source>
        <translation>A&amp;vancé       (nombreux détails)</translation>
    </message>
    <message>
        <source>&amp;Personalizado...</source>
        <translation>Pe&amp;rsonnalisé...</translation>
    </message>
    <message>
        <source>&amp;Folhas</source>
        <translation>&amp;Pages</translation>
    </message>
    <message>
        <source>&amp;Nenhuma</source>
        <translation>A&amp;ucune</translation>
    </message>
    <message>
        <source>T&amp;odas</source>
        <translation>&amp;Toutes</translation>
    </message>
    <message>
        <source>Zoom &amp; Bordos</source>
        <translation>Zoom &amp; bordures</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Largeur de la page</translation>
    </message>
    <message>
        <source>Altura da Página</source>
        <translation>Hauteur de la page</translation>
    </message>
    <message>
        <source>Toda a Página</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>Bordos da página</source>
        <translation>Bordures de la page</translation>
    </message>
    <message>
        <source>Bordo superior</source>
        <translation>Bordure supérieure</translation>
    </message>
    <message>
        <source>Bordo inferior</source>
        <translation>Bordure inférieure</translation>
    </message>
    <message>
        <source>Bordo esquerdo</source>
        <translation>Bordure gauche</translation>
    </message>
    <message>
        <source>Bordo direito</source>
        <translation>Bordure droite</translation>
    </message>
    <message>
        <source>Mostrar as margens</source>
        <translation>Afficher les marges</translation>
    </message>
    <message>
        <source>Margens</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>&amp;Cabeçalho</source>
        <translation>&amp;En-tête</translation>
    </message>
    <message>
        <source>&amp;Rodapé</source>
        <translation>Pie&amp;d de page</translation>
    </message>
    <message>
        <source>&amp;Grava nas Pref.</source>
        <translation>Enre&amp;gistrer dans les préf.</translation>
    </message>
    <message>
        <source>Cabeçalho</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Rodapé</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <source>Parede A</source>
        <translation>Mur A</translation>
    </message>
    <message>
        <source>Parede B</source>
        <translation>Mur B</translation>
    </message>
    <message>
        <source>Parede C</source>
        <translation>Mur C</translation>
    </message>
    <message>
        <source>Parede D</source>
        <translation>Mur D</translation>
    </message>
    <message>
        <source>Plano de Trabalho</source>
        <translation>Plan utile</translation>
    </message>
    <message>
        <source>Página de Rosto</source>
        <translation>Page de garde</translation>
    </message>
    <message>
        <source>Apresentação do Projecto</source>
        <translation>Présentation du projet</translation>
    </message>
    <message>
        <source>Desenho cotado</source>
        <translation>Plan coté</translation>
    </message>
    <message>
        <source>Ficha Técnica das Luminárias</source>
        <translation>Fiches techniques des luminaires</translation>
    </message>
    <message>
        <source>Listagem de cotas</source>
        <translation>Liste des cotes</translation>
    </message>
    <message>
        <source>Valores de Iluminância Tecto</source>
        <translation>Valeurs d&apos;éclairement Plafond</translation>
    </message>
    <message>
        <source>Escala de tonalidades Tecto</source>
        <translation>Échelle de teintes Plafond</translation>
    </message>
    <message>
        <source>Linhas Isolux</source>
        <translation>Courbes isolux</translation>
    </message>
    <message>
        <source>Representação em 3D</source>
        <translation>Représentation en 3D</translation>
    </message>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Coupes d&apos;éclairement</translation>
    </message>
    <message>
        <source>Cálculo dos custos</source>
        <translation>Calcul des coûts</translation>
    </message>
    <message>
        <source>%1
    (fica de fora: %2)</source>
        <translation>%1
    (omise : %2)</translation>
    </message>
    <message>
        <source>Esta folha não entra no relatório: %1.</source>
        <translation>Cette feuille ne fait pas partie du rapport : %1.</translation>
    </message>
    <message>
        <source>Verificação de requisitos</source>
        <translation>Vérification des exigences</translation>
    </message>
</context>
<context>
    <name>lumivar::TRichEditForm</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Novo|Cria um novo ficheiro</source>
        <translation>Nouveau|Crée un nouveau fichier</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Abrir...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Abrir|Abre um ficheiro já existente</source>
        <translation>Ouvrir|Ouvre un fichier existant</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Grava|Grava o ficheiro actual</source>
        <translation>Enregistrer|Enregistre le fichier actuel</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Grava &amp;Como...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Grava Como|Grava com um novo nome</source>
        <translation>Enregistrer sous|Enregistre sous un nouveau nom</translation>
    </message>
    <message>
        <source>&amp;Ver Antes...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <source>Ver Antes|Ver uma previsão da impresão</source>
        <translation>Aperçu avant impression|Affiche un aperçu de l&apos;impression</translation>
    </message>
    <message>
        <source>&amp;Imprimir...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Imprimir|Imprime o ficheiro actual</source>
        <translation>Imprimer|Imprime le fichier actuel</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Anular</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Anular|Anula a última acção</source>
        <translation>Annuler|Annule la dernière action</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Corta</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Corta|Corta o que estiver seleccionado para a area de transferência</source>
        <translation>Couper|Coupe la sélection et la place dans le Presse-papiers</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>C&amp;opia</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copia|Copia o que estiver seleccionado para a area de transferência</source>
        <translation>Copier|Copie la sélection dans le Presse-papiers</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Col&amp;a</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Cola|Cola o conteúdo da area de transferência</source>
        <translation>Coller|Colle le contenu du Presse-papiers</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Selecciona Tudo</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Selecciona todo o texto</source>
        <translation>Sélectionne tout le texte</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Fonte...</source>
        <translation>&amp;Police...</translation>
    </message>
    <message>
        <source>As fontes de letra</source>
        <translation>Les polices de caractères</translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Parágrafo...</source>
        <translation>P&amp;aragraphe...</translation>
    </message>
    <message>
        <source>O tipo de parágrafo</source>
        <translation>La mise en forme du paragraphe</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Itálico</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Sublinhado</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Left Align</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Alinhado a Esquerda</source>
        <translation>Aligné à gauche</translation>
    </message>
    <message>
        <source>Center Align</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Centrado</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Right Align</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Alinhado a Direita</source>
        <translation>Aligné à droite</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justifier</translation>
    </message>
    <message>
        <source>Justificar</source>
        <translation>Justifier</translation>
    </message>
    <message>
        <source>&amp;Marcas</source>
        <translation>P&amp;uces</translation>
    </message>
    <message>
        <source>Marcas|Activa ou desliga as marcas</source>
        <translation>Puces|Active ou désactive les puces</translation>
    </message>
    <message>
        <source>&amp;Numerações</source>
        <translation>&amp;Numérotation</translation>
    </message>
    <message>
        <source>Numerações|Activa ou desliga numerações</source>
        <translation>Numérotation|Active ou désactive la numérotation</translation>
    </message>
    <message>
        <source>Dec Indent</source>
        <translation>Diminuer le retrait</translation>
    </message>
    <message>
        <source>Decrementa Indentação</source>
        <translation>Diminue le retrait</translation>
    </message>
    <message>
        <source>Inc Indent</source>
        <translation>Augmenter le retrait</translation>
    </message>
    <message>
        <source>Incrementa Indentação</source>
        <translation>Augmente le retrait</translation>
    </message>
    <message>
        <source>&amp;Ficheiro</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Sair desta aplicação</source>
        <translation>Quitter cette application</translation>
    </message>
    <message>
        <source>&amp;Edita</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Barra de Ferramentas</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Formatar Texto</source>
        <translation>Mise en forme</translation>
    </message>
    <message>
        <source>&amp;Barra de ferramentas</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Formatar texto</source>
        <translation>&amp;Mise en forme</translation>
    </message>
    <message>
        <source>For&amp;matar</source>
        <translation>For&amp;mat</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Conteúdos</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Procurar por Ajuda em...</source>
        <translation>&amp;Rechercher dans l&apos;aide...</translation>
    </message>
    <message>
        <source>C&amp;omo obter Ajuda</source>
        <translation>&amp;Comment utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Acerca...</source>
        <translation>À pro&amp;pos...</translation>
    </message>
    <message>
        <source>Formatar texto</source>
        <translation>Mise en forme</translation>
    </message>
    <message>
        <source>Tipo de letra</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Tamanho da letra</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Gravar as alterações do %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>OK para sobrepor %1</source>
        <translation>Remplacer %1 ?</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Grava Como</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Ficheiros  Rich Text (*.rtf)</source>
        <translation>Fichiers Rich Text (*.rtf)</translation>
    </message>
    <message>
        <source>Ficheiros de texto (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>ficheiros de texto (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Sem nome</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>N</source>
        <comment>letter on the bold button</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>I</source>
        <comment>letter on the italic button</comment>
        <translation>I</translation>
    </message>
    <message>
        <source>S</source>
        <comment>letter on the underline button</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Lin: %1   Col: %2</source>
        <translation>Ligne : %1   Colonne : %2</translation>
    </message>
</context>
<context>
    <name>lumivar::TSeccoesDlg</name>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Coupes d&apos;éclairement</translation>
    </message>
    <message>
        <source>Secções</source>
        <translation>Coupes</translation>
    </message>
    <message>
        <source>&amp;Longitudinal  ( Y constante )</source>
        <translation>&amp;Longitudinale  ( Y constant )</translation>
    </message>
    <message>
        <source>&amp;Transversal   ( X constante )</source>
        <translation>&amp;Transversale   ( X constant )</translation>
    </message>
    <message>
        <source>Previsão</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>lumivar::TaskProfileDialog</name>
    <message>
        <source>(desconhecida)</source>
        <translation>(inconnue)</translation>
    </message>
    <message>
        <source>(do utilizador)</source>
        <translation>(de l&apos;utilisateur)</translation>
    </message>
    <message>
        <source>Em modificada</source>
        <translation>Em modifié</translation>
    </message>
    <message>
        <source>Tarefa</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>Número de referência ou parte do nome</source>
        <translation>Numéro de référence ou partie du nom</translation>
    </message>
    <message>
        <source>&amp;Procurar</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Réf.</translation>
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
        <translation>Utiliser l&apos;Em &amp;modifié</translation>
    </message>
    <message>
        <source>Perfis do &amp;utilizador...</source>
        <translation>Profils de l&apos;&amp;utilisateur...</translation>
    </message>
    <message>
        <source>(nenhuma)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>confirmados</source>
        <translation>confirmées</translation>
    </message>
    <message>
        <source>em parte por confirmar</source>
        <translation>en partie à confirmer</translation>
    </message>
    <message>
        <source>por confirmar</source>
        <translation>à confirmer</translation>
    </message>
    <message>
        <source>Valores confirmados: cada um dado por duas fontes públicas (%1).</source>
        <translation>Valeurs confirmées : chacune donnée par deux sources publiques (%1).</translation>
    </message>
    <message>
        <source>Valores por confirmar: nenhuma fonte pública encontrada; são os da edição anterior da norma. Confira-os na norma.</source>
        <translation>Valeurs à confirmer : aucune source publique trouvée ; ce sont celles de l&apos;édition précédente de la norme. Vérifiez-les dans la norme.</translation>
    </message>
    <message>
        <source>Valores</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Valores em parte por confirmar: nem todos são dados por duas fontes públicas (%1). Confira-os na norma.</source>
        <translation>Valeurs en partie à confirmer : toutes ne sont pas données par deux sources publiques (%1). Vérifiez-les dans la norme.</translation>
    </message>
</context>
<context>
    <name>lumivar::UserTaskProfilesDialog</name>
    <message>
        <source>Perfis do utilizador</source>
        <translation>Profils de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>A&amp;pagar</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>1,2 m (sentado)</source>
        <translation>1,2 m (assis)</translation>
    </message>
    <message>
        <source>1,6 m (de pé)</source>
        <translation>1,6 m (debout)</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Em necessária (lx)</source>
        <translation>Em requis (lx)</translation>
    </message>
    <message>
        <source>Em modificada (lx)</source>
        <translation>Em modifié (lx)</translation>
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
        <translation>Hauteur de Em,z</translation>
    </message>
    <message>
        <source>Em,parede (lx)</source>
        <translation>Em,mur (lx)</translation>
    </message>
    <message>
        <source>Em,tecto (lx)</source>
        <translation>Em,plafond (lx)</translation>
    </message>
    <message>
        <source>Novo perfil</source>
        <translation>Nouveau profil</translation>
    </message>
</context>
</TS>
