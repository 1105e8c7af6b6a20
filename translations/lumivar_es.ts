<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>Calculation</name>
    <message>
        <source>O comprimento e a largura do local têm de ser maiores que zero.</source>
        <translation>La longitud y la anchura del local deben ser mayores que cero.</translation>
    </message>
    <message>
        <source>O plano de trabalho tem de ficar abaixo do tecto.</source>
        <translation>El plano de trabajo debe quedar por debajo del techo.</translation>
    </message>
    <message>
        <source>A margem não é um número válido.</source>
        <translation>El margen no es un número válido.</translation>
    </message>
    <message>
        <source>A margem não deixa área no plano de trabalho.</source>
        <translation>El margen no deja superficie en el plano de trabajo.</translation>
    </message>
    <message>
        <source>As reflectâncias têm de estar entre 0 e 100 %.</source>
        <translation>Los factores de reflexión deben estar entre 0 y 100 %.</translation>
    </message>
    <message>
        <source>As grelhas de cálculo têm de ter pelo menos uma divisão.</source>
        <translation>Las cuadrículas de cálculo deben tener al menos una división.</translation>
    </message>
    <message>
        <source>O factor de manutenção tem de ser maior que zero.</source>
        <translation>El factor de mantenimiento debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>A luminária %1 tem uma posição inválida.</source>
        <translation>La luminaria %1 tiene una posición no válida.</translation>
    </message>
    <message>
        <source>A luminária %1 não tem referência.</source>
        <translation>La luminaria %1 no tiene referencia.</translation>
    </message>
    <message>
        <source>A referência &quot;%1&quot; tem dados fotométricos inválidos.</source>
        <translation>La referencia &quot;%1&quot; tiene datos fotométricos no válidos.</translation>
    </message>
    <message>
        <source>Cálculo interrompido.</source>
        <translation>Cálculo interrumpido.</translation>
    </message>
    <message>
        <source>O cálculo deu valores fora do alcance: verifique o fluxo e as intensidades das luminárias.</source>
        <translation>El cálculo ha dado valores fuera de rango: compruebe el flujo y las intensidades de las luminarias.</translation>
    </message>
    <message>
        <source>As reflexões precisam do cálculo directo das iluminâncias.</source>
        <translation>Las reflexiones necesitan el cálculo directo de las iluminancias.</translation>
    </message>
    <message>
        <source>As reflexões não têm solução: o local não absorve luz (reflectâncias de 100 %).</source>
        <translation>Las reflexiones no tienen solución: el local no absorbe luz (factores de reflexión del 100 %).</translation>
    </message>
    <message>
        <source>As reflexões deram valores fora do alcance (reflectâncias próximas de 100 %).</source>
        <translation>Las reflexiones han dado valores fuera de rango (factores de reflexión próximos al 100 %).</translation>
    </message>
    <message>
        <source>Espaço insuficiente para os valores da grelha.</source>
        <translation>Espacio insuficiente para los valores de la cuadrícula.</translation>
    </message>
    <message>
        <source>A luminária %1 está acima do tecto: a sua altura de montagem (Z) é maior que a altura do espaço.</source>
        <translation>La luminaria %1 está por encima del techo: su altura de montaje (Z) es mayor que la altura del local.</translation>
    </message>
    <message>
        <source>A luminária %1 não está acima do plano de trabalho: a sua altura de montagem (Z) não é maior que a do plano de trabalho.</source>
        <translation>La luminaria %1 no está por encima del plano de trabajo: su altura de montaje (Z) no es mayor que la del plano de trabajo.</translation>
    </message>
</context>
<context>
    <name>ComplianceCheck</name>
    <message>
        <source>parede A</source>
        <translation>pared A</translation>
    </message>
    <message>
        <source>parede B</source>
        <translation>pared B</translation>
    </message>
    <message>
        <source>parede C</source>
        <translation>pared C</translation>
    </message>
    <message>
        <source>parede D</source>
        <translation>pared D</translation>
    </message>
    <message>
        <source>cumpre</source>
        <translation>cumple</translation>
    </message>
    <message>
        <source>não cumpre</source>
        <translation>no cumple</translation>
    </message>
    <message>
        <source>incompleto</source>
        <translation>incompleto</translation>
    </message>
    <message>
        <source>sem requisitos</source>
        <translation>sin requisitos</translation>
    </message>
    <message>
        <source>área de trabalho, grelha %1 × %2</source>
        <translation>área de trabajo, retícula %1 × %2</translation>
    </message>
    <message>
        <source>plano de trabalho, grelha de cálculo %1 × %2</source>
        <translation>plano de trabajo, retícula de cálculo %1 × %2</translation>
    </message>
    <message>
        <source>não pedido</source>
        <translation>no exigido</translation>
    </message>
    <message>
        <source>sem resultados: o projecto não foi calculado</source>
        <translation>sin resultados: el proyecto no se ha calculado</translation>
    </message>
    <message>
        <source>a mais escura: %1</source>
        <translation>la más oscura: %1</translation>
    </message>
    <message>
        <source>a menos uniforme: %1</source>
        <translation>la menos uniforme: %1</translation>
    </message>
    <message>
        <source>UGR do projecto não calculado</source>
        <translation>UGR del proyecto no calculado</translation>
    </message>
    <message>
        <source>nenhuma luminária colocada</source>
        <translation>ninguna luminaria colocada</translation>
    </message>
    <message>
        <source>Ra desconhecido: %1</source>
        <translation>Ra desconocido: %1</translation>
    </message>
    <message>
        <source>a %1 m de altura</source>
        <translation>a %1 m de altura</translation>
    </message>
    <message>
        <source>ainda não calculada</source>
        <translation>aún no calculada</translation>
    </message>
</context>
<context>
    <name>ComplianceTexts</name>
    <message>
        <source>Grandeza</source>
        <translation>Magnitud</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Exigido</translation>
    </message>
    <message>
        <source>Obtido</source>
        <translation>Obtenido</translation>
    </message>
    <message>
        <source>Margem</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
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
        <translation>Ēm,pared</translation>
    </message>
    <message>
        <source>U0,parede</source>
        <translation>U0,pared</translation>
    </message>
    <message>
        <source>Ēm,tecto</source>
        <translation>Ēm,techo</translation>
    </message>
    <message>
        <source>U0,tecto</source>
        <translation>U0,techo</translation>
    </message>
    <message>
        <source>Ēm,z</source>
        <translation>Ēm,z</translation>
    </message>
    <message>
        <source>cumpre</source>
        <translation>cumple</translation>
    </message>
    <message>
        <source>não cumpre</source>
        <translation>no cumple</translation>
    </message>
    <message>
        <source>Potência instalada %1 W: %2 W/m²</source>
        <translation>Potencia instalada %1 W: %2 W/m²</translation>
    </message>
    <message>
        <source>%1 W/m² por 100 lx</source>
        <translation>%1 W/m² por 100 lx</translation>
    </message>
    <message>
        <source>limite %1 W/m²: %2</source>
        <translation>límite %1 W/m²: %2</translation>
    </message>
    <message>
        <source>Energia anual %1 kWh: LENI %2 kWh/(m²·a), sem créditos de luz natural nem de ocupação</source>
        <translation>Energía anual %1 kWh: LENI %2 kWh/(m²·a), sin créditos de luz natural ni de ocupación</translation>
    </message>
    <message>
        <source>limite %1 kWh/(m²·a): %2</source>
        <translation>límite %1 kWh/(m²·a): %2</translation>
    </message>
    <message>
        <source>Energia anual: os custos não indicam horas de utilização</source>
        <translation>Energía anual: los costes no indican horas de uso</translation>
    </message>
    <message>
        <source>Cumpre</source>
        <translation>Cumple</translation>
    </message>
    <message>
        <source>Não cumpre</source>
        <translation>No cumple</translation>
    </message>
    <message>
        <source>Incompleto: há requisitos que não se podem verificar</source>
        <translation>Incompleto: hay requisitos que no se pueden verificar</translation>
    </message>
    <message>
        <source>Sem requisitos a verificar</source>
        <translation>Sin requisitos que verificar</translation>
    </message>
    <message>
        <source>Requisitos do projecto</source>
        <translation>Requisitos del proyecto</translation>
    </message>
    <message>
        <source>Perfil de tarefa %1</source>
        <translation>Perfil de tarea %1</translation>
    </message>
    <message>
        <source>a %1 m de altura</source>
        <translation>a %1 m de altura</translation>
    </message>
    <message>
        <source>MF %1 = 1 / %2 (factor de manutenção dos dados do projecto)</source>
        <translation>MF %1 = 1 / %2 (factor de mantenimiento de los datos del proyecto)</translation>
    </message>
    <message>
        <source>(valores em parte por confirmar)</source>
        <translation>(valores en parte por confirmar)</translation>
    </message>
    <message>
        <source>(valores por confirmar)</source>
        <translation>(valores por confirmar)</translation>
    </message>
</context>
<context>
    <name>CostComparison</name>
    <message>
        <source>Custos de aquisição</source>
        <translation>Costes de adquisición</translation>
    </message>
    <message>
        <source>Custos de energia anual</source>
        <translation>Costes de energía anual</translation>
    </message>
    <message>
        <source>Custos de manutenção anual</source>
        <translation>Costes de mantenimiento anual</translation>
    </message>
    <message>
        <source>Somatório dos custos 1º Ano</source>
        <translation>Suma de los costes del 1.er año</translation>
    </message>
    <message>
        <source>Poupança Anual</source>
        <translation>Ahorro anual</translation>
    </message>
    <message>
        <source>Amortização</source>
        <translation>Amortización</translation>
    </message>
    <message>
        <source>Custos de aquisição  =  Solução A - Solução B</source>
        <translation>Costes de adquisición  =  Solución A - Solución B</translation>
    </message>
</context>
<context>
    <name>CylindricalIlluminance</name>
    <message>
        <source>a altura %1 m não fica entre o plano de trabalho e o tecto, onde há luz reflectida</source>
        <translation>la altura %1 m no está entre el plano de trabajo y el techo, donde hay luz reflejada</translation>
    </message>
    <message>
        <source>grelha vazia</source>
        <translation>retícula vacía</translation>
    </message>
</context>
<context>
    <name>DescriptionCatalogue</name>
    <message>
        <source>Não foi encontrada a luminária: %1</source>
        <translation>No se ha encontrado la luminaria: %1</translation>
    </message>
    <message>
        <source>Não foi possível determinar o bloco de informações da luminária: %1</source>
        <translation>No se ha podido determinar el bloque de información de la luminaria: %1</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Ayuda</translation>
    </message>
</context>
<context>
    <name>FileTypeRegistration</name>
    <message>
        <source>Não foi possível registar o tipo de ficheiro dos projectos (%1).</source>
        <translation>No se ha podido registrar el tipo de archivo de los proyectos (%1).</translation>
    </message>
    <message>
        <source>Não foi possível registar o tipo de ficheiro dos projectos.</source>
        <translation>No se ha podido registrar el tipo de archivo de los proyectos.</translation>
    </message>
</context>
<context>
    <name>GldfReader</name>
    <message>
        <source>não é um arquivo zip legível (%1)</source>
        <translation>no es un archivo zip legible (%1)</translation>
    </message>
    <message>
        <source>o arquivo tem %1 membros, acima do limite de %2</source>
        <translation>el archivo tiene %1 miembros, por encima del límite de %2</translation>
    </message>
    <message>
        <source>o membro nº %1 do arquivo não pode ser lido</source>
        <translation>el miembro n.º %1 del archivo no se puede leer</translation>
    </message>
    <message>
        <source>o membro &quot;%1&quot; tem um caminho inseguro (absoluto ou com &quot;..&quot;)</source>
        <translation>el miembro «%1» tiene una ruta insegura (absoluta o con «..»)</translation>
    </message>
    <message>
        <source>o membro %1 tem %2 descomprimido, acima do limite de %3 por membro</source>
        <translation>el miembro %1 ocupa %2 sin comprimir, por encima del límite de %3 por miembro</translation>
    </message>
    <message>
        <source>o membro %1 está comprimido %2 vezes, acima do limite de %3 vezes (bomba zip)</source>
        <translation>el miembro %1 está comprimido %2 veces, por encima del límite de %3 veces (bomba zip)</translation>
    </message>
    <message>
        <source>os membros somam mais de %1 descomprimidos, acima do limite do arquivo</source>
        <translation>los miembros suman más de %1 sin comprimir, por encima del límite del archivo</translation>
    </message>
    <message>
        <source>falta o membro %1 no arquivo</source>
        <translation>falta el miembro %1 en el archivo</translation>
    </message>
    <message>
        <source>o membro %1 não pode ser lido (%2)</source>
        <translation>el miembro %1 no se puede leer (%2)</translation>
    </message>
    <message>
        <source>o membro %1 não tem o tamanho que o arquivo indica</source>
        <translation>el miembro %1 no tiene el tamaño que indica el archivo</translation>
    </message>
    <message>
        <source>Não foi possível abrir o contentor GLDF!
%1</source>
        <translation>¡No se ha podido abrir el contenedor GLDF!
%1</translation>
    </message>
    <message>
        <source>Não foi possível abrir o contentor GLDF!
%1: %2</source>
        <translation>¡No se ha podido abrir el contenedor GLDF!
%1: %2</translation>
    </message>
    <message>
        <source>o product.xml dá a %1 o valor &quot;%2&quot;, que não é um número válido</source>
        <translation>product.xml da a %1 el valor «%2», que no es un número válido</translation>
    </message>
    <message>
        <source>o product.xml refere o ficheiro &quot;%1&quot;, que não está no arquivo</source>
        <translation>product.xml hace referencia al archivo «%1», que no está en el archivo</translation>
    </message>
    <message>
        <source>a fotometria &quot;%1&quot; está num endereço da internet, que não é lido</source>
        <translation>la fotometría «%1» está en una dirección de internet, que no se lee</translation>
    </message>
    <message>
        <source>o product.xml não descreve nenhuma variante do produto</source>
        <translation>product.xml no describe ninguna variante del producto</translation>
    </message>
    <message>
        <source>o product.xml refere em %1 o identificador &quot;%2&quot;, que não está definido</source>
        <translation>product.xml hace referencia en %1 al identificador «%2», que no está definido</translation>
    </message>
    <message>
        <source>%1: a fotometria está num formato que o programa não lê (%2)</source>
        <translation>%1: la fotometría está en un formato que el programa no lee (%2)</translation>
    </message>
    <message>
        <source>%1: o ficheiro é demasiado grande (%2 bytes)</source>
        <translation>%1: el archivo es demasiado grande (%2 bytes)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>falta o product.xml, que descreve o produto</source>
        <translation>falta product.xml, que describe el producto</translation>
    </message>
    <message>
        <source>o product.xml não é XML válido: %1 (byte %2)</source>
        <translation>product.xml no es un XML válido: %1 (byte %2)</translation>
    </message>
    <message>
        <source>o product.xml não tem o elemento Root de um produto GLDF</source>
        <translation>product.xml no tiene el elemento Root de un producto GLDF</translation>
    </message>
    <message>
        <source>o ficheiro não existe ou não pode ser lido</source>
        <translation>el archivo no existe o no se puede leer</translation>
    </message>
    <message>
        <source>o ficheiro é demasiado grande (%1 bytes)</source>
        <translation>el archivo es demasiado grande (%1 bytes)</translation>
    </message>
    <message>
        <source>erro de leitura do ficheiro</source>
        <translation>error de lectura del archivo</translation>
    </message>
    <message>
        <source>o product.xml dá a Rotation/%1 o valor %2, fora de 0 a 360</source>
        <translation>el product.xml da a Rotation/%1 el valor %2, fuera de 0 a 360</translation>
    </message>
</context>
<context>
    <name>GldfReference</name>
    <message>
        <source>o produto não tem a variante %1</source>
        <translation>el producto no tiene la variante %1</translation>
    </message>
    <message>
        <source>%1: a fotometria não foi lida</source>
        <translation>%1: la fotometría no se ha leído</translation>
    </message>
    <message>
        <source>a variante &quot;%1&quot; não tem emissores de luz para o funcionamento normal</source>
        <translation>la variante «%1» no tiene emisores de luz para el funcionamiento normal</translation>
    </message>
</context>
<context>
    <name>LampBase</name>
    <message>
        <source>Convencional</source>
        <translation>Convencional</translation>
    </message>
    <message>
        <source>Electrónico</source>
        <translation>Electrónico</translation>
    </message>
    <message>
        <source>Elect. Reg. Fluxo</source>
        <translation>Elect. regulable</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Compacta</source>
        <translation>Compacta</translation>
    </message>
    <message>
        <source>Circulínea</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>Descarga</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Fluorescente</source>
        <translation>Fluorescente</translation>
    </message>
    <message>
        <source>Halogéneo</source>
        <translation>Halógena</translation>
    </message>
