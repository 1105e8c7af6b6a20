<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>Calculation</name>
    <message>
        <source>O comprimento e a largura do local têm de ser maiores que zero.</source>
        <translation>The room&apos;s length and width must be greater than zero.</translation>
    </message>
    <message>
        <source>O plano de trabalho tem de ficar abaixo do tecto.</source>
        <translation>The working plane must lie below the ceiling.</translation>
    </message>
    <message>
        <source>A margem não é um número válido.</source>
        <translation>The margin is not a valid number.</translation>
    </message>
    <message>
        <source>A margem não deixa área no plano de trabalho.</source>
        <translation>The margin leaves no area on the working plane.</translation>
    </message>
    <message>
        <source>As reflectâncias têm de estar entre 0 e 100 %.</source>
        <translation>Reflectances must be between 0 and 100 %.</translation>
    </message>
    <message>
        <source>As grelhas de cálculo têm de ter pelo menos uma divisão.</source>
        <translation>The calculation grids must have at least one division.</translation>
    </message>
    <message>
        <source>O factor de manutenção tem de ser maior que zero.</source>
        <translation>The maintenance factor must be greater than zero.</translation>
    </message>
    <message>
        <source>A luminária %1 tem uma posição inválida.</source>
        <translation>Luminaire %1 has an invalid position.</translation>
    </message>
    <message>
        <source>A luminária %1 não tem referência.</source>
        <translation>Luminaire %1 has no reference.</translation>
    </message>
    <message>
        <source>A referência &quot;%1&quot; tem dados fotométricos inválidos.</source>
        <translation>Reference &quot;%1&quot; has invalid photometric data.</translation>
    </message>
    <message>
        <source>Cálculo interrompido.</source>
        <translation>Calculation interrupted.</translation>
    </message>
    <message>
        <source>O cálculo deu valores fora do alcance: verifique o fluxo e as intensidades das luminárias.</source>
        <translation>The calculation gave values out of range: check the luminaires&apos; flux and intensities.</translation>
    </message>
    <message>
        <source>As reflexões precisam do cálculo directo das iluminâncias.</source>
        <translation>The inter-reflections need the direct illuminance calculation first.</translation>
    </message>
    <message>
        <source>As reflexões não têm solução: o local não absorve luz (reflectâncias de 100 %).</source>
        <translation>The inter-reflections have no solution: the room absorbs no light (reflectances of 100 %).</translation>
    </message>
    <message>
        <source>As reflexões deram valores fora do alcance (reflectâncias próximas de 100 %).</source>
        <translation>The inter-reflections gave values out of range (reflectances close to 100 %).</translation>
    </message>
    <message>
        <source>Espaço insuficiente para os valores da grelha.</source>
        <translation>Not enough room for the grid values.</translation>
    </message>
    <message>
        <source>A luminária %1 está acima do tecto: a sua altura de montagem (Z) é maior que a altura do espaço.</source>
        <translation>Luminaire %1 is above the ceiling: its mounting height (Z) is greater than the room height.</translation>
    </message>
    <message>
        <source>A luminária %1 não está acima do plano de trabalho: a sua altura de montagem (Z) não é maior que a do plano de trabalho.</source>
        <translation>Luminaire %1 is not above the working plane: its mounting height (Z) is not greater than the working plane height.</translation>
    </message>
</context>
<context>
    <name>ComplianceCheck</name>
    <message>
        <source>parede A</source>
        <translation>wall A</translation>
    </message>
    <message>
        <source>parede B</source>
        <translation>wall B</translation>
    </message>
    <message>
        <source>parede C</source>
        <translation>wall C</translation>
    </message>
    <message>
        <source>parede D</source>
        <translation>wall D</translation>
    </message>
    <message>
        <source>cumpre</source>
        <translation>complies</translation>
    </message>
    <message>
        <source>não cumpre</source>
        <translation>does not comply</translation>
    </message>
    <message>
        <source>incompleto</source>
        <translation>incomplete</translation>
    </message>
    <message>
        <source>sem requisitos</source>
        <translation>no requirements</translation>
    </message>
    <message>
        <source>área de trabalho, grelha %1 × %2</source>
        <translation>work area, grid %1 × %2</translation>
    </message>
    <message>
        <source>plano de trabalho, grelha de cálculo %1 × %2</source>
        <translation>working plane, calculation grid %1 × %2</translation>
    </message>
    <message>
        <source>não pedido</source>
        <translation>not required</translation>
    </message>
    <message>
        <source>sem resultados: o projecto não foi calculado</source>
        <translation>no results: the project has not been calculated</translation>
    </message>
    <message>
        <source>a mais escura: %1</source>
        <translation>darkest: %1</translation>
    </message>
    <message>
        <source>a menos uniforme: %1</source>
        <translation>least uniform: %1</translation>
    </message>
    <message>
        <source>UGR do projecto não calculado</source>
        <translation>project UGR not calculated</translation>
    </message>
    <message>
        <source>nenhuma luminária colocada</source>
        <translation>no luminaires placed</translation>
    </message>
    <message>
        <source>Ra desconhecido: %1</source>
        <translation>Ra unknown: %1</translation>
    </message>
    <message>
        <source>a %1 m de altura</source>
        <translation>at %1 m height</translation>
    </message>
    <message>
        <source>ainda não calculada</source>
        <translation>not calculated yet</translation>
    </message>
</context>
<context>
    <name>ComplianceTexts</name>
    <message>
        <source>Grandeza</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Required</translation>
    </message>
    <message>
        <source>Obtido</source>
        <translation>Achieved</translation>
    </message>
    <message>
        <source>Margem</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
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
        <translation>Ēm,wall</translation>
    </message>
    <message>
        <source>U0,parede</source>
        <translation>U0,wall</translation>
    </message>
    <message>
        <source>Ēm,tecto</source>
        <translation>Ēm,ceiling</translation>
    </message>
    <message>
        <source>U0,tecto</source>
        <translation>U0,ceiling</translation>
    </message>
    <message>
        <source>Ēm,z</source>
        <translation>Ēm,z</translation>
    </message>
    <message>
        <source>cumpre</source>
        <translation>complies</translation>
    </message>
    <message>
        <source>não cumpre</source>
        <translation>does not comply</translation>
    </message>
    <message>
        <source>Potência instalada %1 W: %2 W/m²</source>
        <translation>Installed power %1 W: %2 W/m²</translation>
    </message>
    <message>
        <source>%1 W/m² por 100 lx</source>
        <translation>%1 W/m² per 100 lx</translation>
    </message>
    <message>
        <source>limite %1 W/m²: %2</source>
        <translation>limit %1 W/m²: %2</translation>
    </message>
    <message>
        <source>Energia anual %1 kWh: LENI %2 kWh/(m²·a), sem créditos de luz natural nem de ocupação</source>
        <translation>Annual energy %1 kWh: LENI %2 kWh/(m²·a), without daylight or occupancy credits</translation>
    </message>
    <message>
        <source>limite %1 kWh/(m²·a): %2</source>
        <translation>limit %1 kWh/(m²·a): %2</translation>
    </message>
    <message>
        <source>Energia anual: os custos não indicam horas de utilização</source>
        <translation>Annual energy: the costs state no hours of use</translation>
    </message>
    <message>
        <source>Cumpre</source>
        <translation>Complies</translation>
    </message>
    <message>
        <source>Não cumpre</source>
        <translation>Does not comply</translation>
    </message>
    <message>
        <source>Incompleto: há requisitos que não se podem verificar</source>
        <translation>Incomplete: some requirements cannot be checked</translation>
    </message>
    <message>
        <source>Sem requisitos a verificar</source>
        <translation>No requirements to check</translation>
    </message>
    <message>
        <source>Requisitos do projecto</source>
        <translation>Project requirements</translation>
    </message>
    <message>
        <source>Perfil de tarefa %1</source>
        <translation>Task profile %1</translation>
    </message>
    <message>
        <source>a %1 m de altura</source>
        <translation>at %1 m height</translation>
    </message>
    <message>
        <source>MF %1 = 1 / %2 (factor de manutenção dos dados do projecto)</source>
        <translation>MF %1 = 1 / %2 (maintenance factor of the project data)</translation>
    </message>
    <message>
        <source>(valores em parte por confirmar)</source>
        <translation>(values partly unconfirmed)</translation>
    </message>
    <message>
        <source>(valores por confirmar)</source>
        <translation>(values unconfirmed)</translation>
    </message>
</context>
<context>
    <name>CostComparison</name>
    <message>
        <source>Custos de aquisição</source>
        <translation>Purchase costs</translation>
    </message>
    <message>
        <source>Custos de energia anual</source>
        <translation>Annual energy costs</translation>
    </message>
    <message>
        <source>Custos de manutenção anual</source>
        <translation>Annual maintenance costs</translation>
    </message>
    <message>
        <source>Somatório dos custos 1º Ano</source>
        <translation>Total costs 1st year</translation>
    </message>
    <message>
        <source>Poupança Anual</source>
        <translation>Annual Saving</translation>
    </message>
    <message>
        <source>Amortização</source>
        <translation>Payback</translation>
    </message>
    <message>
        <source>Custos de aquisição  =  Solução A - Solução B</source>
        <translation>Purchase costs  =  Solution A - Solution B</translation>
    </message>
</context>
<context>
    <name>CylindricalIlluminance</name>
    <message>
        <source>a altura %1 m não fica entre o plano de trabalho e o tecto, onde há luz reflectida</source>
        <translation>the height %1 m does not lie between the working plane and the ceiling, where there is reflected light</translation>
    </message>
    <message>
        <source>grelha vazia</source>
        <translation>empty grid</translation>
    </message>
</context>
<context>
    <name>DescriptionCatalogue</name>
    <message>
        <source>Não foi encontrada a luminária: %1</source>
        <translation>Luminaire not found: %1</translation>
    </message>
    <message>
        <source>Não foi possível determinar o bloco de informações da luminária: %1</source>
        <translation>Could not determine the luminaire&apos;s information block: %1</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>FileTypeRegistration</name>
    <message>
        <source>Não foi possível registar o tipo de ficheiro dos projectos (%1).</source>
        <translation>Could not register the project file type (%1).</translation>
    </message>
    <message>
        <source>Não foi possível registar o tipo de ficheiro dos projectos.</source>
        <translation>Could not register the project file type.</translation>
    </message>
</context>
<context>
    <name>GldfReader</name>
    <message>
        <source>não é um arquivo zip legível (%1)</source>
        <translation>it is not a readable zip archive (%1)</translation>
    </message>
    <message>
        <source>o arquivo tem %1 membros, acima do limite de %2</source>
        <translation>the archive has %1 members, above the limit of %2</translation>
    </message>
    <message>
        <source>o membro nº %1 do arquivo não pode ser lido</source>
        <translation>member no. %1 of the archive cannot be read</translation>
    </message>
    <message>
        <source>o membro &quot;%1&quot; tem um caminho inseguro (absoluto ou com &quot;..&quot;)</source>
        <translation>the member &quot;%1&quot; has an unsafe path (absolute or with &quot;..&quot;)</translation>
    </message>
    <message>
        <source>o membro %1 tem %2 descomprimido, acima do limite de %3 por membro</source>
        <translation>the member %1 is %2 uncompressed, above the limit of %3 per member</translation>
    </message>
    <message>
        <source>o membro %1 está comprimido %2 vezes, acima do limite de %3 vezes (bomba zip)</source>
        <translation>the member %1 is compressed %2 times, above the limit of %3 times (zip bomb)</translation>
    </message>
    <message>
        <source>os membros somam mais de %1 descomprimidos, acima do limite do arquivo</source>
        <translation>the members add up to more than %1 uncompressed, above the limit for the archive</translation>
    </message>
    <message>
        <source>falta o membro %1 no arquivo</source>
        <translation>the member %1 is missing from the archive</translation>
    </message>
    <message>
        <source>o membro %1 não pode ser lido (%2)</source>
        <translation>the member %1 cannot be read (%2)</translation>
    </message>
    <message>
        <source>o membro %1 não tem o tamanho que o arquivo indica</source>
        <translation>the member %1 does not have the size the archive states</translation>
    </message>
    <message>
        <source>Não foi possível abrir o contentor GLDF!
%1</source>
        <translation>The GLDF container could not be opened!
%1</translation>
    </message>
    <message>
        <source>Não foi possível abrir o contentor GLDF!
%1: %2</source>
        <translation>The GLDF container could not be opened!
%1: %2</translation>
    </message>
    <message>
        <source>o product.xml dá a %1 o valor &quot;%2&quot;, que não é um número válido</source>
        <translation>product.xml gives %1 the value &quot;%2&quot;, which is not a valid number</translation>
    </message>
    <message>
        <source>o product.xml refere o ficheiro &quot;%1&quot;, que não está no arquivo</source>
        <translation>product.xml refers to the file &quot;%1&quot;, which is not in the archive</translation>
    </message>
    <message>
        <source>a fotometria &quot;%1&quot; está num endereço da internet, que não é lido</source>
        <translation>the photometry &quot;%1&quot; is at an internet address, which is not read</translation>
    </message>
    <message>
        <source>o product.xml não descreve nenhuma variante do produto</source>
        <translation>product.xml describes no variant of the product</translation>
    </message>
    <message>
        <source>o product.xml refere em %1 o identificador &quot;%2&quot;, que não está definido</source>
        <translation>product.xml refers in %1 to the identifier &quot;%2&quot;, which is not defined</translation>
    </message>
    <message>
        <source>%1: a fotometria está num formato que o programa não lê (%2)</source>
        <translation>%1: the photometry is in a format the program does not read (%2)</translation>
    </message>
    <message>
        <source>%1: o ficheiro é demasiado grande (%2 bytes)</source>
        <translation>%1: the file is too large (%2 bytes)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>falta o product.xml, que descreve o produto</source>
        <translation>product.xml, which describes the product, is missing</translation>
    </message>
    <message>
        <source>o product.xml não é XML válido: %1 (byte %2)</source>
        <translation>product.xml is not valid XML: %1 (byte %2)</translation>
    </message>
    <message>
        <source>o product.xml não tem o elemento Root de um produto GLDF</source>
        <translation>product.xml lacks the Root element of a GLDF product</translation>
    </message>
    <message>
        <source>o ficheiro não existe ou não pode ser lido</source>
        <translation>the file does not exist or cannot be read</translation>
    </message>
    <message>
        <source>o ficheiro é demasiado grande (%1 bytes)</source>
        <translation>the file is too large (%1 bytes)</translation>
    </message>
    <message>
        <source>erro de leitura do ficheiro</source>
        <translation>error reading the file</translation>
    </message>
    <message>
        <source>o product.xml dá a Rotation/%1 o valor %2, fora de 0 a 360</source>
        <translation>product.xml gives Rotation/%1 the value %2, outside 0 to 360</translation>
    </message>
</context>
<context>
    <name>GldfReference</name>
    <message>
        <source>o produto não tem a variante %1</source>
        <translation>the product has no variant %1</translation>
    </message>
    <message>
        <source>%1: a fotometria não foi lida</source>
        <translation>%1: the photometry was not read</translation>
    </message>
    <message>
        <source>a variante &quot;%1&quot; não tem emissores de luz para o funcionamento normal</source>
        <translation>variant &quot;%1&quot; has no light emitters for normal operation</translation>
    </message>
