# The full report of the bundled sample as PDF, read back with poppler's tools: one page
# per sheet (three data sheets for the three placed luminaire types, one page for the
# short list; the sample defines no sections, so it has no sections sheet), every page's
# title, every font embedded, and the title and author.
file(REMOVE ${OUT})
execute_process(COMMAND ${CLI} report ${SAMPLE} -o ${OUT} --sheets 0-20 --calc --catalogue ${CATALOGUE}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lumivar-cli report failed: ${rc}")
endif()
execute_process(COMMAND pdfinfo ${OUT} OUTPUT_VARIABLE info)
if(NOT info MATCHES "Pages: +22\n")
  message(FATAL_ERROR "expected 22 pages (cover, presentation, plan, 3 data sheets, list, 6 values, 6 tones, isolux, 3D, costs):\n${info}")
endif()
if(NOT info MATCHES "Title: +Escritório do piso 1 relatório" OR NOT info MATCHES "Author: +Equipa Lumivar")
  message(FATAL_ERROR "title or author missing:\n${info}")
endif()
set(titles "Projecto de Iluminação" "Apresentação do Projecto" "Desenho Cotado" "Ficha de Produto" "Ficha de Produto"
           "Ficha de Produto" "Listagem de Cotas" "Tecto" "Parede A" "Parede B" "Parede C" "Parede D" "Plano Trabalho"
           "Tecto" "Parede A" "Parede B" "Parede C" "Parede D" "Plano Trabalho" "Linhas Isolux" "Iluminância em 3D"
           "Custo do Projecto")
set(page 0)
foreach(title IN LISTS titles)
  math(EXPR page "${page} + 1")
  execute_process(COMMAND pdftotext -f ${page} -l ${page} ${OUT} - OUTPUT_VARIABLE text)
  string(FIND "${text}" "${title}" at)
  if(at LESS 0)
    message(FATAL_ERROR "page ${page}: title \"${title}\" not found:\n${text}")
  endif()
endforeach()
# The working plane's values sheet carries its numbers and the statistics band as text.
execute_process(COMMAND pdftotext -f 13 -l 13 ${OUT} - OUTPUT_VARIABLE text)
string(REGEX MATCHALL "\n[0-9][0-9][0-9]\n" values "${text}")
list(LENGTH values count)
if(count LESS 20 OR NOT text MATCHES "Altura do plano de trabalho : 0[.,]80 m" OR NOT text MATCHES "Uniformidades:")
  message(FATAL_ERROR "page 13: ${count} values, or no statistics:\n${text}")
endif()
# The sample stores no section positions: no page of the client's report is about
# sections, nor tells the reader to define them.
execute_process(COMMAND pdftotext ${OUT} - OUTPUT_VARIABLE text)
if(text MATCHES "Secções de Iluminância" OR text MATCHES "secções definidas")
  message(FATAL_ERROR "a sections page without sections:\n${text}")
endif()
execute_process(COMMAND pdffonts ${OUT} OUTPUT_VARIABLE fonts)
string(REGEX MATCHALL "\n[^\n]+ (yes|no) +(yes|no) +(yes|no) +[0-9]+ +[0-9]+" rows "${fonts}")
list(LENGTH rows count)
if(count EQUAL 0)
  message(FATAL_ERROR "no fonts listed:\n${fonts}")
endif()
foreach(row IN LISTS rows)
  if(NOT row MATCHES "Identity-H +yes" AND NOT row MATCHES " yes +(yes|no) +(yes|no) +[0-9]+ +[0-9]+$")
    message(FATAL_ERROR "a font is not embedded:\n${fonts}")
  endif()
endforeach()
# The outline as a reader sees it: one entry per sheet, opening the sheet's page.
execute_process(COMMAND pdftohtml -xml -i -q -stdout ${OUT} OUTPUT_VARIABLE xml)
string(REGEX MATCHALL "<item page=\"[0-9]+\">[^<]*</item>" items "${xml}")
list(LENGTH items count)
if(NOT count EQUAL 22 OR NOT xml MATCHES "<item page=\"4\">Ficha de Produto - LMV 4136 236 Louvre encastrado</item>"
   OR NOT xml MATCHES "<item page=\"22\">Custo do Projecto</item>")
  message(FATAL_ERROR "outline of ${count} entries:\n${items}")
endif()
# Without --catalogue the command reads the catalogue the program reads: the data
# sheet carries the family's description, not the "not found" message.
file(REMOVE ${OUT}.sheet.pdf)
execute_process(COMMAND ${CLI} report ${SAMPLE} -o ${OUT}.sheet.pdf --sheets 3 --calc RESULT_VARIABLE rc)
execute_process(COMMAND pdftotext -f 1 -l 1 ${OUT}.sheet.pdf - OUTPUT_VARIABLE text)
if(NOT rc EQUAL 0 OR NOT text MATCHES "Gama LMV" OR text MATCHES "Não foi encontrada")
  message(FATAL_ERROR "data sheet without a named catalogue (${rc}):\n${text}")
endif()