</context>
<context>
    <name>LumenMethod</name>
    <message>
        <source>O número de luminárias necessário é demasiado grande.</source>
        <translation>El número de luminarias necesario es demasiado grande.</translation>
    </message>
    <message>
        <source>O factor de utilização não tem solução: o local não absorve luz (reflectâncias de 100 %).</source>
        <translation>El factor de utilización no tiene solución: el local no absorbe luz (factores de reflexión del 100 %).</translation>
    </message>
    <message>
        <source>O factor de utilização deu um valor fora do alcance.</source>
        <translation>El factor de utilización ha dado un valor fuera de rango.</translation>
    </message>
    <message>
        <source>O comprimento e a largura do local têm de ser maiores que zero.</source>
        <translation>La longitud y la anchura del local deben ser mayores que cero.</translation>
    </message>
    <message>
        <source>O factor de manutenção tem de ser maior que zero.</source>
        <translation>El factor de mantenimiento debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>A iluminância pretendida não pode ser negativa.</source>
        <translation>La iluminancia deseada no puede ser negativa.</translation>
    </message>
    <message>
        <source>A luminária não tem fluxo luminoso: verifique as lâmpadas da referência.</source>
        <translation>La luminaria no tiene flujo luminoso: compruebe las lámparas de la referencia.</translation>
    </message>
    <message>
        <source>A tabela de intensidades da luminária tem valores inválidos.</source>
        <translation>La tabla de intensidades de la luminaria tiene valores no válidos.</translation>
    </message>
    <message>
        <source>A área de trabalho não tem dimensões válidas.</source>
        <translation>La zona de trabajo no tiene dimensiones válidas.</translation>
    </message>
    <message>
        <source>O plano de trabalho tem de ficar abaixo do tecto.</source>
        <translation>El plano de trabajo debe quedar por debajo del techo.</translation>
    </message>
    <message>
        <source>A luminária não tem intensidades nos planos C180 e C270: o método dos lúmens não se aplica.</source>
        <translation>La luminaria no tiene intensidades en los planos C180 y C270: el método de los lúmenes no es aplicable.</translation>
    </message>
    <message>
        <source>A luminária não emite fluxo segundo a sua tabela de intensidades e o seu rendimento.</source>
        <translation>La luminaria no emite flujo según su tabla de intensidades y su rendimiento.</translation>
    </message>
    <message>
        <source>O índice do local é demasiado grande para o método dos lúmens.</source>
        <translation>El índice del local es demasiado grande para el método de los lúmenes.</translation>
    </message>
    <message>
        <source>O factor de utilização da luminária neste local é nulo.</source>
        <translation>El factor de utilización de la luminaria en este local es nulo.</translation>
    </message>
</context>
<context>
    <name>LuminairePlacement</name>
    <message>
        <source>Referência de luminária inexistente.</source>
        <translation>Referencia de luminaria inexistente.</translation>
    </message>
    <message>
        <source>Demasiadas luminárias para colocar de uma só vez.</source>
        <translation>Demasiadas luminarias para colocar de una sola vez.</translation>
    </message>
</context>
<context>
    <name>LuminousAreaSection</name>
    <message>
        <source>As áreas luminosas guardadas no projecto estão danificadas; usam-se as medidas das luminárias.</source>
        <translation>Las áreas luminosas guardadas en el proyecto están dañadas; se usan las medidas de las luminarias.</translation>
    </message>
</context>
<context>
    <name>MailHandoff</name>
    <message>
        <source>Não foi possível criar a pasta temporária %1.</source>
        <translation>No se pudo crear la carpeta temporal %1.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária: %1</source>
        <translation>No se pudo crear la carpeta temporal: %1</translation>
    </message>
    <message>
        <source>Não foi encontrado um programa de correio electrónico.</source>
        <translation>No se encontró ningún programa de correo electrónico.</translation>
    </message>
    <message>
        <source>Não existe o ficheiro %1.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o programa de correio electrónico: %1</source>
        <translation>No se pudo abrir el programa de correo electrónico: %1</translation>
    </message>
    <message>
        <source>O programa de correio electrónico terminou com um erro.</source>
        <translation>El programa de correo electrónico terminó con un error.</translation>
    </message>
    <message>
        <source>O programa de correio electrónico não abriu a mensagem (código %1).</source>
        <translation>El programa de correo electrónico no abrió el mensaje (código %1).</translation>
    </message>
</context>
<context>
    <name>MemoDocument</name>
    <message>
        <source>Não foi possível abrir %1: %2</source>
        <translation>No se ha podido abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 é demasiado grande para ser um documento.</source>
        <translation>%1 es demasiado grande para ser un documento.</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1: %2</source>
        <translation>No se ha podido guardar %1: %2</translation>
    </message>
</context>
<context>
    <name>PageMargins</name>
    <message>
        <source>As margens das páginas do relatório guardadas no projecto não deixam espaço para imprimir: são usadas as margens por omissão (15 mm; 25 mm em baixo).</source>
        <translation>Los márgenes de las páginas del informe guardados en el proyecto no dejan espacio para imprimir: se usan los márgenes predeterminados (15 mm; 25 mm abajo).</translation>
    </message>
</context>
<context>
    <name>PhotometryReaders</name>
    <message>
        <source>da assinatura</source>
        <translation>de la firma</translation>
    </message>
    <message>
        <source>da descrição da luminária</source>
        <translation>de la descripción de la luminaria</translation>
    </message>
    <message>
        <source>do número de ângulos</source>
        <translation>del número de ángulos</translation>
    </message>
    <message>
        <source>da tabela de intensidades</source>
        <translation>de la tabla de intensidades</translation>
    </message>
    <message>
        <source>da tabela UGR</source>
        <translation>de la tabla UGR</translation>
    </message>
    <message>
        <source>linha %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>o ficheiro acaba na linha %1 antes da linha %2 (%3)</source>
        <translation>el archivo termina en la línea %1 antes de la línea %2 (%3)</translation>
    </message>
    <message>
        <source>%1: esperava-se um número (%2) e encontrou-se &quot;%3&quot;</source>
        <translation>%1: se esperaba un número (%2) y se encontró &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1: %2 inválido (%3)</source>
        <translation>%1: %2 no válido (%3)</translation>
    </message>
    <message>
        <source>o ficheiro EULUMDAT está vazio</source>
        <translation>el archivo EULUMDAT está vacío</translation>
    </message>
    <message>
        <source>empresa</source>
        <translation>empresa</translation>
    </message>
    <message>
        <source>indicador de tipo Ityp</source>
        <translation>indicador de tipo Ityp</translation>
    </message>
    <message>
        <source>indicador de simetria Isym</source>
        <translation>indicador de simetría Isym</translation>
    </message>
    <message>
        <source>número de planos C Mc</source>
        <translation>número de planos C Mc</translation>
    </message>
    <message>
        <source>número de ângulos gama Ng</source>
        <translation>número de ángulos gamma Ng</translation>
    </message>
    <message>
        <source>número do relatório</source>
        <translation>número del informe</translation>
    </message>
    <message>
        <source>nome da luminária</source>
        <translation>nombre de la luminaria</translation>
    </message>
    <message>
        <source>número da luminária</source>
        <translation>número de la luminaria</translation>
    </message>
    <message>
        <source>data/utilizador</source>
        <translation>fecha/usuario</translation>
    </message>
    <message>
        <source>comprimento ou diâmetro</source>
        <translation>longitud o diámetro</translation>
    </message>
    <message>
        <source>largura</source>
        <translation>anchura</translation>
    </message>
    <message>
        <source>altura</source>
        <translation>altura</translation>
    </message>
    <message>
        <source>rendimento LORL</source>
        <translation>rendimiento LORL</translation>
    </message>
    <message>
        <source>factor de conversão das intensidades</source>
        <translation>factor de conversión de las intensidades</translation>
    </message>
    <message>
        <source>inclinação durante a medição</source>
        <translation>inclinación durante la medición</translation>
    </message>
    <message>
        <source>número de conjuntos de lâmpadas</source>
        <translation>número de conjuntos de lámparas</translation>
    </message>
    <message>
        <source>%1: factor de conversão das intensidades inválido (%2)</source>
        <translation>%1: factor de conversión de las intensidades no válido (%2)</translation>
    </message>
    <message>
        <source>%1: rendimento LORL fora de 0 a 100 % (%2)</source>
        <translation>%1: rendimiento LORL fuera de 0 a 100 % (%2)</translation>
    </message>
    <message>
        <source>%1: %2 conjuntos de lâmpadas; uma luminária guarda no máximo quatro</source>
        <translation>%1: %2 conjuntos de lámparas; una luminaria guarda como máximo cuatro</translation>
    </message>
    <message>
        <source>número de lâmpadas</source>
        <translation>número de lámparas</translation>
    </message>
    <message>
        <source>%1: conjunto de lâmpadas sem lâmpadas</source>
        <translation>%1: conjunto de lámparas sin lámparas</translation>
    </message>
    <message>
        <source>tipo de lâmpada</source>
        <translation>tipo de lámpara</translation>
    </message>
    <message>
        <source>fluxo luminoso das lâmpadas</source>
        <translation>flujo luminoso de las lámparas</translation>
    </message>
    <message>
        <source>%1: fluxo luminoso das lâmpadas inválido</source>
        <translation>%1: flujo luminoso de las lámparas no válido</translation>
    </message>
    <message>
        <source>potência com balastro</source>
        <translation>potencia con balasto</translation>
    </message>
    <message>
        <source>o ficheiro tem %1 linhas; Mc = %2, Ng = %3 e Isym = %4 pedem %5</source>
        <translation>el archivo tiene %1 líneas; Mc = %2, Ng = %3 e Isym = %4 requieren %5</translation>
    </message>
    <message>
        <source>%1: há linhas a mais depois das intensidades (contagens Mc, Ng ou Isym erradas?)</source>
        <translation>%1: sobran líneas después de las intensidades (¿recuentos Mc, Ng o Isym erróneos?)</translation>
    </message>
    <message>
        <source>ângulo C</source>
        <translation>ángulo C</translation>
    </message>
    <message>
        <source>%1: ângulo C %2 fora de 0 a 360 graus</source>
        <translation>%1: ángulo C %2 fuera de 0 a 360 grados</translation>
    </message>
    <message>
        <source>%1: os ângulos C não são crescentes</source>
        <translation>%1: los ángulos C no son crecientes</translation>
    </message>
    <message>
        <source>%1: com Isym = %2 este ângulo C devia ser %3 e é %4</source>
        <translation>%1: con Isym = %2 este ángulo C debería ser %3 y es %4</translation>
    </message>
    <message>
        <source>ângulo gama</source>
        <translation>ángulo gamma</translation>
    </message>
    <message>
        <source>%1: ângulo gama %2 fora de 0 a 180 graus</source>
        <translation>%1: ángulo gamma %2 fuera de 0 a 180 grados</translation>
    </message>
    <message>
        <source>%1: os ângulos gama não são crescentes</source>
        <translation>%1: los ángulos gamma no son crecientes</translation>
    </message>
    <message>
        <source>intensidade</source>
        <translation>intensidad</translation>
    </message>
    <message>
        <source>o ficheiro acaba na %1 antes de %2</source>
        <translation>el archivo termina en la %1 antes de %2</translation>
    </message>
    <message>
        <source>o ficheiro IES está vazio</source>
        <translation>el archivo IES está vacío</translation>
    </message>
    <message>
        <source>não é um ficheiro IES: falta a linha TILT=</source>
        <translation>no es un archivo IES: falta la línea TILT=</translation>
    </message>
    <message>
        <source>geometria da lâmpada na tabela de inclinação</source>
        <translation>geometría de la lámpara en la tabla de inclinación</translation>
    </message>
    <message>
        <source>número de ângulos de inclinação</source>
        <translation>número de ángulos de inclinación</translation>
    </message>
    <message>
        <source>%1: a tabela de inclinação anuncia %2 ângulos, mas o ficheiro não tem valores que cheguem</source>
        <translation>%1: la tabla de inclinación anuncia %2 ángulos, pero el archivo no tiene valores suficientes</translation>
    </message>
    <message>
        <source>ângulo de inclinação</source>
        <translation>ángulo de inclinación</translation>
    </message>
    <message>
        <source>%1: os ângulos de inclinação não são crescentes</source>
        <translation>%1: los ángulos de inclinación no son crecientes</translation>
    </message>
    <message>
        <source>factor de inclinação</source>
        <translation>factor de inclinación</translation>
    </message>
    <message>
        <source>%1: factor de inclinação negativo</source>
        <translation>%1: factor de inclinación negativo</translation>
    </message>
    <message>
        <source>lúmens por lâmpada</source>
        <translation>lúmenes por lámpara</translation>
    </message>
    <message>
        <source>%1: lúmens por lâmpada inválidos (%2)</source>
        <translation>%1: lúmenes por lámpara no válidos (%2)</translation>
    </message>
    <message>
        <source>multiplicador das candelas</source>
        <translation>multiplicador de las candelas</translation>
    </message>
    <message>
        <source>%1: multiplicador das candelas inválido</source>
        <translation>%1: multiplicador de las candelas no válido</translation>
    </message>
    <message>
        <source>número de ângulos verticais</source>
        <translation>número de ángulos verticales</translation>
    </message>
    <message>
        <source>número de ângulos horizontais</source>
        <translation>número de ángulos horizontales</translation>
    </message>
    <message>
        <source>tipo fotométrico</source>
        <translation>tipo fotométrico</translation>
    </message>
    <message>
        <source>%1: fotometria do tipo A não é suportada (só os tipos C, o das luminárias de interior, e B, o dos projectores)</source>
        <translation>%1: la fotometría de tipo A no está admitida (solo los tipos C, el de las luminarias de interior, y B, el de los proyectores)</translation>
    </message>
    <message>
        <source>tipo de unidades (1 pés, 2 metros)</source>
        <translation>tipo de unidades (1 pies, 2 metros)</translation>
    </message>
    <message>
        <source>dimensões da abertura luminosa</source>
        <translation>dimensiones de la abertura luminosa</translation>
    </message>
    <message>
        <source>factor do balastro</source>
        <translation>factor de balasto</translation>
    </message>
    <message>
        <source>%1: factor do balastro inválido</source>
        <translation>%1: factor de balasto no válido</translation>
    </message>
    <message>
        <source>factor fotométrico balastro-lâmpada</source>
        <translation>factor fotométrico balasto-lámpara</translation>
    </message>
    <message>
        <source>potência de entrada</source>
        <translation>potencia de entrada</translation>
    </message>
    <message>
        <source>%1: o ficheiro anuncia %2 ângulos verticais e %3 horizontais, mas tem só %4 dos %5 valores que se seguem</source>
        <translation>%1: el archivo anuncia %2 ángulos verticales y %3 horizontales, pero solo tiene %4 de los %5 valores que siguen</translation>
    </message>
    <message>
        <source>ângulo vertical</source>
        <translation>ángulo vertical</translation>
    </message>
    <message>
        <source>%1: ângulo vertical %2 fora de %3 a %4 graus</source>
        <translation>%1: ángulo vertical %2 fuera de %3 a %4 grados</translation>
    </message>
    <message>
        <source>%1: os ângulos verticais não são crescentes</source>
        <translation>%1: los ángulos verticales no son crecientes</translation>
    </message>
    <message>
        <source>ângulo horizontal</source>
        <translation>ángulo horizontal</translation>
    </message>
    <message>
        <source>%1: ângulo horizontal %2 fora de %3 a %4 graus</source>
        <translation>%1: ángulo horizontal %2 fuera de %3 a %4 grados</translation>
    </message>
    <message>
        <source>%1: os ângulos horizontais não são crescentes</source>
        <translation>%1: los ángulos horizontales no son crecientes</translation>
    </message>
    <message>
        <source>ângulos horizontais de %1 a %2: não correspondem a nenhuma simetria (0, 0–90, 0–180, 90–270, 0–360)</source>
        <translation>ángulos horizontales de %1 a %2: no corresponden a ninguna simetría (0, 0–90, 0–180, 90–270, 0–360)</translation>
    </message>
    <message>
        <source>valor de candela</source>
        <translation>valor de candela</translation>
    </message>
    <message>
        <source>%1: há %2 valores a mais depois da tabela de candelas (contagens erradas?)</source>
        <translation>%1: sobran %2 valores después de la tabla de candelas (¿recuentos erróneos?)</translation>
    </message>
    <message>
        <source>a tabela de candelas não emite fluxo luminoso</source>
        <translation>la tabla de candelas no emite flujo luminoso</translation>
    </message>
    <message>
        <source>do cabeçalho</source>
        <translation>de la cabecera</translation>
    </message>
    <message>
        <source>do fluxo da lâmpada</source>
        <translation>del flujo de la lámpara</translation>
    </message>
    <message>
        <source>dos valores auxiliares</source>
        <translation>de los valores auxiliares</translation>
    </message>
    <message>
        <source>das dimensões da luminária</source>
        <translation>de las dimensiones de la luminaria</translation>
    </message>
    <message>
        <source>número de ângulos gama (%1) ou de planos C (%2) negativo</source>
        <translation>número de ángulos gamma (%1) o de planos C (%2) negativo</translation>
    </message>
    <message>
        <source>dos multiplicadores da tabela de intensidades</source>
        <translation>de los multiplicadores de la tabla de intensidades</translation>
    </message>
    <message>
        <source>Não foi possível abrir o ficheiro da Luminária!
%1</source>
        <translation>¡No se ha podido abrir el archivo de la luminaria!
%1</translation>
    </message>
    <message>
        <source>Não foi possível abrir o ficheiro da Luminária!
%1: %2</source>
        <translation>¡No se ha podido abrir el archivo de la luminaria!
%1: %2</translation>
    </message>
    <message>
        <source>o ficheiro não existe ou não pode ser lido</source>
        <translation>el archivo no existe o no se puede leer</translation>
    </message>
    <message>
        <source>o ficheiro é demasiado grande (%1 bytes)</source>
        <translation>el archivo es demasiado grande (%1 bytes)</translation>
    </message>
    <message>
        <source>o ficheiro não pode ser aberto para leitura</source>
        <translation>el archivo no se puede abrir para lectura</translation>
    </message>
    <message>
        <source>erro de leitura do ficheiro</source>
        <translation>error de lectura del archivo</translation>
    </message>
    <message>
        <source>o ficheiro termina no byte %1, antes do fim %2</source>
        <translation>el archivo termina en el byte %1, antes del final %2</translation>
    </message>
    <message>
        <source>A distribuição não tem ângulos.</source>
        <translation>La distribución no tiene ángulos.</translation>
    </message>
    <message>
        <source>O número de intensidades não condiz com o número de ângulos.</source>
        <translation>El número de intensidades no coincide con el número de ángulos.</translation>
    </message>
    <message>
        <source>Ângulo gama fora de 0 a 180 graus.</source>
        <translation>Ángulo gamma fuera de 0 a 180 grados.</translation>
    </message>
    <message>
        <source>Os ângulos gama não são crescentes.</source>
        <translation>Los ángulos gamma no son crecientes.</translation>
    </message>
    <message>
        <source>Ângulo C fora de 0 a 360 graus.</source>
        <translation>Ángulo C fuera de 0 a 360 grados.</translation>
    </message>
    <message>
        <source>Intensidade que não é um número finito.</source>
        <translation>Intensidad que no es un número finito.</translation>
    </message>
    <message>
        <source>Ângulo do tipo B fora de -90 a 90 graus.</source>
        <translation>Ángulo de tipo B fuera de -90 a 90 grados.</translation>
    </message>
    <message>
        <source>Os ângulos do tipo B não são crescentes.</source>
        <translation>Los ángulos de tipo B no son crecientes.</translation>
    </message>
    <message>
        <source>restituição de cor</source>
        <translation>reproducción cromática</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>O método das reflexões do projecto está incompleto.</source>
        <translation>El método de las reflexiones del proyecto está incompleto.</translation>
    </message>
    <message>
        <source>O método das reflexões do projecto é de uma versão desconhecida.</source>
        <translation>El método de las reflexiones del proyecto es de una versión desconocida.</translation>
    </message>
    <message>
        <source>O método das reflexões do projecto é desconhecido.</source>
        <translation>El método de las reflexiones del proyecto es desconocido.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>A Drive não se encontra preparada!</source>
        <translation>¡La unidad no está preparada!</translation>
    </message>
    <message>
        <source>Há um erro de I/O: %1