</context>
<context>
    <name>LampBase</name>
    <message>
        <source>Convencional</source>
        <translation>Conventional</translation>
    </message>
    <message>
        <source>Electrónico</source>
        <translation>Electronic</translation>
    </message>
    <message>
        <source>Elect. Reg. Fluxo</source>
        <translation>Electronic Dimmable</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Compacta</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Circulínea</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>Descarga</source>
        <translation>Discharge</translation>
    </message>
    <message>
        <source>Fluorescente</source>
        <translation>Fluorescent</translation>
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
        <translation>The number of luminaires required is too large.</translation>
    </message>
    <message>
        <source>O factor de utilização não tem solução: o local não absorve luz (reflectâncias de 100 %).</source>
        <translation>The utilisation factor has no solution: the room absorbs no light (reflectances of 100 %).</translation>
    </message>
    <message>
        <source>O factor de utilização deu um valor fora do alcance.</source>
        <translation>The utilisation factor gave a value out of range.</translation>
    </message>
    <message>
        <source>O comprimento e a largura do local têm de ser maiores que zero.</source>
        <translation>The room&apos;s length and width must be greater than zero.</translation>
    </message>
    <message>
        <source>O factor de manutenção tem de ser maior que zero.</source>
        <translation>The maintenance factor must be greater than zero.</translation>
    </message>
    <message>
        <source>A iluminância pretendida não pode ser negativa.</source>
        <translation>The required illuminance cannot be negative.</translation>
    </message>
    <message>
        <source>A luminária não tem fluxo luminoso: verifique as lâmpadas da referência.</source>
        <translation>The luminaire has no luminous flux: check the reference&apos;s lamps.</translation>
    </message>
    <message>
        <source>A tabela de intensidades da luminária tem valores inválidos.</source>
        <translation>The luminaire&apos;s intensity table has invalid values.</translation>
    </message>
    <message>
        <source>A área de trabalho não tem dimensões válidas.</source>
        <translation>The task area does not have valid dimensions.</translation>
    </message>
    <message>
        <source>O plano de trabalho tem de ficar abaixo do tecto.</source>
        <translation>The working plane must lie below the ceiling.</translation>
    </message>
    <message>
        <source>A luminária não tem intensidades nos planos C180 e C270: o método dos lúmens não se aplica.</source>
        <translation>The luminaire has no intensities in the C180 and C270 planes: the lumen method does not apply.</translation>
    </message>
    <message>
        <source>A luminária não emite fluxo segundo a sua tabela de intensidades e o seu rendimento.</source>
        <translation>The luminaire emits no flux according to its intensity table and its light output ratio.</translation>
    </message>
    <message>
        <source>O índice do local é demasiado grande para o método dos lúmens.</source>
        <translation>The room index is too large for the lumen method.</translation>
    </message>
    <message>
        <source>O factor de utilização da luminária neste local é nulo.</source>
        <translation>The luminaire&apos;s utilisation factor in this room is zero.</translation>
    </message>
</context>
<context>
    <name>LuminairePlacement</name>
    <message>
        <source>Referência de luminária inexistente.</source>
        <translation>No such luminaire reference.</translation>
    </message>
    <message>
        <source>Demasiadas luminárias para colocar de uma só vez.</source>
        <translation>Too many luminaires to place at once.</translation>
    </message>
</context>
<context>
    <name>LuminousAreaSection</name>
    <message>
        <source>As áreas luminosas guardadas no projecto estão danificadas; usam-se as medidas das luminárias.</source>
        <translation>The luminous areas stored in the project are damaged; the luminaires&apos; dimensions are used.</translation>
    </message>
</context>
<context>
    <name>MailHandoff</name>
    <message>
        <source>Não foi possível criar a pasta temporária %1.</source>
        <translation>Could not create the temporary folder %1.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária: %1</source>
        <translation>Could not create the temporary folder: %1</translation>
    </message>
    <message>
        <source>Não foi encontrado um programa de correio electrónico.</source>
        <translation>No e-mail program was found.</translation>
    </message>
    <message>
        <source>Não existe o ficheiro %1.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o programa de correio electrónico: %1</source>
        <translation>Could not open the e-mail program: %1</translation>
    </message>
    <message>
        <source>O programa de correio electrónico terminou com um erro.</source>
        <translation>The e-mail program ended with an error.</translation>
    </message>
    <message>
        <source>O programa de correio electrónico não abriu a mensagem (código %1).</source>
        <translation>The e-mail program did not open the message (code %1).</translation>
    </message>
</context>
<context>
    <name>MemoDocument</name>
    <message>
        <source>Não foi possível abrir %1: %2</source>
        <translation>Could not open %1: %2</translation>
    </message>
    <message>
        <source>%1 é demasiado grande para ser um documento.</source>
        <translation>%1 is too large to be a document.</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1: %2</source>
        <translation>Could not save %1: %2</translation>
    </message>
</context>
<context>
    <name>PageMargins</name>
    <message>
        <source>As margens das páginas do relatório guardadas no projecto não deixam espaço para imprimir: são usadas as margens por omissão (15 mm; 25 mm em baixo).</source>
        <translation>The report page margins stored in the project leave no room to print: the default margins are used instead (15 mm; 25 mm at the bottom).</translation>
    </message>
</context>
<context>
    <name>PhotometryReaders</name>
    <message>
        <source>da assinatura</source>
        <translation>of the signature</translation>
    </message>
    <message>
        <source>da descrição da luminária</source>
        <translation>of the luminaire description</translation>
    </message>
    <message>
        <source>do número de ângulos</source>
        <translation>of the number of angles</translation>
    </message>
    <message>
        <source>da tabela de intensidades</source>
        <translation>of the intensity table</translation>
    </message>
    <message>
        <source>da tabela UGR</source>
        <translation>of the UGR table</translation>
    </message>
    <message>
        <source>linha %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>o ficheiro acaba na linha %1 antes da linha %2 (%3)</source>
        <translation>the file ends at line %1 before line %2 (%3)</translation>
    </message>
    <message>
        <source>%1: esperava-se um número (%2) e encontrou-se &quot;%3&quot;</source>
        <translation>%1: a number was expected (%2) but &quot;%3&quot; was found</translation>
    </message>
    <message>
        <source>%1: %2 inválido (%3)</source>
        <translation>%1: invalid %2 (%3)</translation>
    </message>
    <message>
        <source>o ficheiro EULUMDAT está vazio</source>
        <translation>the EULUMDAT file is empty</translation>
    </message>
    <message>
        <source>empresa</source>
        <translation>company identification</translation>
    </message>
    <message>
        <source>indicador de tipo Ityp</source>
        <translation>type indicator Ityp</translation>
    </message>
    <message>
        <source>indicador de simetria Isym</source>
        <translation>symmetry indicator Isym</translation>
    </message>
    <message>
        <source>número de planos C Mc</source>
        <translation>number of C-planes Mc</translation>
    </message>
    <message>
        <source>número de ângulos gama Ng</source>
        <translation>number of gamma angles Ng</translation>
    </message>
    <message>
        <source>número do relatório</source>
        <translation>measurement report number</translation>
    </message>
    <message>
        <source>nome da luminária</source>
        <translation>luminaire name</translation>
    </message>
    <message>
        <source>número da luminária</source>
        <translation>luminaire number</translation>
    </message>
    <message>
        <source>data/utilizador</source>
        <translation>date/user</translation>
    </message>
    <message>
        <source>comprimento ou diâmetro</source>
        <translation>length or diameter</translation>
    </message>
    <message>
        <source>largura</source>
        <translation>width</translation>
    </message>
    <message>
        <source>altura</source>
        <translation>height</translation>
    </message>
    <message>
        <source>rendimento LORL</source>
        <translation>light output ratio LORL</translation>
    </message>
    <message>
        <source>factor de conversão das intensidades</source>
        <translation>conversion factor for luminous intensities</translation>
    </message>
    <message>
        <source>inclinação durante a medição</source>
        <translation>tilt during measurement</translation>
    </message>
    <message>
        <source>número de conjuntos de lâmpadas</source>
        <translation>number of lamp sets</translation>
    </message>
    <message>
        <source>%1: factor de conversão das intensidades inválido (%2)</source>
        <translation>%1: invalid conversion factor for luminous intensities (%2)</translation>
    </message>
    <message>
        <source>%1: rendimento LORL fora de 0 a 100 % (%2)</source>
        <translation>%1: light output ratio LORL outside 0 to 100 % (%2)</translation>
    </message>
    <message>
        <source>%1: %2 conjuntos de lâmpadas; uma luminária guarda no máximo quatro</source>
        <translation>%1: %2 lamp sets; a luminaire holds at most four</translation>
    </message>
    <message>
        <source>número de lâmpadas</source>
        <translation>number of lamps</translation>
    </message>
    <message>
        <source>%1: conjunto de lâmpadas sem lâmpadas</source>
        <translation>%1: lamp set without lamps</translation>
    </message>
    <message>
        <source>tipo de lâmpada</source>
        <translation>lamp type</translation>
    </message>
    <message>
        <source>fluxo luminoso das lâmpadas</source>
        <translation>luminous flux of the lamps</translation>
    </message>
    <message>
        <source>%1: fluxo luminoso das lâmpadas inválido</source>
        <translation>%1: invalid luminous flux of the lamps</translation>
    </message>
    <message>
        <source>potência com balastro</source>
        <translation>wattage including ballast</translation>
    </message>
    <message>
        <source>o ficheiro tem %1 linhas; Mc = %2, Ng = %3 e Isym = %4 pedem %5</source>
        <translation>the file has %1 lines; Mc = %2, Ng = %3 and Isym = %4 require %5</translation>
    </message>
    <message>
        <source>%1: há linhas a mais depois das intensidades (contagens Mc, Ng ou Isym erradas?)</source>
        <translation>%1: there are extra lines after the intensities (wrong Mc, Ng or Isym counts?)</translation>
    </message>
    <message>
        <source>ângulo C</source>
        <translation>C-angle</translation>
    </message>
    <message>
        <source>%1: ângulo C %2 fora de 0 a 360 graus</source>
        <translation>%1: C-angle %2 outside 0 to 360 degrees</translation>
    </message>
    <message>
        <source>%1: os ângulos C não são crescentes</source>
        <translation>%1: the C-angles are not increasing</translation>
    </message>
    <message>
        <source>%1: com Isym = %2 este ângulo C devia ser %3 e é %4</source>
        <translation>%1: with Isym = %2 this C-angle should be %3 but is %4</translation>
    </message>
    <message>
        <source>ângulo gama</source>
        <translation>gamma angle</translation>
    </message>
    <message>
        <source>%1: ângulo gama %2 fora de 0 a 180 graus</source>
        <translation>%1: gamma angle %2 outside 0 to 180 degrees</translation>
    </message>
    <message>
        <source>%1: os ângulos gama não são crescentes</source>
        <translation>%1: the gamma angles are not increasing</translation>
    </message>
    <message>
        <source>intensidade</source>
        <translation>intensity</translation>
    </message>
    <message>
        <source>o ficheiro acaba na %1 antes de %2</source>
        <translation>the file ends at %1 before the %2</translation>
    </message>
    <message>
        <source>o ficheiro IES está vazio</source>
        <translation>the IES file is empty</translation>
    </message>
    <message>
        <source>não é um ficheiro IES: falta a linha TILT=</source>
        <translation>not an IES file: the TILT= line is missing</translation>
    </message>
    <message>
        <source>geometria da lâmpada na tabela de inclinação</source>
        <translation>lamp-to-luminaire geometry in the tilt table</translation>
    </message>
    <message>
        <source>número de ângulos de inclinação</source>
        <translation>number of tilt angles</translation>
    </message>
    <message>
        <source>%1: a tabela de inclinação anuncia %2 ângulos, mas o ficheiro não tem valores que cheguem</source>
        <translation>%1: the tilt table announces %2 angles, but the file does not have enough values</translation>
    </message>
    <message>
        <source>ângulo de inclinação</source>
        <translation>tilt angle</translation>
    </message>
    <message>
        <source>%1: os ângulos de inclinação não são crescentes</source>
        <translation>%1: the tilt angles are not increasing</translation>
    </message>
    <message>
        <source>factor de inclinação</source>
        <translation>tilt multiplying factor</translation>
    </message>
    <message>
        <source>%1: factor de inclinação negativo</source>
        <translation>%1: negative tilt multiplying factor</translation>
    </message>
    <message>
        <source>lúmens por lâmpada</source>
        <translation>lumens per lamp</translation>
    </message>
    <message>
        <source>%1: lúmens por lâmpada inválidos (%2)</source>
        <translation>%1: invalid lumens per lamp (%2)</translation>
    </message>
    <message>
        <source>multiplicador das candelas</source>
        <translation>candela multiplier</translation>
    </message>
    <message>
        <source>%1: multiplicador das candelas inválido</source>
        <translation>%1: invalid candela multiplier</translation>
    </message>
    <message>
        <source>número de ângulos verticais</source>
        <translation>number of vertical angles</translation>
    </message>
    <message>
        <source>número de ângulos horizontais</source>
        <translation>number of horizontal angles</translation>
    </message>
    <message>
        <source>tipo fotométrico</source>
        <translation>photometric type</translation>
    </message>
    <message>
        <source>%1: fotometria do tipo A não é suportada (só os tipos C, o das luminárias de interior, e B, o dos projectores)</source>
        <translation>%1: type A photometry is not supported (only type C, used for indoor luminaires, and type B, used for floodlights)</translation>
    </message>
    <message>
        <source>tipo de unidades (1 pés, 2 metros)</source>
        <translation>units type (1 feet, 2 metres)</translation>
    </message>
    <message>
        <source>dimensões da abertura luminosa</source>
        <translation>dimensions of the luminous opening</translation>
    </message>
    <message>
        <source>factor do balastro</source>
        <translation>ballast factor</translation>
    </message>
    <message>
        <source>%1: factor do balastro inválido</source>
        <translation>%1: invalid ballast factor</translation>
    </message>
    <message>
        <source>factor fotométrico balastro-lâmpada</source>
        <translation>ballast-lamp photometric factor</translation>
    </message>
    <message>
        <source>potência de entrada</source>
        <translation>input watts</translation>
    </message>
    <message>
        <source>%1: o ficheiro anuncia %2 ângulos verticais e %3 horizontais, mas tem só %4 dos %5 valores que se seguem</source>
        <translation>%1: the file announces %2 vertical and %3 horizontal angles, but has only %4 of the %5 values that follow</translation>
    </message>
    <message>
        <source>ângulo vertical</source>
        <translation>vertical angle</translation>
    </message>
    <message>
        <source>%1: ângulo vertical %2 fora de %3 a %4 graus</source>
        <translation>%1: vertical angle %2 outside %3 to %4 degrees</translation>
    </message>
    <message>
        <source>%1: os ângulos verticais não são crescentes</source>
        <translation>%1: the vertical angles are not increasing</translation>
    </message>
    <message>
        <source>ângulo horizontal</source>
        <translation>horizontal angle</translation>
    </message>
    <message>
        <source>%1: ângulo horizontal %2 fora de %3 a %4 graus</source>
        <translation>%1: horizontal angle %2 outside %3 to %4 degrees</translation>
    </message>
    <message>
        <source>%1: os ângulos horizontais não são crescentes</source>
        <translation>%1: the horizontal angles are not increasing</translation>
    </message>
    <message>
        <source>ângulos horizontais de %1 a %2: não correspondem a nenhuma simetria (0, 0–90, 0–180, 90–270, 0–360)</source>
        <translation>horizontal angles from %1 to %2: they match no symmetry (0, 0–90, 0–180, 90–270, 0–360)</translation>
    </message>
    <message>
        <source>valor de candela</source>
        <translation>candela value</translation>
    </message>
    <message>
        <source>%1: há %2 valores a mais depois da tabela de candelas (contagens erradas?)</source>
        <translation>%1: there are %2 extra values after the candela table (wrong counts?)</translation>
    </message>
    <message>
        <source>a tabela de candelas não emite fluxo luminoso</source>
        <translation>the candela table emits no luminous flux</translation>
    </message>
    <message>
        <source>do cabeçalho</source>
        <translation>of the header</translation>
    </message>
    <message>
        <source>do fluxo da lâmpada</source>
        <translation>of the lamp flux</translation>
    </message>
    <message>
        <source>dos valores auxiliares</source>
        <translation>of the auxiliary values</translation>
    </message>
    <message>
        <source>das dimensões da luminária</source>
        <translation>of the luminaire dimensions</translation>
    </message>
    <message>
        <source>número de ângulos gama (%1) ou de planos C (%2) negativo</source>
        <translation>negative number of gamma angles (%1) or of C-planes (%2)</translation>
    </message>
    <message>
        <source>dos multiplicadores da tabela de intensidades</source>
        <translation>of the intensity table multipliers</translation>
    </message>
    <message>
        <source>Não foi possível abrir o ficheiro da Luminária!
%1</source>
        <translation>Could not open the luminaire file!
%1</translation>
    </message>
    <message>
        <source>Não foi possível abrir o ficheiro da Luminária!
%1: %2</source>
        <translation>Could not open the luminaire file!