%2</source>
        <translation>Hay un error de E/S: %1

%2</translation>
    </message>
    <message>
        <source>O ficheiro não é um projecto Lumivar.</source>
        <translation>El archivo no es un proyecto Lumivar.</translation>
    </message>
    <message>
        <source>O ficheiro termina antes do fim dos dados do projecto.</source>
        <translation>El archivo termina antes del final de los datos del proyecto.</translation>
    </message>
    <message>
        <source>O comprimento das observações ou da fotografia não é plausível para o tamanho do ficheiro.</source>
        <translation>La longitud de las observaciones o de la fotografía no es plausible para el tamaño del archivo.</translation>
    </message>
    <message>
        <source>O número de %1 (%2) não cabe no resto do ficheiro: o ficheiro está truncado ou danificado.</source>
        <translation>El número de %1 (%2) no cabe en el resto del archivo: el archivo está truncado o dañado.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o ficheiro!
%1
%2</source>
        <translation>¡No se ha podido abrir el archivo!
%1
%2</translation>
    </message>
    <message>
        <source>O ficheiro  %1  não foi encontrado!</source>
        <translation>¡El archivo  %1  no se ha encontrado!</translation>
    </message>
    <message>
        <source>Não foi possível abrir o ficheiro!
%1</source>
        <translation>¡No se ha podido abrir el archivo!
%1</translation>
    </message>
    <message>
        <source>O ficheiro &quot;%1&quot; é um projecto Lumivar %2

Vai ser convertido para um novo projecto Lumivar 3.1</source>
        <translation>El archivo &quot;%1&quot; es un proyecto Lumivar %2

Se convertirá en un nuevo proyecto Lumivar 3.1</translation>
    </message>
    <message>
        <source>referências de luminárias</source>
        <translation>referencias de luminarias</translation>
    </message>
    <message>
        <source>luminárias colocadas</source>
        <translation>luminarias colocadas</translation>
    </message>
    <message>
        <source>A luminária nº %1 refere-se a uma referência inexistente (%2).</source>
        <translation>La luminaria n.º %1 remite a una referencia inexistente (%2).</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro!

%1</source>
        <translation>¡No se ha podido guardar el archivo!

%1</translation>
    </message>
    <message>
        <source>Os dados do projecto que seguem a fotografia estão danificados.</source>
        <translation>Los datos del proyecto que siguen a la fotografía están dañados.</translation>
    </message>
    <message>
        <source>O projecto foi gravado por uma versão mais recente do programa (dados adicionais na versão %1).</source>
        <translation>El proyecto fue guardado por una versión más reciente del programa (datos adicionales en la versión %1).</translation>
    </message>
</context>
<context>
    <name>ProjectRequirements</name>
    <message>
        <source>perfil de tarefa desconhecido: %1</source>
        <translation>perfil de tarea desconocido: %1</translation>
    </message>
</context>
<context>
    <name>ProjectUgr</name>
    <message>
        <source>sem resultados do cálculo das iluminâncias</source>
        <translation>sin resultados del cálculo de iluminancias</translation>
    </message>
    <message>
        <source>não há luminárias colocadas</source>
        <translation>no hay luminarias colocadas</translation>
    </message>
    <message>
        <source>uma luminária não tem fluxo das lâmpadas</source>
        <translation>una luminaria no tiene flujo de lámparas</translation>
    </message>
    <message>
        <source>as luminárias não estão acima dos olhos de um observador sentado</source>
        <translation>las luminarias no están por encima de los ojos de un observador sentado</translation>
    </message>
    <message>
        <source>nenhuma luminária no campo de visão</source>
        <translation>ninguna luminaria en el campo visual</translation>
    </message>
    <message>
        <source>sem luz reflectida no olho</source>
        <translation>sin luz reflejada en el ojo</translation>
    </message>
    <message>
        <source>não há observadores</source>
        <translation>no hay observadores</translation>
    </message>
</context>
<context>
    <name>ReferenceExtras</name>
    <message>
        <source>secção %1 do projecto: %2</source>
        <translation>sección %1 del proyecto: %2</translation>
    </message>
    <message>
        <source>versão desconhecida</source>
        <translation>versión desconocida</translation>
    </message>
    <message>
        <source>número de entradas inválido</source>
        <translation>número de entradas no válido</translation>
    </message>
    <message>
        <source>índice de referência inválido</source>
        <translation>índice de referencia no válido</translation>
    </message>
    <message>
        <source>a secção termina antes do fim</source>
        <translation>la sección termina antes de tiempo</translation>
    </message>
    <message>
        <source>valores de cor inválidos</source>
        <translation>valores de color no válidos</translation>
    </message>
    <message>
        <source>comprimento de imagem inválido</source>
        <translation>longitud de imagen no válida</translation>
    </message>
    <message>
        <source>a imagem não é JPEG nem PNG</source>
        <translation>la imagen no es JPEG ni PNG</translation>
    </message>
</context>
<context>
    <name>ReferenceListEdit</name>
    <message>
        <source>%1 x %2 mm  (A x D)</source>
        <translation>%1 x %2 mm  (Al x D)</translation>
    </message>
    <message>
        <source>%1 x %2 x %3 mm  (C x L x A)</source>
        <translation>%1 x %2 x %3 mm  (L x An x Al)</translation>
    </message>
    <message>
        <source>Medidas:  %1</source>
        <translation>Dimensiones:  %1</translation>
    </message>
    <message>
        <source>Ref.  %1</source>
        <translation>Ref.  %1</translation>
    </message>
    <message>
        <source>Medidas : %1</source>
        <translation>Dimensiones : %1</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Foi cancelada a impressão.</source>
        <translation>Se ha cancelado la impresión.</translation>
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
        <translation>Metarchivos mejorados (*.emf)</translation>
    </message>
    <message>
        <source>Gravar como</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Existe já um ficheiro %1

Deseja sobrepor o novo ficheiro ao existente?</source>
        <translation>Ya existe un archivo %1

¿Desea sustituir el archivo existente por el nuevo?</translation>
    </message>
    <message>
        <source>A efectuar a impressão...</source>
        <translation>Imprimiendo...</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Imagens Bitmap (*.bmp)</source>
        <translation>Imágenes de mapa de bits (*.bmp)</translation>
    </message>
    <message>
        <source>Imagens JPEG (*.jpg)</source>
        <translation>Imágenes JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Gravado: %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>Gravadas %1 páginas: %2 a %3</source>
        <translation>Guardadas %1 páginas: %2 a %3</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1:
%2</source>
        <translation>No se pudo guardar %1:
%2</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária do anexo.</source>
        <translation>No se pudo crear la carpeta temporal del adjunto.</translation>
    </message>
    <message>
        <source>As folhas não foram entregues ao programa de correio electrónico:
%1</source>
        <translation>Las hojas no se entregaron al programa de correo electrónico:
%1</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>O texto formatado tem grupos encaixados em demasia.</source>
        <translation>El texto con formato tiene demasiados grupos anidados.</translation>
    </message>
</context>
<context>
    <name>TAmortiGrf</name>
    <message>
        <source>Custos de exploração</source>
        <translation>Costes de explotación</translation>
    </message>
    <message>
        <source>Anos</source>
        <translation>Años</translation>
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
        <translation>aún no disponible en esta versión</translation>
    </message>
</context>
<context>
    <name>TObjectoGrafico</name>
    <message>
        <source>Luminária</source>
        <translation>Luminaria</translation>
    </message>
</context>
<context>
    <name>TPlanoGrafico</name>
    <message>
        <source>Luminárias: posição</source>
        <translation>Luminarias: posición</translation>
    </message>
    <message>
        <source>Luminárias: ângulo</source>
        <translation>Luminarias: ángulo</translation>
    </message>
    <message>
        <source>Luminárias: propriedades</source>
        <translation>Luminarias: propiedades</translation>
    </message>
    <message>
        <source>Luminárias: apagar</source>
        <translation>Luminarias: eliminar</translation>
    </message>
    <message>
        <source>Luminárias: duplicar</source>
        <translation>Luminarias: duplicar</translation>
    </message>
    <message>
        <source>Referências Luminárias</source>
        <translation>Referencias de luminarias</translation>
    </message>
</context>
<context>
    <name>TPrintPreview</name>
    <message>
        <source>%1 relatório</source>
        <translation>Informe %1</translation>
    </message>
    <message>
        <source>Tecto</source>
        <translation>Techo</translation>
    </message>
    <message>
        <source>Parede %1</source>
        <translation>Pared %1</translation>
    </message>
    <message>
        <source>Local de Trabalho</source>
        <translation>Zona de trabajo</translation>
    </message>
    <message>
        <source>Plano Trabalho</source>
        <translation>Plano de trabajo</translation>
    </message>
    <message>
        <source>Iluminâncias directas %1</source>
        <translation>Iluminancias directas %1</translation>
    </message>
    <message>
        <source>Iluminâncias indirectas %1</source>
        <translation>Iluminancias indirectas %1</translation>
    </message>
    <message>
        <source>Iluminância %1</source>
        <translation>Iluminancia %1</translation>
    </message>
    <message>
        <source>Apresentação do Projecto</source>
        <translation>Presentación del proyecto</translation>
    </message>
    <message>
        <source>Desenho Cotado</source>
        <translation>Plano acotado</translation>
    </message>
    <message>
        <source>Desenho Não Cotado</source>
        <translation>Plano sin acotar</translation>
    </message>
    <message>
        <source>Ficha de Produto</source>
        <translation>Ficha de producto</translation>
    </message>
    <message>
        <source>Listagem de Cotas</source>
        <translation>Listado de cotas</translation>
    </message>
    <message>
        <source>Linhas Isolux</source>
        <translation>Curvas isolux</translation>
    </message>
    <message>
        <source>Iluminância em 3D</source>
        <translation>Iluminancia en 3D</translation>
    </message>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Secciones de iluminancia</translation>
    </message>
    <message>
        <source>Custo do Projecto</source>
        <translation>Coste del proyecto</translation>
    </message>
    <message>
        <source>Custos comparativos de Projectos</source>
        <translation>Costes comparativos de proyectos</translation>
    </message>
    <message>
        <source>Memória Descritiva</source>
        <translation>Memoria descriptiva</translation>
    </message>
    <message>
        <source>Não existem folhas de relatório seleccionadas!!</source>
        <translation>¡¡No hay hojas del informe seleccionadas!!</translation>
    </message>
    <message>
        <source>Página de Rosto</source>
        <translation>Portada</translation>
    </message>
    <message>
        <source>Projecto:</source>
        <translation>Proyecto:</translation>
    </message>
    <message>
        <source>Nº:</source>
        <translation>N.º:</translation>
    </message>
    <message>
        <source>Espaço:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Projectista:</source>
        <translation>Proyectista:</translation>
    </message>
    <message>
        <source>Rub.</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>projectado com o Lumivar %1</source>
        <translation>proyectado con Lumivar %1</translation>
    </message>
    <message>
        <source>Verificação de Requisitos</source>
        <translation>Verificación de requisitos</translation>
    </message>
</context>
<context>
    <name>TPrnCustosComp</name>
    <message>
        <source>Solução %1</source>
        <translation>Solución %1</translation>
    </message>
    <message>
        <source>Ficheiro</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Projecto</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Custos de Aquisição</source>
        <translation>Costes de adquisición</translation>
    </message>
    <message>
        <source>Custos Consumo de Energia Anual</source>
        <translation>Costes de consumo de energía anual</translation>
    </message>
    <message>
        <source>Custos de Manutenção Anual</source>
        <translation>Costes de mantenimiento anual</translation>
    </message>
    <message>
        <source>Somatório de Custos do 1º Ano</source>
        <translation>Suma de costes del 1.er año</translation>
    </message>
    <message>
        <source>Poupança Anual</source>
        <translation>Ahorro anual</translation>
    </message>
    <message>
        <source>Amortização</source>
        <translation>Amortización</translation>
    </message>
    <message>
        <source>Anos</source>
        <translation>Años</translation>
    </message>
    <message>
        <source>Custos de aquisição = Solução A - Solução B</source>
        <translation>Costes de adquisición = Solución A - Solución B</translation>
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
        <translation>Zona de trabajo :</translation>
    </message>
    <message>
        <source>início :</source>
        <translation>inicio :</translation>
    </message>
    <message>
        <source>fim :</source>
        <translation>fin :</translation>
    </message>
    <message>
        <source>Projecto de Iluminação</source>
        <translation>Proyecto de iluminación</translation>
    </message>
    <message>
        <source>Projecto</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Projectista</source>
        <translation>Proyectista</translation>
    </message>
    <message>
        <source>Nº. de processo</source>
        <translation>N.º de expediente</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Rubrica</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>projectado com o Lumivar %1</source>
        <translation>proyectado con Lumivar %1</translation>
    </message>
    <message>
        <source>Índices de reflexão</source>
        <translation>Factores de reflexión</translation>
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
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Largura</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Altura</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Altura Plano Trab.</source>
        <translation>Altura plano trab.</translation>
    </message>
    <message>
        <source>Margem</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Factor manutenção</source>
        <translation>Factor de mantenimiento</translation>
    </message>
    <message>
        <source>Parede A</source>
        <translation>Pared A</translation>
    </message>
    <message>
        <source>Parede B</source>
        <translation>Pared B</translation>
    </message>
    <message>
        <source>Parede C</source>
        <translation>Pared C</translation>
    </message>
    <message>
        <source>Parede D</source>
        <translation>Pared D</translation>
    </message>
    <message>
        <source>Tecto</source>
        <translation>Techo</translation>
    </message>
    <message>
        <source>Plano Trabalho</source>
        <translation>Plano de trabajo</translation>
    </message>
    <message>
        <source>Luminárias</source>
        <translation>Luminarias</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Referência</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Nº lâmpadas</source>
        <translation>N.º lámparas</translation>
    </message>
    <message>
        <source>Tipo lâmpada</source>
        <translation>Tipo lámpara</translation>
    </message>
    <message>
        <source>Rendimento</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Resultados luminotécnicos</source>
        <translation>Resultados luminotécnicos</translation>
    </message>
    <message>
        <source>Lux    em  x = %1m    y = %2m</source>
        <translation>Lux    en  x = %1m    y = %2m</translation>
    </message>
    <message>
        <source>Iluminância Média</source>
        <translation>Iluminancia media</translation>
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
        <translation>Iluminancia mínima</translation>
    </message>
    <message>
        <source>Emin</source>
        <translation>Emin</translation>
    </message>
    <message>
        <source>Iluminância Máxima</source>
        <translation>Iluminancia máxima</translation>
    </message>
    <message>
        <source>Emax</source>
        <translation>Emax</translation>
    </message>
    <message>
        <source>Uniformidade</source>
        <translation>Uniformidad</translation>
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
        <translation>Flujo luminoso total de las lámparas</translation>
    </message>
    <message>
        <source>Lm</source>
        <translation>lm</translation>
    </message>
    <message>
        <source>Fluxo luminoso por unidades de área</source>
        <translation>Flujo luminoso por unidad de superficie</translation>
    </message>
    <message>
        <source>Lm/m²</source>
        <translation>lm/m²</translation>
    </message>
    <message>
        <source>Factor de utilização</source>
        <translation>Factor de utilización</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Resultados eléctricos</source>
        <translation>Resultados eléctricos</translation>
    </message>
    <message>
        <source>Potência eléctrica  (só lâmpadas)</source>
        <translation>Potencia eléctrica  (solo lámparas)</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Potência eléctrica por unidade de área</source>
        <translation>Potencia eléctrica por unidad de superficie</translation>
    </message>
    <message>
        <source>W/m²</source>
        <translation>W/m²</translation>
    </message>
    <message>
        <source>Características</source>
        <translation>Características</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Diâmetro:</source>
        <translation>Diámetro:</translation>
    </message>
    <message>
        <source>Comprimento:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>Largura:</source>
        <translation>Anchura:</translation>
    </message>
    <message>
        <source>Altura:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Rendimento:</source>
        <translation>Rendimiento:</translation>
    </message>
    <message>
        <source>Diagrama Polar</source>
        <translation>Diagrama polar</translation>
    </message>
    <message>
        <source>Valores UGR corrigidos</source>
        <translation>Valores UGR corregidos</translation>
    </message>
    <message>
        <source>Paredes</source>
        <translation>Paredes</translation>
    </message>
    <message>
        <source>Dimensões do espaço</source>
        <translation>Dimensiones del local</translation>
    </message>
    <message>
        <source>Vista transversal à(s) lâmpada(s)</source>
        <translation>Vista transversal a la(s) lámpara(s)</translation>
    </message>
    <message>
        <source>Vista longitudinal à(s) lâmpada(s)</source>
        <translation>Vista longitudinal a la(s) lámpara(s)</translation>
    </message>
    <message>
        <source>Cotas</source>
        <translation>Cotas</translation>
    </message>
    <message>
        <source>Luminária</source>
        <translation>Luminaria</translation>
    </message>
    <message>
        <source>Posição:</source>
        <translation>Posición:</translation>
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
        <translation>Áng.(º)</translation>
    </message>
    <message>
        <source>LUMINARIA</source>
        <translation>LUMINARIA</translation>
    </message>
    <message>
        <source>Quant.</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Preço Tabela</source>
        <translation>Precio de tarifa</translation>
    </message>
    <message>
        <source>Utilização Anual</source>
        <translation>Utilización anual</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>LÂMPADA(S)</source>
        <translation>LÁMPARA(S)</translation>
    </message>
    <message>
        <source>Preço unit.</source>
        <translation>Precio unit.</translation>
    </message>
    <message>
        <source>Balastro</source>
        <translation>Balasto</translation>
    </message>
    <message>
        <source>Consumo</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>Tempo vida</source>
        <translation>Vida útil</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>CUSTOS</source>
        <translation>COSTES</translation>
    </message>
    <message>
        <source>Montagem</source>
        <translation>Montaje</translation>
    </message>
    <message>
        <source>Energia/KWh</source>
        <translation>Energía/kWh</translation>
    </message>
    <message>
        <source>Limpeza</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Substituição</source>
        <translation>Sustitución</translation>
    </message>
    <message>
        <source>Custos de aquisição</source>
        <translation>Costes de adquisición</translation>
    </message>
    <message>
        <source>Consumo de Energia Anual</source>
        <translation>Consumo de energía anual</translation>
    </message>
    <message>
        <source>Custos de Manutenção Anual</source>
        <translation>Costes de mantenimiento anual</translation>
    </message>
    <message>
        <source>SOMATÓRIO DOS CUSTOS DO 1º ANO</source>
        <translation>SUMA DE LOS COSTES DEL 1.er AÑO</translation>
    </message>
    <message>
        <source> Lux   em  x = %1 m     y = %2 m</source>
        <translation> Lux   en  x = %1 m     y = %2 m</translation>
    </message>
    <message>
        <source>Altura do plano de trabalho : %1 m</source>
        <translation>Altura del plano de trabajo : %1 m</translation>
    </message>
    <message>
        <source>Iluminâncias:</source>
        <translation>Iluminancias:</translation>
    </message>
    <message>
        <source>Uniformidades:</source>
        <translation>Uniformidades:</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Mínima</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Mínima/Máxima</source>
        <translation>Mínima/Máxima</translation>
    </message>
    <message>
        <source>Máxima</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Mínima/Média</source>
        <translation>Mínima/Media</translation>
    </message>
    <message>
        <source>Secções:</source>
        <translation>Secciones:</translation>
    </message>
    <message>
        <source>Secção %1</source>
        <translation>Sección %1</translation>
    </message>
    <message>
        <source>(grelha %1 × %2)</source>
        <translation>(retícula %1 × %2)</translation>
    </message>
    <message>
        <source>Plano de trabalho, grelha de cálculo %1 × %2</source>
        <translation>Plano de trabajo, retícula de cálculo %1 × %2</translation>
    </message>
    <message>
        <source>o projecto não tem secções definidas</source>
        <translation>el proyecto no tiene secciones definidas</translation>
    </message>
    <message>
        <source>o projecto não tem luminárias colocadas</source>
        <translation>el proyecto no tiene luminarias colocadas</translation>
    </message>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Secciones de iluminancia</translation>
    </message>
    <message>
        <source>Ficha Técnica das Luminárias</source>
        <translation>Ficha técnica de las luminarias</translation>
    </message>
    <message>
        <source>A folha &quot;%1&quot; fica de fora: %2.</source>
        <translation>La hoja «%1» queda fuera: %2.</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Energia</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Veredicto: %1</source>
        <translation>Veredicto: %1</translation>
    </message>
    <message>
        <source>Iluminância cilíndrica Ēm,z a %1 m, luz directa e reflectida (grelha %2 × %3): média %4 lx, mínima %5 lx, máxima %6 lx</source>
        <translation>Iluminancia cilíndrica Ēm,z a %1 m, luz directa y reflejada (retícula %2 × %3): media %4 lx, mínima %5 lx, máxima %6 lx</translation>
    </message>
    <message>
        <source>Encandeamento (UGR)</source>
        <translation>Deslumbramiento (UGR)</translation>
    </message>
    <message>
        <source>Valores UGR corrigidos, calculados da fotometria</source>
        <translation>Valores UGR corregidos, calculados a partir de la fotometría</translation>
    </message>
</context>
<context>
    <name>TResPlanoGrf</name>
    <message>
        <source> Ilum = %1  lux</source>
        <translation> Ilum = %1  lux</translation>
    </message>
    <message>
        <source> X= %1   Y= %2
 Ilum = %3  lux</source>
        <translation> X= %1   Y= %2
 Ilum = %3  lux</translation>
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
        <translation>El perfil de tarea del archivo no se puede leer (byte %1).</translation>
    </message>
    <message>
        <source>Perfil da tarefa numa versão desconhecida (%1).</source>
        <translation>Perfil de tarea en una versión desconocida (%1).</translation>
    </message>
</context>
<context>
    <name>UgrLines</name>
    <message>
        <source>Observador %1</source>
        <translation>Observador %1</translation>
    </message>
    <message>
        <source>sem valor: %1</source>
        <translation>sin valor: %1</translation>
    </message>
    <message>
        <source>%1 (método tabular)</source>
        <translation>%1 (método tabular)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>; método tabular %1</source>
        <translation>; método tabular %1</translation>
    </message>
</context>
<context>
    <name>UgrObserverEditor</name>
    <message>
        <source>Observadores: direcção</source>
        <translation>Observadores: dirección</translation>
    </message>
    <message>
        <source>Observadores: posição</source>
        <translation>Observadores: posición</translation>
    </message>
    <message>
        <source>Observadores: acrescentar</source>
        <translation>Observadores: añadir</translation>
    </message>
    <message>
        <source>Observadores: remover</source>
        <translation>Observadores: quitar</translation>
    </message>
    <message>
        <source>Observadores: alterar</source>
        <translation>Observadores: modificar</translation>
    </message>
</context>
<context>
    <name>UgrObservers</name>
    <message>
        <source>Os observadores guardados no projecto estão danificados; usam-se os do meio de cada parede.</source>
        <translation>Los observadores guardados en el proyecto están dañados; se usan los del centro de cada pared.</translation>
    </message>
</context>
<context>
    <name>UgrTable</name>
    <message>
        <source>O espaçamento das luminárias tem de ser positivo.</source>
        <translation>La separación entre luminarias debe ser positiva.</translation>
    </message>
    <message>
        <source>A luminária não tem área luminosa: sem ela não há luminância nem tabela UGR.</source>
        <translation>La luminaria no tiene superficie luminosa: sin ella no hay luminancia ni tabla UGR.</translation>
    </message>
    <message>
        <source>A luminária não emite luz para baixo: não há tabela UGR.</source>
        <translation>La luminaria no emite luz hacia abajo: no hay tabla UGR.</translation>
    </message>
    <message>
        <source>A luminária não tem fluxo das lâmpadas: só há tabela para 1000 lm.</source>
        <translation>La luminaria no tiene flujo de lámparas: solo hay tabla para 1000 lm.</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Anular %1 Acção</source>
        <translation>Deshacer %1 acción</translation>
    </message>
    <message>
        <source>Anular %1 Acções</source>
        <translation>Deshacer %1 acciones</translation>
    </message>
    <message>
        <source>Repetir %1 Acção</source>
        <translation>Rehacer %1 acción</translation>
    </message>
    <message>
        <source>Repetir %1 Acções</source>
        <translation>Rehacer %1 acciones</translation>
    </message>
    <message>
        <source>Dados</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Luminárias Automáticas</source>
        <translation>Luminarias automáticas</translation>
    </message>
    <message>
        <source>Bloco Luminárias</source>
        <translation>Bloque de luminarias</translation>
    </message>
    <message>
        <source>Referências Luminárias: custos</source>
        <translation>Referencias de luminarias: costes</translation>
    </message>
</context>
<context>
    <name>lumivar::Chart3DHost</name>
    <message>
        <source>Rodar|Rodar a representação 3D nos diversos eixos</source>
        <translation>Girar|Gira la representación 3D en los distintos ejes</translation>
    </message>
    <message>
        <source>Mover|Move a representação 3D para outra posição</source>
        <translation>Mover|Mueve la representación 3D a otra posición</translation>
    </message>
    <message>
        <source>Zoom|Permite alterar o Zoom aplicado a representação 3D</source>
        <translation>Zoom|Permite cambiar el zoom aplicado a la representación 3D</translation>
    </message>
    <message>
        <source>Níveis|Apresenta as curvas Isolux por níveis</source>
        <translation>Niveles|Muestra las curvas isolux por niveles</translation>
    </message>
    <message>
        <source>Mostra a 2D|Mostra a 2D</source>
        <translation>Mostrar en 2D|Muestra en 2D</translation>
    </message>
    <message>
        <source>Linhas Isolux|Linhas Isolux</source>
        <translation>Curvas isolux|Curvas isolux</translation>
    </message>
    <message>
        <source>Superfície 3D|Apresenta a superfície 3D da iluminância</source>
        <translation>Superficie 3D|Muestra la superficie 3D de la iluminancia</translation>
    </message>
    <message>
        <source>Contorno|Apresenta apenas os contornos da superfície</source>
        <translation>Contorno|Muestra solo los contornos de la superficie</translation>
    </message>
    <message>
        <source>Iluminância em 3D</source>
        <translation>Iluminancia en 3D</translation>
    </message>
    <message>
        <source>Linhas Isolux</source>
        <translation>Curvas isolux</translation>
    </message>
    <message>
        <source>Gráfico interrompido</source>
        <translation>Gráfico interrumpido</translation>
    </message>
</context>
<context>
    <name>lumivar::CylindricalViewDlg</name>
    <message>
        <source>Iluminância cilíndrica</source>
        <translation>Iluminancia cilíndrica</translation>
    </message>
    <message>
        <source>Ēz, luz directa e reflectida, a %1 m do pavimento, na grelha %2 × %3 em que a verificação de requisitos a avalia.</source>
        <translation>Ēz, luz directa y reflejada, a %1 m del suelo, en la retícula %2 × %3 en que la verificación de requisitos la evalúa.</translation>
    </message>
    <message>
        <source>Apresentação</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>&amp;Valores</source>
        <translation>&amp;Valores</translation>
    </message>
    <message>
        <source>&amp;Escala de tons</source>
        <translation>&amp;Escala de tonos</translation>
    </message>
    <message>
        <source>M&amp;ostra os aparelhos no plano</source>
        <translation>M&amp;ostrar las luminarias en el plano</translation>
    </message>
</context>
<context>
    <name>lumivar::HelpWindow</name>
    <message>
        <source>Ajuda do Lumivar</source>
        <translation>Ayuda de Lumivar</translation>
    </message>
    <message>
        <source>&amp;Voltar</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Avançar</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Início</source>
        <translation>&amp;Inicio</translation>
    </message>
    <message>
        <source>Escreva a palavra a procurar</source>
        <translation>Escriba la palabra que desea buscar</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>&lt;p&gt;Os tópicos de ajuda não foram encontrados.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No se han encontrado los temas de ayuda.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>lumivar::ObserverDialog</name>
    <message>
        <source>Posição &amp;X:</source>
        <translation>Posición &amp;X:</translation>
    </message>
    <message>
        <source>Posição &amp;Y:</source>
        <translation>Posición &amp;Y:</translation>
    </message>
    <message>
        <source>&amp;Altura dos olhos:</source>
        <translation>&amp;Altura de los ojos:</translation>
    </message>
    <message>
        <source>&amp;Direcção da vista (0° = eixo X):</source>
        <translation>&amp;Dirección de la vista (0° = eje X):</translation>
    </message>
</context>
<context>
    <name>lumivar::PhotoFrame</name>
    <message>
        <source>Ler...</source>
        <translation>Cargar...</translation>
    </message>
    <message>
        <source>&amp;Apagar</source>
        <translation>&amp;Eliminar</translation>
    </message>
</context>
<context>
    <name>lumivar::PlanWidget</name>
    <message>
        <source>&amp;Nova...</source>
        <translation>&amp;Nueva...</translation>
    </message>
    <message>
        <source>&amp;Duplicar</source>
        <translation>&amp;Duplicar</translation>
    </message>
    <message>
        <source>&amp;Apagar</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Deseja mesmo apagar o(s) aparelho(s) seleccinado(s) ? 
Verifique muito bem a sua escolha!</source>
        <translation>¿Desea realmente eliminar la(s) luminaria(s) seleccionada(s)?
¡Compruebe bien su elección!</translation>
    </message>
    <message>
        <source>Ver &amp;Cotas</source>
        <translation>Ver &amp;cotas</translation>
    </message>
    <message>
        <source>&amp;Luminárias...</source>
        <translation>&amp;Luminarias...</translation>
    </message>
    <message>
        <source>Selecciona &amp;tudo</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Ver A&amp;ntes</source>
        <translation>&amp;Vista preliminar</translation>
    </message>
    <message>
        <source>&amp;Imprime página</source>
        <translation>&amp;Imprimir página</translation>
    </message>
    <message>
        <source>Deseja mesmo apagar este(s) aparelho(s) ? 
Verifique muito bem a sua escolha!</source>
        <translation>¿Desea realmente eliminar esta(s) luminaria(s)?
¡Compruebe bien su elección!</translation>
    </message>
    <message>
        <source>Posição      &amp;0°</source>
        <translation>Posición      &amp;0°</translation>
    </message>
    <message>
        <source>Posição     &amp;90°</source>
        <translation>Posición     &amp;90°</translation>
    </message>
    <message>
        <source>Posição    &amp;180°</source>
        <translation>Posición    &amp;180°</translation>
    </message>
    <message>
        <source>Posição    &amp;270°</source>
        <translation>Posición    &amp;270°</translation>
    </message>
    <message>
        <source>Coloca na &amp;frente</source>
        <translation>Traer al &amp;frente</translation>
    </message>
    <message>
        <source>Envia para &amp;tras</source>
        <translation>Enviar &amp;atrás</translation>
    </message>
    <message>
        <source>&amp;Propriedades...</source>
        <translation>&amp;Propiedades...</translation>
    </message>
    <message>
        <source>Acrescentar &amp;observador</source>
        <translation>Añadir &amp;observador</translation>
    </message>
    <message>
        <source>&amp;Remover observador</source>
        <translation>&amp;Quitar observador</translation>
    </message>
    <message>
        <source>&amp;Propriedades do observador...</source>
        <translation>&amp;Propiedades del observador...</translation>
    </message>
</context>
<context>
    <name>lumivar::PreviewPanel</name>
    <message>
        <source>Previsão</source>
        <translation>Vista preliminar</translation>
    </message>
</context>
<context>
    <name>lumivar::ProjectDataPage</name>
    <message>
        <source>O comprimento é menor que a largura!</source>
        <translation>¡La longitud es menor que la anchura!</translation>
    </message>
    <message>
        <source>A altura é menor que a altura do plano de trabalho!</source>
        <translation>¡La altura es menor que la altura del plano de trabajo!</translation>
    </message>
    <message>
        <source>A margem é maior que 40% do comprimento!</source>
        <translation>¡El margen es mayor que el 40% de la longitud!</translation>
    </message>
    <message>
        <source>A margem é maior que 40% da largura!</source>
        <translation>¡El margen es mayor que el 40% de la anchura!</translation>
    </message>
    <message>
        <source>O valor X1 do local de trabalho é maior que o comprimento!</source>
        <translation>¡El valor X1 de la zona de trabajo es mayor que la longitud!</translation>
    </message>
    <message>
        <source>O valor X2 do local de trabalho é maior que o comprimento!</source>
        <translation>¡El valor X2 de la zona de trabajo es mayor que la longitud!</translation>
    </message>
    <message>
        <source>O valor X1 do local de trabalho é maior que o X2!</source>
        <translation>¡El valor X1 de la zona de trabajo es mayor que X2!</translation>
    </message>
    <message>
        <source>O valor Y1 do local de trabalho é maior que a largura!</source>
        <translation>¡El valor Y1 de la zona de trabajo es mayor que la anchura!</translation>
    </message>
    <message>
        <source>O valor Y2 do local de trabalho é maior que a largura!</source>
        <translation>¡El valor Y2 de la zona de trabajo es mayor que la anchura!</translation>
    </message>
    <message>
        <source>O valor Y1 do local de trabalho é maior que o Y2!</source>
        <translation>¡El valor Y1 de la zona de trabajo es mayor que Y2!</translation>
    </message>
    <message>
        <source> Informação </source>
        <translation> Información </translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Fecha</translation>
    </message>
    <message>
        <source>&amp;Hora</source>
        <translation>&amp;Hora</translation>
    </message>
    <message>
        <source> Medidas do espaço </source>
        <translation> Medidas del local </translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source> Indices de Reflexão </source>
        <translation> Factores de reflexión </translation>
    </message>
    <message>
        <source>Parede A</source>
        <translation>Pared A</translation>
    </message>
    <message>
        <source>Parede B</source>
        <translation>Pared B</translation>
    </message>
    <message>
        <source>Parede C</source>
        <translation>Pared C</translation>
    </message>
    <message>
        <source>Parede D</source>
        <translation>Pared D</translation>
    </message>
    <message>
        <source>Tecto</source>
        <translation>Techo</translation>
    </message>
    <message>
        <source>Plano Trabalho</source>
        <translation>Plano de trabajo</translation>
    </message>
    <message>
        <source> Valores </source>
        <translation> Valores </translation>
    </message>
    <message>
        <source>lux</source>
        <translation>lux</translation>
    </message>
    <message>
        <source>Local Trabalho</source>
        <translation>Zona de trabajo</translation>
    </message>
    <message>
        <source> Posição </source>
        <translation> Posición </translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Inicio</translation>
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
        <translation> Esquema </translation>
    </message>
    <message>
        <source> Descrição </source>
        <translation> Descripción </translation>
    </message>
    <message>
        <source> Foto </source>
        <translation> Foto </translation>
    </message>
    <message>
        <source>O&amp;bservações</source>
        <translation>O&amp;bservaciones</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>A imagem é demasiado grande para a foto do projecto.