%1: %2</translation>
    </message>
    <message>
        <source>o ficheiro não existe ou não pode ser lido</source>
        <translation>the file does not exist or cannot be read</translation>
    </message>
    <message>
        <source>o ficheiro é demasiado grande (%1 bytes)</source>
        <translation>the file is too large (%1 bytes)</translation>
    </message>
    <message>
        <source>o ficheiro não pode ser aberto para leitura</source>
        <translation>the file cannot be opened for reading</translation>
    </message>
    <message>
        <source>erro de leitura do ficheiro</source>
        <translation>error reading the file</translation>
    </message>
    <message>
        <source>o ficheiro termina no byte %1, antes do fim %2</source>
        <translation>the file ends at byte %1, before the end %2</translation>
    </message>
    <message>
        <source>A distribuição não tem ângulos.</source>
        <translation>The distribution has no angles.</translation>
    </message>
    <message>
        <source>O número de intensidades não condiz com o número de ângulos.</source>
        <translation>The number of intensities does not match the number of angles.</translation>
    </message>
    <message>
        <source>Ângulo gama fora de 0 a 180 graus.</source>
        <translation>Gamma angle outside 0 to 180 degrees.</translation>
    </message>
    <message>
        <source>Os ângulos gama não são crescentes.</source>
        <translation>The gamma angles are not increasing.</translation>
    </message>
    <message>
        <source>Ângulo C fora de 0 a 360 graus.</source>
        <translation>C-angle outside 0 to 360 degrees.</translation>
    </message>
    <message>
        <source>Intensidade que não é um número finito.</source>
        <translation>An intensity is not a finite number.</translation>
    </message>
    <message>
        <source>Ângulo do tipo B fora de -90 a 90 graus.</source>
        <translation>Type B angle outside -90 to 90 degrees.</translation>
    </message>
    <message>
        <source>Os ângulos do tipo B não são crescentes.</source>
        <translation>The type B angles are not increasing.</translation>
    </message>
    <message>
        <source>restituição de cor</source>
        <translation>colour rendering</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>O método das reflexões do projecto está incompleto.</source>
        <translation>The project&apos;s reflected-light method is incomplete.</translation>
    </message>
    <message>
        <source>O método das reflexões do projecto é de uma versão desconhecida.</source>
        <translation>The project&apos;s reflected-light method is of an unknown version.</translation>
    </message>
    <message>
        <source>O método das reflexões do projecto é desconhecido.</source>
        <translation>The project&apos;s reflected-light method is unknown.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>A Drive não se encontra preparada!</source>
        <translation>The drive is not ready!</translation>
    </message>
    <message>
        <source>Há um erro de I/O: %1

%2</source>
        <translation>An I/O error occurred: %1

%2</translation>
    </message>
    <message>
        <source>O ficheiro não é um projecto Lumivar.</source>
        <translation>The file is not a Lumivar project.</translation>
    </message>
    <message>
        <source>O ficheiro termina antes do fim dos dados do projecto.</source>
        <translation>The file ends before the end of the project data.</translation>
    </message>
    <message>
        <source>O comprimento das observações ou da fotografia não é plausível para o tamanho do ficheiro.</source>
        <translation>The length of the remarks or of the photo is not plausible for the size of the file.</translation>
    </message>
    <message>
        <source>O número de %1 (%2) não cabe no resto do ficheiro: o ficheiro está truncado ou danificado.</source>
        <translation>The number of %1 (%2) does not fit in the rest of the file: the file is truncated or damaged.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o ficheiro!
%1
%2</source>
        <translation>Could not open the file!
%1
%2</translation>
    </message>
    <message>
        <source>O ficheiro  %1  não foi encontrado!</source>
        <translation>The file  %1  was not found!</translation>
    </message>
    <message>
        <source>Não foi possível abrir o ficheiro!
%1</source>
        <translation>Could not open the file!
%1</translation>
    </message>
    <message>
        <source>O ficheiro &quot;%1&quot; é um projecto Lumivar %2

Vai ser convertido para um novo projecto Lumivar 3.1</source>
        <translation>The file &quot;%1&quot; is a Lumivar %2 project

It will be converted to a new Lumivar 3.1 project</translation>
    </message>
    <message>
        <source>referências de luminárias</source>
        <translation>luminaire references</translation>
    </message>
    <message>
        <source>luminárias colocadas</source>
        <translation>placed luminaires</translation>
    </message>
    <message>
        <source>A luminária nº %1 refere-se a uma referência inexistente (%2).</source>
        <translation>Luminaire no. %1 refers to a reference that does not exist (%2).</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro!

%1</source>
        <translation>Could not save the file!

%1</translation>
    </message>
    <message>
        <source>Os dados do projecto que seguem a fotografia estão danificados.</source>
        <translation>The project data that follows the photograph is damaged.</translation>
    </message>
    <message>
        <source>O projecto foi gravado por uma versão mais recente do programa (dados adicionais na versão %1).</source>
        <translation>The project was saved by a newer version of the program (additional data in version %1).</translation>
    </message>
</context>
<context>
    <name>ProjectRequirements</name>
    <message>
        <source>perfil de tarefa desconhecido: %1</source>
        <translation>unknown task profile: %1</translation>
    </message>
</context>
<context>
    <name>ProjectUgr</name>
    <message>
        <source>sem resultados do cálculo das iluminâncias</source>
        <translation>no results of the illuminance calculation</translation>
    </message>
    <message>
        <source>não há luminárias colocadas</source>
        <translation>no luminaires are placed</translation>
    </message>
    <message>
        <source>uma luminária não tem fluxo das lâmpadas</source>
        <translation>a luminaire has no lamp flux</translation>
    </message>
    <message>
        <source>as luminárias não estão acima dos olhos de um observador sentado</source>
        <translation>the luminaires are not above the eyes of a seated observer</translation>
    </message>
    <message>
        <source>nenhuma luminária no campo de visão</source>
        <translation>no luminaire in the field of view</translation>
    </message>
    <message>
        <source>sem luz reflectida no olho</source>
        <translation>no reflected light at the eye</translation>
    </message>
    <message>
        <source>não há observadores</source>
        <translation>there are no observers</translation>
    </message>
</context>
<context>
    <name>ReferenceExtras</name>
    <message>
        <source>secção %1 do projecto: %2</source>
        <translation>project section %1: %2</translation>
    </message>
    <message>
        <source>versão desconhecida</source>
        <translation>unknown version</translation>
    </message>
    <message>
        <source>número de entradas inválido</source>
        <translation>invalid number of entries</translation>
    </message>
    <message>
        <source>índice de referência inválido</source>
        <translation>invalid reference index</translation>
    </message>
    <message>
        <source>a secção termina antes do fim</source>
        <translation>the section ends too early</translation>
    </message>
    <message>
        <source>valores de cor inválidos</source>
        <translation>invalid colour values</translation>
    </message>
    <message>
        <source>comprimento de imagem inválido</source>
        <translation>invalid picture length</translation>
    </message>
    <message>
        <source>a imagem não é JPEG nem PNG</source>
        <translation>the picture is neither JPEG nor PNG</translation>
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
        <translation>%1 x %2 x %3 mm  (L x W x H)</translation>
    </message>
    <message>
        <source>Medidas:  %1</source>
        <translation>Dimensions:  %1</translation>
    </message>
    <message>
        <source>Ref.  %1</source>
        <translation>Ref.  %1</translation>
    </message>
    <message>
        <source>Medidas : %1</source>
        <translation>Dimensions: %1</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Foi cancelada a impressão.</source>
        <translation>Printing was cancelled.</translation>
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
        <translation>Save As</translation>
    </message>
    <message>
        <source>Existe já um ficheiro %1

Deseja sobrepor o novo ficheiro ao existente?</source>
        <translation>The file %1 already exists.

Do you want to replace the existing file with the new one?</translation>
    </message>
    <message>
        <source>A efectuar a impressão...</source>
        <translation>Printing...</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Imagens Bitmap (*.bmp)</source>
        <translation>Bitmap images (*.bmp)</translation>
    </message>
    <message>
        <source>Imagens JPEG (*.jpg)</source>
        <translation>JPEG images (*.jpg)</translation>
    </message>
    <message>
        <source>Gravado: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Gravadas %1 páginas: %2 a %3</source>
        <translation>Saved %1 pages: %2 to %3</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1:
%2</source>
        <translation>Could not save %1:
%2</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária do anexo.</source>
        <translation>Could not create the temporary folder for the attachment.</translation>
    </message>
    <message>
        <source>As folhas não foram entregues ao programa de correio electrónico:
%1</source>
        <translation>The sheets were not handed to the e-mail program:
%1</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>O texto formatado tem grupos encaixados em demasia.</source>
        <translation>The formatted text has too many nested groups.</translation>
    </message>
</context>
<context>
    <name>TAmortiGrf</name>
    <message>
        <source>Custos de exploração</source>
        <translation>Running costs</translation>
    </message>
    <message>
        <source>Anos</source>
        <translation>Years</translation>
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
        <translation>not yet available in this version</translation>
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
        <translation>Luminaires: position</translation>
    </message>
    <message>
        <source>Luminárias: ângulo</source>
        <translation>Luminaires: angle</translation>
    </message>
    <message>
        <source>Luminárias: propriedades</source>
        <translation>Luminaires: properties</translation>
    </message>
    <message>
        <source>Luminárias: apagar</source>
        <translation>Luminaires: delete</translation>
    </message>
    <message>
        <source>Luminárias: duplicar</source>
        <translation>Luminaires: duplicate</translation>
    </message>
    <message>
        <source>Referências Luminárias</source>
        <translation>Luminaire References</translation>
    </message>
</context>
<context>
    <name>TPrintPreview</name>
    <message>
        <source>%1 relatório</source>
        <translation>%1 report</translation>
    </message>
    <message>
        <source>Tecto</source>
        <translation>Ceiling</translation>
    </message>
    <message>
        <source>Parede %1</source>
        <translation>Wall %1</translation>
    </message>
    <message>
        <source>Local de Trabalho</source>
        <translation>Task Area</translation>
    </message>
    <message>
        <source>Plano Trabalho</source>
        <translation>Working Plane</translation>
    </message>
    <message>
        <source>Iluminâncias directas %1</source>
        <translation>Direct Illuminance %1</translation>
    </message>
    <message>
        <source>Iluminâncias indirectas %1</source>
        <translation>Indirect Illuminance %1</translation>
    </message>
    <message>
        <source>Iluminância %1</source>
        <translation>Illuminance %1</translation>
    </message>
    <message>
        <source>Apresentação do Projecto</source>
        <translation>Project Presentation</translation>
    </message>
    <message>
        <source>Desenho Cotado</source>
        <translation>Dimensioned Drawing</translation>
    </message>
    <message>
        <source>Desenho Não Cotado</source>
        <translation>Drawing Without Dimensions</translation>
    </message>
    <message>
        <source>Ficha de Produto</source>
        <translation>Product Data Sheet</translation>
    </message>
    <message>
        <source>Listagem de Cotas</source>
        <translation>Luminaire Position List</translation>
    </message>
    <message>
        <source>Linhas Isolux</source>
        <translation>Isolux Lines</translation>
    </message>
    <message>
        <source>Iluminância em 3D</source>
        <translation>Illuminance in 3D</translation>
    </message>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Illuminance Sections</translation>
    </message>
    <message>
        <source>Custo do Projecto</source>
        <translation>Project Cost</translation>
    </message>
    <message>
        <source>Custos comparativos de Projectos</source>
        <translation>Comparative Project Costs</translation>
    </message>
    <message>
        <source>Memória Descritiva</source>
        <translation>Descriptive Memo</translation>
    </message>
    <message>
        <source>Não existem folhas de relatório seleccionadas!!</source>
        <translation>No report sheets are selected!!</translation>
    </message>
    <message>
        <source>Página de Rosto</source>
        <translation>Cover Page</translation>
    </message>
    <message>
        <source>Projecto:</source>
        <translation>Project:</translation>
    </message>
    <message>
        <source>Nº:</source>
        <translation>No.:</translation>
    </message>
    <message>
        <source>Espaço:</source>
        <translation>Room:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Projectista:</source>
        <translation>Designer:</translation>
    </message>
    <message>
        <source>Rub.</source>
        <translation>Sig.</translation>
    </message>
    <message>
        <source>projectado com o Lumivar %1</source>
        <translation>designed with Lumivar %1</translation>
    </message>
    <message>
        <source>Verificação de Requisitos</source>
        <translation>Requirements Check</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <source>Projecto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Custos de Aquisição</source>
        <translation>Purchase Costs</translation>
    </message>
    <message>
        <source>Custos Consumo de Energia Anual</source>
        <translation>Annual Energy Consumption Costs</translation>
    </message>
    <message>
        <source>Custos de Manutenção Anual</source>
        <translation>Annual Maintenance Costs</translation>
    </message>
    <message>
        <source>Somatório de Custos do 1º Ano</source>
        <translation>Total Costs of the 1st Year</translation>
    </message>
    <message>
        <source>Poupança Anual</source>
        <translation>Annual Saving</translation>
    </message>
    <message>
        <source>Amortização</source>
        <translation>Payback</translation>
    </message>
    <message>
        <source>Anos</source>
        <translation>Years</translation>
    </message>
    <message>
        <source>Custos de aquisição = Solução A - Solução B</source>
        <translation>Purchase costs = Solution A - Solution B</translation>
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
        <translation>Task area:</translation>
    </message>
    <message>
        <source>início :</source>
        <translation>start:</translation>
    </message>
    <message>
        <source>fim :</source>
        <translation>end:</translation>
    </message>
    <message>
        <source>Projecto de Iluminação</source>
        <translation>Lighting Project</translation>
    </message>
    <message>
        <source>Projecto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Projectista</source>
        <translation>Designer</translation>
    </message>
    <message>
        <source>Nº. de processo</source>
        <translation>Job No.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Rubrica</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>projectado com o Lumivar %1</source>
        <translation>designed with Lumivar %1</translation>
    </message>
    <message>
        <source>Índices de reflexão</source>
        <translation>Reflectances</translation>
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
        <translation>Length</translation>
    </message>
    <message>
        <source>Largura</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Altura</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Altura Plano Trab.</source>
        <translation>Working Plane Height</translation>
    </message>
    <message>
        <source>Margem</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>Factor manutenção</source>
        <translation>Maintenance factor</translation>
    </message>
    <message>
        <source>Parede A</source>
        <translation>Wall A</translation>
    </message>
    <message>
        <source>Parede B</source>
        <translation>Wall B</translation>
    </message>
    <message>
        <source>Parede C</source>
        <translation>Wall C</translation>
    </message>
    <message>
        <source>Parede D</source>
        <translation>Wall D</translation>
    </message>
    <message>
        <source>Tecto</source>
        <translation>Ceiling</translation>
    </message>
    <message>
        <source>Plano Trabalho</source>
        <translation>Working plane</translation>
    </message>
    <message>
        <source>Luminárias</source>
        <translation>Luminaires</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Referência</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Nº lâmpadas</source>
        <translation>No. of lamps</translation>
    </message>
    <message>
        <source>Tipo lâmpada</source>
        <translation>Lamp type</translation>
    </message>
    <message>
        <source>Rendimento</source>
        <translation>Light output ratio</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Resultados luminotécnicos</source>
        <translation>Photometric results</translation>
    </message>
    <message>
        <source>Lux    em  x = %1m    y = %2m</source>
        <translation>Lux    at  x = %1m    y = %2m</translation>
    </message>
    <message>
        <source>Iluminância Média</source>
        <translation>Average Illuminance</translation>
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
        <translation>Minimum Illuminance</translation>
    </message>
    <message>
        <source>Emin</source>
        <translation>Emin</translation>
    </message>
    <message>
        <source>Iluminância Máxima</source>
        <translation>Maximum Illuminance</translation>
    </message>
    <message>
        <source>Emax</source>
        <translation>Emax</translation>
    </message>
    <message>
        <source>Uniformidade</source>
        <translation>Uniformity</translation>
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
        <translation>Total luminous flux of the lamps</translation>
    </message>
    <message>
        <source>Lm</source>
        <translation>lm</translation>
    </message>
    <message>
        <source>Fluxo luminoso por unidades de área</source>
        <translation>Luminous flux per unit area</translation>
    </message>
    <message>
        <source>Lm/m²</source>
        <translation>lm/m²</translation>
    </message>
    <message>
        <source>Factor de utilização</source>
        <translation>Utilisation factor</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Resultados eléctricos</source>
        <translation>Electrical results</translation>
    </message>
    <message>
        <source>Potência eléctrica  (só lâmpadas)</source>
        <translation>Electrical power  (lamps only)</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Potência eléctrica por unidade de área</source>
        <translation>Electrical power per unit area</translation>
    </message>
    <message>
        <source>W/m²</source>
        <translation>W/m²</translation>
    </message>
    <message>
        <source>Características</source>
        <translation>Characteristics</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Diâmetro:</source>
        <translation>Diameter:</translation>
    </message>
    <message>
        <source>Comprimento:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>Largura:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Rendimento:</source>
        <translation>Light output ratio:</translation>
    </message>
    <message>
        <source>Diagrama Polar</source>
        <translation>Polar Diagram</translation>
    </message>
    <message>
        <source>Valores UGR corrigidos</source>
        <translation>Corrected UGR Values</translation>
    </message>
    <message>
        <source>Paredes</source>
        <translation>Walls</translation>
    </message>
    <message>
        <source>Dimensões do espaço</source>
        <translation>Room Dimensions</translation>
    </message>
    <message>
        <source>Vista transversal à(s) lâmpada(s)</source>
        <translation>Transverse view of the lamp(s)</translation>
    </message>
    <message>
        <source>Vista longitudinal à(s) lâmpada(s)</source>
        <translation>Longitudinal view of the lamp(s)</translation>
    </message>
    <message>
        <source>Cotas</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Luminária</source>
        <translation>Luminaire</translation>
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
        <translation>Ang.(°)</translation>
    </message>
    <message>
        <source>LUMINARIA</source>
        <translation>LUMINAIRE</translation>
    </message>
    <message>
        <source>Quant.</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Preço Tabela</source>
        <translation>List Price</translation>
    </message>
    <message>
        <source>Utilização Anual</source>
        <translation>Annual Use</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>LÂMPADA(S)</source>
        <translation>LAMP(S)</translation>
    </message>
    <message>
        <source>Preço unit.</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <source>Balastro</source>
        <translation>Ballast</translation>
    </message>
    <message>
        <source>Consumo</source>
        <translation>Consumption</translation>
    </message>
    <message>
        <source>Tempo vida</source>
        <translation>Life</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>CUSTOS</source>
        <translation>COSTS</translation>
    </message>
    <message>
        <source>Montagem</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Energia/KWh</source>
        <translation>Energy/kWh</translation>
    </message>
    <message>
        <source>Limpeza</source>
        <translation>Cleaning</translation>
    </message>
    <message>
        <source>Substituição</source>
        <translation>Replacement</translation>
    </message>
    <message>
        <source>Custos de aquisição</source>
        <translation>Purchase costs</translation>
    </message>
    <message>
        <source>Consumo de Energia Anual</source>
        <translation>Annual Energy Consumption</translation>
    </message>
    <message>
        <source>Custos de Manutenção Anual</source>
        <translation>Annual Maintenance Costs</translation>
    </message>
    <message>
        <source>SOMATÓRIO DOS CUSTOS DO 1º ANO</source>
        <translation>TOTAL COSTS OF THE 1ST YEAR</translation>
    </message>
    <message>
        <source> Lux   em  x = %1 m     y = %2 m</source>
        <translation> Lux   at  x = %1 m     y = %2 m</translation>
    </message>
    <message>
        <source>Altura do plano de trabalho : %1 m</source>
        <translation>Working plane height: %1 m</translation>
    </message>
    <message>
        <source>Iluminâncias:</source>
        <translation>Illuminance:</translation>
    </message>
    <message>
        <source>Uniformidades:</source>
        <translation>Uniformity:</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Average</translation>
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
        <translation>Minimum/Average</translation>
    </message>
    <message>
        <source>Secções:</source>
        <translation>Sections:</translation>
    </message>
    <message>
        <source>Secção %1</source>
        <translation>Section %1</translation>
    </message>
    <message>
        <source>(grelha %1 × %2)</source>
        <translation>(grid %1 × %2)</translation>
    </message>
    <message>
        <source>Plano de trabalho, grelha de cálculo %1 × %2</source>
        <translation>Working plane, calculation grid %1 × %2</translation>
    </message>
    <message>
        <source>o projecto não tem secções definidas</source>
        <translation>the project has no sections defined</translation>
    </message>
    <message>
        <source>o projecto não tem luminárias colocadas</source>
        <translation>the project has no luminaires placed</translation>
    </message>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Illuminance Sections</translation>
    </message>
    <message>
        <source>Ficha Técnica das Luminárias</source>
        <translation>Luminaire Data Sheets</translation>
    </message>
    <message>
        <source>A folha &quot;%1&quot; fica de fora: %2.</source>
        <translation>The sheet &quot;%1&quot; is left out: %2.</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Energia</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>Veredicto: %1</source>
        <translation>Verdict: %1</translation>
    </message>
    <message>
        <source>Iluminância cilíndrica Ēm,z a %1 m, luz directa e reflectida (grelha %2 × %3): média %4 lx, mínima %5 lx, máxima %6 lx</source>
        <translation>Cylindrical illuminance Ēm,z at %1 m, direct and reflected light (grid %2 × %3): average %4 lx, minimum %5 lx, maximum %6 lx</translation>
    </message>
    <message>
        <source>Encandeamento (UGR)</source>
        <translation>Glare (UGR)</translation>
    </message>
    <message>
        <source>Valores UGR corrigidos, calculados da fotometria</source>
        <translation>Corrected UGR values, calculated from the photometry</translation>
    </message>