O limite é de %1 MB e de %2 × %2 pixels.</source>
        <translation>La imagen es demasiado grande para la foto del proyecto.
El límite es de %1 MB y de %2 × %2 píxeles.</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Projec&amp;to</source>
        <translation>Pr&amp;oyecto</translation>
    </message>
    <message>
        <source>E&amp;spaço</source>
        <translation>&amp;Local</translation>
    </message>
    <message>
        <source>Project&amp;ista</source>
        <translation>Proyecti&amp;sta</translation>
    </message>
    <message>
        <source>Co&amp;mprimento</source>
        <translation>Lon&amp;gitud</translation>
    </message>
    <message>
        <source>Larg&amp;ura</source>
        <translation>Anch&amp;ura</translation>
    </message>
    <message>
        <source>A&amp;ltura</source>
        <translation>Al&amp;tura</translation>
    </message>
    <message>
        <source>Pla&amp;no Trabalho</source>
        <translation>Plano de traba&amp;jo</translation>
    </message>
    <message>
        <source>Mar&amp;gem</source>
        <translation>&amp;Margen</translation>
    </message>
    <message>
        <source>Nivel iluminância</source>
        <translation>Nivel de &amp;iluminancia</translation>
    </message>
    <message>
        <source>Factor manutenção</source>
        <translation>Factor &amp;de mantenimiento</translation>
    </message>
    <message>
        <source>Escolher a tarefa (perfil de requisitos)</source>
        <translation>Elegir la tarea (perfil de requisitos)</translation>
    </message>
    <message>
        <source>Tarefa</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Factor de manutenção como o escrevem as normas: MF = 1 / factor do projecto, quando este é maior que 1</source>
        <translation>Factor de mantenimiento como lo escriben las normas: MF = 1 / factor del proyecto, cuando este es mayor que 1</translation>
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
        <translation>Uniforme (6 superficies)</translation>
    </message>
    <message>
        <source>Por elementos (radiosidade)</source>
        <translation>Por elementos (radiosidad)</translation>
    </message>
    <message>
        <source>Inter-reflexão</source>
        <translation>Interreflexión</translation>
    </message>
</context>
<context>
    <name>lumivar::RequirementsPanel</name>
    <message>
        <source>Requisitos</source>
        <translation>Requisitos</translation>
    </message>
    <message>
        <source>Veredicto: %1</source>
        <translation>Veredicto: %1</translation>
    </message>
</context>
<context>
    <name>lumivar::ResultsPage</name>
    <message>
        <source>Tecto</source>
        <translation>Techo</translation>
    </message>
    <message>
        <source>Plano de trabalho</source>
        <translation>Plano de trabajo</translation>
    </message>
    <message>
        <source>Parede %1</source>
        <translation>Pared %1</translation>
    </message>
    <message>
        <source>Iluminâncias directas</source>
        <translation>Iluminancias directas</translation>
    </message>
    <message>
        <source>Iluminâncias indirectas</source>
        <translation>Iluminancias indirectas</translation>
    </message>
    <message>
        <source>Iluminância</source>
        <translation>Iluminancia</translation>
    </message>
    <message>
        <source>Opções 3D</source>
        <translation>Opciones 3D</translation>
    </message>
    <message>
        <source>Rodar</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Rodar|Rodar a representação 3D nos diversos eixos</source>
        <translation>Girar|Gira la representación 3D en los distintos ejes</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Mover|Mover a representação 3D</source>
        <translation>Mover|Mueve la representación 3D</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom|Ampliar ou reduzir a representação 3D</source>
        <translation>Zoom|Ampliar o reducir la representación 3D</translation>
    </message>
    <message>
        <source>Níveis</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Níveis|Linhas isolux por níveis</source>
        <translation>Niveles|Curvas isolux por niveles</translation>
    </message>
    <message>
        <source>Mostra a 2D</source>
        <translation>Mostrar en 2D</translation>
    </message>
    <message>
        <source>Mostra a 2D|Mostra as linhas isolux em 2D</source>
        <translation>Mostrar en 2D|Muestra las curvas isolux en 2D</translation>
    </message>
    <message>
        <source>Linhas Isolux</source>
        <translation>Curvas isolux</translation>
    </message>
    <message>
        <source>Linhas Isolux|Níveis e cores das linhas isolux</source>
        <translation>Curvas isolux|Niveles y colores de las curvas isolux</translation>
    </message>
    <message>
        <source>Superfície 3D</source>
        <translation>Superficie 3D</translation>
    </message>
    <message>
        <source>Superfície 3D|Mostra a superfície 3D</source>
        <translation>Superficie 3D|Muestra la superficie 3D</translation>
    </message>
    <message>
        <source>Contorno</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Contorno|Mostra a superfície 3D em contorno</source>
        <translation>Contorno|Muestra la superficie 3D en contorno</translation>
    </message>
    <message>
        <source>Ilumin.</source>
        <translation>Ilumin.</translation>
    </message>
    <message>
        <source>Mín.</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Máx.</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Vista 3D</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Secciones de iluminancia</translation>
    </message>
    <message>
        <source>lx</source>
        <translation>lx</translation>
    </message>
    <message>
        <source>Grelha %1 × %2</source>
        <translation>Retícula %1 × %2</translation>
    </message>
    <message>
        <source>Que resultados quer ver?</source>
        <translation>¿Qué resultados desea ver?</translation>
    </message>
    <message>
        <source>Valores de iluminância...</source>
        <translation>Valores de iluminancia...</translation>
    </message>
    <message>
        <source>Escala de tons...</source>
        <translation>Escala de tonos...</translation>
    </message>
    <message>
        <source>Representação 3D</source>
        <translation>Representación 3D</translation>
    </message>
    <message>
        <source>Secções...</source>
        <translation>Secciones...</translation>
    </message>
    <message>
        <source>(interrompida)</source>
        <translation>(interrumpida)</translation>
    </message>
    <message>
        <source>Imagem interrompida: %1 de %2 colunas</source>
        <translation>Imagen interrumpida: %1 de %2 columnas</translation>
    </message>
    <message>
        <source>%1 × %2 pontos das secções</source>
        <translation>%1 × %2 puntos de las secciones</translation>
    </message>
    <message>
        <source>Iluminância cilíndrica...</source>
        <translation>Iluminancia cilíndrica...</translation>
    </message>
    <message>
        <source>Imagem interrompida: %1 de %2 linhas</source>
        <translation>Imagen interrumpida: %1 de %2 filas</translation>
    </message>
    <message>
        <source>Iluminância cilíndrica Ēz a %1 m</source>
        <translation>Iluminancia cilíndrica Ēz a %1 m</translation>
    </message>
    <message>
        <source>Grelha %1 × %2 a %3 m, a da verificação de requisitos</source>
        <translation>Retícula %1 × %2 a %3 m, la de la verificación de requisitos</translation>
    </message>
</context>
<context>
    <name>lumivar::SplashWindow</name>
    <message>
        <source>Versão %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Projecto de iluminação de interiores</source>
        <translation>Proyecto de iluminación de interiores</translation>
    </message>
</context>
<context>
    <name>lumivar::TAboutBox</name>
    <message>
        <source>Acerca do Lumivar</source>
        <translation>Acerca de Lumivar</translation>
    </message>
    <message>
        <source>Cálculo de Iluminação de interiores</source>
        <translation>Cálculo de iluminación de interiores</translation>
    </message>
    <message>
        <source>Versão %1  (%2)</source>
        <translation>Versión %1  (%2)</translation>
    </message>
    <message>
        <source>Memória física total :</source>
        <translation>Memoria física total:</translation>
    </message>
    <message>
        <source>Memória em uso :</source>
        <translation>Memoria en uso:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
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
        <translation>Fuente</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Número da página</source>
        <translation>Número de página</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>D</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Secção &amp;Esquerda</source>
        <translation>Sección &amp;izquierda</translation>
    </message>
    <message>
        <source>Secção &amp;Central</source>
        <translation>Sección &amp;central</translation>
    </message>
    <message>
        <source>Secção &amp;Direita</source>
        <translation>Sección &amp;derecha</translation>
    </message>
    <message>
        <source>Cor da letra</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>Para alterar o cabeçalho ou rodapé, deve seleccionar quais as secções que deseja usar e
escrever o que deseja, pode também incluir marcas para o nº de página, título, data e hora...</source>
        <translation>Para modificar el encabezado o el pie de página, seleccione las secciones que desea usar y
escriba el texto deseado; también puede incluir marcas para el n.º de página, el título, la fecha y la hora...</translation>
    </message>
    <message>
        <source>O carácter &quot;%1&quot; separa as secções: não pode ser escrito no texto de uma secção.</source>
        <translation>El carácter «%1» separa las secciones: no se puede escribir en el texto de una sección.</translation>
    </message>
</context>
<context>
    <name>lumivar::TCalcAuto</name>
    <message>
        <source>Cálculo Automático de Luminárias</source>
        <translation>Cálculo automático de luminarias</translation>
    </message>
    <message>
        <source>&amp;Ref. da Luminária</source>
        <translation>&amp;Ref. de la luminaria</translation>
    </message>
    <message>
        <source>Iluminância</source>
        <translation>Iluminancia</translation>
    </message>
    <message>
        <source>Nº Luminárias</source>
        <translation>N.º de luminarias</translation>
    </message>
    <message>
        <source>Al&amp;tura (m)</source>
        <translation>Al&amp;tura (m)</translation>
    </message>
    <message>
        <source>Âng&amp;ulo</source>
        <translation>Áng&amp;ulo</translation>
    </message>
    <message>
        <source>Nível (lux)</source>
        <translation>Nivel (lux)</translation>
    </message>
    <message>
        <source>Quant.</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Distribuir por L&amp;inhas</source>
        <translation>Distribuir por f&amp;ilas</translation>
    </message>
    <message>
        <source>Distribuir por C&amp;olunas</source>
        <translation>Distribuir por c&amp;olumnas</translation>
    </message>
    <message>
        <source>&amp;Colunas</source>
        <translation>&amp;Columnas</translation>
    </message>
    <message>
        <source>&amp;Linhas</source>
        <translation>&amp;Filas</translation>
    </message>
    <message>
        <source>Iluminância média da disposição proposta, pelo método dos lúmens</source>
        <translation>Iluminancia media de la disposición propuesta, según el método de los lúmenes</translation>
    </message>
    <message>
        <source>&amp;Distribuição</source>
        <translation>&amp;Distribución</translation>
    </message>
    <message>
        <source>Distância à parede igual ao espaçamento</source>
        <translation>Distancia a la pared igual a la separación</translation>
    </message>
    <message>
        <source>Distância à parede igual a metade do espaçamento</source>
        <translation>Distancia a la pared igual a la mitad de la separación</translation>
    </message>
    <message>
        <source> lux</source>
        <translation> lux</translation>
    </message>
    <message>
        <source>O método dos lúmens não pede nenhuma luminária: indique as colunas e as linhas.</source>
        <translation>El método de los lúmenes no requiere ninguna luminaria: indique las columnas y las filas.</translation>
    </message>
    <message>
        <source>O método dos lúmens pede %1 luminárias, mais do que se podem colocar de uma só vez (%2).</source>
        <translation>El método de los lúmenes requiere %1 luminarias, más de las que se pueden colocar de una sola vez (%2).</translation>
    </message>
    <message>
        <source>Em = %1 lux</source>
        <translation>Em = %1 lux</translation>
    </message>
    <message>
        <source>Em = %1 lux, abaixo dos %2 lux pedidos</source>
        <translation>Em = %1 lux, por debajo de los %2 lux requeridos</translation>
    </message>
</context>
<context>
    <name>lumivar::TCalcBloco</name>
    <message>
        <source>Blocos de Luminárias</source>
        <translation>Bloques de luminarias</translation>
    </message>
    <message>
        <source>&amp;Ref. da Luminária</source>
        <translation>&amp;Ref. de la luminaria</translation>
    </message>
    <message>
        <source>Nº Luminárias</source>
        <translation>N.º de luminarias</translation>
    </message>
    <message>
        <source>Al&amp;tura (m)</source>
        <translation>Al&amp;tura (m)</translation>
    </message>
    <message>
        <source>Bloco</source>
        <translation>Bloque</translation>
    </message>
    <message>
        <source>Linhas contínuas</source>
        <translation>Líneas continuas</translation>
    </message>
    <message>
        <source>Especial</source>
        <translation>Especial</translation>
    </message>
    <message>
        <source>&amp;Colunas</source>
        <translation>&amp;Columnas</translation>
    </message>
    <message>
        <source>&amp;Linhas</source>
        <translation>&amp;Filas</translation>
    </message>
    <message>
        <source>&amp;X inicial (m)</source>
        <translation>&amp;X inicial (m)</translation>
    </message>
    <message>
        <source>&amp;Y inicial (m)</source>
        <translation>&amp;Y inicial (m)</translation>
    </message>
    <message>
        <source>&amp;delta X (m)</source>
        <translation>&amp;Delta X (m)</translation>
    </message>
    <message>
        <source>d&amp;elta Y (m)</source>
        <translation>D&amp;elta Y (m)</translation>
    </message>
    <message>
        <source>Âng&amp;ulo</source>
        <translation>Áng&amp;ulo</translation>
    </message>
    <message>
        <source>&amp;incremento</source>
        <translation>&amp;Incremento</translation>
    </message>
    <message>
        <source>Orientação</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Linha contínua &amp;Vertical</source>
        <translation>Línea continua &amp;vertical</translation>
    </message>
    <message>
        <source>Linha contínua &amp;Horizontal</source>
        <translation>Línea continua &amp;horizontal</translation>
    </message>
    <message>
        <source>&amp;Aparelhos</source>
        <translation>&amp;Luminarias</translation>
    </message>
    <message>
        <source>&amp;Quantidade</source>
        <translation>&amp;Cantidad</translation>
    </message>
    <message>
        <source>d&amp;elta (m)</source>
        <translation>D&amp;elta (m)</translation>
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
        <translation>R&amp;adio (m)</translation>
    </message>
    <message>
        <source>Âng. &amp;Inicial</source>
        <translation>Áng. &amp;inicial</translation>
    </message>
    <message>
        <source>Âng. &amp;Final</source>
        <translation>Áng. &amp;final</translation>
    </message>
    <message>
        <source>Distribuição</source>
        <translation>Distribución</translation>
    </message>
    <message>
        <source>Distribuição Ra&amp;dial</source>
        <translation>Distribución ra&amp;dial</translation>
    </message>
    <message>
        <source>Distribuição &amp;Tangencial</source>
        <translation>Distribución tan&amp;gencial</translation>
    </message>
</context>
<context>
    <name>lumivar::TCustosComp</name>
    <message>
        <source>Para se poder efectuar uma comparação de custos entre projectos, devem existir pelo menos dois projectos abertos no Lumivar.</source>
        <translation>Para poder efectuar una comparación de costes entre proyectos, debe haber al menos dos proyectos abiertos en Lumivar.</translation>
    </message>
    <message>
        <source>Se realmente deseja efectuar uma comparação, primeiro efectue a abertura dos projectos que deseja comparar, e depois já pode seleccionar de novo esta opção.</source>
        <translation>Si realmente desea efectuar una comparación, abra primero los proyectos que desea comparar y después vuelva a seleccionar esta opción.</translation>
    </message>
    <message>
        <source>Custos comparativos</source>
        <translation>Costes comparativos</translation>
    </message>
    <message>
        <source>Projecto A  (projecto activo)</source>
        <translation>Proyecto A  (proyecto activo)</translation>
    </message>
    <message>
        <source>Projecto B  (projecto a comparar)</source>
        <translation>Proyecto B  (proyecto a comparar)</translation>
    </message>
    <message>
        <source>Custos</source>
        <translation>Costes</translation>
    </message>
    <message>
        <source>Projecto A</source>
        <translation>Proyecto A</translation>
    </message>
    <message>
        <source>Projecto B</source>
        <translation>Proyecto B</translation>
    </message>
    <message>
        <source>Projectos e custos</source>
        <translation>Proyectos y costes</translation>
    </message>
    <message>
        <source>Gráfico de amortização</source>
        <translation>Gráfico de amortización</translation>
    </message>
    <message>
        <source>&amp;Impressão...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Impressão dos custos comparativos</source>
        <translation>Impresión de los costes comparativos</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Anos</source>
        <translation>Años</translation>
    </message>
    <message>
        <source>%1 -  Nº %2  |   %3  |   %4</source>
        <translation>%1 -  N.º %2  |   %3  |   %4</translation>
    </message>
    <message>
        <source>O projecto: %1Não contêm informação suficiente para efectuar uma comparação de custos.

Se realmente deseja efectuar a respectiva comparação, introduza os valores necessários.</source>
        <translation>El proyecto: %1No contiene información suficiente para efectuar una comparación de costes.

Si realmente desea efectuar la comparación, introduzca los valores necesarios.</translation>
    </message>
    <message>
        <source>Entre o projecto:%1e o projecto:%2não existe um valor de poupança anual, porque os valores anuais de consumo de energia e de manutênção são iguais.
Isto impossibilita a determinação de um ponto de amortização.</source>
        <translation>Entre el proyecto:%1y el proyecto:%2no existe un valor de ahorro anual, porque los valores anuales de consumo de energía y de mantenimiento son iguales.