</context>
<context>
    <name>TResPlanoGrf</name>
    <message>
        <source> Ilum = %1  lux</source>
        <translation> Illum = %1  lux</translation>
    </message>
    <message>
        <source> X= %1   Y= %2
 Ilum = %3  lux</source>
        <translation> X= %1   Y= %2
 Illum = %3  lux</translation>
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
        <translation>The task profile in the file cannot be read (byte %1).</translation>
    </message>
    <message>
        <source>Perfil da tarefa numa versão desconhecida (%1).</source>
        <translation>Task profile in an unknown version (%1).</translation>
    </message>
</context>
<context>
    <name>UgrLines</name>
    <message>
        <source>Observador %1</source>
        <translation>Observer %1</translation>
    </message>
    <message>
        <source>sem valor: %1</source>
        <translation>no value: %1</translation>
    </message>
    <message>
        <source>%1 (método tabular)</source>
        <translation>%1 (tabular method)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>; método tabular %1</source>
        <translation>; tabular method %1</translation>
    </message>
</context>
<context>
    <name>UgrObserverEditor</name>
    <message>
        <source>Observadores: direcção</source>
        <translation>Observers: direction</translation>
    </message>
    <message>
        <source>Observadores: posição</source>
        <translation>Observers: position</translation>
    </message>
    <message>
        <source>Observadores: acrescentar</source>
        <translation>Observers: add</translation>
    </message>
    <message>
        <source>Observadores: remover</source>
        <translation>Observers: remove</translation>
    </message>
    <message>
        <source>Observadores: alterar</source>
        <translation>Observers: change</translation>
    </message>
</context>
<context>
    <name>UgrObservers</name>
    <message>
        <source>Os observadores guardados no projecto estão danificados; usam-se os do meio de cada parede.</source>
        <translation>The observers stored in the project are damaged; those at the middle of each wall are used.</translation>
    </message>
</context>
<context>
    <name>UgrTable</name>
    <message>
        <source>O espaçamento das luminárias tem de ser positivo.</source>
        <translation>The luminaire spacing must be positive.</translation>
    </message>
    <message>
        <source>A luminária não tem área luminosa: sem ela não há luminância nem tabela UGR.</source>
        <translation>The luminaire has no luminous area: without it there is no luminance and no UGR table.</translation>
    </message>
    <message>
        <source>A luminária não emite luz para baixo: não há tabela UGR.</source>
        <translation>The luminaire emits no downward light: there is no UGR table.</translation>
    </message>
    <message>
        <source>A luminária não tem fluxo das lâmpadas: só há tabela para 1000 lm.</source>
        <translation>The luminaire has no lamp flux: there is only a table for 1000 lm.</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Anular %1 Acção</source>
        <translation>Undo %1 Action</translation>
    </message>
    <message>
        <source>Anular %1 Acções</source>
        <translation>Undo %1 Actions</translation>
    </message>
    <message>
        <source>Repetir %1 Acção</source>
        <translation>Redo %1 Action</translation>
    </message>
    <message>
        <source>Repetir %1 Acções</source>
        <translation>Redo %1 Actions</translation>
    </message>
    <message>
        <source>Dados</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Luminárias Automáticas</source>
        <translation>Automatic Luminaires</translation>
    </message>
    <message>
        <source>Bloco Luminárias</source>
        <translation>Luminaire Block</translation>
    </message>
    <message>
        <source>Referências Luminárias: custos</source>
        <translation>Luminaire References: costs</translation>
    </message>
</context>
<context>
    <name>lumivar::Chart3DHost</name>
    <message>
        <source>Rodar|Rodar a representação 3D nos diversos eixos</source>
        <translation>Rotate|Rotates the 3D view about its axes</translation>
    </message>
    <message>
        <source>Mover|Move a representação 3D para outra posição</source>
        <translation>Move|Moves the 3D view to another position</translation>
    </message>
    <message>
        <source>Zoom|Permite alterar o Zoom aplicado a representação 3D</source>
        <translation>Zoom|Changes the zoom applied to the 3D view</translation>
    </message>
    <message>
        <source>Níveis|Apresenta as curvas Isolux por níveis</source>
        <translation>Levels|Shows the isolux curves by levels</translation>
    </message>
    <message>
        <source>Mostra a 2D|Mostra a 2D</source>
        <translation>Show in 2D|Shows in 2D</translation>
    </message>
    <message>
        <source>Linhas Isolux|Linhas Isolux</source>
        <translation>Isolux Lines|Isolux lines</translation>
    </message>
    <message>
        <source>Superfície 3D|Apresenta a superfície 3D da iluminância</source>
        <translation>3D Surface|Shows the 3D surface of the illuminance</translation>
    </message>
    <message>
        <source>Contorno|Apresenta apenas os contornos da superfície</source>
        <translation>Contour|Shows only the contours of the surface</translation>
    </message>
    <message>
        <source>Iluminância em 3D</source>
        <translation>Illuminance in 3D</translation>
    </message>
    <message>
        <source>Linhas Isolux</source>
        <translation>Isolux Lines</translation>
    </message>
    <message>
        <source>Gráfico interrompido</source>
        <translation>Chart interrupted</translation>
    </message>
</context>
<context>
    <name>lumivar::CylindricalViewDlg</name>
    <message>
        <source>Iluminância cilíndrica</source>
        <translation>Cylindrical Illuminance</translation>
    </message>
    <message>
        <source>Ēz, luz directa e reflectida, a %1 m do pavimento, na grelha %2 × %3 em que a verificação de requisitos a avalia.</source>
        <translation>Ēz, direct and reflected light, %1 m above the floor, on the %2 × %3 grid the requirements check judges it on.</translation>
    </message>
    <message>
        <source>Apresentação</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>&amp;Valores</source>
        <translation>&amp;Values</translation>
    </message>
    <message>
        <source>&amp;Escala de tons</source>
        <translation>&amp;Tone scale</translation>
    </message>
    <message>
        <source>M&amp;ostra os aparelhos no plano</source>
        <translation>&amp;Show the luminaires on the surface</translation>
    </message>
</context>
<context>
    <name>lumivar::HelpWindow</name>
    <message>
        <source>Ajuda do Lumivar</source>
        <translation>Lumivar Help</translation>
    </message>
    <message>
        <source>&amp;Voltar</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Avançar</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>&amp;Início</source>
        <translation>&amp;Home</translation>
    </message>
    <message>
        <source>Escreva a palavra a procurar</source>
        <translation>Type the word to search for</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>&lt;p&gt;Os tópicos de ajuda não foram encontrados.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The help topics were not found.&lt;/p&gt;</translation>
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
        <translation>&amp;Eye height:</translation>
    </message>
    <message>
        <source>&amp;Direcção da vista (0° = eixo X):</source>
        <translation>Viewing &amp;direction (0° = X axis):</translation>
    </message>
</context>
<context>
    <name>lumivar::PhotoFrame</name>
    <message>
        <source>Ler...</source>
        <translation>Load...</translation>
    </message>
    <message>
        <source>&amp;Apagar</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>lumivar::PlanWidget</name>
    <message>
        <source>&amp;Nova...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>&amp;Duplicar</source>
        <translation>D&amp;uplicate</translation>
    </message>
    <message>
        <source>&amp;Apagar</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Deseja mesmo apagar o(s) aparelho(s) seleccinado(s) ? 
Verifique muito bem a sua escolha!</source>
        <translation>Do you really want to delete the selected luminaire(s)? 
Please check your choice carefully!</translation>
    </message>
    <message>
        <source>Ver &amp;Cotas</source>
        <translation>Show D&amp;imensions</translation>
    </message>
    <message>
        <source>&amp;Luminárias...</source>
        <translation>&amp;Luminaires...</translation>
    </message>
    <message>
        <source>Selecciona &amp;tudo</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>Ver A&amp;ntes</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>&amp;Imprime página</source>
        <translation>&amp;Print Page</translation>
    </message>
    <message>
        <source>Deseja mesmo apagar este(s) aparelho(s) ? 
Verifique muito bem a sua escolha!</source>
        <translation>Do you really want to delete this/these luminaire(s)? 
Please check your choice carefully!</translation>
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
        <translation>Bring to &amp;Front</translation>
    </message>
    <message>
        <source>Envia para &amp;tras</source>
        <translation>Send to &amp;Back</translation>
    </message>
    <message>
        <source>&amp;Propriedades...</source>
        <translation>P&amp;roperties...</translation>
    </message>
    <message>
        <source>Acrescentar &amp;observador</source>
        <translation>Add &amp;observer</translation>
    </message>
    <message>
        <source>&amp;Remover observador</source>
        <translation>&amp;Remove observer</translation>
    </message>
    <message>
        <source>&amp;Propriedades do observador...</source>
        <translation>Observer &amp;properties...</translation>
    </message>
</context>
<context>
    <name>lumivar::PreviewPanel</name>
    <message>
        <source>Previsão</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>lumivar::ProjectDataPage</name>
    <message>
        <source>O comprimento é menor que a largura!</source>
        <translation>The length is less than the width!</translation>
    </message>
    <message>
        <source>A altura é menor que a altura do plano de trabalho!</source>
        <translation>The height is less than the height of the working plane!</translation>
    </message>
    <message>
        <source>A margem é maior que 40% do comprimento!</source>
        <translation>The margin is greater than 40% of the length!</translation>
    </message>
    <message>
        <source>A margem é maior que 40% da largura!</source>
        <translation>The margin is greater than 40% of the width!</translation>
    </message>
    <message>
        <source>O valor X1 do local de trabalho é maior que o comprimento!</source>
        <translation>The task area&apos;s X1 value is greater than the length!</translation>
    </message>
    <message>
        <source>O valor X2 do local de trabalho é maior que o comprimento!</source>
        <translation>The task area&apos;s X2 value is greater than the length!</translation>
    </message>
    <message>
        <source>O valor X1 do local de trabalho é maior que o X2!</source>
        <translation>The task area&apos;s X1 value is greater than X2!</translation>
    </message>
    <message>
        <source>O valor Y1 do local de trabalho é maior que a largura!</source>
        <translation>The task area&apos;s Y1 value is greater than the width!</translation>
    </message>
    <message>
        <source>O valor Y2 do local de trabalho é maior que a largura!</source>
        <translation>The task area&apos;s Y2 value is greater than the width!</translation>
    </message>
    <message>
        <source>O valor Y1 do local de trabalho é maior que o Y2!</source>
        <translation>The task area&apos;s Y1 value is greater than Y2!</translation>
    </message>
    <message>
        <source> Informação </source>
        <translation> Information </translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>&amp;Hora</source>
        <translation>&amp;Time</translation>
    </message>
    <message>
        <source> Medidas do espaço </source>
        <translation> Room Dimensions </translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source> Indices de Reflexão </source>
        <translation> Reflectances </translation>
    </message>
    <message>
        <source>Parede A</source>
        <translation>Wall A</translation>
    </message>
    <message>
        <source>Parede B</source>
        <translation>Wall B</translation>
    </message>
    <message>
        <source>Parede C</source>
        <translation>Wall C</translation>
    </message>
    <message>
        <source>Parede D</source>
        <translation>Wall D</translation>
    </message>
    <message>
        <source>Tecto</source>
        <translation>Ceiling</translation>
    </message>
    <message>
        <source>Plano Trabalho</source>
        <translation>Working plane</translation>
    </message>
    <message>
        <source> Valores </source>
        <translation> Values </translation>
    </message>
    <message>
        <source>lux</source>
        <translation>lux</translation>
    </message>
    <message>
        <source>Local Trabalho</source>
        <translation>Task area</translation>
    </message>
    <message>
        <source> Posição </source>
        <translation> Position </translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>X :</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y :</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>End</translation>
    </message>
    <message>
        <source> Esquema </source>
        <translation> Layout </translation>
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
        <translation>Rem&amp;arks</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>A imagem é demasiado grande para a foto do projecto.
O limite é de %1 MB e de %2 × %2 pixels.</source>
        <translation>The image is too large for the project photo.
The limit is %1 MB and %2 × %2 pixels.</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>&amp;No.</translation>
    </message>
    <message>
        <source>Projec&amp;to</source>
        <translation>Pro&amp;ject</translation>
    </message>
    <message>
        <source>E&amp;spaço</source>
        <translation>Roo&amp;m</translation>
    </message>
    <message>
        <source>Project&amp;ista</source>
        <translation>De&amp;signer</translation>
    </message>
    <message>
        <source>Co&amp;mprimento</source>
        <translation>&amp;Length</translation>
    </message>
    <message>
        <source>Larg&amp;ura</source>
        <translation>Wi&amp;dth</translation>
    </message>
    <message>
        <source>A&amp;ltura</source>
        <translation>He&amp;ight</translation>
    </message>
    <message>
        <source>Pla&amp;no Trabalho</source>
        <translation>Wor&amp;king plane</translation>
    </message>
    <message>
        <source>Mar&amp;gem</source>
        <translation>Mar&amp;gin</translation>
    </message>
    <message>
        <source>Nivel iluminância</source>
        <translation>Ill&amp;uminance level</translation>
    </message>
    <message>
        <source>Factor manutenção</source>
        <translation>Maintenance factor</translation>
    </message>
    <message>
        <source>Escolher a tarefa (perfil de requisitos)</source>
        <translation>Choose the task (requirements profile)</translation>
    </message>
    <message>
        <source>Tarefa</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Factor de manutenção como o escrevem as normas: MF = 1 / factor do projecto, quando este é maior que 1</source>
        <translation>Maintenance factor as the standards write it: MF = 1 / the project&apos;s factor, when that is above 1</translation>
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
        <translation>Uniform (6 surfaces)</translation>
    </message>
    <message>
        <source>Por elementos (radiosidade)</source>
        <translation>By patches (radiosity)</translation>
    </message>
    <message>
        <source>Inter-reflexão</source>
        <translation>Inter-reflection</translation>
    </message>
</context>
<context>
    <name>lumivar::RequirementsPanel</name>
    <message>
        <source>Requisitos</source>
        <translation>Requirements</translation>
    </message>
    <message>
        <source>Veredicto: %1</source>
        <translation>Verdict: %1</translation>
    </message>
</context>
<context>
    <name>lumivar::ResultsPage</name>
    <message>
        <source>Tecto</source>
        <translation>Ceiling</translation>
    </message>
    <message>
        <source>Plano de trabalho</source>
        <translation>Working plane</translation>
    </message>
    <message>
        <source>Parede %1</source>
        <translation>Wall %1</translation>
    </message>
    <message>
        <source>Iluminâncias directas</source>
        <translation>Direct illuminance</translation>
    </message>
    <message>
        <source>Iluminâncias indirectas</source>
        <translation>Indirect illuminance</translation>
    </message>
    <message>
        <source>Iluminância</source>
        <translation>Illuminance</translation>
    </message>
    <message>
        <source>Opções 3D</source>
        <translation>3D Options</translation>
    </message>
    <message>
        <source>Rodar</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Rodar|Rodar a representação 3D nos diversos eixos</source>
        <translation>Rotate|Rotates the 3D view about its axes</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Mover|Mover a representação 3D</source>
        <translation>Move|Moves the 3D view</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom|Ampliar ou reduzir a representação 3D</source>
        <translation>Zoom|Zooms the 3D view in or out</translation>
    </message>
    <message>
        <source>Níveis</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>Níveis|Linhas isolux por níveis</source>
        <translation>Levels|Isolux lines by levels</translation>
    </message>
    <message>
        <source>Mostra a 2D</source>
        <translation>Show in 2D</translation>
    </message>
    <message>
        <source>Mostra a 2D|Mostra as linhas isolux em 2D</source>
        <translation>Show in 2D|Shows the isolux lines in 2D</translation>
    </message>
    <message>
        <source>Linhas Isolux</source>
        <translation>Isolux Lines</translation>
    </message>
    <message>
        <source>Linhas Isolux|Níveis e cores das linhas isolux</source>
        <translation>Isolux Lines|Levels and colours of the isolux lines</translation>
    </message>
    <message>
        <source>Superfície 3D</source>
        <translation>3D Surface</translation>
    </message>
    <message>
        <source>Superfície 3D|Mostra a superfície 3D</source>
        <translation>3D Surface|Shows the 3D surface</translation>
    </message>
    <message>
        <source>Contorno</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Contorno|Mostra a superfície 3D em contorno</source>
        <translation>Contour|Shows the 3D surface as contours</translation>
    </message>
    <message>
        <source>Ilumin.</source>
        <translation>Illum.</translation>
    </message>
    <message>
        <source>Mín.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Máx.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Vista 3D</source>
        <translation>3D View</translation>
    </message>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Illuminance Sections</translation>
    </message>
    <message>
        <source>lx</source>
        <translation>lx</translation>
    </message>
    <message>
        <source>Grelha %1 × %2</source>
        <translation>Grid %1 × %2</translation>
    </message>
    <message>
        <source>Que resultados quer ver?</source>
        <translation>Which results would you like to see?</translation>
    </message>
    <message>
        <source>Valores de iluminância...</source>
        <translation>Illuminance Values...</translation>
    </message>
    <message>
        <source>Escala de tons...</source>
        <translation>Tone Scale...</translation>
    </message>
    <message>
        <source>Representação 3D</source>
        <translation>3D View</translation>
    </message>
    <message>
        <source>Secções...</source>
        <translation>Sections...</translation>
    </message>
    <message>
        <source>(interrompida)</source>
        <translation>(interrupted)</translation>
    </message>
    <message>
        <source>Imagem interrompida: %1 de %2 colunas</source>
        <translation>Picture interrupted: %1 of %2 columns</translation>
    </message>
    <message>
        <source>%1 × %2 pontos das secções</source>
        <translation>%1 × %2 section points</translation>
    </message>
    <message>
        <source>Iluminância cilíndrica...</source>
        <translation>Cylindrical Illuminance...</translation>
    </message>
    <message>
        <source>Imagem interrompida: %1 de %2 linhas</source>
        <translation>Picture interrupted: %1 of %2 rows</translation>
    </message>
    <message>
        <source>Iluminância cilíndrica Ēz a %1 m</source>
        <translation>Cylindrical illuminance Ēz at %1 m</translation>
    </message>
    <message>
        <source>Grelha %1 × %2 a %3 m, a da verificação de requisitos</source>
        <translation>Grid %1 × %2 at %3 m, the requirements check’s</translation>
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
        <translation>Indoor Lighting Design</translation>
    </message>
</context>
<context>
    <name>lumivar::TAboutBox</name>
    <message>
        <source>Acerca do Lumivar</source>
        <translation>About Lumivar</translation>
    </message>
    <message>
        <source>Cálculo de Iluminação de interiores</source>
        <translation>Indoor Lighting Calculation</translation>
    </message>
    <message>
        <source>Versão %1  (%2)</source>
        <translation>Version %1  (%2)</translation>
    </message>
    <message>
        <source>Memória física total :</source>
        <translation>Total physical memory:</translation>
    </message>
    <message>
        <source>Memória em uso :</source>
        <translation>Memory in use:</translation>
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
        <translation>Font</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Número da página</source>
        <translation>Page number</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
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
        <translation>Time</translation>
    </message>
    <message>
        <source>Secção &amp;Esquerda</source>
        <translation>&amp;Left Section</translation>
    </message>
    <message>
        <source>Secção &amp;Central</source>
        <translation>&amp;Centre Section</translation>
    </message>
    <message>
        <source>Secção &amp;Direita</source>
        <translation>&amp;Right Section</translation>
    </message>
    <message>
        <source>Cor da letra</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>Para alterar o cabeçalho ou rodapé, deve seleccionar quais as secções que deseja usar e
escrever o que deseja, pode também incluir marcas para o nº de página, título, data e hora...</source>
        <translation>To change the header or footer, select the sections you wish to use and
type what you want; you can also include marks for the page number, title, date and time...</translation>
    </message>
    <message>
        <source>O carácter &quot;%1&quot; separa as secções: não pode ser escrito no texto de uma secção.</source>
        <translation>The character &quot;%1&quot; separates the sections: it cannot be typed into the text of a section.</translation>
    </message>
</context>
<context>
    <name>lumivar::TCalcAuto</name>
    <message>
        <source>Cálculo Automático de Luminárias</source>
        <translation>Automatic Luminaire Calculation</translation>
    </message>
    <message>
        <source>&amp;Ref. da Luminária</source>
        <translation>Luminaire &amp;Ref.</translation>
    </message>
    <message>
        <source>Iluminância</source>
        <translation>Illuminance</translation>
    </message>
    <message>
        <source>Nº Luminárias</source>
        <translation>No. of Luminaires</translation>
    </message>
    <message>
        <source>Al&amp;tura (m)</source>
        <translation>Mounting &amp;height (m)</translation>
    </message>
    <message>
        <source>Âng&amp;ulo</source>
        <translation>An&amp;gle</translation>
    </message>
    <message>
        <source>Nível (lux)</source>
        <translation>Level (lux)</translation>
    </message>
    <message>
        <source>Quant.</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Distribuir por L&amp;inhas</source>
        <translation>Distribute by Ro&amp;ws</translation>
    </message>
    <message>
        <source>Distribuir por C&amp;olunas</source>
        <translation>Distribute by Co&amp;lumns</translation>
    </message>
    <message>
        <source>&amp;Colunas</source>
        <translation>&amp;Columns</translation>
    </message>
    <message>
        <source>&amp;Linhas</source>
        <translation>R&amp;ows</translation>
    </message>
    <message>
        <source>Iluminância média da disposição proposta, pelo método dos lúmens</source>
        <translation>Average illuminance of the proposed layout, by the lumen method</translation>
    </message>
    <message>
        <source>&amp;Distribuição</source>
        <translation>&amp;Distribution</translation>
    </message>
    <message>
        <source>Distância à parede igual ao espaçamento</source>
        <translation>Distance to the wall equal to the spacing</translation>
    </message>
    <message>
        <source>Distância à parede igual a metade do espaçamento</source>
        <translation>Distance to the wall equal to half the spacing</translation>
    </message>
    <message>
        <source> lux</source>
        <translation> lux</translation>
    </message>
    <message>
        <source>O método dos lúmens não pede nenhuma luminária: indique as colunas e as linhas.</source>
        <translation>The lumen method calls for no luminaire: enter the columns and the rows.</translation>
    </message>
    <message>
        <source>O método dos lúmens pede %1 luminárias, mais do que se podem colocar de uma só vez (%2).</source>
        <translation>The lumen method calls for %1 luminaires, more than can be placed at once (%2).</translation>
    </message>
    <message>
        <source>Em = %1 lux</source>
        <translation>Em = %1 lux</translation>
    </message>
    <message>
        <source>Em = %1 lux, abaixo dos %2 lux pedidos</source>
        <translation>Em = %1 lux, below the %2 lux required</translation>
    </message>
</context>
<context>
    <name>lumivar::TCalcBloco</name>
    <message>
        <source>Blocos de Luminárias</source>
        <translation>Luminaire Blocks</translation>
    </message>
    <message>
        <source>&amp;Ref. da Luminária</source>
        <translation>Luminaire &amp;Ref.</translation>
    </message>
    <message>
        <source>Nº Luminárias</source>
        <translation>No. of Luminaires</translation>
    </message>
    <message>
        <source>Al&amp;tura (m)</source>
        <translation>Mounting &amp;height (m)</translation>
    </message>
    <message>
        <source>Bloco</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Linhas contínuas</source>
        <translation>Continuous rows</translation>
    </message>
    <message>
        <source>Especial</source>
        <translation>Special</translation>
    </message>
    <message>
        <source>&amp;Colunas</source>
        <translation>&amp;Columns</translation>
    </message>
    <message>
        <source>&amp;Linhas</source>
        <translation>Ro&amp;ws</translation>
    </message>
    <message>
        <source>&amp;X inicial (m)</source>
        <translation>Start &amp;X (m)</translation>
    </message>
    <message>
        <source>&amp;Y inicial (m)</source>
        <translation>Start &amp;Y (m)</translation>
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
        <translation>An&amp;gle</translation>
    </message>
    <message>
        <source>&amp;incremento</source>
        <translation>&amp;increment</translation>
    </message>
    <message>
        <source>Orientação</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Linha contínua &amp;Vertical</source>
        <translation>&amp;Vertical continuous row</translation>
    </message>
    <message>
        <source>Linha contínua &amp;Horizontal</source>
        <translation>Hori&amp;zontal continuous row</translation>
    </message>
    <message>
        <source>&amp;Aparelhos</source>
        <translation>&amp;Luminaires</translation>
    </message>
    <message>
        <source>&amp;Quantidade</source>
        <translation>&amp;Quantity</translation>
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
        <translation>R&amp;adius (m)</translation>
    </message>
    <message>
        <source>Âng. &amp;Inicial</source>
        <translation>&amp;Start angle</translation>
    </message>
    <message>
        <source>Âng. &amp;Final</source>
        <translation>&amp;End angle</translation>
    </message>
    <message>
        <source>Distribuição</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>Distribuição Ra&amp;dial</source>
        <translation>Ra&amp;dial distribution</translation>
    </message>
    <message>
        <source>Distribuição &amp;Tangencial</source>
        <translation>&amp;Tangential distribution</translation>
    </message>
</context>
<context>
    <name>lumivar::TCustosComp</name>
    <message>
        <source>Para se poder efectuar uma comparação de custos entre projectos, devem existir pelo menos dois projectos abertos no Lumivar.</source>
        <translation>To compare the costs of projects, at least two projects must be open in Lumivar.</translation>
    </message>
    <message>
        <source>Se realmente deseja efectuar uma comparação, primeiro efectue a abertura dos projectos que deseja comparar, e depois já pode seleccionar de novo esta opção.</source>
        <translation>If you really want to make a comparison, first open the projects you wish to compare, then choose this option again.</translation>
    </message>
    <message>
        <source>Custos comparativos</source>
        <translation>Comparative Costs</translation>
    </message>
    <message>
        <source>Projecto A  (projecto activo)</source>
        <translation>Project A  (active project)</translation>
    </message>
    <message>
        <source>Projecto B  (projecto a comparar)</source>
        <translation>Project B  (project to compare)</translation>
    </message>
    <message>
        <source>Custos</source>
        <translation>Costs</translation>
    </message>
    <message>
        <source>Projecto A</source>
        <translation>Project A</translation>
    </message>
    <message>
        <source>Projecto B</source>
        <translation>Project B</translation>
    </message>
    <message>
        <source>Projectos e custos</source>
        <translation>Projects and Costs</translation>
    </message>
    <message>
        <source>Gráfico de amortização</source>
        <translation>Payback Chart</translation>
    </message>
    <message>
        <source>&amp;Impressão...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Impressão dos custos comparativos</source>
        <translation>Prints the comparative costs</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Anos</source>
        <translation>Years</translation>
    </message>
    <message>
        <source>%1 -  Nº %2  |   %3  |   %4</source>
        <translation>%1 -  No. %2  |   %3  |   %4</translation>
    </message>
    <message>
        <source>O projecto: %1Não contêm informação suficiente para efectuar uma comparação de custos.

Se realmente deseja efectuar a respectiva comparação, introduza os valores necessários.</source>
        <translation>The project: %1does not contain enough information for a cost comparison.

If you really want to make this comparison, enter the values required.</translation>
    </message>
    <message>
        <source>Entre o projecto:%1e o projecto:%2não existe um valor de poupança anual, porque os valores anuais de consumo de energia e de manutênção são iguais.
Isto impossibilita a determinação de um ponto de amortização.</source>
        <translation>Between the project:%1and the project:%2there is no annual saving, because the annual energy and maintenance costs are equal.
This makes it impossible to determine a payback point.</translation>
    </message>
    <message>
        <source>Entre o projecto:%1e o projecto:%2não existe um ponto de amortização, porque o projecto %3 tem custos de aquisição e custos anuais de energia e de manutenção inferiores.</source>
        <translation>Between the project:%1and the project:%2there is no payback point, because project %3 has lower purchase costs and lower annual energy and maintenance costs.</translation>
    </message>