Esto impide determinar un punto de amortización.</translation>
    </message>
    <message>
        <source>Entre o projecto:%1e o projecto:%2não existe um ponto de amortização, porque o projecto %3 tem custos de aquisição e custos anuais de energia e de manutenção inferiores.</source>
        <translation>Entre el proyecto:%1y el proyecto:%2no existe un punto de amortización, porque el proyecto %3 tiene costes de adquisición y costes anuales de energía y de mantenimiento inferiores.</translation>
    </message>
</context>
<context>
    <name>lumivar::TCustosPage</name>
    <message>
        <source>Referência</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Quant.</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Preço Unit.</source>
        <translation>Precio unit.</translation>
    </message>
    <message>
        <source>Utiliz. Anual</source>
        <translation>Utiliz. anual</translation>
    </message>
    <message>
        <source>T. Vida</source>
        <translation>Vida útil</translation>
    </message>
    <message>
        <source>Balastro</source>
        <translation>Balasto</translation>
    </message>
    <message>
        <source>Consumo</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>Montagem</source>
        <translation>Montaje</translation>
    </message>
    <message>
        <source>Energia KWh</source>
        <translation>Energía kWh</translation>
    </message>
    <message>
        <source>Limpeza</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Substituição</source>
        <translation>Sustitución</translation>
    </message>
    <message>
        <source>Custos</source>
        <translation>Costes</translation>
    </message>
    <message>
        <source>CUSTOS DE AQUISIÇÃO</source>
        <translation>COSTES DE ADQUISICIÓN</translation>
    </message>
    <message>
        <source>CONSUMO DE ENERGIA ANUAL</source>
        <translation>CONSUMO DE ENERGÍA ANUAL</translation>
    </message>
    <message>
        <source>CUSTOS DE MANUTENÇÃO ANUAL</source>
        <translation>COSTES DE MANTENIMIENTO ANUAL</translation>
    </message>
    <message>
        <source>SOMATÓRIO DOS CUSTOS 1º ANO</source>
        <translation>SUMA DE LOS COSTES DEL 1.er AÑO</translation>
    </message>
    <message>
        <source>Luminária</source>
        <translation>Luminaria</translation>
    </message>
    <message>
        <source>Lâmpada</source>
        <translation>Lámpara</translation>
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
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Fluxo</source>
        <translation>Flujo</translation>
    </message>
    <message>
        <source>Fotometria</source>
        <translation>Fotometría</translation>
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
        <translation>Escala de tonos de la iluminancia</translation>
    </message>
    <message>
        <source>Valores de iluminância</source>
        <translation>Valores de iluminancia</translation>
    </message>
    <message>
        <source>Plano</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>&amp;Tecto</source>
        <translation>&amp;Techo</translation>
    </message>
    <message>
        <source>Parede &amp;A</source>
        <translation>Pared &amp;A</translation>
    </message>
    <message>
        <source>Parede &amp;B</source>
        <translation>Pared &amp;B</translation>
    </message>
    <message>
        <source>Parede &amp;C</source>
        <translation>Pared &amp;C</translation>
    </message>
    <message>
        <source>Parede &amp;D</source>
        <translation>Pared &amp;D</translation>
    </message>
    <message>
        <source>&amp;Plano de Trabalho</source>
        <translation>&amp;Plano de trabajo</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Bai&amp;xa</source>
        <translation>Ba&amp;ja</translation>
    </message>
    <message>
        <source>&amp;Média</source>
        <translation>&amp;Media</translation>
    </message>
    <message>
        <source>A&amp;lta</source>
        <translation>A&amp;lta</translation>
    </message>
    <message>
        <source>a &amp;escolha...</source>
        <translation>a &amp;elección...</translation>
    </message>
    <message>
        <source>&amp;Iluminâncias</source>
        <translation>&amp;Iluminancias</translation>
    </message>
    <message>
        <source>Directa</source>
        <translation>Directa</translation>
    </message>
    <message>
        <source>Indirecta</source>
        <translation>Indirecta</translation>
    </message>
    <message>
        <source>Directa + Indirecta</source>
        <translation>Directa + indirecta</translation>
    </message>
    <message>
        <source>M&amp;ostra os aparelhos no plano</source>
        <translation>M&amp;ostrar las luminarias en el plano</translation>
    </message>
    <message>
        <source>Apresenta apenas o &amp;Local de Trabalho</source>
        <translation>Mostrar solo la &amp;zona de trabajo</translation>
    </message>
</context>
<context>
    <name>lumivar::TLinIsoluxDlg</name>
    <message>
        <source>Linhas Isolux</source>
        <translation>Curvas isolux</translation>
    </message>
    <message>
        <source>&amp;Nº linhas</source>
        <translation>&amp;N.º de curvas</translation>
    </message>
    <message>
        <source>Linhas &amp;Automáticas</source>
        <translation>Curvas a&amp;utomáticas</translation>
    </message>
    <message>
        <source>Valores &amp;&amp; Cores</source>
        <translation>Valores &amp;&amp; colores</translation>
    </message>
    <message>
        <source> lux</source>
        <translation> lux</translation>
    </message>
    <message>
        <source>Cor da linha</source>
        <translation>Color de la curva</translation>
    </message>
</context>
<context>
    <name>lumivar::TListaPosLumin</name>
    <message>
        <source>Lista de posições</source>
        <translation>Lista de posiciones</translation>
    </message>
    <message>
        <source>&amp;Lista de posições</source>
        <translation>&amp;Lista de posiciones</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Nº %1   X = %2m ,  Y = %3m ,  Z = %4m        %5°</source>
        <translation>N.º %1   X = %2m ,  Y = %3m ,  Z = %4m        %5°</translation>
    </message>
</context>
<context>
    <name>lumivar::TLumFichDlg</name>
    <message>
        <source>Luminárias</source>
        <translation>Luminarias</translation>
    </message>
    <message>
        <source>&amp;Família</source>
        <translation>&amp;Familia</translation>
    </message>
    <message>
        <source>&amp;Referência</source>
        <translation>&amp;Referencia</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Erro ao ler a referência!</source>
        <translation>¡Error al leer la referencia!</translation>
    </message>
    <message>
        <source>O directório não foi encontrado %1</source>
        <translation>No se ha encontrado el directorio %1</translation>
    </message>
    <message>
        <source>A Drive não se encontra preparada!</source>
        <translation>¡La unidad no está preparada!</translation>
    </message>
    <message>
        <source>Ocorreu um erro de I/O: %1</source>
        <translation>Se ha producido un error de E/S: %1</translation>
    </message>
    <message>
        <source>Ficheiro</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Ficheiro %1</source>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Lampada</source>
        <translation>Lámpara</translation>
    </message>
    <message>
        <source>Fluxo</source>
        <translation>Flujo</translation>
    </message>
    <message>
        <source>Potência</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Casquillo</translation>
    </message>
    <message>
        <source>Rendimento</source>
        <translation>Rendimiento</translation>
    </message>
</context>
<context>
    <name>lumivar::TLuminDlg</name>
    <message>
        <source>Índices de Reflexão</source>
        <translation>Factores de reflexión</translation>
    </message>
    <message>
        <source>Dimensões do espaço</source>
        <translation>Dimensiones del local</translation>
    </message>
    <message>
        <source>Vista transversal à(s) lâmpada(s)</source>
        <translation>Vista transversal a la(s) lámpara(s)</translation>
    </message>
    <message>
        <source>Vista longitudinal à(s) lâmpada(s)</source>
        <translation>Vista longitudinal a la(s) lámpara(s)</translation>
    </message>
    <message>
        <source>Luminárias</source>
        <translation>Luminarias</translation>
    </message>
    <message>
        <source>Propriedades</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Custos</source>
        <translation>Costes</translation>
    </message>
    <message>
        <source>Diag. Polar</source>
        <translation>Diag. polar</translation>
    </message>
    <message>
        <source>Valores UGR</source>
        <translation>Valores UGR</translation>
    </message>
    <message>
        <source>&amp;Luminárias</source>
        <translation>&amp;Luminarias</translation>
    </message>
    <message>
        <source>A&amp;diciona</source>
        <translation>Añad&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Propriedades</source>
        <translation>&amp;Propiedades</translation>
    </message>
    <message>
        <source>&amp;Custos</source>
        <translation>&amp;Costes</translation>
    </message>
    <message>
        <source>&amp;Diag.  Polar</source>
        <translation>&amp;Diag.  polar</translation>
    </message>
    <message>
        <source>&amp;Valores  UGR</source>
        <translation>&amp;Valores  UGR</translation>
    </message>
    <message>
        <source>&amp;Ficha Produto</source>
        <translation>&amp;Ficha de producto</translation>
    </message>
    <message>
        <source>Calc.  A&amp;uto...</source>
        <translation>Cálc.  a&amp;uto...</translation>
    </message>
    <message>
        <source>&amp;Bloco...</source>
        <translation>&amp;Bloque...</translation>
    </message>
    <message>
        <source>Lis&amp;ta de...</source>
        <translation>Lis&amp;ta de...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Referência</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Rendimento</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Características</source>
        <translation>Características</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Deseja mesmo apagar esta(s) Luminária(s) ? </source>
        <translation>¿Desea realmente eliminar esta(s) luminaria(s)? </translation>
    </message>
    <message>
        <source>Verifique muito bem a sua escolha!</source>
        <translation>¡Compruebe bien su elección!</translation>
    </message>
    <message>
        <source>Lâmpada</source>
        <translation>Lámpara</translation>
    </message>
    <message>
        <source>Fluxo</source>
        <translation>Flujo</translation>
    </message>
    <message>
        <source>Potência</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Quant.</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Nº Lâmpadas</source>
        <translation>N.º lámparas</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Balastro</source>
        <translation>Balasto</translation>
    </message>
    <message>
        <source>Consumo</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>Preço Lamp.</source>
        <translation>Precio lámp.</translation>
    </message>
    <message>
        <source>T. Vida</source>
        <translation>Vida útil</translation>
    </message>
    <message>
        <source>Tecto</source>
        <translation>Techo</translation>
    </message>
    <message>
        <source>Paredes</source>
        <translation>Paredes</translation>
    </message>
    <message>
        <source>Plano Trabalho</source>
        <translation>Plano de trabajo</translation>
    </message>
    <message>
        <source>&amp;Preço da luminária</source>
        <translation>&amp;Precio de la luminaria</translation>
    </message>
    <message>
        <source>Custo de &amp;Montagem</source>
        <translation>Coste de &amp;montaje</translation>
    </message>
    <message>
        <source>&amp;Energia Eléctrica</source>
        <translation>&amp;Energía eléctrica</translation>
    </message>
    <message>
        <source>&amp;Utilização Anual</source>
        <translation>&amp;Utilización anual</translation>
    </message>
    <message>
        <source>L&amp;impeza</source>
        <translation>L&amp;impieza</translation>
    </message>
    <message>
        <source>&amp;Substituição</source>
        <translation>&amp;Sustitución</translation>
    </message>
    <message>
        <source>Referências de Luminárias</source>
        <translation>Referencias de luminarias</translation>
    </message>
    <message>
        <source>Propriedades da Luminária</source>
        <translation>Propiedades de la luminaria</translation>
    </message>
    <message>
        <source>Custos da Luminária</source>
        <translation>Costes de la luminaria</translation>
    </message>
    <message>
        <source>Diagrama Polar</source>
        <translation>Diagrama polar</translation>
    </message>
    <message>
        <source>Valores UGR corrigidos</source>
        <translation>Valores UGR corregidos</translation>
    </message>
    <message>
        <source>Tabela do fabricante (do ficheiro fotométrico)</source>
        <translation>Tabla del fabricante (del archivo fotométrico)</translation>
    </message>
    <message>
        <source>Tabela calculada (método tabular CIE 117/190, espaçamento 0,25 H, %1 lm de lâmpadas por luminária; área luminosa: as medidas da luminária)</source>
        <translation>Tabla calculada (método tabular CIE 117/190, separación 0,25 H, %1 lm de flujo de lámparas por luminaria; superficie luminosa: las dimensiones de la luminaria)</translation>
    </message>
    <message>
        <source>Sem tabela calculada: %1</source>
        <translation>Sin tabla calculada: %1</translation>
    </message>
    <message>
        <source>Tabela calculada (método tabular CIE 117/190, espaçamento 0,25 H, %1 lm de lâmpadas por luminária; área luminosa: a do ficheiro fotométrico)</source>
        <translation>Tabla calculada (método tabular CIE 117/190, separación 0,25 H, %1 lm de lámparas por luminaria; área luminosa: la del fichero fotométrico)</translation>
    </message>
</context>
<context>
    <name>lumivar::TMainForm</name>
    <message>
        <source>o ficheiro é demasiado grande</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>Não foi possível ler o catálogo de descrições %1: %2</source>
        <translation>No se ha podido leer el catálogo de descripciones %1: %2</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Novo|Cria um novo ficheiro de projecto</source>
        <translation>Nuevo|Crea un nuevo archivo de proyecto</translation>
    </message>
    <message>
        <source>&amp;Abrir...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Abrir|Abrir um ficheiro de projecto já existente</source>
        <translation>Abrir|Abre un archivo de proyecto existente</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Fecha|Fecha o ficheiro de projecto corrente</source>
        <translation>Cerrar|Cierra el archivo de proyecto actual</translation>
    </message>
    <message>
        <source>&amp;Grava...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Grava|Grava o ficheiro de projecto corrente</source>
        <translation>Guardar|Guarda el archivo de proyecto actual</translation>
    </message>
    <message>
        <source>Grava &amp;Como...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>Grava o ficheiro de projecto corrente como um ficheiro em...</source>
        <translation>Guarda el archivo de proyecto actual como un archivo en...</translation>
    </message>
    <message>
        <source>C&amp;onfigurar Página...</source>
        <translation>Con&amp;figurar página...</translation>
    </message>
    <message>
        <source>Configuração da página que deseja para a impressão</source>
        <translation>Configuración de la página para la impresión</translation>
    </message>
    <message>
        <source>Folhas de &amp;Relatório...</source>
        <translation>&amp;Hojas del informe...</translation>
    </message>
    <message>
        <source>Seleccionar e configurar as folhas de relatório que deseja imprimir</source>
        <translation>Seleccionar y configurar las hojas del informe que desea imprimir</translation>
    </message>
    <message>
        <source>Criar &amp;PDF...</source>
        <translation>Crear &amp;PDF...</translation>
    </message>
    <message>
        <source>Criar PDF|Criar um ficheiro PDF com as folhas projecto</source>
        <translation>Crear PDF|Crear un archivo PDF con las hojas del proyecto</translation>
    </message>
    <message>
        <source>&amp;Envia por Email...</source>
        <translation>&amp;Enviar por correo electrónico...</translation>
    </message>
    <message>
        <source>Envia por Email|Enviar por email as folhas do projecto</source>
        <translation>Enviar por correo electrónico|Enviar las hojas del proyecto por correo electrónico</translation>
    </message>
    <message>
        <source>&amp;Ver Antes</source>
        <translation>&amp;Vista preliminar</translation>
    </message>
    <message>
        <source>Ver Antes|Previsão do que vai ser impresso</source>
        <translation>Vista preliminar|Vista previa de lo que se va a imprimir</translation>
    </message>
    <message>
        <source>&amp;Imprimir...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Imprimir o projecto</source>
        <translation>Imprimir el proyecto</translation>
    </message>
    <message>
        <source>&amp;Preferências...</source>
        <translation>P&amp;referencias...</translation>
    </message>
    <message>
        <source>Configuração das preferências que desejamos no programa Lumivar</source>
        <translation>Configuración de las preferencias del programa Lumivar</translation>
    </message>
    <message>
        <source>&amp;Cotas dos Aparelhos</source>
        <translation>&amp;Cotas de las luminarias</translation>
    </message>
    <message>
        <source>Ctrl+F5</source>
        <translation>Ctrl+F5</translation>
    </message>
    <message>
        <source>Cotas|Visualizar ou não as cotas das luminárias</source>
        <translation>Cotas|Mostrar u ocultar las cotas de las luminarias</translation>
    </message>
    <message>
        <source>&amp;Luminárias...</source>
        <translation>&amp;Luminarias...</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Luminárias|Referências das luminárias utilizadas no projecto</source>
        <translation>Luminarias|Referencias de las luminarias utilizadas en el proyecto</translation>
    </message>
    <message>
        <source>&amp;Cálculo Automático...</source>
        <translation>&amp;Cálculo automático...</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Luminárias automáticas|Cálculo automático do número de luminarias para o projecto</source>
        <translation>Luminarias automáticas|Cálculo automático del número de luminarias del proyecto</translation>
    </message>
    <message>
        <source>&amp;Blocos de Luminárias...</source>
        <translation>&amp;Bloques de luminarias...</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Blocos de luminárias|Cálculo de um bloco de luminarias</source>
        <translation>Bloques de luminarias|Cálculo de un bloque de luminarias</translation>
    </message>
    <message>
        <source>Cálculo das &amp;Iluminâncias...</source>
        <translation>Cálculo de las &amp;iluminancias...</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Cálculo do projecto|Cálcula os valores médios de iluminância nos vários planos do projecto</source>
        <translation>Cálculo del proyecto|Calcula los valores medios de iluminancia en los distintos planos del proyecto</translation>
    </message>
    <message>
        <source>&amp;Memória Descritiva</source>
        <translation>&amp;Memoria descriptiva</translation>
    </message>
    <message>
        <source>Visualização e edição da memória descritiva do projecto activo</source>
        <translation>Visualización y edición de la memoria descriptiva del proyecto activo</translation>
    </message>
    <message>
        <source>&amp;Valores de Iluminância...</source>
        <translation>&amp;Valores de iluminancia...</translation>
    </message>
    <message>
        <source>Valores de iluminância|Os valores das iluminâncias nos diversos planos do projecto</source>
        <translation>Valores de iluminancia|Los valores de iluminancia en los distintos planos del proyecto</translation>
    </message>
    <message>
        <source>&amp;Escala de Tons...</source>
        <translation>&amp;Escala de tonos...</translation>
    </message>
    <message>
        <source>Escala de tons da iluminância|A escala de tonalidades da iluminância nos diversos planos do projecto</source>
        <translation>Escala de tonos de la iluminancia|La escala de tonalidades de la iluminancia en los distintos planos del proyecto</translation>
    </message>
    <message>
        <source>&amp;Linhas Isolux</source>
        <translation>Curvas &amp;isolux</translation>
    </message>
    <message>
        <source>Linhas isolux da iluminância|As linhas isolux da iluminância nos diversos planos do projecto</source>
        <translation>Curvas isolux de la iluminancia|Las curvas isolux de la iluminancia en los distintos planos del proyecto</translation>
    </message>
    <message>
        <source>Representação em &amp;3D</source>
        <translation>Representación en &amp;3D</translation>
    </message>
    <message>
        <source>Iluminância em 3D|Representação em 3D das iluminâncias no plano de trabalho</source>
        <translation>Iluminancia en 3D|Representación en 3D de las iluminancias en el plano de trabajo</translation>
    </message>
    <message>
        <source>&amp;Secções de Iluminância...</source>
        <translation>&amp;Secciones de iluminancia...</translation>
    </message>
    <message>
        <source>Secções de iluminância|Secções verticais ou horizontais das iluminâncias do projecto</source>
        <translation>Secciones de iluminancia|Secciones verticales u horizontales de las iluminancias del proyecto</translation>
    </message>
    <message>
        <source>&amp;Custos do projecto</source>
        <translation>&amp;Costes del proyecto</translation>
    </message>
    <message>
        <source>Custos do projecto|Cálculo dos custos do projecto</source>
        <translation>Costes del proyecto|Cálculo de los costes del proyecto</translation>
    </message>
    <message>
        <source>Custos C&amp;omparativos...</source>
        <translation>Costes c&amp;omparativos...</translation>
    </message>
    <message>
        <source>Custos comparativos|Comparação dos custos do projecto com outros projectos</source>
        <translation>Costes comparativos|Comparación de los costes del proyecto con otros proyectos</translation>
    </message>
    <message>
        <source>&amp;Anular</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Anular acção</source>
        <translation>Deshacer la acción</translation>
    </message>
    <message>
        <source>&amp;Repetir</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Shift+Ctrl+Z</source>
        <translation>Shift+Ctrl+Z</translation>
    </message>
    <message>
        <source>Repetir acção</source>
        <translation>Rehacer la acción</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Conteudo da ajuda do Lumivar</source>
        <translation>Contenido de la ayuda de Lumivar</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Sair do programa Lumivar</source>
        <translation>Salir del programa Lumivar</translation>
    </message>
    <message>
        <source>Cor&amp;tar</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Co&amp;lar</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Cascata</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>&amp;Mosaico</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>M&amp;inimiza Todas</source>
        <translation>M&amp;inimizar todas</translation>
    </message>
    <message>
        <source>&amp;Procurar por Ajuda em...</source>
        <translation>&amp;Buscar ayuda sobre...</translation>
    </message>
    <message>
        <source>C&amp;omo obter Ajuda...</source>
        <translation>Có&amp;mo obtener ayuda...</translation>
    </message>
    <message>
        <source>Tavik na &amp;Web</source>
        <translation>Tavik en la &amp;Web</translation>
    </message>
    <message>
        <source>Tavik &amp;e-mail  suporte técnico</source>
        <translation>Soporte técnico de Tavik por &amp;e-mail</translation>
    </message>
    <message>
        <source>Acerca do L&amp;umivar...</source>
        <translation>Acerca de L&amp;umivar...</translation>
    </message>
    <message>
        <source>&amp;Ficheiros</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Visualizar</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Barra de &amp;Utilitários</source>
        <translation>Barras de &amp;herramientas</translation>
    </message>
    <message>
        <source>&amp;Principal</source>
        <translation>&amp;Principal</translation>
    </message>
    <message>
        <source>P&amp;rojecto</source>
        <translation>P&amp;royecto</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Barra de &amp;Estado</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>&amp;Projecto</source>
        <translation>&amp;Proyecto</translation>
    </message>
    <message>
        <source>&amp;Resultados</source>
        <translation>&amp;Resultados</translation>
    </message>
    <message>
        <source>&amp;Janelas</source>
        <translation>Ve&amp;ntanas</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Barra principal</source>
        <translation>Barra principal</translation>
    </message>
    <message>
        <source>Projecto</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Permite dimensionar a % de Zoom</source>
        <translation>Permite ajustar el % de zoom</translation>
    </message>
    <message>
        <source>% de Zoom a aplicar ao plano</source>
        <translation>% de zoom que se aplica al plano</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Projectos de iluminação Lumivar   (*.prj)</source>
        <translation>Proyectos de iluminación Lumivar   (*.prj)</translation>
    </message>
    <message>
        <source>Projecto de Iluminação %1</source>
        <translation>Proyecto de iluminación %1</translation>
    </message>
    <message>
        <source>&amp;Arranja Ícones</source>
        <translation>&amp;Organizar iconos</translation>
    </message>
    <message>
        <source>O projecto %1 já está aberto.</source>
        <translation>El proyecto %1 ya está abierto.</translation>
    </message>
    <message>
        <source>Iluminância cilíndrica|Os valores ou a escala de tons da iluminância cilíndrica à altura da tarefa, na grelha da verificação de requisitos</source>
        <translation>Iluminancia cilíndrica|Los valores o la escala de tonos de la iluminancia cilíndrica a la altura de la tarea, en la retícula de la verificación de requisitos</translation>
    </message>
    <message>
        <source>Iluminância C&amp;ilíndrica...</source>
        <translation>Iluminancia c&amp;ilíndrica...</translation>
    </message>