</context>
<context>
    <name>lumivar::TCustosPage</name>
    <message>
        <source>Referência</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Quant.</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Preço Unit.</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Utiliz. Anual</source>
        <translation>Annual Use</translation>
    </message>
    <message>
        <source>T. Vida</source>
        <translation>Life</translation>
    </message>
    <message>
        <source>Balastro</source>
        <translation>Ballast</translation>
    </message>
    <message>
        <source>Consumo</source>
        <translation>Consumption</translation>
    </message>
    <message>
        <source>Montagem</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Energia KWh</source>
        <translation>Energy kWh</translation>
    </message>
    <message>
        <source>Limpeza</source>
        <translation>Cleaning</translation>
    </message>
    <message>
        <source>Substituição</source>
        <translation>Replacement</translation>
    </message>
    <message>
        <source>Custos</source>
        <translation>Costs</translation>
    </message>
    <message>
        <source>CUSTOS DE AQUISIÇÃO</source>
        <translation>PURCHASE COSTS</translation>
    </message>
    <message>
        <source>CONSUMO DE ENERGIA ANUAL</source>
        <translation>ANNUAL ENERGY CONSUMPTION</translation>
    </message>
    <message>
        <source>CUSTOS DE MANUTENÇÃO ANUAL</source>
        <translation>ANNUAL MAINTENANCE COSTS</translation>
    </message>
    <message>
        <source>SOMATÓRIO DOS CUSTOS 1º ANO</source>
        <translation>TOTAL COSTS 1ST YEAR</translation>
    </message>
    <message>
        <source>Luminária</source>
        <translation>Luminaire</translation>
    </message>
    <message>
        <source>Lâmpada</source>
        <translation>Lamp</translation>
    </message>
</context>
<context>
    <name>lumivar::TGldfVariantList</name>
    <message>
        <source>Variante</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Potência</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Fluxo</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Fotometria</source>
        <translation>Photometry</translation>
    </message>
    <message>
        <source>&amp;Variante</source>
        <translation>&amp;Variant</translation>
    </message>
</context>
<context>
    <name>lumivar::TIluminanciasDlg</name>
    <message>
        <source>Escala de Tons da iluminância</source>
        <translation>Illuminance Tone Scale</translation>
    </message>
    <message>
        <source>Valores de iluminância</source>
        <translation>Illuminance Values</translation>
    </message>
    <message>
        <source>Plano</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>&amp;Tecto</source>
        <translation>C&amp;eiling</translation>
    </message>
    <message>
        <source>Parede &amp;A</source>
        <translation>Wall &amp;A</translation>
    </message>
    <message>
        <source>Parede &amp;B</source>
        <translation>Wall &amp;B</translation>
    </message>
    <message>
        <source>Parede &amp;C</source>
        <translation>Wall &amp;C</translation>
    </message>
    <message>
        <source>Parede &amp;D</source>
        <translation>Wall &amp;D</translation>
    </message>
    <message>
        <source>&amp;Plano de Trabalho</source>
        <translation>&amp;Working Plane</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Bai&amp;xa</source>
        <translation>&amp;Low</translation>
    </message>
    <message>
        <source>&amp;Média</source>
        <translation>&amp;Medium</translation>
    </message>
    <message>
        <source>A&amp;lta</source>
        <translation>&amp;High</translation>
    </message>
    <message>
        <source>a &amp;escolha...</source>
        <translation>c&amp;ustom...</translation>
    </message>
    <message>
        <source>&amp;Iluminâncias</source>
        <translation>&amp;Illuminance</translation>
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
        <translation>Direct + Indirect</translation>
    </message>
    <message>
        <source>M&amp;ostra os aparelhos no plano</source>
        <translation>&amp;Show the luminaires on the surface</translation>
    </message>
    <message>
        <source>Apresenta apenas o &amp;Local de Trabalho</source>
        <translation>Show only the &amp;task area</translation>
    </message>
</context>
<context>
    <name>lumivar::TLinIsoluxDlg</name>
    <message>
        <source>Linhas Isolux</source>
        <translation>Isolux Lines</translation>
    </message>
    <message>
        <source>&amp;Nº linhas</source>
        <translation>&amp;No. of lines</translation>
    </message>
    <message>
        <source>Linhas &amp;Automáticas</source>
        <translation>&amp;Automatic lines</translation>
    </message>
    <message>
        <source>Valores &amp;&amp; Cores</source>
        <translation>Values &amp;&amp; Colours</translation>
    </message>
    <message>
        <source> lux</source>
        <translation> lux</translation>
    </message>
    <message>
        <source>Cor da linha</source>
        <translation>Line colour</translation>
    </message>
</context>
<context>
    <name>lumivar::TListaPosLumin</name>
    <message>
        <source>Lista de posições</source>
        <translation>Position List</translation>
    </message>
    <message>
        <source>&amp;Lista de posições</source>
        <translation>&amp;Position list</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Nº %1   X = %2m ,  Y = %3m ,  Z = %4m        %5°</source>
        <translation>No. %1   X = %2m ,  Y = %3m ,  Z = %4m        %5°</translation>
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
        <translation>&amp;Family</translation>
    </message>
    <message>
        <source>&amp;Referência</source>
        <translation>&amp;Reference</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Erro ao ler a referência!</source>
        <translation>Error reading the reference!</translation>
    </message>
    <message>
        <source>O directório não foi encontrado %1</source>
        <translation>Folder not found: %1</translation>
    </message>
    <message>
        <source>A Drive não se encontra preparada!</source>
        <translation>The drive is not ready!</translation>
    </message>
    <message>
        <source>Ocorreu um erro de I/O: %1</source>
        <translation>An I/O error occurred: %1</translation>
    </message>
    <message>
        <source>Ficheiro</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Ficheiro %1</source>
        <translation>%1 File</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Lampada</source>
        <translation>Lamp</translation>
    </message>
    <message>
        <source>Fluxo</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Potência</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Rendimento</source>
        <translation>Light output ratio</translation>
    </message>
</context>
<context>
    <name>lumivar::TLuminDlg</name>
    <message>
        <source>Índices de Reflexão</source>
        <translation>Reflectances</translation>
    </message>
    <message>
        <source>Dimensões do espaço</source>
        <translation>Room Dimensions</translation>
    </message>
    <message>
        <source>Vista transversal à(s) lâmpada(s)</source>
        <translation>Transverse view of the lamp(s)</translation>
    </message>
    <message>
        <source>Vista longitudinal à(s) lâmpada(s)</source>
        <translation>Longitudinal view of the lamp(s)</translation>
    </message>
    <message>
        <source>Luminárias</source>
        <translation>Luminaires</translation>
    </message>
    <message>
        <source>Propriedades</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Custos</source>
        <translation>Costs</translation>
    </message>
    <message>
        <source>Diag. Polar</source>
        <translation>Polar Diag.</translation>
    </message>
    <message>
        <source>Valores UGR</source>
        <translation>UGR Values</translation>
    </message>
    <message>
        <source>&amp;Luminárias</source>
        <translation>&amp;Luminaires</translation>
    </message>
    <message>
        <source>A&amp;diciona</source>
        <translation>A&amp;dd</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>&amp;Propriedades</source>
        <translation>&amp;Properties</translation>
    </message>
    <message>
        <source>&amp;Custos</source>
        <translation>&amp;Costs</translation>
    </message>
    <message>
        <source>&amp;Diag.  Polar</source>
        <translation>Polar Dia&amp;g.</translation>
    </message>
    <message>
        <source>&amp;Valores  UGR</source>
        <translation>UGR &amp;Values</translation>
    </message>
    <message>
        <source>&amp;Ficha Produto</source>
        <translation>Product &amp;Sheet</translation>
    </message>
    <message>
        <source>Calc.  A&amp;uto...</source>
        <translation>A&amp;uto Calc...</translation>
    </message>
    <message>
        <source>&amp;Bloco...</source>
        <translation>&amp;Block...</translation>
    </message>
    <message>
        <source>Lis&amp;ta de...</source>
        <translation>Lis&amp;t of...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Referência</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Rendimento</source>
        <translation>Light output ratio</translation>
    </message>
    <message>
        <source>Características</source>
        <translation>Characteristics</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Deseja mesmo apagar esta(s) Luminária(s) ? </source>
        <translation>Do you really want to delete this/these luminaire(s)? </translation>
    </message>
    <message>
        <source>Verifique muito bem a sua escolha!</source>
        <translation>Please check your choice carefully!</translation>
    </message>
    <message>
        <source>Lâmpada</source>
        <translation>Lamp</translation>
    </message>
    <message>
        <source>Fluxo</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Potência</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Quant.</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Nº Lâmpadas</source>
        <translation>No. of Lamps</translation>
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
        <translation>Consumption</translation>
    </message>
    <message>
        <source>Preço Lamp.</source>
        <translation>Lamp Price</translation>
    </message>
    <message>
        <source>T. Vida</source>
        <translation>Life</translation>
    </message>
    <message>
        <source>Tecto</source>
        <translation>Ceiling</translation>
    </message>
    <message>
        <source>Paredes</source>
        <translation>Walls</translation>
    </message>
    <message>
        <source>Plano Trabalho</source>
        <translation>Working plane</translation>
    </message>
    <message>
        <source>&amp;Preço da luminária</source>
        <translation>Luminaire pr&amp;ice</translation>
    </message>
    <message>
        <source>Custo de &amp;Montagem</source>
        <translation>Installation c&amp;ost</translation>
    </message>
    <message>
        <source>&amp;Energia Eléctrica</source>
        <translation>&amp;Electrical energy</translation>
    </message>
    <message>
        <source>&amp;Utilização Anual</source>
        <translation>&amp;Annual use</translation>
    </message>
    <message>
        <source>L&amp;impeza</source>
        <translation>Clea&amp;ning</translation>
    </message>
    <message>
        <source>&amp;Substituição</source>
        <translation>Replace&amp;ment</translation>
    </message>
    <message>
        <source>Referências de Luminárias</source>
        <translation>Luminaire References</translation>
    </message>
    <message>
        <source>Propriedades da Luminária</source>
        <translation>Luminaire Properties</translation>
    </message>
    <message>
        <source>Custos da Luminária</source>
        <translation>Luminaire Costs</translation>
    </message>
    <message>
        <source>Diagrama Polar</source>
        <translation>Polar Diagram</translation>
    </message>
    <message>
        <source>Valores UGR corrigidos</source>
        <translation>Corrected UGR Values</translation>
    </message>
    <message>
        <source>Tabela do fabricante (do ficheiro fotométrico)</source>
        <translation>Manufacturer&apos;s table (from the photometric file)</translation>
    </message>
    <message>
        <source>Tabela calculada (método tabular CIE 117/190, espaçamento 0,25 H, %1 lm de lâmpadas por luminária; área luminosa: as medidas da luminária)</source>
        <translation>Calculated table (CIE 117/190 tabular method, spacing 0.25 H, %1 lm of lamp flux per luminaire; luminous area: the luminaire&apos;s dimensions)</translation>
    </message>
    <message>
        <source>Sem tabela calculada: %1</source>
        <translation>No calculated table: %1</translation>
    </message>
    <message>
        <source>Tabela calculada (método tabular CIE 117/190, espaçamento 0,25 H, %1 lm de lâmpadas por luminária; área luminosa: a do ficheiro fotométrico)</source>
        <translation>Calculated table (CIE 117/190 tabular method, spacing 0.25 H, %1 lm of lamps per luminaire; luminous area: that of the photometric file)</translation>
    </message>
</context>
<context>
    <name>lumivar::TMainForm</name>
    <message>
        <source>o ficheiro é demasiado grande</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>Não foi possível ler o catálogo de descrições %1: %2</source>
        <translation>Could not read the description catalogue %1: %2</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Novo|Cria um novo ficheiro de projecto</source>
        <translation>New|Creates a new project file</translation>
    </message>
    <message>
        <source>&amp;Abrir...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Abrir|Abrir um ficheiro de projecto já existente</source>
        <translation>Open|Opens an existing project file</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Fecha|Fecha o ficheiro de projecto corrente</source>
        <translation>Close|Closes the current project file</translation>
    </message>
    <message>
        <source>&amp;Grava...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Grava|Grava o ficheiro de projecto corrente</source>
        <translation>Save|Saves the current project file</translation>
    </message>
    <message>
        <source>Grava &amp;Como...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Grava o ficheiro de projecto corrente como um ficheiro em...</source>
        <translation>Saves the current project file under another name or in another folder...</translation>
    </message>
    <message>
        <source>C&amp;onfigurar Página...</source>
        <translation>Page Set&amp;up...</translation>
    </message>
    <message>
        <source>Configuração da página que deseja para a impressão</source>
        <translation>Sets up the page for printing</translation>
    </message>
    <message>
        <source>Folhas de &amp;Relatório...</source>
        <translation>&amp;Report Sheets...</translation>
    </message>
    <message>
        <source>Seleccionar e configurar as folhas de relatório que deseja imprimir</source>
        <translation>Selects and sets up the report sheets to be printed</translation>
    </message>
    <message>
        <source>Criar &amp;PDF...</source>
        <translation>Create P&amp;DF...</translation>
    </message>
    <message>
        <source>Criar PDF|Criar um ficheiro PDF com as folhas projecto</source>
        <translation>Create PDF|Creates a PDF file with the project&apos;s sheets</translation>
    </message>
    <message>
        <source>&amp;Envia por Email...</source>
        <translation>Send by E&amp;mail...</translation>
    </message>
    <message>
        <source>Envia por Email|Enviar por email as folhas do projecto</source>
        <translation>Send by Email|Sends the project&apos;s sheets by email</translation>
    </message>
    <message>
        <source>&amp;Ver Antes</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>Ver Antes|Previsão do que vai ser impresso</source>
        <translation>Print Preview|Shows a preview of what will be printed</translation>
    </message>
    <message>
        <source>&amp;Imprimir...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Imprimir o projecto</source>
        <translation>Prints the project</translation>
    </message>
    <message>
        <source>&amp;Preferências...</source>
        <translation>Pr&amp;eferences...</translation>
    </message>
    <message>
        <source>Configuração das preferências que desejamos no programa Lumivar</source>
        <translation>Sets up your preferences for the Lumivar program</translation>
    </message>
    <message>
        <source>&amp;Cotas dos Aparelhos</source>
        <translation>Luminaire &amp;Dimensions</translation>
    </message>
    <message>
        <source>Ctrl+F5</source>
        <translation>Ctrl+F5</translation>
    </message>
    <message>
        <source>Cotas|Visualizar ou não as cotas das luminárias</source>
        <translation>Dimensions|Shows or hides the luminaires&apos; dimension marks</translation>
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
        <translation>Luminaires|References of the luminaires used in the project</translation>
    </message>
    <message>
        <source>&amp;Cálculo Automático...</source>
        <translation>&amp;Automatic Calculation...</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Luminárias automáticas|Cálculo automático do número de luminarias para o projecto</source>
        <translation>Automatic luminaires|Automatic calculation of the number of luminaires for the project</translation>
    </message>
    <message>
        <source>&amp;Blocos de Luminárias...</source>
        <translation>Luminaire &amp;Blocks...</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Blocos de luminárias|Cálculo de um bloco de luminarias</source>
        <translation>Luminaire blocks|Calculates a block of luminaires</translation>
    </message>
    <message>
        <source>Cálculo das &amp;Iluminâncias...</source>
        <translation>Illuminance &amp;Calculation...</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Cálculo do projecto|Cálcula os valores médios de iluminância nos vários planos do projecto</source>
        <translation>Project calculation|Calculates the average illuminance values on the project&apos;s surfaces</translation>
    </message>
    <message>
        <source>&amp;Memória Descritiva</source>
        <translation>&amp;Descriptive Memo</translation>
    </message>
    <message>
        <source>Visualização e edição da memória descritiva do projecto activo</source>
        <translation>Views and edits the descriptive memo of the active project</translation>
    </message>
    <message>
        <source>&amp;Valores de Iluminância...</source>
        <translation>Illuminance &amp;Values...</translation>
    </message>
    <message>
        <source>Valores de iluminância|Os valores das iluminâncias nos diversos planos do projecto</source>
        <translation>Illuminance values|The illuminance values on the project&apos;s surfaces</translation>
    </message>
    <message>
        <source>&amp;Escala de Tons...</source>
        <translation>&amp;Tone Scale...</translation>
    </message>
    <message>
        <source>Escala de tons da iluminância|A escala de tonalidades da iluminância nos diversos planos do projecto</source>
        <translation>Illuminance tone scale|The illuminance tone scale on the project&apos;s surfaces</translation>
    </message>
    <message>
        <source>&amp;Linhas Isolux</source>
        <translation>&amp;Isolux Lines</translation>
    </message>
    <message>
        <source>Linhas isolux da iluminância|As linhas isolux da iluminância nos diversos planos do projecto</source>
        <translation>Illuminance isolux lines|The illuminance isolux lines on the project&apos;s surfaces</translation>
    </message>
    <message>
        <source>Representação em &amp;3D</source>
        <translation>&amp;3D View</translation>
    </message>
    <message>
        <source>Iluminância em 3D|Representação em 3D das iluminâncias no plano de trabalho</source>
        <translation>Illuminance in 3D|3D view of the illuminance on the working plane</translation>
    </message>
    <message>
        <source>&amp;Secções de Iluminância...</source>
        <translation>Illuminance &amp;Sections...</translation>
    </message>
    <message>
        <source>Secções de iluminância|Secções verticais ou horizontais das iluminâncias do projecto</source>
        <translation>Illuminance sections|Vertical or horizontal sections of the project&apos;s illuminance</translation>
    </message>
    <message>
        <source>&amp;Custos do projecto</source>
        <translation>Project &amp;Costs</translation>
    </message>
    <message>
        <source>Custos do projecto|Cálculo dos custos do projecto</source>
        <translation>Project costs|Calculates the project&apos;s costs</translation>
    </message>
    <message>
        <source>Custos C&amp;omparativos...</source>
        <translation>C&amp;omparative Costs...</translation>
    </message>
    <message>
        <source>Custos comparativos|Comparação dos custos do projecto com outros projectos</source>
        <translation>Comparative costs|Compares the project&apos;s costs with those of other projects</translation>
    </message>
    <message>
        <source>&amp;Anular</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Anular acção</source>
        <translation>Undoes the last action</translation>
    </message>
    <message>
        <source>&amp;Repetir</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Shift+Ctrl+Z</source>
        <translation>Shift+Ctrl+Z</translation>
    </message>
    <message>
        <source>Repetir acção</source>
        <translation>Redoes the last undone action</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Conteudo da ajuda do Lumivar</source>
        <translation>Contents of the Lumivar help</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Sair do programa Lumivar</source>
        <translation>Exits the Lumivar program</translation>
    </message>
    <message>
        <source>Cor&amp;tar</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Co&amp;lar</source>
        <translation>&amp;Paste</translation>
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
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>M&amp;inimiza Todas</source>
        <translation>&amp;Minimise All</translation>
    </message>
    <message>
        <source>&amp;Procurar por Ajuda em...</source>
        <translation>&amp;Search for Help On...</translation>
    </message>
    <message>
        <source>C&amp;omo obter Ajuda...</source>
        <translation>&amp;How to Use Help...</translation>
    </message>
    <message>
        <source>Tavik na &amp;Web</source>
        <translation>Tavik on the &amp;Web</translation>
    </message>
    <message>
        <source>Tavik &amp;e-mail  suporte técnico</source>
        <translation>Tavik &amp;E-mail Technical Support</translation>
    </message>
    <message>
        <source>Acerca do L&amp;umivar...</source>
        <translation>&amp;About Lumivar...</translation>
    </message>
    <message>
        <source>&amp;Ficheiros</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Visualizar</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Barra de &amp;Utilitários</source>
        <translation>&amp;Toolbars</translation>
    </message>
    <message>
        <source>&amp;Principal</source>
        <translation>&amp;Main</translation>
    </message>
    <message>
        <source>P&amp;rojecto</source>
        <translation>&amp;Project</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Barra de &amp;Estado</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>&amp;Projecto</source>
        <translation>&amp;Project</translation>
    </message>
    <message>
        <source>&amp;Resultados</source>
        <translation>&amp;Results</translation>
    </message>
    <message>
        <source>&amp;Janelas</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Barra principal</source>
        <translation>Main toolbar</translation>
    </message>
    <message>
        <source>Projecto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Permite dimensionar a % de Zoom</source>
        <translation>Enables setting the zoom %</translation>
    </message>
    <message>
        <source>% de Zoom a aplicar ao plano</source>
        <translation>Zoom % applied to the plan</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Projectos de iluminação Lumivar   (*.prj)</source>
        <translation>Lumivar lighting projects   (*.prj)</translation>
    </message>
    <message>
        <source>Projecto de Iluminação %1</source>
        <translation>Lighting Project %1</translation>
    </message>
    <message>
        <source>&amp;Arranja Ícones</source>
        <translation>&amp;Arrange Icons</translation>
    </message>
    <message>
        <source>O projecto %1 já está aberto.</source>
        <translation>The project %1 is already open.</translation>
    </message>
    <message>
        <source>Iluminância cilíndrica|Os valores ou a escala de tons da iluminância cilíndrica à altura da tarefa, na grelha da verificação de requisitos</source>
        <translation>Cylindrical illuminance|The values or the tone scale of the cylindrical illuminance at the task height, on the requirements check’s grid</translation>
    </message>
    <message>
        <source>Iluminância C&amp;ilíndrica...</source>
        <translation>C&amp;ylindrical Illuminance...</translation>
    </message>
</context>
<context>
    <name>lumivar::TObjProp</name>
    <message>
        <source>Propriedades do Aparelho</source>
        <translation>Luminaire Properties</translation>
    </message>
    <message>
        <source>&amp;Ref. de Luminárias</source>
        <translation>Luminaire &amp;Ref.</translation>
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
        <translation>Use as relati&amp;ve values</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>lumivar::TPageSetupDlg</name>
    <message>
        <source>Configurar Página</source>
        <translation>Page Setup</translation>
    </message>
    <message>
        <source>Papel: A4 (%1 x %2 mm)</source>
        <translation>Paper: A4 (%1 x %2 mm)</translation>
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
        <translation>&amp;Landscape</translation>
    </message>
    <message>
        <source>Margens (mm)</source>
        <translation>Margins (mm)</translation>
    </message>
    <message>
        <source>Margens (polegadas)</source>
        <translation>Margins (inches)</translation>
    </message>
    <message>
        <source>&amp;Superior:</source>
        <translation>&amp;Top:</translation>
    </message>
    <message>
        <source>&amp;Inferior:</source>
        <translation>&amp;Bottom:</translation>
    </message>
    <message>
        <source>&amp;Esquerda:</source>
        <translation>L&amp;eft:</translation>
    </message>
    <message>
        <source>&amp;Direita:</source>
        <translation>&amp;Right:</translation>
    </message>
    <message>
        <source>As margens não deixam espaço para imprimir: entre elas o papel tem de ter pelo menos %1 mm de largura e %2 mm de altura.</source>
        <translation>The margins leave no room to print: the paper between them must be at least %1 mm wide and %2 mm high.</translation>
    </message>
</context>
<context>
    <name>lumivar::TParagraphDlg</name>
    <message>
        <source>Paragrafos</source>
        <translation>Paragraph</translation>
    </message>
    <message>
        <source>Avanços</source>
        <translation>Indents</translation>
    </message>
    <message>
        <source>&amp;Esquerda</source>
        <translation>&amp;Left</translation>
    </message>
    <message>
        <source>&amp;Direita</source>
        <translation>&amp;Right</translation>
    </message>
    <message>
        <source>&amp;Primeira Linha</source>
        <translation>&amp;First Line</translation>
    </message>
    <message>
        <source>Esquerda</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Direita</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Justificado</source>
        <translation>Justified</translation>
    </message>
    <message>
        <source>&amp;Alinhamento</source>
        <translation>&amp;Alignment</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>lumivar::TPreferenciasDlg</name>
    <message>
        <source>Parede A</source>
        <translation>Wall A</translation>
    </message>
    <message>
        <source>Parede B</source>
        <translation>Wall B</translation>
    </message>
    <message>
        <source>Parede C</source>
        <translation>Wall C</translation>
    </message>
    <message>
        <source>Parede D</source>
        <translation>Wall D</translation>
    </message>
    <message>
        <source>Plano de Trabalho</source>
        <translation>Working Plane</translation>
    </message>
    <message>
        <source>Página de Rosto</source>
        <translation>Cover Page</translation>
    </message>
    <message>
        <source>Apresentação do Projecto</source>
        <translation>Project Presentation</translation>
    </message>
    <message>
        <source>Desenho cotado</source>
        <translation>Dimensioned Drawing</translation>
    </message>
    <message>
        <source>Ficha Técnica das Luminárias</source>
        <translation>Luminaire Data Sheets</translation>
    </message>
    <message>
        <source>Listagem de cotas</source>
        <translation>Luminaire Position List</translation>
    </message>
    <message>
        <source>Valores de Iluminância Tecto</source>
        <translation>Illuminance Values Ceiling</translation>
    </message>
    <message>
        <source>Escala de tonalidades Tecto</source>
        <translation>Tone Scale Ceiling</translation>
    </message>
    <message>
        <source>Linhas Isolux</source>
        <translation>Isolux Lines</translation>
    </message>
    <message>
        <source>Representação em 3D</source>
        <translation>3D View</translation>
    </message>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Illuminance Sections</translation>
    </message>
    <message>
        <source>Cálculo dos custos</source>
        <translation>Cost Calculation</translation>
    </message>
    <message>
        <source>Preferências</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Projecto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Cálculos</source>
        <translation>Calculations</translation>
    </message>
    <message>
        <source>Relatórios</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Directório dos &amp;Aparelhos</source>
        <translation>&amp;Luminaire folder</translation>
    </message>
    <message>
        <source>L&amp;ocalizar...</source>
        <translation>Br&amp;owse...</translation>
    </message>
    <message>
        <source>Seleccione a pasta ou directório que contém os ficheiros de aparelhos...</source>
        <translation>Select the folder that contains the luminaire files...</translation>
    </message>
    <message>
        <source>Directório dos &amp;Projectos</source>
        <translation>&amp;Projects folder</translation>
    </message>
    <message>
        <source>Lo&amp;calizar...</source>
        <translation>Bro&amp;wse...</translation>
    </message>
    <message>
        <source>Seleccione a pasta ou directório que contém os ficheiros de projectos...</source>
        <translation>Select the folder that contains the project files...</translation>
    </message>
    <message>
        <source>Directório das &amp;Imagens</source>
        <translation>&amp;Images folder</translation>
    </message>
    <message>
        <source>Seleccione a pasta ou directório que contém as imagens dos aparelhos...</source>
        <translation>Select the folder that contains the luminaire images...</translation>
    </message>
    <message>
        <source>Mostra o logotipo &amp;Tavik</source>
        <translation>Show the &amp;Tavik logo</translation>
    </message>
    <message>
        <source>&amp;Linhas de fim de página</source>
        <translation>&amp;End-of-page lines</translation>
    </message>
    <message>
        <source>Associar os ficheiros de projecto (*.prj) a este programa</source>
        <translation>Associate project files (*.prj) with this program</translation>
    </message>
    <message>
        <source>Nível &amp;Iluminância (lux)</source>
        <translation>&amp;Illuminance level (lux)</translation>
    </message>
    <message>
        <source>Factor &amp;Manutenção</source>
        <translation>&amp;Maintenance factor</translation>
    </message>
    <message>
        <source>Indices de Reflexão (%)</source>
        <translation>Reflectances (%)</translation>
    </message>
    <message>
        <source>Parede &amp;A</source>
        <translation>Wall &amp;A</translation>
    </message>
    <message>
        <source>Parede &amp;B</source>
        <translation>Wall &amp;B</translation>
    </message>
    <message>
        <source>Parede &amp;C</source>
        <translation>Wall &amp;C</translation>
    </message>
    <message>
        <source>Parede &amp;D</source>
        <translation>Wall &amp;D</translation>
    </message>
    <message>
        <source>&amp;Tecto</source>
        <translation>C&amp;eiling</translation>
    </message>
    <message>
        <source>&amp;Plano Trabalho</source>
        <translation>&amp;Working plane</translation>
    </message>
    <message>
        <source>&amp;Valor mínimo para Cotas (m)</source>
        <translation>Minimum &amp;value for dimensions (m)</translation>
    </message>
    <message>
        <source>Baixa</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Alta</source>
        <translation>High</translation>
    </message>
    <message>
        <source>a escolha...</source>
        <translation>custom...</translation>
    </message>
    <message>
        <source>Quadrículas [x, y]</source>
        <translation>Grid divisions [x, y]</translation>
    </message>
    <message>
        <source>&amp;Plano de &amp;Trabalho</source>
        <translation>&amp;Working plane</translation>
    </message>
    <message>
        <source>&amp;Paredes</source>
        <translation>W&amp;alls</translation>
    </message>
    <message>
        <source>T&amp;ecto</source>
        <translation>&amp;Ceiling</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>&amp;Valores</source>
        <translation>&amp;Values</translation>
    </message>
    <message>
        <source>&amp;Tonalidades</source>
        <translation>&amp;Tones</translation>
    </message>
    <message>
        <source>Pontos  &amp;3D</source>
        <translation>&amp;3D points</translation>
    </message>
    <message>
        <source>&amp;Folhas</source>
        <translation>S&amp;heets</translation>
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
        <translation>Ad&amp;vanced</translation>
    </message>
    <message>
        <source>&amp;Personalizado...</source>
        <translation>&amp;Custom...</translation>
    </message>
    <message>
        <source>&amp;Nenhuma</source>
        <translation>N&amp;one</translation>
    </message>
    <message>
        <source>T&amp;odas</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>Pastas e Directórios</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>O novo idioma será usado quando o programa for iniciado de novo.</source>
        <translation>The new language will be used when the program is next started.</translation>
    </message>
    <message>
        <source>I&amp;dioma</source>
        <translation>Lan&amp;guage</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>O símbolo escrito com os preços e os custos; pode ficar vazio.</source>
        <translation>The symbol written with prices and costs; it may be left empty.</translation>
    </message>
    <message>
        <source>depois do valor</source>
        <translation>after the amount</translation>
    </message>
    <message>
        <source>antes do valor</source>
        <translation>before the amount</translation>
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
        <translation>Example: %1</translation>
    </message>
    <message>
        <source>Verificação de requisitos</source>
        <translation>Requirements check</translation>
    </message>
    <message>
        <source>Uniforme (6 superfícies)</source>
        <translation>Uniform (6 surfaces)</translation>
    </message>
    <message>
        <source>Por elementos (radiosidade)</source>
        <translation>By patches (radiosity)</translation>
    </message>
    <message>
        <source>&amp;Inter-reflexão</source>
        <translation>&amp;Inter-reflection</translation>
    </message>
    <message>
        <source>Cálculo automático</source>
        <translation>Automatic calculation</translation>
    </message>
    <message>
        <source>Os resultados acompanham cada alteração do espaço, das referências e das luminárias, sem esperar pelo comando de cálculo.</source>
        <translation>The results follow every change to the room, the references and the luminaires, without waiting for the calculation command.</translation>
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
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Página seguinte</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Page Width</translation>
    </message>
    <message>
        <source>Altura da Página</source>
        <translation>Page Height</translation>
    </message>
    <message>
        <source>Toda a Página</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Margens</source>
        <translation>Margins</translation>
    </message>
    <message>
        <source>Mostrar as margens</source>
        <translation>Show the margins</translation>
    </message>
    <message>
        <source>Configurar</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Configurar a página</source>
        <translation>Page setup</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Gravar para ficheiro</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Enviar por e-mail</source>
        <translation>Send by e-mail</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fechar a pré-visualização</source>
        <translation>Close the print preview</translation>
    </message>
    <message>
        <source>Pag. %1  de %2</source>
        <translation>Page %1  of %2</translation>
    </message>
    <message>
        <source>!! Não há nada para imprimir !!</source>
        <translation>!! There is nothing to print !!</translation>
    </message>
    <message>
        <source>Foi cancelada a impressão.</source>
        <translation>Printing was cancelled.</translation>
    </message>