</context>
<context>
    <name>lumivar::TObjProp</name>
    <message>
        <source>Propriedades do Aparelho</source>
        <translation>Propiedades de la luminaria</translation>
    </message>
    <message>
        <source>&amp;Ref. de Luminárias</source>
        <translation>&amp;Ref. de luminaria</translation>
    </message>
    <message>
        <source> Posição </source>
        <translation> Posición </translation>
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
        <translation>Án&amp;gulo</translation>
    </message>
    <message>
        <source>Utilizar como valores &amp;relativos</source>
        <translation>Usar como valores re&amp;lativos</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Ayuda</translation>
    </message>
</context>
<context>
    <name>lumivar::TPageSetupDlg</name>
    <message>
        <source>Configurar Página</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Papel: A4 (%1 x %2 mm)</source>
        <translation>Papel: A4 (%1 x %2 mm)</translation>
    </message>
    <message>
        <source>Orientação</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>&amp;Horizontal</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>Margens (mm)</source>
        <translation>Márgenes (mm)</translation>
    </message>
    <message>
        <source>Margens (polegadas)</source>
        <translation>Márgenes (pulgadas)</translation>
    </message>
    <message>
        <source>&amp;Superior:</source>
        <translation>&amp;Superior:</translation>
    </message>
    <message>
        <source>&amp;Inferior:</source>
        <translation>&amp;Inferior:</translation>
    </message>
    <message>
        <source>&amp;Esquerda:</source>
        <translation>I&amp;zquierdo:</translation>
    </message>
    <message>
        <source>&amp;Direita:</source>
        <translation>&amp;Derecho:</translation>
    </message>
    <message>
        <source>As margens não deixam espaço para imprimir: entre elas o papel tem de ter pelo menos %1 mm de largura e %2 mm de altura.</source>
        <translation>Los márgenes no dejan espacio para imprimir: el papel entre ellos debe tener al menos %1 mm de ancho y %2 mm de alto.</translation>
    </message>
</context>
<context>
    <name>lumivar::TParagraphDlg</name>
    <message>
        <source>Paragrafos</source>
        <translation>Párrafo</translation>
    </message>
    <message>
        <source>Avanços</source>
        <translation>Sangría</translation>
    </message>
    <message>
        <source>&amp;Esquerda</source>
        <translation>&amp;Izquierda</translation>
    </message>
    <message>
        <source>&amp;Direita</source>
        <translation>&amp;Derecha</translation>
    </message>
    <message>
        <source>&amp;Primeira Linha</source>
        <translation>&amp;Primera línea</translation>
    </message>
    <message>
        <source>Esquerda</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Direita</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Justificado</source>
        <translation>Justificado</translation>
    </message>
    <message>
        <source>&amp;Alinhamento</source>
        <translation>&amp;Alineación</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>lumivar::TPreferenciasDlg</name>
    <message>
        <source>Parede A</source>
        <translation>Pared A</translation>
    </message>
    <message>
        <source>Parede B</source>
        <translation>Pared B</translation>
    </message>
    <message>
        <source>Parede C</source>
        <translation>Pared C</translation>
    </message>
    <message>
        <source>Parede D</source>
        <translation>Pared D</translation>
    </message>
    <message>
        <source>Plano de Trabalho</source>
        <translation>Plano de trabajo</translation>
    </message>
    <message>
        <source>Página de Rosto</source>
        <translation>Portada</translation>
    </message>
    <message>
        <source>Apresentação do Projecto</source>
        <translation>Presentación del proyecto</translation>
    </message>
    <message>
        <source>Desenho cotado</source>
        <translation>Plano acotado</translation>
    </message>
    <message>
        <source>Ficha Técnica das Luminárias</source>
        <translation>Ficha técnica de las luminarias</translation>
    </message>
    <message>
        <source>Listagem de cotas</source>
        <translation>Listado de cotas</translation>
    </message>
    <message>
        <source>Valores de Iluminância Tecto</source>
        <translation>Valores de iluminancia Techo</translation>
    </message>
    <message>
        <source>Escala de tonalidades Tecto</source>
        <translation>Escala de tonalidades Techo</translation>
    </message>
    <message>
        <source>Linhas Isolux</source>
        <translation>Curvas isolux</translation>
    </message>
    <message>
        <source>Representação em 3D</source>
        <translation>Representación en 3D</translation>
    </message>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Secciones de iluminancia</translation>
    </message>
    <message>
        <source>Cálculo dos custos</source>
        <translation>Cálculo de los costes</translation>
    </message>
    <message>
        <source>Preferências</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Projecto</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Cálculos</source>
        <translation>Cálculos</translation>
    </message>
    <message>
        <source>Relatórios</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Directório dos &amp;Aparelhos</source>
        <translation>Directorio de &amp;luminarias</translation>
    </message>
    <message>
        <source>L&amp;ocalizar...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>Seleccione a pasta ou directório que contém os ficheiros de aparelhos...</source>
        <translation>Seleccione la carpeta o directorio que contiene los archivos de luminarias...</translation>
    </message>
    <message>
        <source>Directório dos &amp;Projectos</source>
        <translation>Directorio de &amp;proyectos</translation>
    </message>
    <message>
        <source>Lo&amp;calizar...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>Seleccione a pasta ou directório que contém os ficheiros de projectos...</source>
        <translation>Seleccione la carpeta o directorio que contiene los archivos de proyectos...</translation>
    </message>
    <message>
        <source>Directório das &amp;Imagens</source>
        <translation>Directorio de &amp;imágenes</translation>
    </message>
    <message>
        <source>Seleccione a pasta ou directório que contém as imagens dos aparelhos...</source>
        <translation>Seleccione la carpeta o directorio que contiene las imágenes de las luminarias...</translation>
    </message>
    <message>
        <source>Mostra o logotipo &amp;Tavik</source>
        <translation>Mostrar el logotipo de &amp;Tavik</translation>
    </message>
    <message>
        <source>&amp;Linhas de fim de página</source>
        <translation>Lí&amp;neas de pie de página</translation>
    </message>
    <message>
        <source>Associar os ficheiros de projecto (*.prj) a este programa</source>
        <translation>Asociar los archivos de proyecto (*.prj) a este programa</translation>
    </message>
    <message>
        <source>Nível &amp;Iluminância (lux)</source>
        <translation>Nivel de &amp;iluminancia (lux)</translation>
    </message>
    <message>
        <source>Factor &amp;Manutenção</source>
        <translation>Factor de &amp;mantenimiento</translation>
    </message>
    <message>
        <source>Indices de Reflexão (%)</source>
        <translation>Factores de reflexión (%)</translation>
    </message>
    <message>
        <source>Parede &amp;A</source>
        <translation>Pared &amp;A</translation>
    </message>
    <message>
        <source>Parede &amp;B</source>
        <translation>Pared &amp;B</translation>
    </message>
    <message>
        <source>Parede &amp;C</source>
        <translation>Pared &amp;C</translation>
    </message>
    <message>
        <source>Parede &amp;D</source>
        <translation>Pared &amp;D</translation>
    </message>
    <message>
        <source>&amp;Tecto</source>
        <translation>&amp;Techo</translation>
    </message>
    <message>
        <source>&amp;Plano Trabalho</source>
        <translation>&amp;Plano de trabajo</translation>
    </message>
    <message>
        <source>&amp;Valor mínimo para Cotas (m)</source>
        <translation>&amp;Valor mínimo para cotas (m)</translation>
    </message>
    <message>
        <source>Baixa</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Alta</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>a escolha...</source>
        <translation>a elección...</translation>
    </message>
    <message>
        <source>Quadrículas [x, y]</source>
        <translation>Cuadrículas [x, y]</translation>
    </message>
    <message>
        <source>&amp;Plano de &amp;Trabalho</source>
        <translation>&amp;Plano de trabajo</translation>
    </message>
    <message>
        <source>&amp;Paredes</source>
        <translation>Pa&amp;redes</translation>
    </message>
    <message>
        <source>T&amp;ecto</source>
        <translation>T&amp;echo</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>&amp;Valores</source>
        <translation>&amp;Valores</translation>
    </message>
    <message>
        <source>&amp;Tonalidades</source>
        <translation>&amp;Tonalidades</translation>
    </message>
    <message>
        <source>Pontos  &amp;3D</source>
        <translation>Puntos  &amp;3D</translation>
    </message>
    <message>
        <source>&amp;Folhas</source>
        <translation>&amp;Hojas</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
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
        <translation>A&amp;vanzado</translation>
    </message>
    <message>
        <source>&amp;Personalizado...</source>
        <translation>&amp;Personalizado...</translation>
    </message>
    <message>
        <source>&amp;Nenhuma</source>
        <translation>N&amp;inguna</translation>
    </message>
    <message>
        <source>T&amp;odas</source>
        <translation>T&amp;odas</translation>
    </message>
    <message>
        <source>Pastas e Directórios</source>
        <translation>Carpetas y directorios</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>O novo idioma será usado quando o programa for iniciado de novo.</source>
        <translation>El nuevo idioma se usará cuando se vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>I&amp;dioma</source>
        <translation>I&amp;dioma</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>O símbolo escrito com os preços e os custos; pode ficar vazio.</source>
        <translation>El símbolo que acompaña a los precios y costes; puede quedar vacío.</translation>
    </message>
    <message>
        <source>depois do valor</source>
        <translation>después del importe</translation>
    </message>
    <message>
        <source>antes do valor</source>
        <translation>antes del importe</translation>
    </message>
    <message>
        <source>&amp;Símbolo</source>
        <translation>&amp;Símbolo</translation>
    </message>
    <message>
        <source>P&amp;osição</source>
        <translation>P&amp;osición</translation>
    </message>
    <message>
        <source>Exemplo: %1</source>
        <translation>Ejemplo: %1</translation>
    </message>
    <message>
        <source>Verificação de requisitos</source>
        <translation>Verificación de requisitos</translation>
    </message>
    <message>
        <source>Uniforme (6 superfícies)</source>
        <translation>Uniforme (6 superficies)</translation>
    </message>
    <message>
        <source>Por elementos (radiosidade)</source>
        <translation>Por elementos (radiosidad)</translation>
    </message>
    <message>
        <source>&amp;Inter-reflexão</source>
        <translation>&amp;Interreflexión</translation>
    </message>
    <message>
        <source>Cálculo automático</source>
        <translation>Cálculo automático</translation>
    </message>
    <message>
        <source>Os resultados acompanham cada alteração do espaço, das referências e das luminárias, sem esperar pelo comando de cálculo.</source>
        <translation>Los resultados siguen cada cambio del local, de las referencias y de las luminarias, sin esperar a la orden de cálculo.</translation>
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
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Página seguinte</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Ancho de página</translation>
    </message>
    <message>
        <source>Altura da Página</source>
        <translation>Alto de página</translation>
    </message>
    <message>
        <source>Toda a Página</source>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Margens</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>Mostrar as margens</source>
        <translation>Mostrar los márgenes</translation>
    </message>
    <message>
        <source>Configurar</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Configurar a página</source>
        <translation>Configurar la página</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Gravar para ficheiro</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Enviar por e-mail</source>
        <translation>Enviar por correo electrónico</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Fechar a pré-visualização</source>
        <translation>Cerrar la vista preliminar</translation>
    </message>
    <message>
        <source>Pag. %1  de %2</source>
        <translation>Pág. %1  de %2</translation>
    </message>
    <message>
        <source>!! Não há nada para imprimir !!</source>
        <translation>¡¡ No hay nada que imprimir !!</translation>
    </message>
    <message>
        <source>Foi cancelada a impressão.</source>
        <translation>Se ha cancelado la impresión.</translation>
    </message>