</context>
<context>
    <name>lumivar::TProjMDIChild</name>
    <message>
        <source>Gravar como</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Projectos (*.prj)</source>
        <translation>Projects (*.prj)</translation>
    </message>
    <message>
        <source>Imagens (*.bmp *.ico *.wmf *.emf *.jpg *.jpeg)</source>
        <translation>Images (*.bmp *.ico *.wmf *.emf *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Dados do projecto</source>
        <translation>Project Data</translation>
    </message>
    <message>
        <source>Dados e informações que definem o projecto</source>
        <translation>Data and information that define the project</translation>
    </message>
    <message>
        <source>Espaço e Luminárias</source>
        <translation>Room and Luminaires</translation>
    </message>
    <message>
        <source>Disposição das luminárias no espaço do projecto</source>
        <translation>Layout of the luminaires in the project&apos;s room</translation>
    </message>
    <message>
        <source>Resumo dos cálculos</source>
        <translation>Calculation Summary</translation>
    </message>
    <message>
        <source>Resumo dos resultados do cálculo do projecto</source>
        <translation>Summary of the project&apos;s calculation results</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Resultados do projecto</source>
        <translation>Project results</translation>
    </message>
    <message>
        <source>Custos</source>
        <translation>Costs</translation>
    </message>
    <message>
        <source>Custos do projecto</source>
        <translation>Project costs</translation>
    </message>
    <message>
        <source>Parede A</source>
        <translation>Wall A</translation>
    </message>
    <message>
        <source>Parede B</source>
        <translation>Wall B</translation>
    </message>
    <message>
        <source>Parede C</source>
        <translation>Wall C</translation>
    </message>
    <message>
        <source>Parede D</source>
        <translation>Wall D</translation>
    </message>
    <message>
        <source>Tecto</source>
        <translation>Ceiling</translation>
    </message>
    <message>
        <source>Plano Trabalho</source>
        <translation>Working plane</translation>
    </message>
    <message>
        <source>Ilumin.  Média</source>
        <translation>Average Illum.</translation>
    </message>
    <message>
        <source>Ilumin.  Min</source>
        <translation>Min. Illum.</translation>
    </message>
    <message>
        <source>Ilumin.  Máx</source>
        <translation>Max. Illum.</translation>
    </message>
    <message>
        <source>Unif.  Min/Max</source>
        <translation>Unif. Min/Max</translation>
    </message>
    <message>
        <source>Unif.  Min/Méd</source>
        <translation>Unif. Min/Avg</translation>
    </message>
    <message>
        <source>em   X:</source>
        <translation>at   X:</translation>
    </message>
    <message>
        <source>em   Y:</source>
        <translation>at   Y:</translation>
    </message>
    <message>
        <source>&amp;Valores iluminância...</source>
        <translation>Illuminance &amp;Values...</translation>
    </message>
    <message>
        <source>&amp;Escala de tons...</source>
        <translation>&amp;Tone Scale...</translation>
    </message>
    <message>
        <source>&amp;Linhas Isolux</source>
        <translation>&amp;Isolux Lines</translation>
    </message>
    <message>
        <source>&amp;Representação 3D</source>
        <translation>&amp;3D View</translation>
    </message>
    <message>
        <source>&amp;Secções...</source>
        <translation>&amp;Sections...</translation>
    </message>
    <message>
        <source>Ver A&amp;ntes</source>
        <translation>Print Previe&amp;w</translation>
    </message>
    <message>
        <source>&amp;Imprimir página</source>
        <translation>&amp;Print Page</translation>
    </message>
    <message>
        <source>Este projecto ainda não foi gravado!   Gostaria de o gravar?</source>
        <translation>This project has not been saved yet!   Would you like to save it?</translation>
    </message>
    <message>
        <source>O projecto  %1  foi modificado.  Gostaria de gravar as modificações?</source>
        <translation>The project  %1  has been modified.  Would you like to save the changes?</translation>
    </message>
    <message>
        <source>As novas medidas deixam %1 das %2 luminárias fora do espaço entre o plano de trabalho e o tecto:
%3
O cálculo só é possível depois de corrigir a altura de montagem (Z) destas luminárias ou as medidas do espaço.</source>
        <translation>The new dimensions leave %1 of the %2 luminaires outside the space between the working plane and the ceiling:
%3
The calculation is only possible after correcting the mounting height (Z) of these luminaires or the room dimensions.</translation>
    </message>
    <message>
        <source>O ficheiro %1 está aberto noutra janela. Feche essa janela ou grave com outro nome.</source>
        <translation>The file %1 is open in another window. Close that window or save under another name.</translation>
    </message>
    <message>
        <source>Plano de trabalho: grelha de cálculo %1 × %2; paredes %3 × %4; tecto %5 × %6</source>
        <translation>Working plane: calculation grid %1 × %2; walls %3 × %4; ceiling %5 × %6</translation>
    </message>
    <message>
        <source>Encandeamento (UGR):  %1</source>
        <translation>Glare (UGR):  %1</translation>
    </message>
    <message>
        <source>Iluminância &amp;cilíndrica...</source>
        <translation>C&amp;ylindrical illuminance...</translation>
    </message>
    <message>
        <source>A completar os resultados guardados…</source>
        <translation>Completing the stored results…</translation>
    </message>
</context>
<context>
    <name>lumivar::TREAboutBox</name>
    <message>
        <source>Acerca...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Versão 1.1</source>
        <translation>Version 1.1</translation>
    </message>
    <message>
        <source>desconhecida</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Memória física disponível:</source>
        <translation>Available physical memory:</translation>
    </message>
    <message>
        <source>Memória em uso:</source>
        <translation>Memory in use:</translation>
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
        <translation>Reports</translation>
    </message>
    <message>
        <source>Folhas de Relatórios</source>
        <translation>Report Sheets</translation>
    </message>
    <message>
        <source>Cabeçalho / Rodapé</source>
        <translation>Header / Footer</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>&amp;Simples       (relatórios curtos)</source>
        <translation>&amp;Simple       (short reports)</translation>
    </message>
    <message>
        <source>&amp;Normal        (mais informação)</source>
        <translation>&amp;Normal        (more information)</translation>
    </message>
    <message>
        <source>A&amp;vançado   (muitos pormenores)</source>
        <translation>Ad&amp;vanced   (full detail)</translation>
    </message>
    <message>
        <source>&amp;Personalizado...</source>
        <translation>&amp;Custom...</translation>
    </message>
    <message>
        <source>&amp;Folhas</source>
        <translation>S&amp;heets</translation>
    </message>
    <message>
        <source>&amp;Nenhuma</source>
        <translation>N&amp;one</translation>
    </message>
    <message>
        <source>T&amp;odas</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>Zoom &amp; Bordos</source>
        <translation>Zoom &amp; Borders</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Page Width</translation>
    </message>
    <message>
        <source>Altura da Página</source>
        <translation>Page Height</translation>
    </message>
    <message>
        <source>Toda a Página</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <source>Bordos da página</source>
        <translation>Page borders</translation>
    </message>
    <message>
        <source>Bordo superior</source>
        <translation>Top border</translation>
    </message>
    <message>
        <source>Bordo inferior</source>
        <translation>Bottom border</translation>
    </message>
    <message>
        <source>Bordo esquerdo</source>
        <translation>Left border</translation>
    </message>
    <message>
        <source>Bordo direito</source>
        <translation>Right border</translation>
    </message>
    <message>
        <source>Mostrar as margens</source>
        <translation>Show the margins</translation>
    </message>
    <message>
        <source>Margens</source>
        <translation>Margins</translation>
    </message>
    <message>
        <source>&amp;Cabeçalho</source>
        <translation>&amp;Header</translation>
    </message>
    <message>
        <source>&amp;Rodapé</source>
        <translation>&amp;Footer</translation>
    </message>
    <message>
        <source>&amp;Grava nas Pref.</source>
        <translation>Save as &amp;Defaults</translation>
    </message>
    <message>
        <source>Cabeçalho</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Rodapé</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>Parede A</source>
        <translation>Wall A</translation>
    </message>
    <message>
        <source>Parede B</source>
        <translation>Wall B</translation>
    </message>
    <message>
        <source>Parede C</source>
        <translation>Wall C</translation>
    </message>
    <message>
        <source>Parede D</source>
        <translation>Wall D</translation>
    </message>
    <message>
        <source>Plano de Trabalho</source>
        <translation>Working Plane</translation>
    </message>
    <message>
        <source>Página de Rosto</source>
        <translation>Cover Page</translation>
    </message>
    <message>
        <source>Apresentação do Projecto</source>
        <translation>Project Presentation</translation>
    </message>
    <message>
        <source>Desenho cotado</source>
        <translation>Dimensioned Drawing</translation>
    </message>
    <message>
        <source>Ficha Técnica das Luminárias</source>
        <translation>Luminaire Data Sheets</translation>
    </message>
    <message>
        <source>Listagem de cotas</source>
        <translation>Luminaire Position List</translation>
    </message>
    <message>
        <source>Valores de Iluminância Tecto</source>
        <translation>Illuminance Values Ceiling</translation>
    </message>
    <message>
        <source>Escala de tonalidades Tecto</source>
        <translation>Tone Scale Ceiling</translation>
    </message>
    <message>
        <source>Linhas Isolux</source>
        <translation>Isolux Lines</translation>
    </message>
    <message>
        <source>Representação em 3D</source>
        <translation>3D View</translation>
    </message>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Illuminance Sections</translation>
    </message>
    <message>
        <source>Cálculo dos custos</source>
        <translation>Cost Calculation</translation>
    </message>
    <message>
        <source>%1
    (fica de fora: %2)</source>
        <translation>%1
    (left out: %2)</translation>
    </message>
    <message>
        <source>Esta folha não entra no relatório: %1.</source>
        <translation>This sheet is not part of the report: %1.</translation>
    </message>
    <message>
        <source>Verificação de requisitos</source>
        <translation>Requirements check</translation>
    </message>
</context>
<context>
    <name>lumivar::TRichEditForm</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Novo|Cria um novo ficheiro</source>
        <translation>New|Creates a new file</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Abrir...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Abrir|Abre um ficheiro já existente</source>
        <translation>Open|Opens an existing file</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Grava|Grava o ficheiro actual</source>
        <translation>Save|Saves the current file</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Grava &amp;Como...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Grava Como|Grava com um novo nome</source>
        <translation>Save As|Saves under a new name</translation>
    </message>
    <message>
        <source>&amp;Ver Antes...</source>
        <translation>Print Pre&amp;view...</translation>
    </message>
    <message>
        <source>Ver Antes|Ver uma previsão da impresão</source>
        <translation>Print Preview|Shows a preview of the printout</translation>
    </message>
    <message>
        <source>&amp;Imprimir...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Imprimir|Imprime o ficheiro actual</source>
        <translation>Print|Prints the current file</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Anular</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Anular|Anula a última acção</source>
        <translation>Undo|Undoes the last action</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Corta</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Corta|Corta o que estiver seleccionado para a area de transferência</source>
        <translation>Cut|Cuts the selection to the clipboard</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>C&amp;opia</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Copia|Copia o que estiver seleccionado para a area de transferência</source>
        <translation>Copy|Copies the selection to the clipboard</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Col&amp;a</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Cola|Cola o conteúdo da area de transferência</source>
        <translation>Paste|Pastes the contents of the clipboard</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Selecciona Tudo</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>Selecciona todo o texto</source>
        <translation>Selects all the text</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Fonte...</source>
        <translation>&amp;Font...</translation>
    </message>
    <message>
        <source>As fontes de letra</source>
        <translation>The fonts</translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>&amp;Parágrafo...</source>
        <translation>Pa&amp;ragraph...</translation>
    </message>
    <message>
        <source>O tipo de parágrafo</source>
        <translation>The paragraph format</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Itálico</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Sublinhado</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Left Align</source>
        <translation>Align Left</translation>
    </message>
    <message>
        <source>Alinhado a Esquerda</source>
        <translation>Aligned left</translation>
    </message>
    <message>
        <source>Center Align</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Centrado</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>Right Align</source>
        <translation>Align Right</translation>
    </message>
    <message>
        <source>Alinhado a Direita</source>
        <translation>Aligned right</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justify</translation>
    </message>
    <message>
        <source>Justificar</source>
        <translation>Justify</translation>
    </message>
    <message>
        <source>&amp;Marcas</source>
        <translation>&amp;Bullets</translation>
    </message>
    <message>
        <source>Marcas|Activa ou desliga as marcas</source>
        <translation>Bullets|Turns bullets on or off</translation>
    </message>
    <message>
        <source>&amp;Numerações</source>
        <translation>&amp;Numbering</translation>
    </message>
    <message>
        <source>Numerações|Activa ou desliga numerações</source>
        <translation>Numbering|Turns numbering on or off</translation>
    </message>
    <message>
        <source>Dec Indent</source>
        <translation>Decrease Indent</translation>
    </message>
    <message>
        <source>Decrementa Indentação</source>
        <translation>Decreases the indent</translation>
    </message>
    <message>
        <source>Inc Indent</source>
        <translation>Increase Indent</translation>
    </message>
    <message>
        <source>Incrementa Indentação</source>
        <translation>Increases the indent</translation>
    </message>
    <message>
        <source>&amp;Ficheiro</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Sair desta aplicação</source>
        <translation>Exits this application</translation>
    </message>
    <message>
        <source>&amp;Edita</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Barra de Ferramentas</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Formatar Texto</source>
        <translation>Text Format</translation>
    </message>
    <message>
        <source>&amp;Barra de ferramentas</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>&amp;Formatar texto</source>
        <translation>&amp;Format Bar</translation>
    </message>
    <message>
        <source>For&amp;matar</source>
        <translation>For&amp;mat</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Conteúdos</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Procurar por Ajuda em...</source>
        <translation>&amp;Search for Help On...</translation>
    </message>
    <message>
        <source>C&amp;omo obter Ajuda</source>
        <translation>&amp;How to Use Help</translation>
    </message>
    <message>
        <source>&amp;Acerca...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Formatar texto</source>
        <translation>Text format</translation>
    </message>
    <message>
        <source>Tipo de letra</source>
        <translation>Font name</translation>
    </message>
    <message>
        <source>Tamanho da letra</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>Gravar as alterações do %1?</source>
        <translation>Save the changes to %1?</translation>
    </message>
    <message>
        <source>OK para sobrepor %1</source>
        <translation>OK to overwrite %1</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Grava Como</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Ficheiros  Rich Text (*.rtf)</source>
        <translation>Rich Text files (*.rtf)</translation>
    </message>
    <message>
        <source>Ficheiros de texto (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>ficheiros de texto (*.txt)</source>
        <translation>text files (*.txt)</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Sem nome</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>N</source>
        <comment>letter on the bold button</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>I</source>
        <comment>letter on the italic button</comment>
        <translation>I</translation>
    </message>
    <message>
        <source>S</source>
        <comment>letter on the underline button</comment>
        <translation>U</translation>
    </message>
    <message>
        <source>Lin: %1   Col: %2</source>
        <translation>Line: %1   Col: %2</translation>
    </message>
</context>
<context>
    <name>lumivar::TSeccoesDlg</name>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Illuminance Sections</translation>
    </message>
    <message>
        <source>Secções</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>&amp;Longitudinal  ( Y constante )</source>
        <translation>&amp;Longitudinal  ( Y constant )</translation>
    </message>
    <message>
        <source>&amp;Transversal   ( X constante )</source>
        <translation>&amp;Transversal   ( X constant )</translation>
    </message>
    <message>
        <source>Previsão</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>lumivar::TaskProfileDialog</name>
    <message>
        <source>(desconhecida)</source>
        <translation>(unknown)</translation>
    </message>
    <message>
        <source>(do utilizador)</source>
        <translation>(user&apos;s)</translation>
    </message>
    <message>
        <source>Em modificada</source>
        <translation>modified Em</translation>
    </message>
    <message>
        <source>Tarefa</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Número de referência ou parte do nome</source>
        <translation>Reference number or part of the name</translation>
    </message>
    <message>
        <source>&amp;Procurar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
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
        <translation>Use the &amp;modified Em</translation>
    </message>
    <message>
        <source>Perfis do &amp;utilizador...</source>
        <translation>&amp;User profiles...</translation>
    </message>
    <message>
        <source>(nenhuma)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>confirmados</source>
        <translation>confirmed</translation>
    </message>
    <message>
        <source>em parte por confirmar</source>
        <translation>partly unconfirmed</translation>
    </message>
    <message>
        <source>por confirmar</source>
        <translation>unconfirmed</translation>
    </message>
    <message>
        <source>Valores confirmados: cada um dado por duas fontes públicas (%1).</source>
        <translation>Values confirmed: each given by two public sources (%1).</translation>
    </message>
    <message>
        <source>Valores por confirmar: nenhuma fonte pública encontrada; são os da edição anterior da norma. Confira-os na norma.</source>
        <translation>Values unconfirmed: no public source found; they are the previous edition&apos;s. Check them against the standard.</translation>
    </message>
    <message>
        <source>Valores</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Valores em parte por confirmar: nem todos são dados por duas fontes públicas (%1). Confira-os na norma.</source>
        <translation>Values partly unconfirmed: not all are given by two public sources (%1). Check them against the standard.</translation>
    </message>
</context>
<context>
    <name>lumivar::UserTaskProfilesDialog</name>
    <message>
        <source>Perfis do utilizador</source>
        <translation>User profiles</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>A&amp;pagar</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>1,2 m (sentado)</source>
        <translation>1.2 m (seated)</translation>
    </message>
    <message>
        <source>1,6 m (de pé)</source>
        <translation>1.6 m (standing)</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Em necessária (lx)</source>
        <translation>Required Em (lx)</translation>
    </message>
    <message>
        <source>Em modificada (lx)</source>
        <translation>Modified Em (lx)</translation>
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
        <translation>Height of Em,z</translation>
    </message>
    <message>
        <source>Em,parede (lx)</source>
        <translation>Em,wall (lx)</translation>
    </message>
    <message>
        <source>Em,tecto (lx)</source>
        <translation>Em,ceiling (lx)</translation>
    </message>
    <message>
        <source>Novo perfil</source>
        <translation>New profile</translation>
    </message>
</context>
</TS>