</context>
<context>
    <name>lumivar::TProjMDIChild</name>
    <message>
        <source>Gravar como</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Projectos (*.prj)</source>
        <translation>Proyectos (*.prj)</translation>
    </message>
    <message>
        <source>Imagens (*.bmp *.ico *.wmf *.emf *.jpg *.jpeg)</source>
        <translation>Imágenes (*.bmp *.ico *.wmf *.emf *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Dados do projecto</source>
        <translation>Datos del proyecto</translation>
    </message>
    <message>
        <source>Dados e informações que definem o projecto</source>
        <translation>Datos e información que definen el proyecto</translation>
    </message>
    <message>
        <source>Espaço e Luminárias</source>
        <translation>Local y luminarias</translation>
    </message>
    <message>
        <source>Disposição das luminárias no espaço do projecto</source>
        <translation>Disposición de las luminarias en el local del proyecto</translation>
    </message>
    <message>
        <source>Resumo dos cálculos</source>
        <translation>Resumen de los cálculos</translation>
    </message>
    <message>
        <source>Resumo dos resultados do cálculo do projecto</source>
        <translation>Resumen de los resultados del cálculo del proyecto</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Resultados do projecto</source>
        <translation>Resultados del proyecto</translation>
    </message>
    <message>
        <source>Custos</source>
        <translation>Costes</translation>
    </message>
    <message>
        <source>Custos do projecto</source>
        <translation>Costes del proyecto</translation>
    </message>
    <message>
        <source>Parede A</source>
        <translation>Pared A</translation>
    </message>
    <message>
        <source>Parede B</source>
        <translation>Pared B</translation>
    </message>
    <message>
        <source>Parede C</source>
        <translation>Pared C</translation>
    </message>
    <message>
        <source>Parede D</source>
        <translation>Pared D</translation>
    </message>
    <message>
        <source>Tecto</source>
        <translation>Techo</translation>
    </message>
    <message>
        <source>Plano Trabalho</source>
        <translation>Plano de trabajo</translation>
    </message>
    <message>
        <source>Ilumin.  Média</source>
        <translation>Ilumin.  Media</translation>
    </message>
    <message>
        <source>Ilumin.  Min</source>
        <translation>Ilumin.  Mín</translation>
    </message>
    <message>
        <source>Ilumin.  Máx</source>
        <translation>Ilumin.  Máx</translation>
    </message>
    <message>
        <source>Unif.  Min/Max</source>
        <translation>Unif.  Mín/Máx</translation>
    </message>
    <message>
        <source>Unif.  Min/Méd</source>
        <translation>Unif.  Mín/Med</translation>
    </message>
    <message>
        <source>em   X:</source>
        <translation>en   X:</translation>
    </message>
    <message>
        <source>em   Y:</source>
        <translation>en   Y:</translation>
    </message>
    <message>
        <source>&amp;Valores iluminância...</source>
        <translation>&amp;Valores de iluminancia...</translation>
    </message>
    <message>
        <source>&amp;Escala de tons...</source>
        <translation>&amp;Escala de tonos...</translation>
    </message>
    <message>
        <source>&amp;Linhas Isolux</source>
        <translation>&amp;Curvas isolux</translation>
    </message>
    <message>
        <source>&amp;Representação 3D</source>
        <translation>&amp;Representación 3D</translation>
    </message>
    <message>
        <source>&amp;Secções...</source>
        <translation>&amp;Secciones...</translation>
    </message>
    <message>
        <source>Ver A&amp;ntes</source>
        <translation>Vista &amp;preliminar</translation>
    </message>
    <message>
        <source>&amp;Imprimir página</source>
        <translation>&amp;Imprimir página</translation>
    </message>
    <message>
        <source>Este projecto ainda não foi gravado!   Gostaria de o gravar?</source>
        <translation>¡Este proyecto aún no se ha guardado!   ¿Desea guardarlo?</translation>
    </message>
    <message>
        <source>O projecto  %1  foi modificado.  Gostaria de gravar as modificações?</source>
        <translation>El proyecto  %1  se ha modificado.  ¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>As novas medidas deixam %1 das %2 luminárias fora do espaço entre o plano de trabalho e o tecto:
%3
O cálculo só é possível depois de corrigir a altura de montagem (Z) destas luminárias ou as medidas do espaço.</source>
        <translation>Las nuevas medidas dejan %1 de las %2 luminarias fuera del espacio entre el plano de trabajo y el techo:
%3
El cálculo solo será posible después de corregir la altura de montaje (Z) de estas luminarias o las medidas del local.</translation>
    </message>
    <message>
        <source>O ficheiro %1 está aberto noutra janela. Feche essa janela ou grave com outro nome.</source>
        <translation>El archivo %1 está abierto en otra ventana. Cierre esa ventana o guarde con otro nombre.</translation>
    </message>
    <message>
        <source>Plano de trabalho: grelha de cálculo %1 × %2; paredes %3 × %4; tecto %5 × %6</source>
        <translation>Plano de trabajo: retícula de cálculo %1 × %2; paredes %3 × %4; techo %5 × %6</translation>
    </message>
    <message>
        <source>Encandeamento (UGR):  %1</source>
        <translation>Deslumbramiento (UGR):  %1</translation>
    </message>
    <message>
        <source>Iluminância &amp;cilíndrica...</source>
        <translation>Iluminancia c&amp;ilíndrica...</translation>
    </message>
    <message>
        <source>A completar os resultados guardados…</source>
        <translation>Completando los resultados guardados…</translation>
    </message>
</context>
<context>
    <name>lumivar::TREAboutBox</name>
    <message>
        <source>Acerca...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Versão 1.1</source>
        <translation>Versión 1.1</translation>
    </message>
    <message>
        <source>desconhecida</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <source>Memória física disponível:</source>
        <translation>Memoria física disponible:</translation>
    </message>
    <message>
        <source>Memória em uso:</source>
        <translation>Memoria en uso:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>lumivar::TRelatoriosDlg</name>
    <message>
        <source>Relatórios</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Folhas de Relatórios</source>
        <translation>Hojas del informe</translation>
    </message>
    <message>
        <source>Cabeçalho / Rodapé</source>
        <translation>Encabezado / Pie de página</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>&amp;Simples       (relatórios curtos)</source>
        <translation>&amp;Simple        (informes breves)</translation>
    </message>
    <message>
        <source>&amp;Normal        (mais informação)</source>
        <translation>&amp;Normal        (más información)</translation>
    </message>
    <message>
        <source>A&amp;vançado   (muitos pormenores)</source>
        <translation>A&amp;vanzado   (muchos detalles)</translation>
    </message>
    <message>
        <source>&amp;Personalizado...</source>
        <translation>&amp;Personalizado...</translation>
    </message>
    <message>
        <source>&amp;Folhas</source>
        <translation>&amp;Hojas</translation>
    </message>
    <message>
        <source>&amp;Nenhuma</source>
        <translation>N&amp;inguna</translation>
    </message>
    <message>
        <source>T&amp;odas</source>
        <translation>T&amp;odas</translation>
    </message>
    <message>
        <source>Zoom &amp; Bordos</source>
        <translation>Zoom &amp; bordes</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Ancho de página</translation>
    </message>
    <message>
        <source>Altura da Página</source>
        <translation>Alto de página</translation>
    </message>
    <message>
        <source>Toda a Página</source>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>Bordos da página</source>
        <translation>Bordes de la página</translation>
    </message>
    <message>
        <source>Bordo superior</source>
        <translation>Borde superior</translation>
    </message>
    <message>
        <source>Bordo inferior</source>
        <translation>Borde inferior</translation>
    </message>
    <message>
        <source>Bordo esquerdo</source>
        <translation>Borde izquierdo</translation>
    </message>
    <message>
        <source>Bordo direito</source>
        <translation>Borde derecho</translation>
    </message>
    <message>
        <source>Mostrar as margens</source>
        <translation>Mostrar los márgenes</translation>
    </message>
    <message>
        <source>Margens</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>&amp;Cabeçalho</source>
        <translation>&amp;Encabezado</translation>
    </message>
    <message>
        <source>&amp;Rodapé</source>
        <translation>&amp;Pie de página</translation>
    </message>
    <message>
        <source>&amp;Grava nas Pref.</source>
        <translation>&amp;Guardar en pref.</translation>
    </message>
    <message>
        <source>Cabeçalho</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Rodapé</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>Parede A</source>
        <translation>Pared A</translation>
    </message>
    <message>
        <source>Parede B</source>
        <translation>Pared B</translation>
    </message>
    <message>
        <source>Parede C</source>
        <translation>Pared C</translation>
    </message>
    <message>
        <source>Parede D</source>
        <translation>Pared D</translation>
    </message>
    <message>
        <source>Plano de Trabalho</source>
        <translation>Plano de trabajo</translation>
    </message>
    <message>
        <source>Página de Rosto</source>
        <translation>Portada</translation>
    </message>
    <message>
        <source>Apresentação do Projecto</source>
        <translation>Presentación del proyecto</translation>
    </message>
    <message>
        <source>Desenho cotado</source>
        <translation>Plano acotado</translation>
    </message>
    <message>
        <source>Ficha Técnica das Luminárias</source>
        <translation>Ficha técnica de las luminarias</translation>
    </message>
    <message>
        <source>Listagem de cotas</source>
        <translation>Listado de cotas</translation>
    </message>
    <message>
        <source>Valores de Iluminância Tecto</source>
        <translation>Valores de iluminancia Techo</translation>
    </message>
    <message>
        <source>Escala de tonalidades Tecto</source>
        <translation>Escala de tonalidades Techo</translation>
    </message>
    <message>
        <source>Linhas Isolux</source>
        <translation>Curvas isolux</translation>
    </message>
    <message>
        <source>Representação em 3D</source>
        <translation>Representación en 3D</translation>
    </message>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Secciones de iluminancia</translation>
    </message>
    <message>
        <source>Cálculo dos custos</source>
        <translation>Cálculo de los costes</translation>
    </message>
    <message>
        <source>%1
    (fica de fora: %2)</source>
        <translation>%1
    (queda fuera: %2)</translation>
    </message>
    <message>
        <source>Esta folha não entra no relatório: %1.</source>
        <translation>Esta hoja no entra en el informe: %1.</translation>
    </message>
    <message>
        <source>Verificação de requisitos</source>
        <translation>Verificación de requisitos</translation>
    </message>
</context>
<context>
    <name>lumivar::TRichEditForm</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Novo|Cria um novo ficheiro</source>
        <translation>Nuevo|Crea un nuevo archivo</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Abrir...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Abrir|Abre um ficheiro já existente</source>
        <translation>Abrir|Abre un archivo existente</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Grava|Grava o ficheiro actual</source>
        <translation>Guardar|Guarda el archivo actual</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Grava &amp;Como...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>Grava Como|Grava com um novo nome</source>
        <translation>Guardar como|Guarda con un nombre nuevo</translation>
    </message>
    <message>
        <source>&amp;Ver Antes...</source>
        <translation>&amp;Vista preliminar...</translation>
    </message>
    <message>
        <source>Ver Antes|Ver uma previsão da impresão</source>
        <translation>Vista preliminar|Muestra una vista previa de la impresión</translation>
    </message>
    <message>
        <source>&amp;Imprimir...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Imprimir|Imprime o ficheiro actual</source>
        <translation>Imprimir|Imprime el archivo actual</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Anular</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Anular|Anula a última acção</source>
        <translation>Deshacer|Deshace la última acción</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Corta</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Corta|Corta o que estiver seleccionado para a area de transferência</source>
        <translation>Cortar|Corta la selección y la pone en el portapapeles</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>C&amp;opia</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copia|Copia o que estiver seleccionado para a area de transferência</source>
        <translation>Copiar|Copia la selección en el portapapeles</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Col&amp;a</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Cola|Cola o conteúdo da area de transferência</source>
        <translation>Pegar|Pega el contenido del portapapeles</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Selecciona Tudo</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>Selecciona todo o texto</source>
        <translation>Selecciona todo el texto</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Fonte...</source>
        <translation>&amp;Fuente...</translation>
    </message>
    <message>
        <source>As fontes de letra</source>
        <translation>Las fuentes</translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>&amp;Parágrafo...</source>
        <translation>&amp;Párrafo...</translation>
    </message>
    <message>
        <source>O tipo de parágrafo</source>
        <translation>El formato del párrafo</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Negrito</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Itálico</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Sublinhado</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Left Align</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Alinhado a Esquerda</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Center Align</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Centrado</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Right Align</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Alinhado a Direita</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justificar</translation>
    </message>
    <message>
        <source>Justificar</source>
        <translation>Justificar</translation>
    </message>
    <message>
        <source>&amp;Marcas</source>
        <translation>&amp;Viñetas</translation>
    </message>
    <message>
        <source>Marcas|Activa ou desliga as marcas</source>
        <translation>Viñetas|Activa o desactiva las viñetas</translation>
    </message>
    <message>
        <source>&amp;Numerações</source>
        <translation>&amp;Numeración</translation>
    </message>
    <message>
        <source>Numerações|Activa ou desliga numerações</source>
        <translation>Numeración|Activa o desactiva la numeración</translation>
    </message>
    <message>
        <source>Dec Indent</source>
        <translation>Reducir sangría</translation>
    </message>
    <message>
        <source>Decrementa Indentação</source>
        <translation>Reduce la sangría</translation>
    </message>
    <message>
        <source>Inc Indent</source>
        <translation>Aumentar sangría</translation>
    </message>
    <message>
        <source>Incrementa Indentação</source>
        <translation>Aumenta la sangría</translation>
    </message>
    <message>
        <source>&amp;Ficheiro</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Sair desta aplicação</source>
        <translation>Salir de esta aplicación</translation>
    </message>
    <message>
        <source>&amp;Edita</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Barra de Ferramentas</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Formatar Texto</source>
        <translation>Formato de texto</translation>
    </message>
    <message>
        <source>&amp;Barra de ferramentas</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Formatar texto</source>
        <translation>&amp;Formato de texto</translation>
    </message>
    <message>
        <source>For&amp;matar</source>
        <translation>&amp;Formato</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Conteúdos</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Procurar por Ajuda em...</source>
        <translation>&amp;Buscar ayuda sobre...</translation>
    </message>
    <message>
        <source>C&amp;omo obter Ajuda</source>
        <translation>Có&amp;mo obtener ayuda</translation>
    </message>
    <message>
        <source>&amp;Acerca...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Formatar texto</source>
        <translation>Formato de texto</translation>
    </message>
    <message>
        <source>Tipo de letra</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Tamanho da letra</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Gravar as alterações do %1?</source>
        <translation>¿Guardar los cambios de %1?</translation>
    </message>
    <message>
        <source>OK para sobrepor %1</source>
        <translation>¿Desea sobrescribir %1?</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Grava Como</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Ficheiros  Rich Text (*.rtf)</source>
        <translation>Archivos de texto enriquecido (*.rtf)</translation>
    </message>
    <message>
        <source>Ficheiros de texto (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>ficheiros de texto (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Sem nome</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>N</source>
        <comment>letter on the bold button</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>I</source>
        <comment>letter on the italic button</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>S</source>
        <comment>letter on the underline button</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Lin: %1   Col: %2</source>
        <translation>Lín: %1   Col: %2</translation>
    </message>
</context>
<context>
    <name>lumivar::TSeccoesDlg</name>
    <message>
        <source>Secções de Iluminância</source>
        <translation>Secciones de iluminancia</translation>
    </message>
    <message>
        <source>Secções</source>
        <translation>Secciones</translation>
    </message>
    <message>
        <source>&amp;Longitudinal  ( Y constante )</source>
        <translation>&amp;Longitudinal  ( Y constante )</translation>
    </message>
    <message>
        <source>&amp;Transversal   ( X constante )</source>
        <translation>&amp;Transversal   ( X constante )</translation>
    </message>
    <message>
        <source>Previsão</source>
        <translation>Vista preliminar</translation>
    </message>
</context>
<context>
    <name>lumivar::TaskProfileDialog</name>
    <message>
        <source>(desconhecida)</source>
        <translation>(desconocida)</translation>
    </message>
    <message>
        <source>(do utilizador)</source>
        <translation>(del usuario)</translation>
    </message>
    <message>
        <source>Em modificada</source>
        <translation>Em modificada</translation>
    </message>
    <message>
        <source>Tarefa</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Número de referência ou parte do nome</source>
        <translation>Número de referencia o parte del nombre</translation>
    </message>
    <message>
        <source>&amp;Procurar</source>
        <translation>&amp;Buscar</translation>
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
        <translation>Usar la Em &amp;modificada</translation>
    </message>
    <message>
        <source>Perfis do &amp;utilizador...</source>
        <translation>Perfiles del &amp;usuario...</translation>
    </message>
    <message>
        <source>(nenhuma)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>confirmados</source>
        <translation>confirmados</translation>
    </message>
    <message>
        <source>em parte por confirmar</source>
        <translation>en parte por confirmar</translation>
    </message>
    <message>
        <source>por confirmar</source>
        <translation>por confirmar</translation>
    </message>
    <message>
        <source>Valores confirmados: cada um dado por duas fontes públicas (%1).</source>
        <translation>Valores confirmados: cada uno lo dan dos fuentes públicas (%1).</translation>
    </message>
    <message>
        <source>Valores por confirmar: nenhuma fonte pública encontrada; são os da edição anterior da norma. Confira-os na norma.</source>
        <translation>Valores por confirmar: no se encontró ninguna fuente pública; son los de la edición anterior de la norma. Compruébelos en la norma.</translation>
    </message>
    <message>
        <source>Valores</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Valores em parte por confirmar: nem todos são dados por duas fontes públicas (%1). Confira-os na norma.</source>
        <translation>Valores en parte por confirmar: no todos los dan dos fuentes públicas (%1). Compruébelos en la norma.</translation>
    </message>
</context>
<context>
    <name>lumivar::UserTaskProfilesDialog</name>
    <message>
        <source>Perfis do utilizador</source>
        <translation>Perfiles del usuario</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>A&amp;pagar</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>1,2 m (sentado)</source>
        <translation>1,2 m (sentado)</translation>
    </message>
    <message>
        <source>1,6 m (de pé)</source>
        <translation>1,6 m (de pie)</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Em necessária (lx)</source>
        <translation>Em requerida (lx)</translation>
    </message>
    <message>
        <source>Em modificada (lx)</source>
        <translation>Em modificada (lx)</translation>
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
        <translation>Altura de Em,z</translation>
    </message>
    <message>
        <source>Em,parede (lx)</source>
        <translation>Em,pared (lx)</translation>
    </message>
    <message>
        <source>Em,tecto (lx)</source>
        <translation>Em,techo (lx)</translation>
    </message>
    <message>
        <source>Novo perfil</source>
        <translation>Nuevo perfil</translation>
    </message>
</context>
</TS>
